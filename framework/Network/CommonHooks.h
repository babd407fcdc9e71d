// Row hooks that the inquiry and lobby connections share word for word.
#pragma once

#include "framework/Network/MessageRow.h"

// DisconnectNotify: code 0 is a normal close; any other ends the game.
bool HandleDisconnectNotify(RowCall& c);
// AcceptFail: the server refused the connection; the game ends.
bool HandleAcceptFail(RowCall& c);
