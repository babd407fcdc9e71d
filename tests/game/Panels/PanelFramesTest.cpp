// The frames panels share: the reward tables' window (its strip, edge and
// closing button placed by its size), the reward lists' line and the
// celebration's screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelTexts.h"
#include "Classes/Scenes/SceneType.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/PackageRewardData.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layout.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"
#include "tests/support/RecordingPanels.h"

namespace {

using eng::test::GameInScene;

// The World scene is built with the fixture object, before SetUp. A failed ASSERT in SetUp makes
// gtest skip the test body, so no test goes on to use game.scene() or the panel manager without a
// scene.
struct Frames : ::testing::Test {
    GameInScene game{SceneType::World};
    void SetUp() override { ASSERT_TRUE(game.ready()); }
};

TEST_F(Frames, TheTableWindowHangsItsStripFromItsTopAndItsCloseButtonClosesThePanel) {
    eng::test::RecordingPanels rec;
    rec.fill({PanelType::CouponPanel});
    PanelManager* pm = PanelManager::GetInstance();
    PanelBase* panel = pm->ShowSlot(PanelType::CouponPanel);
    ASSERT_NE(panel, nullptr);
    // One row stands before the window so that the index AddTableWindow returns must count from
    // the rows already there: 1, not 0.
    std::vector<NodeRow> rows = {GroupRow(Points(100, 100), {0, 0}, 1)};
    const int window = AddTableWindow(rows, Points(650, 560), {0.5f, 0.5f}, 0.137f, {0.975f, 0.975f}, 130);
    ASSERT_EQ(window, 1) << "after the rows before it";
    // Under takes a row index, so this row can be written only once the window's index is known.
    // The strip and the edge already follow the window as rows 2 and 3, which is how n[2] and n[3]
    // find them below.
    rows.push_back(LabelRow("title", 36, {0.5f, 0.92f}, 130).Under(window).Name("title"));
    BuiltNodes n = BuildNodes(panel, rows, panel);
    eng::Node* w = n.Get("window");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, n[size_t(window)]);
    EXPECT_EQ(w->contentSize(), eng::Size(650, 560));
    EXPECT_EQ(n.Get("title")->parent(), w) << "rows said Under(window) lie in it";
    auto* strip = dynamic_cast<eng::NineSliceSprite*>(n[2]);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->frameName(), "public_window03sub.png");
    // The strip's height is a share of the window's: 560 * 0.137 is about 76.7. With its anchor at
    // the middle of its top edge and its position at (325, 560), half the width and the full
    // height, it covers the window's top band from y 560 down to about 483.
    EXPECT_EQ(strip->contentSize(), eng::Size(650, 560 * 0.137f));
    EXPECT_EQ(strip->anchorPoint(), eng::Vec2(0.5f, 1));
    EXPECT_EQ(strip->position(), eng::Vec2(325, 560));
    EXPECT_EQ(n[3]->contentSize(), eng::Size(650, 560)) << "the edge";
    auto* close = n.Get<eng::ui::Button>("close");
    ASSERT_NE(close, nullptr);
    // The close button's place is also a share of the size: 0.975 of 650 by 560 is (633.75, 546),
    // just inside the top right corner.
    EXPECT_EQ(close->position(), eng::Vec2(650 * 0.975f, 560 * 0.975f));
    EXPECT_EQ(close->localZOrder(), 130);
    // The tap comes last because it closes the panel, and the nodes checked above hang in that
    // panel.
    game.h.tap(close);
    EXPECT_EQ(pm->GetPanel(PanelType::CouponPanel), nullptr);
}

