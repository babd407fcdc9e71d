// The dialogs' slots: class, maker, buttons (1 one, 2 confirm and close) and
// window picture ("" the frame's own).
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/ConfirmPanel.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Dialogs/NewbieGrowthSupportPackagePanel.h"
#include "Classes/Dialogs/NextSkillInfoPanel.h"
#include "Classes/Dialogs/OnlineOfflineModePanel.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Dialogs/ServiceNoticePanels.h"
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "framework/Base/PacketBase.h"
// Party, guild, auto-play, feature confirmations and reading.
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/FeatureConfirmPanels.h"
#include "Classes/Dialogs/GuildDialogPanels.h"
#include "Classes/Dialogs/PartyInvitationPanels.h"
#include "Classes/Dialogs/ReadingPanels.h"
#include "Classes/Dialogs/ShowAutoOptionPanel.h"
#include "Classes/Player/World.h"
// Account dialogs.
#include "Classes/Dialogs/AccountDialogs.h"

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
// equipment, skill, friend, duel, package, private store, online mode, ads boost
using panel_steps::ByController;
using panel_steps::Call;

// The server's confirmed offline mode (setting 2) moves the mark.
constexpr size_t kChangedSettingAt = 0;  // ChangeUserSettingsRes: int8 setting, int8 value
constexpr int8_t kMarkedSetting = 2;
const panel_steps::PanelHears kOnlineOfflineModeHears[] = {
    {{ByController(GameMessage::ChangeUserSettingsRes)},
     {Call([](PanelManager& pm, const PacketBase& packet) {
         if (packet.i8(kChangedSettingAt) != kMarkedSetting) return;
         if (PanelBase* p = pm.GetPanel(PanelType::OnlineOfflineModePanel)) p->UpdateUi(0);
     })}},
};

const PanelRow kDialogsPanels[] = {
    DIALOG(UpdateNoticePanel, 1),
    DIALOG(ServerMaintenaceNoticePanel, 1),
    DIALOG(RequestReviewPanel, 2),
    DIALOG(SelectLanguagePanel, 2),
    // equipment, skill, friend, duel, package, private store, online mode, ads boost
    DIALOG(ShowEquipmentPanel, 1, "public_window04.png"),
    DIALOG(NextSkillInfoPanel, 1),
    DIALOG(DeleteFriendCheckPanel, 2),
    DIALOG(ShowDuelTimeSavingInfoPanel, 1),
    DIALOG(ShowDuelAutoEntrancePanel, 1),
    DIALOG(CheckingPriceBuyAllEquipment, 2),
    DIALOG(ConfirmPrivateStoreBuyAllPanel, 2),
    DIALOG(AdsBoostDescPanel, 2),
    DIALOG(AppliedAdsBoostItemDescPanel, 1),
    DIALOG(NewbieGrowthSupportPackagePanel, 2),
    PanelHearing(DIALOG(OnlineOfflineModePanel, 1), kOnlineOfflineModeHears),
    // The action confirmation, the counter dialogs and the sale check.
    DIALOG(ConfirmActionPanel, 2),
    DIALOG(BuyEnergyPanel, 2),
    DIALOG(SellGroceryCheckPanel, 2),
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
    // Account dialogs.
    DIALOG(UesrInfoErrorMessagePanel, 2),
    DIALOG(SvaeDataToCloudPopupPanel, 2),
    DIALOG(WithdrawalPanel, 2),
};
}  // namespace

PanelRowSpan DialogsPanelRows() { return RowsOf(kDialogsPanels); }
