// What a model or a panel asks of the root controller without depending on
// it: a client event (a record of type 10000 and above, no body) handed to
// the controller's fan-out, a toast, and the road tried again after a
// failed connection. All do nothing before the controller exists. Defined with the controller (Classes/App/GameControllerPost.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// GameController::ProcessPacket with a bodiless record of that type.
void PostClientEvent(uint16_t type);
// The same with a body of size bytes (the record's size field stays 0).
void PostClientEvent(uint16_t type, const uint8_t* body, size_t size);
// Controller::ShowSystemMessage: text shown for seconds, of a system message type.
void ShowToast(const std::string& text, int type, float seconds);
// When the connection-failure notice is up, the game restarts to try the
// road again and this is true; otherwise nothing happens.
bool RetryConnectionIfOffered();
// GameController::ShowItemReceiveEffect: the reward fly-in queued.
void QueueItemReceiveEffect(int32_t attachmentType, int32_t equipmentType, int16_t dataId, int64_t amount);