// Each part hangs from the one the frame says; the edge strip's anchor and
// the edge's z-order (over the inner pane or under it) are the frame's to set.
TEST_F(Frames, TheWindowFrameHangsItsPartsInOrderWithTheStripAnchorAndEdgeOrderItIsGiven) {
    // A case pairs a look with what must come out of it. The edge has a z of its own because Edge
    // can set it apart from the z that the mask and the window share.
    struct Case {
        const char* what;
        WindowFrame look;
        float stripAnchorY;
        int z, edgeZ;
        bool close;
    };
    // Both cases start from this look. It leaves out the strip's anchor and the edge's z, so the
    // first case checks the defaults, 0.9 and 100. The second case works on a copy, and its later
    // Title and Edge calls replace the earlier ones.
    const WindowFrame parts =
        WindowFrame{}.Title(Points(596, 68), Points(582, 10)).Edge(Points(597, 627)).Inner(Points(560, 522), 0.5f, 0.45f);
    const Case cases[] = {
        {"as most windows", parts, 0.9f, 100, 100, true},
        {"strip half in the bar, edge under the pane", WindowFrame(parts).Z(110)
             .Title(Points(596, 68), Points(582, 10), 0.4f).Edge(Points(597, 627), 0).NoClose(), 0.4f, 110, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NodeRow> rows;
        const WindowFrameRows f = AddWindowFrame(rows, c.look);
        // The rows start empty, so the indices count from 0 in the order the parts are added. A
        // frame without a close button reports -1 for it, which must not be used as a row index.
        EXPECT_EQ(std::vector<int>({f.mask, f.window, f.titleBar, f.titleEdge, f.edge, f.inner, f.close}),
                  std::vector<int>({0, 1, 2, 3, 4, 5, c.close ? 6 : -1}));
        BuiltNodes n = BuildNodes(game.scene(), rows);
        eng::Node* window = n.Get("window");
        eng::Node* bar = n.Get("titleBar");
        eng::Node* strip = n.Get("titleEdge");
        ASSERT_TRUE(window && bar && strip && n.Get("edge") && n.Get("inner"));
        EXPECT_EQ(window->parent(), n.Get("mask"));
        EXPECT_EQ(strip->parent(), bar);
        EXPECT_EQ(strip->anchorPoint(), eng::Vec2(0.5f, c.stripAnchorY));
        // 298 is half the bar's width of 596, and y 0 is its bottom. The anchor then decides how
        // far the strip, 10 high, reaches into the bar: at 0.9 it has 9 below the foot and 1
        // inside, at 0.4 it has 4 below and 6 inside.
        EXPECT_EQ(strip->position(), eng::Vec2(298, 0)) << "from the bar's foot";
        EXPECT_EQ(n.Get("mask")->localZOrder(), c.z);
        EXPECT_EQ(window->localZOrder(), c.z);
        EXPECT_EQ(n.Get("edge")->parent(), window);
        EXPECT_EQ(n.Get("edge")->localZOrder(), c.edgeZ);
        // The pane stays at 0 in both cases. An edge at 100 is drawn over it; an edge at 0 ties
        // with it, and then the row order decides, the edge being row 4 and the pane row 5.
        EXPECT_EQ(n.Get("inner")->localZOrder(), 0);
        EXPECT_EQ(n.Get("close") != nullptr, c.close);
        // The window hangs in the mask, so this takes the frame out of the scene before the next
        // case builds nodes with the same names.
        n.Get("mask")->removeFromParent();
    }
}

TEST_F(Frames, ARewardLineHoldsItsIconInItsFrameAndItsNameOverItsAmount) {
    eng::Node* root = eng::create<eng::Node>();
    game.scene()->addChild(root);
    std::vector<NodeRow> rows = RewardLineRows("mail_box.png", "transparent_10x10.png", "value", 1);
    // Row 3 is the name's row. Its text comes from a function of the line's index, counted from 0.
    rows[3].Text([](size_t i) { return "reward " + std::to_string(i); });
    RowPool pool;
    pool.Build(2, rows);
    pool.Refill(2, nullptr);
    eng::ui::Widget* line = pool.At(1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->contentSize(), eng::Size(489, 107));
    auto* frame = eng::test::FindNode<eng::Sprite>(line, "frame");
    auto* icon = eng::test::FindNode<eng::Sprite>(line, "icon");
    auto* name = eng::test::FindNode<eng::Label>(line, "name");
    auto* value = eng::test::FindNode<eng::Label>(line, "value");
    ASSERT_TRUE(frame && icon && name && value);
    EXPECT_EQ(icon->parent(), frame);
    EXPECT_EQ(icon->frameName(), "transparent_10x10.png");
    EXPECT_EQ(frame->frameName(), "public_equipbox1.png");
    EXPECT_EQ(name->text(), "reward 1") << "a binding laid over the line";
    EXPECT_GT(name->position().y, value->position().y);
    EXPECT_EQ(name->position().x, value->position().x);
    // An anchor at x 0 makes the name grow to the right from its position, so names of different
    // lengths start at the same x.
    EXPECT_EQ(name->anchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(name->fontSize(), 25);
    EXPECT_FLOAT_EQ(value->fontSize(), 23);
}

TEST_F(Frames, ARewardIconTakesTheIconOfItsKindAtThatIconsScale) {
    struct Case {
        int32_t type;
        const char* icon;
        float scale;
    };
    const Case cases[] = {
        {REWARD_ATTACHMENT_DIAMOND, "ingame_ruby.png", 0.95f},
        {REWARD_ATTACHMENT_GOLD, "ingame_gold.png", 1.0f},  // an icon without a scale of its own
        {0, "button_exit.png", 1.0f},                       // no kind: the stand-in icon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PackageRewardData reward;
        reward.type = c.type;
        BuiltNodes n = BuildNodes(game.scene(), {RewardIconRow(reward, {0.5f, 0.5f}, 3).Name("icon")});
        auto* icon = n.Get<eng::Sprite>("icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->frameName(), c.icon);
        // The scale must reach both axes, or the icon would be stretched. An icon without a scale
        // of its own stays at 1.
        EXPECT_FLOAT_EQ(icon->scaleX(), c.scale);
        EXPECT_FLOAT_EQ(icon->scaleY(), c.scale);
        EXPECT_EQ(icon->localZOrder(), 3);
        icon->removeFromParent();
    }
}

// The name is the alias's text in the text language; a scale is given only
// where the icon has one, else the caller's stays.
TEST_F(Frames, ARewardsNameIsItsAliasesTextAndItsIconKeepsTheCallersScaleWhenItHasNone) {
    PackageRewardData gold;
    gold.type = REWARD_ATTACHMENT_GOLD;
    EXPECT_EQ(RewardName(gold), TextFor("MONEY_GOLD"));
    // 3 is a scale that neither icon has, so a write by the gold icon would show. Gold is asked
    // first and leaves the 3; the ruby then overwrites it with 0.95.
    float scale = 3;
    EXPECT_EQ(RewardIconName(gold, &scale), "ingame_gold.png");
    EXPECT_FLOAT_EQ(scale, 3);
    PackageRewardData ruby;
    ruby.type = REWARD_ATTACHMENT_DIAMOND;
    EXPECT_EQ(RewardIconName(ruby, &scale), "ingame_ruby.png");
    EXPECT_FLOAT_EQ(scale, 0.95f);
    EXPECT_EQ(RewardName(ruby), TextFor("MONEY_DIAMOND"));
    EXPECT_EQ(RewardIconName(ruby), "ingame_ruby.png") << "no scale asked for";
}

TEST_F(Frames, ACelebrationDimsTheScreenUnderItsEffectHoldsItsTextsInItsBoxAndTakesATapAnywhere) {
    std::vector<NodeRow> rows = CelebrationRows(Points(780, 200), "tap", "item_receive", "effect");
    int taps = 0;
    // The action is set on the row, before BuildNodes turns the rows into nodes. It holds taps by
    // reference, so the button must be gone before this test's locals are.
    rows[kCelebrationTap].Acts([&taps](eng::ui::Button*) { ++taps; });
    // The text is placed under the box by the box's row index, which the celebration's rows fix as
    // a constant.
    AddRows(rows, {LabelRow("shown", 20, {0.5f, 0.5f}, 100).Name("text")}, kCelebrationBox);
    BuiltNodes n = BuildNodes(game.scene(), rows);
    eng::Node* root = n[kCelebrationRoot];
    eng::Node* box = n[kCelebrationBox];
    auto* tap = n.Get<eng::ui::Button>("tap");
    eng::Node* mask = n.Get("mask");
    eng::Node* effect = n.Get("effect");
    ASSERT_TRUE(root && box && tap && mask && effect);
    const eng::Size screen = game.h.screenArea().size;
    EXPECT_EQ(root->contentSize(), screen);
    EXPECT_EQ(box->contentSize(), eng::Size(780, 200));
    EXPECT_EQ(box->position(), eng::Vec2(screen.width / 2, screen.height / 2));
    EXPECT_EQ(n.Get("text")->parent(), box);
    // The four parts are siblings, which is what makes the z-orders below comparable with each
    // other.
    const std::vector<const eng::Node*> parts = {mask, box, tap, effect};
    for (const eng::Node* part : parts) EXPECT_EQ(part->parent(), root);
    // The effect plays over the dimmed screen and under the texts and the tap.
    EXPECT_LT(mask->localZOrder(), effect->localZOrder());
    EXPECT_LT(effect->localZOrder(), box->localZOrder());
    EXPECT_EQ(tap->localZOrder(), box->localZOrder());
    // The tap button and the box share a z-order, so the order among the root's children decides
    // which lies on top. The button has to come later, or the box would cover it.
    const auto& order = root->children();
    EXPECT_GT(std::find(order.begin(), order.end(), tap), std::find(order.begin(), order.end(), box))
        << "the tap lies over the box";
    EXPECT_EQ(tap->contentSize(), screen);
    // A tap near the screen's corner, far off the box, reaches the panel's act.
    game.h.tap(game.h.screenArea().origin + eng::Vec2(20, 20));
    EXPECT_EQ(taps, 1);
    // Takes the button away while taps, which its action refers to, still exists.
    root->removeFromParent();
}

}  // namespace
