// The openers of the dialogs: each opens its slot of the panel manager
// (Classes/Dialogs/DialogsOpeners.cpp).
#pragma once

#include <cstdint>
#include <string>

struct EquipmentProperty;

void ShowServerMaintenanceNotice();
void ShowUpdateNotice();
// Once per installation, as ShowRequestStar (the same stored flag).
void ShowRequestReview();
// first: the choice after the lobby's hello answer (not the option menu's).
void ShowSelectLanguage(bool first);
void ShowMacroWarning();
// The text goes to the dialog when it is built; a built one keeps its own.
void ShowUserInfoErrorMessagePanel(const std::string& text);

// --- equipment, skill, friend, duel, package, private store, online mode
// and ads boost dialogs ---
// The player's piece by its id, or a record of another player's piece.
void ShowEquipmentInfo(long long instanceId);
void ShowEquipmentInfo(const EquipmentProperty& prop);
// A skill's current and next upgrade level; an open dialog is only shown.
void ShowNextSkillInfoPanel(short skillId);
// Asks before removing that player from the friend list.
void ShowDeleteFriendCheckPanel(int64_t friendUserNo);
void ShowTimeSavingInfo();
void ShowDuelAuto();
// The buy-all price check takes its value only when it is built; the
// buy-all confirmation on every call. Neither shows it.
void ShowCheckingPriceBuyAllEquipmentPanel(int64_t value);
void ShowConfirmPrivateStoreBuyAll(int64_t value);
void ShowAdsBoostDescPanel();
void ShowAppliedAdsBoostItemDescPanel();
void ShowNewbieGrowthSupportPackage();
void ShowOnlineOfflineModePanel();
// The action confirmation of a kind (1 to 32) with its three values and caption.
void ShowConfirmAction(int8_t kind, int64_t a, int64_t b, int64_t c, const std::string& text);
// The energy purchase: built with its shop row once, then shown.
void ShowBuyEnergyConfirmAction();
// The check of a consumable sale: the item and the count on every call.
void ShowSellGroceryCheck(int64_t instanceId, int32_t count);

// Party, guild, auto-play, feature confirmations and reading.
void ShowInvitePartyMemberPanel();
// The user action menu's choice: the dialog with the player's name in its field.
void ShowInvitePartyMemberWithName(const std::string& name);
// The oldest queued invitation; nothing (one log line) without a party or
// with no invitation waiting.
void ShowReceivePartyInvitationPanel();
void ShowChangeGuildMemberGrade(int64_t memberUserNo);
void ShowGuildNotice();
void ShowAutoAttackOption();
// The three keep the value they were built with while open.
void ShowCheckKingdomQuestAcceptPanel(int16_t questId);
void ShowConfirmPetLevelUpPanel(int16_t petDataId, bool levelUp);
void ShowConfirmTempleDonationPanel(int64_t amount);
void ShowConfirmSaveAutoStatPercent();
void ShowDescription(const std::string& titleAlias, const std::string& descriptionAlias);

// Account dialogs.
// The cloud-save invitation, once: the stored flag is set before it opens.
void ShowSaveDataToCloudPopupPanel();
// The account deletion's confirmation, with the player's user number.
void ShowOptionWithdrawalPanel(int64_t userNo);
