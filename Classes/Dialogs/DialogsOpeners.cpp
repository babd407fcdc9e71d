// The openers of the dialogs.
#include "Classes/Dialogs/DialogsOpeners.h"

#include "Classes/Dialogs/AccountDialogs.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Dialogs/NextSkillInfoPanel.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Dialogs/SelectLanguagePanel.h"
#include "Classes/Dialogs/SmallDialogs.h"
#include "Classes/Panels/PanelOpeners.h"
// Party, guild, auto-play, feature confirmations and reading.
#include "Classes/App/StoreServices.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Dialogs/FeatureConfirmPanels.h"
#include "Classes/Dialogs/GuildDialogPanels.h"
#include "Classes/Dialogs/PartyInvitationPanels.h"
#include "Classes/Dialogs/ReadingPanels.h"
#include "Classes/Player/User.h"
#include "Classes/Social/BattleGroup.h"
#include "framework/Base/Log.h"
#include "Classes/App/StoredData.h"

void ShowServerMaintenanceNotice() {
    // Nothing is handed over here, so what the dialog shows comes from its own frame and state.
    PanelManager::GetInstance()->ShowSlot(PanelType::ServerMaintenaceNoticePanel);
}

// DIALOG forms the PanelType and the slot's name from the class name, so the class and its enum
// value have to be renamed together.
void ShowUpdateNotice() { PanelManager::GetInstance()->ShowSlot(PanelType::UpdateNoticePanel); }

// Goes through OpenOncePerInstall instead of ShowSlot, so a call may show nothing.
void ShowRequestReview() { OpenOncePerInstall(*PanelManager::GetInstance(), PanelType::RequestReviewPanel); }

// The flag on every call, new dialog or not; SetData redraws for it.
void ShowSelectLanguage(bool first) {
    OpenWith(*PanelManager::GetInstance(), PanelType::SelectLanguagePanel, DataWhen::EveryCall, Then::Show,
             &SelectLanguagePanel::SetData, first);
}

void ShowMacroWarning() { PanelManager::GetInstance()->ShowSlot(PanelType::ShowMacroWarningPanel); }

// The dialog takes the text once, before its Init.
void ShowUserInfoErrorMessagePanel(const std::string& text) {
    // BeforeInit puts the text in place before the nodes are built, so the building code can
    // already use it.
    OpenWith(*PanelManager::GetInstance(), PanelType::UesrInfoErrorMessagePanel, DataWhen::BeforeInit, Then::Show,
             &UesrInfoErrorMessagePanel::SetData, text);
}

// --- equipment, skill, friend, duel, package, private store, online mode
// and ads boost dialogs ---

// Each call hands its piece over and shows; a shown dialog keeps its
// picture until it is shown again.
void ShowEquipmentInfo(long long instanceId) {
    OpenWith(*PanelManager::GetInstance(), PanelType::ShowEquipmentPanel, DataWhen::EveryCall, Then::Show,
             static_cast<void (ShowEquipmentPanel::*)(long long)>(&ShowEquipmentPanel::SetData), instanceId);
}

void ShowEquipmentInfo(const EquipmentProperty& prop) {
    // Uses the same slot as the instance id version, so the two share one dialog and the later
    // call's piece replaces the earlier one. The cast picks the overload that takes the
    // properties.
    OpenWith(*PanelManager::GetInstance(), PanelType::ShowEquipmentPanel, DataWhen::EveryCall, Then::Show,
             static_cast<void (ShowEquipmentPanel::*)(const EquipmentProperty&)>(&ShowEquipmentPanel::SetData), prop);
}

void ShowNextSkillInfoPanel(short skillId) {
    // The skill id is set before Init, so the dialog can be built for that skill from the start.
    OpenWith(*PanelManager::GetInstance(), PanelType::NextSkillInfoPanel, DataWhen::BeforeInit, Then::Show,
             &NextSkillInfoPanel::SetData, skillId);
}

