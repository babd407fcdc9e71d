// The gauge: its nodes and their order inside the background, a fresh
// gauge full and without text, the bar's geometry both ways, the setters
// reaching every part through the background, and what a missing image
// leaves.
#include <gtest/gtest.h>

#include <memory>

#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/LogLines.h"

namespace {

using eng::test::GameInScene;

// The text colour is given without alpha, and the label is expected to carry it as fully opaque.
const eng::Color3B kWhite(255, 255, 255);
const eng::Color4B kBlack(0, 0, 0, 255);

// Gives each test a running title scene and one parent node in it, under which the gauges are
// built.
struct Gauge : ::testing::Test {
    GameInScene game{SceneType::Title};
    eng::Node* parent = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        parent = eng::create<eng::Node>();
        game.scene()->addChild(parent);
    }
    // The caller owns the widget, while the nodes it makes hang under the parent. An empty frame
    // name leaves out the frame, and a font size of zero or below leaves out the label.
    std::unique_ptr<ProgressBarWidget> make(const std::string& frame, int fontSize) {
        auto w = std::make_unique<ProgressBarWidget>();
        w->Init(parent, "gauge_bg.png", frame, "gauge_bar.png", eng::Vec2(40, 30), 80, fontSize, kWhite, kBlack);
        return w;
    }
};

// The fill is there in every case; a frame name and a positive font size add one child each. So ""
// with 14 gives two children, and a frame with 21 gives three.
TEST_F(Gauge, PartsByFrameAndFontAllInsideTheBackgroundInDrawingOrder) {
    struct Case {
        const char* frame;
        int fontSize;
        size_t children;
        bool label;
    } cases[] = {{"", 0, 1, false}, {"", -3, 1, false}, {"", 14, 2, true}, {"gauge_frame.png", 0, 2, false},
                 {"gauge_frame.png", 21, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frame) + " size " + std::to_string(c.fontSize));
        auto w = make(c.frame, c.fontSize);
        eng::Sprite* bg = w->background();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->parent(), parent);
        EXPECT_EQ(bg->localZOrder(), 80);
        EXPECT_EQ(bg->position(), eng::Vec2(40, 30));
        // Lets a colour set on the background carry over to the parts inside it.
        EXPECT_TRUE(bg->cascadeColor());
        ASSERT_EQ(bg->children().size(), c.children);
        const eng::Vec2 centre(bg->contentSize().width / 2, bg->contentSize().height / 2);
        for (eng::Node* n : bg->children()) {
            // All parts share one order value, so the order in which they were added decides what
            // is drawn on top. The checks by index below rest on that.
            EXPECT_EQ(n->localZOrder(), 100);
            EXPECT_EQ(n->position(), centre);
        }
        // The frame lies under the fill, the text over it.
        size_t at = 0;
        // The index moves on only when there is a frame, so the fill is looked for at 0 or at 1.
        if (*c.frame) {
            EXPECT_EQ(static_cast<eng::Sprite*>(bg->children()[at++])->frameName(), c.frame);
        }
        EXPECT_EQ(bg->children()[at++], w->bar());
        if (c.label) {
            EXPECT_EQ(bg->children()[at], w->label());
        }
        EXPECT_EQ(w->label() != nullptr, c.label);

        ASSERT_NE(w->bar(), nullptr);
        EXPECT_EQ(w->bar()->type(), eng::ProgressTimer::Type::BAR);
        // A midpoint on the left edge and a change along x only make the bar grow from left to
        // right.
        EXPECT_EQ(w->bar()->midpoint(), eng::Vec2(0, 0.5f));
        EXPECT_EQ(w->bar()->barChangeRate(), eng::Vec2(1, 0));
        EXPECT_FLOAT_EQ(w->bar()->percentage(), 100) << "a new gauge shows full";
        if (c.label) {
            EXPECT_EQ(w->label()->text(), "");
            EXPECT_FLOAT_EQ(w->label()->fontSize(), float(c.fontSize));
            EXPECT_EQ(w->label()->anchorPoint(), eng::Vec2(0.5f, 0.5f));
            EXPECT_EQ(w->label()->textColor(), eng::Color4B(255, 255, 255, 255));
            EXPECT_TRUE(w->label()->hasOutline());
            EXPECT_EQ(w->label()->outlineColor(), kBlack);
            EXPECT_EQ(w->label()->outlineWidth(), 1);
        }
    }
}

