/*
 * Sends touches to buttons in a headless scene and checks the events, images, sizes and hit areas
 * that result. The fixture's buttons add the name of each touch phase to a shared list, which a
 * test reads as one string and clears between cases. Touches are given in world coordinates and
 * pass through the event dispatcher, so a listener below the button can be tested along with it.
 * The last test runs under both asset policies, because they treat a missing image differently.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogLines.h"

using namespace eng;
using eng::test::Headless;
using eng::test::engineLogged;

namespace {

using eng::test::fixtureConfig;

struct Buttons : ::testing::Test {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    std::vector<std::string> events;

    ui::Button* make(const Vec2& pos, const Vec2& anchor = Vec2(0.5f, 0.5f)) {
        // The three images must be in the frame cache before the button is created from their
        // names. They share one size, so a change of image leaves the touch area alone.
        SpriteFrameCache::get().addFrame("n.png", Size(120, 40));
        SpriteFrameCache::get().addFrame("p.png", Size(120, 40));
        SpriteFrameCache::get().addFrame("d.png", Size(120, 40));
        auto* b = ui::Button::create("n.png", "p.png", "d.png", ui::TextureType::FRAME);
        b->setPosition(pos);
        b->setAnchorPoint(anchor);
        b->onTouch([this](Ref*, ui::TouchEventType t) {
            static const char* names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
            // The phase is used as an index, so the names have to stand in the order of the enum's
            // values.
            events.push_back(names[int(t)]);
        });
        scene->addChild(b);
        return b;
    }

    std::string seen() const {
        std::string s;
        // Spaces go between names and not before the first, so no events give an empty string,
        // which stands for an untouched button.
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

TEST_F(Buttons, TouchPhasesEndInEndedOnlyWhenReleasedOnTheButton) {
    // The button spans 580..700 x 340..380.
    const Vec2 on(640, 360), edge(699, 379), off(640, 420), far(900, 100);
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down, moves..., release point
        bool cancel;             // the system cancels instead of a release
        const char* want;
    } cases[] = {
        {"tap", {on, on}, false, "BEGAN ENDED"},
        {"tap at the edge", {edge, edge}, false, "BEGAN ENDED"},
        {"drag off and release off", {on, off, off}, false, "BEGAN MOVED CANCELED"},
        {"drag off and back on", {on, off, on, on}, false, "BEGAN MOVED MOVED ENDED"},
        {"drag off, back on, off again", {on, off, on, far, far}, false, "BEGAN MOVED MOVED MOVED CANCELED"},
        {"released away with no move first", {on, far}, false, "BEGAN CANCELED"},
        {"dragged off, released back on with no move first", {on, off, on}, false, "BEGAN MOVED ENDED"},
        {"moves within the button", {on, edge, on}, false, "BEGAN MOVED ENDED"},
        {"touch cancelled by the system", {on, on}, true, "BEGAN CANCELED"},
        {"begins beside the button", {off, on, on}, false, ""},
    };
    // One button serves the whole table, so each case has to leave it released; a highlight left
    // over would reach into the next.
    ui::Button* b = make(Vec2(640, 360));
    for (const auto& c : cases) {
        events.clear();
        h.touchDown(2, c.path.front());
        // Sends the points between the first and the last, so a path of two points has no move at
        // all. In {on, far} the release point alone must turn the result into CANCELED, and in
        // {on, off, on} it must bring ENDED although the last move was off the button.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) h.touchMove(2, c.path[i]);
        if (c.cancel) h.touchCancel(2, c.path.back());
        else h.touchUp(2, c.path.back());
        EXPECT_EQ(seen(), c.want) << c.what;
        EXPECT_FALSE(b->isHighlighted()) << c.what;
    }
}

TEST_F(Buttons, HighlightAndImagesFollowTheTouchAndTheEnabledState) {
    ui::Button* b = make(Vec2(640, 360));
    EXPECT_EQ(b->shownImage(), "n.png");
    h.touchDown(0, Vec2(640, 360));
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(b->shownImage(), "p.png");
    EXPECT_EQ(b->touchBeganPos(), Vec2(640, 360));
    h.touchMove(0, Vec2(10, 10));
    EXPECT_FALSE(b->isHighlighted());
    EXPECT_EQ(b->shownImage(), "n.png");
    // The button goes on receiving moves outside its area once the touch began on it.
    EXPECT_EQ(b->touchMovePos(), Vec2(10, 10));
    // Back on the button, so that disabling it interrupts a touch that would otherwise end in
    // ENDED.
    h.touchMove(0, Vec2(650, 365));
    // Disabled while held: it drops the highlight and does not fire ENDED.
    b->setEnabled(false);
    EXPECT_EQ(b->shownImage(), "d.png");
    h.touchUp(0, Vec2(650, 365));
    EXPECT_EQ(seen(), "BEGAN MOVED MOVED CANCELED");
    EXPECT_EQ(b->touchEndPos(), Vec2(650, 365));
    events.clear();
    h.tap(Vec2(640, 360));
    EXPECT_EQ(seen(), "") << "a disabled button takes no touch";
    b->setEnabled(true);
    h.tap(Vec2(640, 360));
    EXPECT_EQ(seen(), "BEGAN ENDED");
}

// With scale -1 and the anchor at the left, local x 0..120 maps to 640 down to 520, so x = 600 is
// local 40 and hits. Turned a quarter, the button covers 620..660 x 300..420; doubled, 520..760 x
// 320..400. A zero scale cannot be inverted. The point (60, 20) would fall inside the unscaled 120
// x 40 area, so it shows whether such a button is wrongly tested in plain local coordinates.
TEST_F(Buttons, HitTestsGoThroughMirroringRotationAndParents) {
    struct Case {
        const char* what;
        float scaleX, scaleY, rotation;
        Vec2 anchor;
        Vec2 at;
        bool hits;
    } cases[] = {
        // A 120 x 40 button at (640, 360).
        {"mirrored, anchor at the left: spans 520..640", -1, 1, 0, Vec2(0, 0), Vec2(600, 380), true},
        {"mirrored, anchor at the left: not 640..760", -1, 1, 0, Vec2(0, 0), Vec2(700, 380), false},
        {"flipped upside down: spans 320..360", 1, -1, 0, Vec2(0, 0), Vec2(700, 330), true},
        {"flipped upside down: not 360..400", 1, -1, 0, Vec2(0, 0), Vec2(700, 390), false},
        {"rotated a quarter: tall now", 1, 1, 90, Vec2(0.5f, 0.5f), Vec2(640, 410), true},
        {"rotated a quarter: narrow now", 1, 1, 90, Vec2(0.5f, 0.5f), Vec2(690, 360), false},
        {"doubled", 2, 2, 0, Vec2(0.5f, 0.5f), Vec2(750, 395), true},
        {"scaled to nothing, on its spot", 0, 0, 0, Vec2(0.5f, 0.5f), Vec2(640, 360), false},
        {"scaled to nothing, near the origin", 0, 0, 0, Vec2(0, 0), Vec2(60, 20), false},
    };
    Node* holder = create<Node>();
    holder->setPosition(100, 50);
    scene->addChild(holder);
    for (const auto& c : cases) {
        events.clear();
        ui::Button* b = make(Vec2(540, 310), c.anchor);
        // The fixture put the button into the scene, and it has to leave that parent before the
        // holder can take it. The holder's offset then counts: 540 + 100 = 640 and 310 + 50 = 360.
        b->removeFromParent();
        holder->addChild(b);  // world position (640, 360)
        b->setScaleX(c.scaleX);
        b->setScaleY(c.scaleY);
        b->setRotation(c.rotation);
        h.tap(c.at);
        EXPECT_EQ(seen(), c.hits ? "BEGAN ENDED" : "") << c.what;
        // The query for the top touch target has to agree with what a real tap does.
        EXPECT_EQ(h.topTouchTarget(c.at).node == b, c.hits) << c.what;
        // Otherwise this button would stay in the holder and could take the tap meant for the next
        // case.
        b->removeFromParent();
    }
}

TEST_F(Buttons, SwallowingCanBeTurnedOff) {
    std::vector<std::string> below;
    Layer* back = create<Layer>();
    // Order -1 puts the layer beneath the button, so the button is offered the touch first.
    scene->addChild(back, -1);
    auto* l = TouchListener::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        below.push_back("began");
        // Claims the touch, as a layer that handles touches would.
        return true;
    };
    dispatcher().addListener(l, back);
    ui::Button* b = make(Vec2(640, 360));
    h.tap(Vec2(640, 360));
    EXPECT_TRUE(below.empty());
    b->setSwallowTouches(false);
    h.tap(Vec2(640, 360));
    // Just the second tap gets through to the layer, while the button answers both.
    EXPECT_EQ(below.size(), 1u);
    EXPECT_EQ(seen(), "BEGAN ENDED BEGAN ENDED");
}

TEST_F(Buttons, SizeFollowsTheNormalImageUnlessFixed) {
    // Supplies btn_normal.png with its size of 120 x 40; this test does not use the fixture's
    // make.
    ASSERT_TRUE(SpriteFrameCache::get().loadSheet("sheet.plist"));
    auto* framed = ui::Button::create("btn_normal.png", "btn_pressed.png", "", ui::TextureType::FRAME);
    EXPECT_EQ(framed->contentSize(), Size(120, 40));
    auto* filed = ui::Button::create("logo.png");
    EXPECT_EQ(filed->contentSize(), Size(200, 100));
    filed->setContentSize(Size(10, 10));
    EXPECT_EQ(filed->contentSize(), Size(200, 100)) << "not fixed: the image decides";
    filed->setFixedSize(true);
    // The 10 x 10 given earlier was kept, though it had no effect then, and applies once the size
    // is fixed.
    EXPECT_EQ(filed->contentSize(), Size(10, 10));
    filed->setImages("digits.png", "", "");
    EXPECT_EQ(filed->contentSize(), Size(10, 10));
    filed->setFixedSize(false);
    // Back to the size of the current image, digits.png, not that of the one the button was
    // created with.
    EXPECT_EQ(filed->contentSize(), Size(140, 20));
    // Stretched images keep the size they are given.
    framed->setNineSlice(true);
    framed->setCapInsets(Rect(4, 4, 112, 32));
    framed->setContentSize(Size(300, 80));
    // A new image with a size of its own changes neither the given size nor the cap insets.
    framed->setImages("icon_trim.png", "", "", ui::TextureType::FRAME);
    EXPECT_EQ(framed->contentSize(), Size(300, 80));
    EXPECT_EQ(framed->capInsets(), Rect(4, 4, 112, 32));
}

TEST(ButtonAssets, MissingImagesAreLoggedOrStoodInByPolicy) {
    for (AssetPolicy p : {AssetPolicy::Strict, AssetPolicy::Lenient}) {
        // A new runtime for each policy, so the missing list and the policy of one round do not
        // carry over.
        Headless h{fixtureConfig(p)};
        test::startBareScene(h);
        auto* b = ui::Button::create("gone.png", "", "gone_too.png", ui::TextureType::FRAME);
        ASSERT_NE(b, nullptr) << "the engine makes the button either way";
        bool lenient = p == AssetPolicy::Lenient;
        // Lenient gives the absent frame a size of 64 x 64, which can still be touched; strict
        // leaves the button with no area.
        EXPECT_EQ(b->contentSize(), lenient ? Size(64, 64) : Size(0, 0));
        std::vector<std::string> want;
        // The pressed image was given as an empty name, which means no image and is not reported
        // as missing.
        if (lenient) want = {"frame gone.png", "frame gone_too.png"};
        EXPECT_EQ(h.missingAssets(), want);
        // The two policies report in different places: strict writes a log line, lenient fills the
        // missing list.
        EXPECT_EQ(engineLogged("SpriteFrameCache: no frame \"gone.png\""), !lenient);
    }
}

}  // namespace
