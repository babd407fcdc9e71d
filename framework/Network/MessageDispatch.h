// The common handling of one received message, written once for every row:
// the "received" line, the body check and its refusal line, the counted-list
// check, then the row's words in order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/Network/MessageTable.h"

class Channel;
class MessageReceiver;
class Session;

// An id without a row for a server message logs "invalid packet command:%d".
void DispatchMessage(const MessageTable& table, uint16_t id, const uint8_t* body, size_t length, Session* session,
                     MessageReceiver& receiver, Channel* channel);

// The failure code of a failure answer (int16 or int32 at body offset 0).
int32_t FailureCode(const MessageRow& row, const PacketBase& packet);
