#include "Classes/Net/ArenaChannel.h"

#include "Classes/Net/Messages/MessageIds.h"

bool ArenaChannel::SendPingReq() { return Send(ArenaMessage::PingReq, {}); }
