// The dialogs' looks by language group, each group of the table against the
// others: text sizes and button sizes as each dialog's layout gives them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/TextField.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace {

// One measured node of one dialog: how to open the dialog, which child to look up, what to read
// from it, and the value expected in each language. A language not listed is not checked, as with
// Japanese for the invite field.
struct LanguageLook {
    const char* what;
    PanelType slot;
    std::function<void()> open;
    std::string node;
    std::function<float(eng::Node*)> measure;
    std::vector<std::pair<int8_t, float>> byLanguage;
};

float fontOf(eng::Node* n) {
    if (auto* l = dynamic_cast<eng::Label*>(n)) return l->fontSize();
    if (auto* f = dynamic_cast<eng::ui::TextField*>(n)) return f->label()->fontSize();
    // No size in the table is negative, so a node that is neither a label nor a text field fails
    // the comparison.
    return -1;
}
float widthOf(eng::Node* n) { return n->contentSize().width; }

TEST(DialogLanguages, EachGroupTakesItsOwnSizes) {
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    constexpr int8_t En = TEXT_LANGUAGE_ENGLISH, Ko = TEXT_LANGUAGE_KOREAN, Ja = TEXT_LANGUAGE_JAPANESE,
                     Zh = TEXT_LANGUAGE_CHINESE, Th = TEXT_LANGUAGE_THAI;
    // The grade dialog is about a guild member, so the guild with member 6006 is set up before
    // each opening.
    auto grade = [] {
        dialog_world::JoinGuild(77, "Guild", "", {{880011, 1}, {6006, 6}});
        ShowChangeGuildMemberGrade(6006);
    };
    // Groups differ by dialog: Chinese shares Korean's 25 in the invite text, but the attack
    // caption has three sizes, 20, 21 and 26. The skill caption is 26 throughout.
    const std::vector<LanguageLook> looks = {
        {"invite text", PanelType::InvitePartyMemberPanel, [] { ShowInvitePartyMemberPanel(); }, "message", fontOf,
         {{En, 18}, {Ja, 18}, {Th, 18}, {Ko, 25}, {Zh, 25}}},
        {"invite field", PanelType::InvitePartyMemberPanel, [] { ShowInvitePartyMemberPanel(); }, "name", fontOf,
         {{En, 18}, {Ko, 21}, {Zh, 21}}},
        {"grade buttons", PanelType::ChangeGuildMemberGradePanel, grade, "confirm", widthOf,
         {{En, 132}, {Ja, 132}, {Ko, 109}, {Zh, 109}}},
        {"auto attack caption", PanelType::ShowAutoOptionPanel, [] { ShowAutoAttackOption(); }, "attackCaption",
         fontOf, {{En, 20}, {Ja, 20}, {Zh, 21}, {Ko, 26}}},
        {"auto skill caption", PanelType::ShowAutoOptionPanel, [] { ShowAutoAttackOption(); }, "skillCaption", fontOf,
         {{En, 26}, {Zh, 26}, {Ko, 26}}},
    };
    eng::test::TextLanguage textLanguage;
    PanelManager* pm = PanelManager::GetInstance();
    for (const LanguageLook& l : looks)
        for (const auto& [language, want] : l.byLanguage) {
            SCOPED_TRACE(std::string(l.what) + " in " + std::to_string(language));
            // The language comes first because the dialog takes its sizes while it is built.
            textLanguage.Set(language);
            l.open();
            w.frame();
            eng::Node* n = eng::test::FindNode(pm->GetPanel(l.slot), l.node);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(l.measure(n), want);
            // Hidden after each measurement, so the next language opens a newly built dialog
            // instead of finding the old one.
            pm->HidePanel(l.slot);
            w.frame();
        }
}

}  // namespace
