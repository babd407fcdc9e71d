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
