/*
 * Pins down the text that Headless::dump writes for a tree of nodes and the list of shapes that
 * the draw recorder keeps. The first test builds a panel with one child for each kind of field,
 * then compares the whole dump as one string, so a change in field order, spacing or child order
 * fails it. It ends by tearing the runtime down and expecting nothing left over. The second test
 * draws two circles, two frames apart, and reads them back with the colour and line width in force
 * at each call.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Draw.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using eng::test::Headless;

namespace {

using eng::test::engineFixtures;

TEST(PictureDump, ShowsSpritesNineSlicesLabelsAndButtonsWithTheirFields) {
    test::HeadlessConfig cfg;
    cfg.assetRoot = engineFixtures();
    cfg.assets = AssetPolicy::Strict;
    Headless h(cfg);
    Scene* scene = test::startBareScene(h);
    SpriteFrameCache& frames = SpriteFrameCache::get();
    // Frames registered by name and size need no image file, but they must exist before the
    // sprites below ask for them, since the policy is strict.
    frames.addFrame("Logo.png", Size(200, 100));
    frames.addFrame("mask_bg.png", Size(32, 32));
    frames.addFrame("n.png", Size(120, 40));
    frames.addFrame("p.png", Size(120, 40));

    Node* panel = create<Node>();
    panel->setName("panel");
    scene->addChild(panel, 3);

    Label* title = Label::create("Say \"hi\"", "fonts/plain.ttf", 24, Size(300, 0));
    ASSERT_NE(title, nullptr);
    title->setOutline(Color4B(0, 0, 0, 255), 2);
    title->setPosition(100, 50);
    // The 7 is printed as "#7"; the z of 0 is a default and is left out.
    panel->addChild(title, 0, 7);
    panel->addChild(Label::create("x", "", 12));

    // The empty third image still gets its separator, hence the trailing slash in "n.png/p.png/".
    auto* button = ui::Button::create("n.png", "p.png", "", ui::TextureType::FRAME);
    button->setPosition(10, 20);
    button->setEnabled(false);
    panel->addChild(button);

    Node* stick = create<Node>();
    // At z -1 the stick is dumped first although it is added third.
    panel->addChild(stick, -1);
    dispatcher().addListener(MultiTouchListener::create(), stick);
    dispatcher().addListener(KeyListener::create(), stick);

    Sprite* logo = Sprite::fromFrame("Logo.png");
    logo->setPosition(640, 360);
    logo->setScale(1.2f);
    logo->setFlippedX(true);
    logo->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    panel->addChild(logo, 10);

    NineSliceSprite* mask = NineSliceSprite::fromFrame("mask_bg.png");
    mask->setAnchorPoint(Vec2(0, 0));
    mask->setContentSize(Size(1280, 720));
    panel->addChild(mask, 110);

    Sprite* resized = Sprite::fromFrame("n.png");
    // Differs from the frame's 120x40, so the dump prints a size; logo keeps its frame's size and
    // prints none.
    resized->setContentSize(Size(60, 20));
    resized->setVisible(false);
    mask->addChild(resized);

    // Children come in z order, and those sharing z 0 (title, second label, button) in the order
    // they were added. The button's touch field appears without a listener being added here.
    EXPECT_EQ(h.dump(panel),
              "Node \"panel\" z=3\n"
              "  Node z=-1 touch=multi,key\n"
              "  Label#7 pos=100,50 text=\"Say \\\"hi\\\"\" font=\"fonts/plain.ttf\" fs=24 outline=0,0,0,255/2 "
              "box=300x0\n"
              "  Label text=\"x\" fs=12\n"
              "  Button pos=10,20 img=\"n.png/p.png/\" en=0 touch=1by1/swallow\n"
              "  Sprite z=10 pos=640,360 scale=1.2 frame=\"Logo.png\" flipX act=1\n"
              "  NineSliceSprite z=110 anchor=0,0 size=1280x720 frame=\"mask_bg.png\"\n"
              "    Sprite size=60x20 vis=0 frame=\"n.png\"\n");
    // Listeners, frames and textures go with the runtime.
    EXPECT_EQ(h.teardown(), (std::map<std::string, int>{}));
}

TEST(DrawRecorder, RecordsEachPrimitiveWithTheStateInForce) {
    Headless h;
    test::startBareScene(h);
    draw::setColor4B(255, 0, 0, 128);
    draw::setLineWidth(3);
    draw::circle(Vec2(10, 20), 50, 0, 30, false);
    h.step(2);
    // Changes the colour alone; the width of 3 set before the first circle must still hold for the
    // second.
    draw::setColor4B(Color4B::WHITE);
    draw::circle(Vec2(1, 2), 5, 1.5f, 8, true, 2, 0.5f);
    const auto& p = draw::Recorder::get().primitives();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].kind, "circle");
    EXPECT_EQ(p[0].color, Color4B(255, 0, 0, 128));
    EXPECT_EQ(p[0].lineWidth, 3);
    EXPECT_EQ(p[0].center, Vec2(10, 20));
    EXPECT_EQ(p[0].segments, 30);
    // Two steps lie between the calls, and the first circle is still in the list after them.
    EXPECT_EQ(p[1].frame, p[0].frame + 2);
    EXPECT_EQ(p[1].color, Color4B::WHITE);
    EXPECT_EQ(p[1].lineWidth, 3);
    EXPECT_TRUE(p[1].lineToCenter);
    EXPECT_EQ(p[1].scaleY, 0.5f);
}

}  // namespace
