// The dialogs of Classes/Dialogs/DialogsPanels.cpp once through their life on
// the world scene of a logged-in player (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "tests/support/PanelSmoke.h"
// Party, guild, auto-play, feature confirmations, reading, rename and mini-game results.
#include "Classes/Dialogs/ConfirmChangeNickNamePanel.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/Dialogs/ReadingPanels.h"
#include "tests/game/Dialogs/DialogWorld.h"

namespace {

using eng::test::SlotSmokeRow;

// The grade dialog for one member of a guild of each kind of grade.
SlotSmokeRow gradeRow(const std::string& state, int64_t member) {
    return {PanelType::ChangeGuildMemberGradePanel, state, [member](PanelManager&) {
                dialog_world::JoinGuild(77, "Guild", "", {{880011, 1}, {6001, 2}, {6003, 3}, {6006, 6}});
                ShowChangeGuildMemberGrade(member);
            }};
}

const std::vector<SlotSmokeRow> kDialogsSmokeRows = {
    {PanelType::UpdateNoticePanel, "notice", [](PanelManager& pm) { ShowUpdateNotice(); }},
    {PanelType::ServerMaintenaceNoticePanel, "notice", [](PanelManager& pm) { ShowServerMaintenanceNotice(); }},
    {PanelType::SelectLanguagePanel, "options", [](PanelManager& pm) { ShowSelectLanguage(false); }},
    {PanelType::SelectLanguagePanel, "first-run", [](PanelManager& pm) { ShowSelectLanguage(true); }},
    {PanelType::RequestReviewPanel, "asked",
     [](PanelManager& pm) {
         // Asked once a phone, under the flag the star request shares.
         eng::test::ClearReviewAsked();
         ShowRequestReview();
     }},
    // Party, guild, auto-play, feature confirmations and reading.
    {PanelType::InvitePartyMemberPanel, "empty", [](PanelManager&) { ShowInvitePartyMemberPanel(); }},
    {PanelType::InvitePartyMemberPanel, "named", [](PanelManager&) { ShowInvitePartyMemberWithName("Friend"); }},
    {PanelType::ReceivePartyInvitationPanel, "invited",
     [](PanelManager&) {
         dialog_world::QueueInvitation(5150, "Inviter");
         ShowReceivePartyInvitationPanel();
     }},
    gradeRow("co-leader", 6001),
    gradeRow("elite", 6003),
    gradeRow("member", 6006),
    {PanelType::ShowGuildNoticePanel, "notice",
     [](PanelManager&) {
         dialog_world::JoinGuild(77, "Guild", "Raid at nine, bring potions.", {{880011, 1}});
         ShowGuildNotice();
     }},
    {PanelType::ShowAutoOptionPanel, "options", [](PanelManager&) { ShowAutoAttackOption(); }},
    {PanelType::CheckKingdomQuestAcceptPanel, "quest", [](PanelManager&) { ShowCheckKingdomQuestAcceptPanel(3); }},
    {PanelType::ConfirmPetLevelUpPanel, "summon", [](PanelManager&) { ShowConfirmPetLevelUpPanel(501, false); }},
    {PanelType::ConfirmPetLevelUpPanel, "level-up", [](PanelManager&) { ShowConfirmPetLevelUpPanel(501, true); }},
    {PanelType::ConfirmTempleDonationPanel, "amount", [](PanelManager&) { ShowConfirmTempleDonationPanel(50000); }},
    {PanelType::ShowMacroWarningPanel, "warning", [](PanelManager&) { ShowMacroWarning(); }},
    {PanelType::ConfirmSaveAutoStatPercentPanel, "asked", [](PanelManager&) { ShowConfirmSaveAutoStatPercent(); }},
    {PanelType::DeleteCharacterPanel, "asked", [](PanelManager& pm) { pm.ShowSlot(PanelType::DeleteCharacterPanel); }},
    {PanelType::ShowDescriptionPanel, "recipe",
     [](PanelManager&) { ShowDescription("TEXT_AUTO_OPTION", "MACRO_WARNING_DESC"); }},
};

// A dialog in no slot, built on the scene as its owner builds it and shown.
// Each takes its own buttons' mode.
template <class D>
eng::test::HostSmokeRow dialogHost(const std::string& name, const std::string& state,
                                   std::function<void(D*)> before = {}) {
    return {name, state,
            [before](eng::Node* scene) -> eng::Node* {
                D* d = eng::create<D>();
                if (!d) return nullptr;
                if (before) before(d);
                d->Init(scene);
                d->ShowPanel();
                return d;
            },
            {},
            [](eng::Node* host) {
                if (auto* d = dynamic_cast<ConfirmPanel*>(host)) d->HidePanel();
                eng::releaseAtFrameEnd(host);
            }};
}

const std::vector<eng::test::HostSmokeRow> kDialogsHostRows = {
    dialogHost<RankMiniGameOverPanel>("RankMiniGameOverPanel", "flappy", [](RankMiniGameOverPanel* d) {
        d->SetData(1);
    }),
    dialogHost<RankMiniGameOverPanel>("RankMiniGameOverPanel", "missile-war", [](RankMiniGameOverPanel* d) {
        d->SetData(4);
    }),
    dialogHost<DiceGameOverPanel>("DiceGameOverPanel", "trap"),
    dialogHost<DiceCongratulationPanel>("DiceCongratulationPanel", "reward"),
    dialogHost<DiceCheckPanel>("DiceCheckPanel", "stop"),
    dialogHost<ConfirmChangeNickNamePanel>("ConfirmChangeNickNamePanel", "nickname",
                                           [](ConfirmChangeNickNamePanel* d) { d->SetData(4000); }),
    dialogHost<ConfirmChangeNickNamePanel>("ConfirmChangeNickNamePanel", "guild-name",
                                           [](ConfirmChangeNickNamePanel* d) {
                                               dialog_world::JoinGuild(77, "Old Guild", "", {{880011, 1}});
                                               d->SetData(4010);
                                           }),
    dialogHost<ShowNoticeDetailPanel>("ShowNoticeDetailPanel", "newest",
                                      [](ShowNoticeDetailPanel* d) { d->SetData(0); }),
};

struct DialogsSmoke : eng::test::SmokeInWorld {};

TEST_F(DialogsSmoke, EveryDialogOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kDialogsSmokeRows); }

TEST(DialogsSmokeTable, EveryDialogOfThisFolderHasItsRowAndEveryRowItsDialog) {
    eng::test::ExpectRowsCoverTable(kDialogsSmokeRows, DialogsPanelRows());
}

TEST_F(DialogsSmoke, EveryDialogInNoSlotIsBuiltShownAndClosedLeavingNothing) { walk(kDialogsHostRows); }

TEST(DialogsSmokeTable, HostRowsNameEachDialogAndStateOnce) { eng::test::ExpectHostRowsDistinct(kDialogsHostRows); }

}  // namespace
