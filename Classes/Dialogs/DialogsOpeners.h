// The openers of the dialogs: each opens its slot of the panel manager
// (Classes/Dialogs/DialogsOpeners.cpp).
#pragma once

#include <cstdint>
#include <string>

void ShowServerMaintenanceNotice();
void ShowUpdateNotice();
// Once per installation, as ShowRequestStar (the same stored flag).
void ShowRequestReview();
// first: the choice after the lobby's hello answer (not the option menu's).
void ShowSelectLanguage(bool first);
void ShowMacroWarning();
void ShowUserInfoErrorMessagePanel(const std::string& text);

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
