// The connections' senders and the server's clock, for views, figures and
// models that must not depend on the connector. Each gives null (or the
// device's clock) before its owner exists. Defined with the controller
// (Classes/App/GameControllerServices.cpp).
#pragma once

#include <cstdint>

class ArenaChannel;
class GameChannel;

// The connections' senders; null while there is none.
GameChannel* CurrentGameChannel();
ArenaChannel* CurrentArenaChannel();
// NetworkConnector::GetServerTime, in seconds; the device's clock while
// there is no connector.
int64_t CurrentServerTime();
