// What a model asks of the root controller without depending on it: a
// client event (a record of type 10000 and above, no body) handed to the
// controller's fan-out, and a toast. Both do nothing before the controller
// exists. Defined with the controller (Classes/App/GameControllerPost.cpp).
#pragma once

#include <cstdint>
#include <string>

// GameController::ProcessPacket with a bodiless record of that type.
void PostClientEvent(uint16_t type);
// Controller::ShowSystemMessage: text shown for seconds, of a system message type.
void ShowToast(const std::string& text, int type, float seconds);
