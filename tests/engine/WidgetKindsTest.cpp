// Check boxes, layouts and text widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/CheckBox.h"
#include "platform/engine/Layout.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/engine/Text.h"
#include "tests/engine/EnginePrinters.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using namespace eng::ui;
using eng::test::Headless;

namespace {

using eng::test::fixtureConfig;

// Shared setup for the widget tests. Touch and change events go into one list, so their order
// relative to each other can be checked.
struct WidgetKinds : ::testing::Test {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    std::vector<std::string> events;

    CheckBox* box(const Vec2& at) {
        // The frames must be in the cache before the box is created, since it looks its pictures
        // up there by name.
        auto& frames = SpriteFrameCache::get();
        frames.addFrame("box.png", Size(40, 40));
        frames.addFrame("tick.png", Size(30, 30));
        CheckBox* c = CheckBox::create("box.png", "tick.png", "tick.png", "box.png", "box.png", TextureType::FRAME);
        c->setPosition(at);
        c->onTouch([this](Ref*, TouchEventType t) {
            // Other touch types are left out, so the list shows only how each touch finished.
            if (t == TouchEventType::ENDED) events.push_back("ENDED");
            if (t == TouchEventType::CANCELED) events.push_back("CANCELED");
        });
        c->onChange([this, c](Ref* sender, CheckBoxEventType t) {
            EXPECT_EQ(sender, c);
            EXPECT_EQ(c->isSelected(), t == CheckBoxEventType::SELECTED) << "the state is new when told";
            events.push_back(t == CheckBoxEventType::SELECTED ? "SELECTED" : "UNSELECTED");
        });
        scene->addChild(c);
        return c;
    }
};

TEST_F(WidgetKinds, ACheckBoxTogglesOnReleaseAndNotFromCode) {
    CheckBox* c = box(Vec2(640, 360));
    EXPECT_EQ(c->contentSize(), Size(40, 40)) << "the background's size";
    c->setSelected(true);
    EXPECT_TRUE(c->isSelected());
    c->setSelected(false);
    EXPECT_TRUE(events.empty()) << "setSelected raises no event";
    h.tap(c);
    EXPECT_TRUE(c->isSelected());
    h.tap(c);
    EXPECT_FALSE(c->isSelected());
    // The touch's end is reported before the change it causes.
    EXPECT_EQ(events, (std::vector<std::string>{"ENDED", "SELECTED", "ENDED", "UNSELECTED"}));
    // Released off the box, or disabled: no change.
    events.clear();
    h.touchDown(0, Vec2(640, 360));
    // The 40x40 box reaches up to y 380, so a release at 460 is off it and cancels the touch.
    h.touchUp(0, Vec2(640, 460));
    c->setEnabled(false);
    h.tap(c);
    EXPECT_FALSE(c->isSelected());
    // The single entry comes from the first touch; the disabled box reported nothing at all.
    EXPECT_EQ(events, (std::vector<std::string>{"CANCELED"}));
    c->setEnabled(true);
    c->setSelected(true);
    EXPECT_EQ(h.dump(c), "CheckBox pos=640,360 sel=1 touch=1by1/swallow\n");
}

TEST_F(WidgetKinds, ACheckBoxHandlerMayRemoveItsBox) {
    CheckBox* c = box(Vec2(640, 360));
    // Replaces the recording handler. The box is removed while its own change event is still being
    // delivered.
    c->onChange([c](Ref*, CheckBoxEventType) { c->removeFromParent(); });
    h.tap(Vec2(640, 360));
    EXPECT_EQ(c->parent(), nullptr);
    // Further frames would show up anything in the engine that still relied on the removed box.
    h.step(2);
}

TEST_F(WidgetKinds, ALayoutRecordsItsBackground) {
    SpriteFrameCache::get().addFrame("panel.png", Size(80, 60));
    Layout* l = Layout::create();
    l->setContentSize(Size(400, 100));
    l->setBackgroundImage("panel.png", TextureType::FRAME);
    l->setBackgroundNineSlice(true);
    l->setBackgroundCapInsets(Rect(10, 10, 60, 40));
    EXPECT_EQ(l->backgroundImageSize(), Size(80, 60));
    EXPECT_EQ(l->contentSize(), Size(400, 100)) << "the image does not size the layout";
    l->setBackgroundColorType(BackgroundColorType::SOLID);
    l->setBackgroundColor(Color3B(10, 20, 30));
    l->setBackgroundOpacity(100);
    l->setClippingEnabled(true);
    // Otherwise a plain container could take touches meant for what lies behind it.
    EXPECT_FALSE(l->isTouchEnabled()) << "a layout takes no touch unless asked";
    scene->addChild(l);
    EXPECT_EQ(h.dump(l), "Layout size=400x100 bg=\"panel.png\" bgcol=10,20,30@100\n");
    // A missing picture logs and keeps the name, as the engine keeps the layout.
    l->setBackgroundImage("gone.png", TextureType::FRAME);
    EXPECT_EQ(l->backgroundImage(), "gone.png");
    // The size of the earlier picture, 80x60, is not kept along with the new name.
    EXPECT_EQ(l->backgroundImageSize(), Size());
}

TEST_F(WidgetKinds, ATextWidgetIsTheSizeOfItsLabel) {
    Text* t = Text::create("Hello", "Arial", 20);
    ASSERT_NE(t, nullptr);
    scene->addChild(t);
    // Five characters of 10 by a line height of 1.2 x 20.
    EXPECT_EQ(t->contentSize(), Size(50, 24));
    t->setText("Hello, world");
    EXPECT_EQ(t->contentSize(), Size(120, 24));
    // A height of 0 sets no bound: the width wraps the text and the number of lines decides the
    // height. At 10 a character, 60 holds "Hello," and the rest goes to a second line, 2 x 24 =
    // 48.
    t->setBox(Size(60, 0));
    EXPECT_EQ(t->contentSize(), Size(60, 48)) << "wrapped into two lines";
    EXPECT_EQ(t->label()->lineCount(), 2u);
    // An empty box ends the wrapping, so the text is one line of 12 x 10 again.
    t->setBox(Size());
    t->setContentSize(Size(300, 30));
    EXPECT_EQ(t->contentSize(), Size(120, 24)) << "not fixed: the text decides";
    t->setFixedSize(true);
    // The 300x30 set before was ignored but remembered, and applies once the size is fixed.
    EXPECT_EQ(t->contentSize(), Size(300, 30));
    t->setOutline(Color4B(0, 0, 0, 255), 1);
    // The outline belongs to the same label; it does not add a second one with the same text.
    EXPECT_EQ(h.labelsWithText("Hello, world").size(), 1u);
    EXPECT_EQ(h.dump(t), "Text text=\"Hello, world\" font=\"Arial\" fs=20 outline=0,0,0,255/1 box=300x30\n");
    EXPECT_EQ(Text::create("x", "fonts/none.ttf", 20), nullptr) << "a missing font in a strict run";
}

}  // namespace
