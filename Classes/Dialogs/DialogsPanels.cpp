// The dialogs' slots: class, maker, buttons (1 one, 2 confirm and close) and
// window picture ("" the frame's own).
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Dialogs/ServiceNoticePanels.h"
#include "Classes/Panels/PanelCatalogue.h"
// Party, guild, auto-play, feature confirmations and reading.
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/FeatureConfirmPanels.h"
#include "Classes/Dialogs/GuildDialogPanels.h"
#include "Classes/Dialogs/PartyInvitationPanels.h"
#include "Classes/Dialogs/ReadingPanels.h"
#include "Classes/Dialogs/ShowAutoOptionPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/World.h"

// Party, guild, auto-play, feature confirmations and reading.
namespace party_hears {
// The lobby's HUD shows the invitations the party model queued.
void invitationReceived(PanelManager&, const PacketBase&) {
    if (World::GetInstance()->IsInLobby()) ShowReceivePartyInvitationPanel();
}
const panel_steps::PanelHears kReceivePartyInvitationHears[] = {
    {{panel_steps::ByHud(GameMessage::InviteBattleGroupNotify)}, {panel_steps::Call(invitationReceived)}},
};
}  // namespace party_hears

namespace {
const PanelRow kDialogsPanels[] = {
    DIALOG(UpdateNoticePanel, 1),
    DIALOG(ServerMaintenaceNoticePanel, 1),
    DIALOG(RequestReviewPanel, 2),
    DIALOG(SelectLanguagePanel, 2),
    // Party, guild, auto-play, feature confirmations and reading.
    DIALOG(InvitePartyMemberPanel, 1),
    PanelHearing(DIALOG(ReceivePartyInvitationPanel, 2), party_hears::kReceivePartyInvitationHears),
    DIALOG(ChangeGuildMemberGradePanel, 2),
    DIALOG(ShowGuildNoticePanel, 1),
    DIALOG(ShowAutoOptionPanel, 1),
    DIALOG(CheckKingdomQuestAcceptPanel, 2),
    DIALOG(ConfirmPetLevelUpPanel, 2),
    DIALOG(ConfirmTempleDonationPanel, 2),
    DIALOG(ShowMacroWarningPanel, 1),
    DIALOG(ConfirmSaveAutoStatPercentPanel, 2),
    DIALOG(DeleteCharacterPanel, 2),
    DIALOG(ShowDescriptionPanel, 1),
};
}  // namespace

PanelRowSpan DialogsPanelRows() { return RowsOf(kDialogsPanels); }
