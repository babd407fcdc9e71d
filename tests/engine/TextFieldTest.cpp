/*
 * Drives text fields through a headless engine: a tap or attachInput gives a field the keyboard,
 * and typing, backspace and closing then reach it through the harness. The fixture's handler turns
 * each event into a string of field name, event kind and text at that moment, so one comparison
 * checks order and content together. Tests that care only about later events clear that shared
 * list after opening the keyboard. The closing tests cover sizing, the dump and a field that
 * shares its touches with a scroll view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ScrollView.h"
#include "platform/engine/TextField.h"
#include "tests/engine/EnginePrinters.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using namespace eng::ui;
using eng::test::Headless;

namespace {

using eng::test::fixtureConfig;

struct Fields : ::testing::Test {
    // Must stay declared before scene, whose initialiser uses it: members are built in declaration
    // order.
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    // Each event with the field's text at that moment.
    std::vector<std::string> events;

    TextField* field(const Vec2& at, const std::string& name = "f") {
        TextField* f = TextField::create("NAME_HINT", "Arial", 20);
        // Unfixed, the field would shrink to its placeholder, 9 x 10 by 1.2 x 20 or 90x24, and the
        // off-centre tap at x 700 in the first test would miss it.
        f->setFixedSize(true);
        f->setContentSize(Size(300, 50));
        f->setPosition(at);
        // The name is captured by value because the parameter is gone once field() returns, while
        // the handler runs later.
        f->onEvent([this, f, name](Ref* sender, TextFieldEventType t) {
            // Indexed by the event's numeric value, so the order here must match the order of
            // TextFieldEventType.
            static const char* kinds[] = {"ATTACH", "DETACH", "INSERT", "DELETE"};
            EXPECT_EQ(sender, f);
            events.push_back(name + ":" + kinds[int(t)] + ":" + f->text());
        });
        scene->addChild(f);
        return f;
    }
};

TEST_F(Fields, ATouchEndingOnTheFieldOpensTheKeyboardForTyping) {
    TextField* f = field(Vec2(640, 360));
    EXPECT_EQ(f->contentSize(), Size(300, 50));
    EXPECT_FALSE(h.typeText("x")) << "no field has the keyboard yet";
    // A touch that begins on the field but ends off it opens nothing.
    h.touchDown(0, Vec2(640, 360));
    // The field covers y 335 to 385, so 500 is well off it.
    h.touchUp(0, Vec2(640, 500));
    EXPECT_EQ(h.keyboardField(), nullptr);
    // Any point of the 300x50 area counts, not just the centre: x runs from 490 to 790.
    h.tap(Vec2(700, 370));
    EXPECT_EQ(h.keyboardField(), f);
    EXPECT_TRUE(f->isAttached());
    EXPECT_TRUE(h.typeText("Kim"));
    EXPECT_TRUE(h.typeText("지수"));
    EXPECT_EQ(f->text(), "Kim지수");
    EXPECT_TRUE(h.deleteBackward());
    // Each Hangul syllable is three bytes in UTF-8, so removing a single byte would leave a broken
    // sequence.
    EXPECT_EQ(f->text(), "Kim지") << "backspace takes a whole code point";
    EXPECT_TRUE(h.closeKeyboard());
    EXPECT_FALSE(f->isAttached());
    EXPECT_FALSE(h.closeKeyboard());
    EXPECT_EQ(events, (std::vector<std::string>{"f:ATTACH:", "f:INSERT:Kim", "f:INSERT:Kim지수", "f:DELETE:Kim지",
                                                 "f:DETACH:Kim지"}));
    // A second tap opens it again; tapping the open field raises nothing new.
    events.clear();
    h.tap(Vec2(640, 360));
    h.tap(Vec2(640, 360));
    EXPECT_EQ(events, (std::vector<std::string>{"f:ATTACH:Kim지"}));
}

TEST_F(Fields, TheKeyboardFeedsOneFieldAtATime) {
    TextField* a = field(Vec2(640, 500), "a");
    TextField* b = field(Vec2(640, 200), "b");
    h.tap(a);
    h.typeText("1");
    h.tap(b);
    h.typeText("2");
    EXPECT_EQ(a->text(), "1");
    EXPECT_EQ(b->text(), "2");
    // The old field is told of its loss before the new one of its gain, so two fields never look
    // attached at once.
    EXPECT_EQ(events, (std::vector<std::string>{"a:ATTACH:", "a:INSERT:1", "a:DETACH:1", "b:ATTACH:", "b:INSERT:2"}));
    // Code opens and closes it too.
    events.clear();
    // The field b still holds the keyboard from the tap, so this call detaches it first, which
    // gives the b:DETACH:2 below.
    a->attachInput();
    b->detachInput();  // b no longer has it: nothing
    a->detachInput();
    EXPECT_EQ(events, (std::vector<std::string>{"b:DETACH:2", "a:ATTACH:1", "a:DETACH:1"}));
}

TEST_F(Fields, TextIsCutToTheMaximumLengthInCodePoints) {
    TextField* f = field(Vec2(640, 360));
    f->setMaxLength(4);
    f->attachInput();
    events.clear();
    struct Case {
        const char* typed;
        bool sent;
        const char* text;
    } cases[] = {
        {"ab", true, "ab"},
        {"세계인", true, "ab세계"},  // only two fit
        {"z", false, "ab세계"},      // full: no event
        {"", false, "ab세계"},
    };
    for (const Case& c : cases) {
        // typeText answers whether any text went in: a partly cut insert counts, while a full
        // field or empty input does not.
        EXPECT_EQ(h.typeText(c.typed), c.sent) << c.typed;
        EXPECT_EQ(f->text(), c.text) << c.typed;
    }
    EXPECT_EQ(events.size(), 2u);
    // From code: cut, with no event.
    f->setText("123456");
    EXPECT_EQ(f->text(), "1234");
    // Zero lifts the limit, so all six characters stay.
    f->setMaxLength(0);
    f->setText("123456");
    EXPECT_EQ(f->text(), "123456");
    // Lowering the limit cuts the text already held at once, without waiting for the next edit.
    f->setMaxLength(2);
    EXPECT_EQ(f->text(), "12");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Fields, KeyboardTextThatIsNotUtf8OrEndsTheLineIsHandled) {
    TextField* f = field(Vec2(640, 360));
    f->attachInput();
    events.clear();
    // The byte C3 opens a two-byte sequence that never ends. The input is refused whole: even the
    // valid "a" before it is not kept.
    EXPECT_FALSE(h.typeText(std::string("a\xC3", 2))) << "a cut-off sequence";
    // These three bytes would decode to U+D800, which UTF-8 does not allow.
    EXPECT_FALSE(h.typeText("\xED\xA0\x80")) << "a surrogate";
    EXPECT_EQ(f->text(), "");
    EXPECT_TRUE(events.empty());
    // The return key closes the keyboard after the text before it.
    EXPECT_TRUE(h.typeText("ok\nlost"));
    EXPECT_EQ(f->text(), "ok");
    EXPECT_FALSE(f->isAttached());
    EXPECT_EQ(events, (std::vector<std::string>{"f:INSERT:ok", "f:DETACH:ok"}));
    // Backspace on an empty field changes nothing.
    f->setText("");
    f->attachInput();
    events.clear();
    EXPECT_FALSE(h.deleteBackward());
    EXPECT_TRUE(events.empty());
}

TEST_F(Fields, AFieldThatGoesAwayTakesTheKeyboardWithIt) {
    TextField* f = field(Vec2(640, 360));
    f->attachInput();
    f->removeFromParent();
    EXPECT_EQ(h.keyboardField(), nullptr) << "it left the screen";
    EXPECT_FALSE(h.typeText("x"));
    // A field freed while it has the keyboard leaves nothing behind.
    TextField* g = field(Vec2(640, 360), "g");
    g->attachInput();
    // The extra reference keeps g alive through its removal, so leaving the tree and the final
    // release are two separate steps.
    g->retain();
    g->removeFromParent();
    g->release();
    EXPECT_FALSE(h.typeText("x"));
    EXPECT_EQ(h.keyboardField(), nullptr);
}

TEST_F(Fields, AHandlerMayCloseThePanelOfItsField) {
    Node* panel = create<Node>();
    scene->addChild(panel);
    TextField* f = TextField::create("", "Arial", 20);
    f->onEvent([panel](Ref*, TextFieldEventType t) {
        // This runs inside typeText, so the field leaves the tree while its own insertion is still
        // under way.
        if (t == TextFieldEventType::INSERT) panel->removeFromParent();
    });
    panel->addChild(f);
    f->attachInput();
    // The text counts as typed even though the field was removed during the event.
    EXPECT_TRUE(h.typeText("bye"));
    EXPECT_EQ(h.keyboardField(), nullptr);
    h.step(1);
}

TEST_F(Fields, TheSizeFollowsWhatIsShownUnlessItIsFixed) {
    TextField* f = TextField::create("hint", "Arial", 20);
    scene->addChild(f);
    EXPECT_EQ(f->contentSize(), Size(40, 24)) << "the placeholder's size: 4 x 10 by 1.2 x 20";
    EXPECT_EQ(*f->shownText(), "hint");
    f->setText("longer");
    EXPECT_EQ(f->contentSize(), Size(60, 24));
    EXPECT_EQ(*f->shownText(), "longer");
    f->setContentSize(Size(200, 40));
    EXPECT_EQ(f->contentSize(), Size(60, 24)) << "not fixed: the text decides";
    f->setFixedSize(true);
    // The 200x40 given while unfixed was remembered, and takes effect now without being set again.
    EXPECT_EQ(f->contentSize(), Size(200, 40));
    EXPECT_EQ(TextField::create("x", "fonts/none.ttf", 20), nullptr) << "a missing font in a strict run";
}

TEST_F(Fields, TheDumpShowsTextPlaceholderAndKeyboard) {
    TextField* f = field(Vec2(640, 360));
    f->setText("Kim \"K\"");
    f->attachInput();
    // Quotes in the text come out escaped, and ime=1 marks the field that has the keyboard.
    EXPECT_EQ(h.dump(f),
              "TextField pos=640,360 size=300x50 text=\"Kim \\\"K\\\"\" ph=\"NAME_HINT\" ime=1 touch=1by1/swallow\n");
}

TEST_F(Fields, InsideAScrollViewADragIsNoTouchOnTheField) {
    ScrollView* v = ScrollView::create();
    v->setContentSize(Size(600, 400));
    v->setInnerSize(Size(600, 1000));
    // With the anchor at the bottom left, points in the view equal points on the scene.
    v->setAnchorPoint(Vec2(0, 0));
    scene->addChild(v);
    TextField* f = field(Vec2(300, 800));
    f->removeFromParent();
    v->addChild(f);
    // The field's centre shows at (300, 200); a 40-point drag scrolls instead.
    h.drag(Vec2(300, 200), Vec2(300, 240), 4);
    EXPECT_EQ(h.keyboardField(), nullptr);
    // The view starts at the top of its content, at 400 - 1000 = -600. The 40-point drag loses 10
    // to the threshold, leaving 30.
    EXPECT_EQ(v->innerPosition(), Vec2(0, -600 + 30)) << "scrolled by what passed the first 10 points";
    // Tapping the node rather than a fixed point follows the scroll: the field now shows at 800 -
    // 570 = 230.
    h.tap(f);
    EXPECT_EQ(h.keyboardField(), f);
}

}  // namespace
