// The text-entry line: the field in its box, a byte limit that never
// splits a character, the typed text and its mirror kept in step with the
// keyboard only, and the lifted node rising and falling with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/TextEntry.h"
#include "Classes/Scenes/SceneType.h"
#include "platform/engine/Label.h"
#include "platform/engine/TextField.h"
#include "tests/support/GameInScene.h"
#include "tests/support/PanelFind.h"

namespace {

using eng::test::GameInScene;
using eng::ui::TextInput;

// Members are destroyed in reverse order of declaration, so the entry goes before the game whose
// scene holds the lifted node, the box and the mirror. The scene must be ready before SetUp adds
// anything to it.
struct Entry : ::testing::Test {
    GameInScene game{SceneType::World};
    eng::Node* lifted = nullptr;
    BuiltNodes n;
    TextEntry entry;
    std::vector<std::string> changes;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        lifted = eng::create<eng::Node>();
        lifted->setContentSize(eng::Size(600, 400));
        game.scene()->addChild(lifted, 100);
        // The first row becomes n[0], the 400 by 60 box the field is built into. The mirror is
        // found by its name, so only the box depends on row order.
        n = BuildNodes(lifted, {
            LayoutRow("popup_subbox.png", Points(400, 60), {0.5f, 0.5f}, 1).Anchor(0.5f, 0.5f),
            LabelRow("", 20, {0.5f, 0.2f}, 1).Name("mirror"),
        });
        TextManager* tm = TextManager::GetInstance();
        // The limit of 6 counts bytes, and the rise is 50 units over 0.1 s. A fatal failure here
        // keeps the test body from running with no field.
        ASSERT_NE(entry.Build(n[0], lifted, TextEntry::Spec{"CREATE_NAME_HINT", tm->GetFont(), 20}
                                               .At(0.4f, 0.5f).Named("entry").Limit(6).Rise(50, 0.1f)),
                  nullptr);
        entry.Mirror(n.Get<eng::Label>("mirror"));
        entry.OnChange([this](const std::string& t) { changes.push_back(t); });
    }
    eng::ui::TextField* field() const { return eng::test::FindNode<eng::ui::TextField>(lifted, "entry"); }
};

TEST_F(Entry, TheFieldStandsInItsBoxWithThePlaceholderText) {
    ASSERT_EQ(field(), entry.Field());
    EXPECT_EQ(field()->parent(), n[0]);
    // The spec's fractions are taken of the box: 0.4 of 400 is 160 and 0.5 of 60 is 30.
    EXPECT_EQ(field()->position(), eng::Vec2(160, 30));
    EXPECT_EQ(field()->placeholder(), TextManager::GetInstance()->GetTextData("CREATE_NAME_HINT"));
    // The box's size, whatever the field shows: its touch area is the box.
    EXPECT_TRUE(field()->isFixedSize());
    EXPECT_EQ(field()->contentSize(), eng::Size(400, 60));
    field()->setText("ab");
    EXPECT_EQ(field()->contentSize(), eng::Size(400, 60));
}

TEST_F(Entry, TheByteLimitCutsAtACharactersEdge) {
    // Each escaped character takes three bytes. After "abcde" one would make 8 bytes, so it is
    // dropped whole and 5 remain; two fill the limit of 6 exactly and a third is refused.
    struct Case {
        const char* what;
        std::vector<std::string> typed;
        std::string kept;
    } cases[] = {
        {"within", {"a", "b", "c"}, "abc"},
        {"one byte too many", {"abcdef", "g"}, "abcdef"},
        {"a character across the limit", {"abcde", "\xEA\xB0\x80"}, "abcde"},
        {"two whole characters", {"\xEA\xB0\x80", "\xEA\xB0\x81", "\xEA\xB0\x82"}, "\xEA\xB0\x80\xEA\xB0\x81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entry.SetText("");
        changes.clear();
        // Inserted text goes to the attached field, so attaching has to come before typing.
        field()->attachInput();
        for (const std::string& t : c.typed) TextInput::get().insert(t);
        EXPECT_EQ(entry.Text(), c.kept);
        EXPECT_EQ(field()->text(), c.kept);
        EXPECT_EQ(n.Get<eng::Label>("mirror")->text(), c.kept);
        // A refused insert still raises a change call: "abcdef" then "g" gives two.
        EXPECT_EQ(changes.size(), c.typed.size());
        TextInput::get().close();
    }
    // "ab" plus a three-byte character is 5 bytes, over 4, so the cut falls back to 2. A limit of
    // 0 means no limit.
    EXPECT_EQ(TextEntry::CutToBytes("ab\xEA\xB0\x80", 4), "ab");
    EXPECT_EQ(TextEntry::CutToBytes("abc", 0), "abc");
}

TEST_F(Entry, OnlyTheKeyboardChangesTheTypedTextAndTheLiftedNodeRidesWithIt) {
    entry.SetText("set");
    EXPECT_EQ(n.Get<eng::Label>("mirror")->text(), "set");
    EXPECT_TRUE(changes.empty()) << "set from code: no change call";
    field()->setText("quiet");
    EXPECT_EQ(entry.Text(), "set") << "the field's own setter raises nothing";
    const float y0 = lifted->position().y;
    field()->attachInput();
    game.h.step(30);
    EXPECT_NEAR(lifted->position().y, y0 + 50, 0.01f);
    // The deletion works on the field's "quiet", and the entry then takes the field's whole text,
    // which replaces "set" with "quie".
    TextInput::get().deleteBackward();
    EXPECT_EQ(entry.Text(), "quie");
    entry.CloseKeyboard();
    game.h.step(30);
    EXPECT_NEAR(lifted->position().y, y0, 0.01f);
    EXPECT_FALSE(field()->isAttached());
}

}  // namespace
