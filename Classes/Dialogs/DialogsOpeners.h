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

// The action confirmation of a kind (1 to 32) with its three values and caption.
void ShowConfirmAction(int8_t kind, int64_t a, int64_t b, int64_t c, const std::string& text);
// The energy purchase: built with its shop row once, then shown.
void ShowBuyEnergyConfirmAction();
// The check of a consumable sale: the item and the count on every call.
void ShowSellGroceryCheck(int64_t instanceId, int32_t count);