void ShowDeleteFriendCheckPanel(int64_t friendUserNo) {
    // SmallDialog::SetData is shared by several dialogs and takes a bare 64-bit number. The
    // PanelType gives it its meaning, here a friend's user number, so the two must be kept
    // matched.
    OpenWith(*PanelManager::GetInstance(), PanelType::DeleteFriendCheckPanel, DataWhen::EveryCall, Then::Show,
             &SmallDialog::SetData, friendUserNo);
}

void ShowTimeSavingInfo() { PanelManager::GetInstance()->ShowSlot(PanelType::ShowDuelTimeSavingInfoPanel); }

void ShowDuelAuto() { PanelManager::GetInstance()->ShowSlot(PanelType::ShowDuelAutoEntrancePanel); }

void ShowCheckingPriceBuyAllEquipmentPanel(int64_t value) {
    // The value goes in before Init, unlike the private store's opener below, which uses the same
    // setter but hands its value over on every call.
    OpenWith(*PanelManager::GetInstance(), PanelType::CheckingPriceBuyAllEquipment, DataWhen::BeforeInit, Then::Show,
             &SmallDialog::SetData, value);
}

void ShowConfirmPrivateStoreBuyAll(int64_t value) {
    // EveryCall also reaches a dialog still kept in its slot, so it takes the new value instead of
    // holding the one from an earlier opening.
    OpenWith(*PanelManager::GetInstance(), PanelType::ConfirmPrivateStoreBuyAllPanel, DataWhen::EveryCall, Then::Show,
             &SmallDialog::SetData, value);
}

void ShowAdsBoostDescPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::AdsBoostDescPanel); }

void ShowAppliedAdsBoostItemDescPanel() {
    PanelManager::GetInstance()->ShowSlot(PanelType::AppliedAdsBoostItemDescPanel);
}

void ShowNewbieGrowthSupportPackage() {
    PanelManager::GetInstance()->ShowSlot(PanelType::NewbieGrowthSupportPackagePanel);
}

void ShowOnlineOfflineModePanel() { PanelManager::GetInstance()->ShowSlot(PanelType::OnlineOfflineModePanel); }
// The five values on every call; SetData shows the dialog.
void ShowConfirmAction(int8_t kind, int64_t a, int64_t b, int64_t c, const std::string& text) {
    // SetterShows leaves the showing to SetData. With Then::Show the dialog would be asked to show
    // from two places.
    OpenWith(*PanelManager::GetInstance(), PanelType::ConfirmActionPanel, DataWhen::EveryCall, Then::SetterShows,
             &ConfirmActionPanel::SetData, kind, a, b, c, text);
}

void ShowBuyEnergyConfirmAction() {
    // SetData takes no arguments here and runs after Init, so it can work on nodes that are
    // already built.
    OpenWith(*PanelManager::GetInstance(), PanelType::BuyEnergyPanel, DataWhen::OnceAfterInit, Then::Show,
             &BuyEnergyPanel::SetData);
}

void ShowSellGroceryCheck(int64_t instanceId, int32_t count) {
    // The item and its count travel in one call, so a kept dialog cannot pair a new item with an
    // old count.
    OpenWith(*PanelManager::GetInstance(), PanelType::SellGroceryCheckPanel, DataWhen::EveryCall, Then::Show,
             &SellGroceryCheckPanel::SetData, instanceId, count);
}

// Party, guild, auto-play, feature confirmations and reading.
void ShowInvitePartyMemberPanel() { PanelManager::GetInstance()->ShowSlot(PanelType::InvitePartyMemberPanel); }

// Opens the same slot as ShowInvitePartyMemberPanel, but hands a name over first. SetData brings
// the dialog up, so nothing else here shows it.
void ShowInvitePartyMemberWithName(const std::string& name) {
    OpenWith(*PanelManager::GetInstance(), OpenerSlot{PanelType::InvitePartyMemberPanel, "InvitePartyMemberPanel::SetData"},
             DataWhen::EveryCall, Then::SetterShows, &InvitePartyMemberPanel::SetData, name);
}