TEST_F(Gauge, SettersReachTheWholeGauge) {
    auto w = make("gauge_frame.png", 17);
    w->SetBarText("12 / 40");
    EXPECT_EQ(w->label()->text(), "12 / 40");
    // Pairs of the value set and the value kept: anything outside 0 to 100 is cut to the nearer
    // end, and 37.5 passes through unrounded.
    const float percents[][2] = {{150, 100}, {-5, 0}, {37.5f, 37.5f}};
    for (const auto& p : percents) {
        w->SetBarPercentage(p[0]);
        EXPECT_FLOAT_EQ(w->bar()->percentage(), p[1]) << p[0];
    }

    // The bounding box is measured in the parent's space and does not see the parent's scale. The
    // width on the screen is therefore taken from two points turned into world coordinates.
    const float before = w->bar()->boundingBox().size.width;
    const eng::Vec2 left = w->bar()->toWorld(eng::Vec2(0, 0));
    const eng::Vec2 right = w->bar()->toWorld(eng::Vec2(w->bar()->contentSize().width, 0));
    // Doubles x and leaves y, so the distance between the fill's two ends on the screen must
    // double as well.
    w->SetBgFrameScale(2, 1);
    const eng::Vec2 left2 = w->bar()->toWorld(eng::Vec2(0, 0));
    const eng::Vec2 right2 = w->bar()->toWorld(eng::Vec2(w->bar()->contentSize().width, 0));
    EXPECT_FLOAT_EQ(right2.x - left2.x, 2 * (right.x - left.x)) << "the fill widens with the background";
    EXPECT_FLOAT_EQ(w->bar()->boundingBox().size.width, before) << "scaled through its parent, not itself";

    w->SetPosition(eng::Vec2(300, 200));
    EXPECT_EQ(w->background()->position(), eng::Vec2(300, 200));
    w->SetVisible(false);
    EXPECT_FALSE(w->background()->isVisible());
    // Only the background's own flag is switched. The children keep theirs, so showing the
    // background again brings back all of them.
    for (eng::Node* n : w->background()->children()) EXPECT_TRUE(n->isVisible()) << "hidden with their parent";
    w->SetVisible(true);
    EXPECT_TRUE(w->background()->isVisible());
}

// A midpoint at the top and a change along y only: 25 percent fills the top quarter and grows
// downwards.
TEST_F(Gauge, VerticalHangsFromTheTop) {
    auto w = make("", 0);
    w->SetVertical();
    w->SetBarPercentage(25);
    EXPECT_EQ(w->bar()->midpoint(), eng::Vec2(0, 1));
    EXPECT_EQ(w->bar()->barChangeRate(), eng::Vec2(0, 1));
    EXPECT_FLOAT_EQ(w->bar()->percentage(), 25);
}

// Setting a text does not create the label that Init left out.
TEST_F(Gauge, TextOnAGaugeWithoutLabelChangesNothing) {
    auto w = make("", 0);
    w->SetBarText("ignored");
    EXPECT_EQ(w->label(), nullptr);
    EXPECT_EQ(w->background()->children().size(), 1u);
}

TEST_F(Gauge, DeletingTheWidgetLeavesItsNodesToTheParent) {
    auto w = make("gauge_frame.png", 20);
    // Holds a reference of its own, so the node can be looked at after the widget is gone, whoever
    // else still keeps it.
    eng::RefPtr<eng::Sprite> bg(w->background());
    w.reset();
    EXPECT_EQ(bg->parent(), parent);
    // Frame, fill and text are all still there: destroying the widget takes none of its nodes
    // along.
    EXPECT_EQ(bg->children().size(), 3u);
    parent->removeFromParent();
}

// Starts a game of its own instead of using the Gauge fixture, because the asset policy is part of
// the configuration the game is created with.
TEST(GaugeStrict, AMissingImageIsLoggedAndItsNodeLeftOut) {
    eng::test::HeadlessConfig cfg = eng::test::gameConfig();
    cfg.assets = eng::AssetPolicy::Strict;
    GameInScene game(SceneType::Title, cfg);
    ASSERT_TRUE(game.ready());
    eng::Node* parent = game.scene();
    const size_t before = parent->children().size();

    ProgressBarWidget none;
    // Without its background the gauge adds nothing to the parent, which is why the child count
    // must stay the same.
    none.Init(parent, "no_gauge_bg.png", "", "no_gauge_bar.png", eng::Vec2(), 99, 14, kWhite, kBlack);
    EXPECT_EQ(none.background(), nullptr);
    EXPECT_EQ(parent->children().size(), before);
    EXPECT_TRUE(eng::test::logged("ERROR,gauge image missing:no_gauge_bg.png"));
    // Every setter is called on a gauge without any node; each must return without touching one.
    none.SetBarPercentage(50);
    none.SetBarText("x");
    none.SetVisible(false);
    none.SetBgFrameScale(2, 2);
    none.SetVertical();

    // The sheet's own picture is a file of the asset folder: a background without its fill.
    ProgressBarWidget noFill;
    noFill.Init(parent, "ui_common.png", "", "no_gauge_bar.png", eng::Vec2(), 99, 0, kWhite, kBlack);
    ASSERT_NE(noFill.background(), nullptr);
    EXPECT_EQ(noFill.bar(), nullptr);
    EXPECT_TRUE(noFill.background()->children().empty());
    EXPECT_TRUE(eng::test::logged("ERROR,gauge image missing:no_gauge_bar.png"));
    // Here the background exists and the fill does not, so the setters that act on the fill have
    // to check for it separately.
    noFill.SetBarPercentage(50);
    noFill.SetVertical();
}

}  // namespace
