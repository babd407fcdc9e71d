/*
 * Sends the arena's ping request, a message with no content.
 */
#include "Classes/ArenaChannel.h"

#include "Classes/Messages/MessageIds.h"

bool ArenaChannel::SendPingReq() { return Send(ArenaMessage::PingReq, {}); }
