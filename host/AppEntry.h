// The app-init entry the host launches.
#pragma once

#include <string>

#include "tests/support/Headless.h"

namespace host {
eng::test::AppInitEntry appEntry();
// Writes a returning player's phone through the game's own store (language
// chosen, first tutorial done, account in slot 1) and restarts the game on
// it. False for a language outside 0-7 or an account that is not a uuid.
bool storeReturningPlayer(int language, const std::string& account);
// Writes a new player's phone: only the language chosen (0-7), as the
// language dialog keeps it, and restarts the game on it.
bool storeNewPlayer(int language);
}
