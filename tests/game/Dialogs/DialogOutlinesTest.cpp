// The dialogs' own labels drawn in the outline their layouts give: the black
// one of width 1 where a layout names no other, and the invitation's text
// with its outline turned off.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace {

const std::string kBlack = "0,0,0,255/1";

// "none" for a label drawn without an outline, "<no label>" when none is so named.
std::string outlineOf(const eng::Label* l) {
    if (!l) return "<no label>";
    if (!l->hasOutline()) return "none";
    const eng::Color4B& c = l->outlineColor();
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) +
           "/" + std::to_string(l->outlineWidth());
}

struct DialogLabels {
    const char* what;
    PanelType slot;
    std::function<void()> open;
    // The labels by name, each with the outline it is drawn in.
    std::vector<std::pair<std::string, std::string>> outlines;
};

TEST(DialogOutlines, EachLabelTakesTheOutlineItsLayoutGives) {
    eng::test::WorldFixture w(eng::test::WorldPlayer::Default(), eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    const std::vector<DialogLabels> dialogs = {
        {"grade", PanelType::ChangeGuildMemberGradePanel,
         [] {
             dialog_world::JoinGuild(77, "Guild", "", {{880011, 1}, {6006, 6}});
             ShowChangeGuildMemberGrade(6006);
         },
         {{"leaderCaption", kBlack}, {"coLeaderCaption", kBlack}, {"memberCaption", kBlack},
          {"leaderDescription", kBlack}, {"coLeaderDescription", kBlack}, {"memberDescription", kBlack},
          {"banishCaption", kBlack}, {"title", kBlack}}},
        {"language", PanelType::SelectLanguagePanel, [] { ShowSelectLanguage(false); },
         {{"description", kBlack}, {"title", kBlack}}},
        {"auto-play", PanelType::ShowAutoOptionPanel, [] { ShowAutoAttackOption(); },
         {{"attackCaption", kBlack}, {"potionCaption", kBlack}, {"dashCaption", kBlack}, {"skillCaption", kBlack}}},
        {"online and offline", PanelType::OnlineOfflineModePanel, [] { ShowOnlineOfflineModePanel(); },
         {{"onlineCaption", kBlack}, {"offlineCaption", kBlack}, {"onlineHeading1", kBlack},
          {"onlineDesc1", kBlack}, {"onlineHeading2", kBlack}, {"onlineDesc2_1", kBlack}, {"onlineDesc2_2", kBlack},
          {"option1Caption", kBlack}, {"option1Desc", kBlack}, {"option2Caption", kBlack}, {"option2Desc", kBlack}}},
        {"invite", PanelType::InvitePartyMemberPanel, [] { ShowInvitePartyMemberPanel(); },
         {{"subDescription", kBlack}, {"message", "0,0,0,0/0"}}},
    };
    PanelManager* pm = PanelManager::GetInstance();
    eng::test::TextLanguage textLanguage;
    // The long-text languages build some of these labels in other sizes and places, not other outlines.
    for (int8_t language : {TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_ENGLISH})
        for (const DialogLabels& d : dialogs) {
            textLanguage.Set(language);
            d.open();
            w.frame();
            for (const auto& [name, outline] : d.outlines) {
                SCOPED_TRACE(std::string(d.what) + " " + name + " in " + std::to_string(language));
                EXPECT_EQ(outlineOf(eng::test::FindNode<eng::Label>(pm->GetPanel(d.slot), name)), outline);
            }
            pm->HidePanel(d.slot);
            w.frame();
        }
}

}  // namespace