// The dialog takes its first invitation while it is built: without one it
// would show a made-up inviter and refuse for nobody.
void ShowReceivePartyInvitationPanel() {
    PanelManager* pm = PanelManager::GetInstance();
    const User* user = DialogUser();
    // No player and no battle group both end as a null party, so the one test below covers both.
    const BattleGroup* party = user ? user->GetBattleGroup() : nullptr;
    if (!party) {
        // LOG_SRC supplies the values for all three leading placeholders, %s, %s and %d.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,battleGroup is NULL", LOG_SRC);
        return;
    }
    // The waiting invitation is required just for a dialog that is not built yet. If GetPanel
    // finds one, the test stops there and the dialog is shown even with no invitation waiting; if
    // it finds none and there is no invitation, the call logs and returns.
    if (!pm->GetPanel(PanelType::ReceivePartyInvitationPanel) && !party->GetFirstInvitation()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no party invitation waiting", LOG_SRC);
        return;
    }
    pm->ShowSlot(PanelType::ReceivePartyInvitationPanel);
}

void ShowChangeGuildMemberGrade(int64_t memberUserNo) {
    // The member goes in on every call, so a dialog kept from one member is pointed at the next
    // before it shows.
    OpenWith(*PanelManager::GetInstance(), PanelType::ChangeGuildMemberGradePanel, DataWhen::EveryCall, Then::Show,
             &ChangeGuildMemberGradePanel::SetData, memberUserNo);
}

void ShowGuildNotice() { PanelManager::GetInstance()->ShowSlot(PanelType::ShowGuildNoticePanel); }

void ShowAutoAttackOption() { PanelManager::GetInstance()->ShowSlot(PanelType::ShowAutoOptionPanel); }

void ShowCheckKingdomQuestAcceptPanel(int16_t questId) {
    // The quest id is in place before Init, so the frame can be built from it.
    OpenWith(*PanelManager::GetInstance(), PanelType::CheckKingdomQuestAcceptPanel, DataWhen::BeforeInit, Then::Show,
             &CheckKingdomQuestAcceptPanel::SetData, questId);
}

void ShowConfirmPetLevelUpPanel(int16_t petDataId, bool levelUp) {
    // The pet and the levelUp flag go in together before Init, so the building code sees both or
    // neither.
    OpenWith(*PanelManager::GetInstance(), PanelType::ConfirmPetLevelUpPanel, DataWhen::BeforeInit, Then::Show,
             &ConfirmPetLevelUpPanel::SetData, petDataId, levelUp);
}

void ShowConfirmTempleDonationPanel(int64_t amount) {
    OpenWith(*PanelManager::GetInstance(), PanelType::ConfirmTempleDonationPanel, DataWhen::BeforeInit, Then::Show,
             &ConfirmTempleDonationPanel::SetData, amount);
}

void ShowConfirmSaveAutoStatPercent() {
    PanelManager::GetInstance()->ShowSlot(PanelType::ConfirmSaveAutoStatPercentPanel);
}

void ShowDescription(const std::string& titleAlias, const std::string& descriptionAlias) {
    // Both strings go in with one setter call, so a kept dialog does not show a new title over an
    // old description.
    OpenWith(*PanelManager::GetInstance(), PanelType::ShowDescriptionPanel, DataWhen::EveryCall, Then::Show,
             &ShowDescriptionPanel::SetData, titleAlias, descriptionAlias);
}

// Account dialogs.
void ShowSaveDataToCloudPopupPanel() {
    // The flag is saved before the dialog appears, so it does not depend on what the player
    // answers. Without stored data this step is skipped and the dialog still opens.
    if (StoredData* stored = CurrentStoredData()) stored->SaveisSaveId(1);
    PanelManager::GetInstance()->ShowSlot(PanelType::SvaeDataToCloudPopupPanel);
}

void ShowOptionWithdrawalPanel(int64_t userNo) {
    // Here SmallDialog's number is the user's own number, handed over again on every call.
    OpenWith(*PanelManager::GetInstance(), PanelType::WithdrawalPanel, DataWhen::EveryCall, Then::Show,
             &SmallDialog::SetData, userNo);
}
