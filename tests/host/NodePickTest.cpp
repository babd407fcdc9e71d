// What a script's "tap text" and "tap image" touch: of the shown matches,
// the one a player sees on top, and never one off the screen.
#include <gtest/gtest.h>

#include <string>

#include "host/NodePick.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

namespace {

using namespace eng;

// Builds a bare headless scene, fills it with overlapping, nested, hidden or off-screen nodes, and
// checks which one host::topShown returns for a predicate. Sprites come from ok() and are sought
// by frame name through pick(), labels by the text they show. Each check changes one property of
// the nodes already in place, so the order of the steps matters. The scene is initialised from h,
// so h must stay declared above it.
struct NodePick : ::testing::Test {
    test::Headless h{test::fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);

    Sprite* ok(Node* parent, const Vec2& at, int z = 0) {
        SpriteFrameCache::get().addFrame("ok.png", Size(100, 60));
        Sprite* s = Sprite::fromFrame("ok.png");
        s->setPosition(at);
        parent->addChild(s, z);
        return s;
    }
    const Node* pick() const {
        return host::topShown(h, [](const Node* n) {
            // The cast gives null for nodes that are no sprite, so the name is read only from
            // sprites.
            auto* s = dynamic_cast<const Sprite*>(n);
            return s && s->frameName() == "ok.png";
        });
    }
};

TEST_F(NodePick, TheMatchDrawnOnTopIsTaken) {
    Sprite* first = ok(scene, Vec2(300, 300));
    Sprite* second = ok(scene, Vec2(320, 300));
    EXPECT_EQ(pick(), second) << "the later arrival is drawn over the first";
    first->setLocalZOrder(2);
    EXPECT_EQ(pick(), first) << "the higher z is drawn on top";
    first->setVisible(false);
    EXPECT_EQ(pick(), second) << "a hidden match is not seen";
    first->setVisible(true);
    // Visibility is restored first, leaving zero opacity as the only reason to pass over it.
    first->setOpacity(0);
    EXPECT_EQ(pick(), second) << "nor a transparent one";

    // A child below zero is drawn under its parent, one above over it.
    Sprite* parent = ok(scene, Vec2(800, 300), 5);
    // The parent stands clear of the earlier sprites, so draw order decides across the whole
    // screen, not at one point.
    Sprite* under = ok(parent, Vec2(50, 30), -1);
    EXPECT_EQ(pick(), parent);
    under->setLocalZOrder(1);
    EXPECT_EQ(pick(), under);
}

TEST_F(NodePick, AMatchOffTheScreenIsNeverTaken) {
    const Rect screen = h.screenArea();
    struct Case {
        const char* what;
        Vec2 at;
    } off[] = {
        {"left of the screen", Vec2(screen.minX() - 80, 300)},
        {"right of it", Vec2(screen.maxX() + 80, 300)},
        {"below it", Vec2(600, screen.minY() - 80)},
        {"above it", Vec2(600, screen.maxY() + 80)},
    };
    Sprite* on = ok(scene, Vec2(600, 300));
    for (const Case& c : off) {
        SCOPED_TRACE(c.what);
        // With z 10 against 0, draw order alone would choose this sprite.
        Sprite* away = ok(scene, c.at, 10);
        EXPECT_EQ(pick(), on) << "drawn on top, but off the screen";
        on->setVisible(false);
        EXPECT_EQ(pick(), nullptr) << "the only match is off the screen";
        // Restored, and the stray removed, so the next case again starts with one match.
        on->setVisible(true);
        away->removeFromParent();
    }
}

TEST_F(NodePick, ALabelIsFoundByTheTextItShows) {
    Label* back = Label::create("Enter", "", 24);
    Label* front = Label::create("Enter", "", 24);
    ASSERT_TRUE(back && front);
    back->setPosition(Vec2(640, 360));
    front->setPosition(Vec2(640, 360));
    // Added first but with the higher z, so arrival order alone would give the wrong label.
    scene->addChild(front, 3);
    scene->addChild(back, 1);
    auto enter = [&] {
        return host::topShown(h, [](const Node* n) {
            const std::string* t = n->shownText();
            return t && *t == "Enter";
        });
    };
    EXPECT_EQ(enter(), front);
    // Neither label moves; only the text read at the next pick changes.
    front->setText("Back");
    EXPECT_EQ(enter(), back);
}

}  // namespace
