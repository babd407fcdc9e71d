// A slot's class by name, for pictures and messages of the tests; here and
// not in the smoke walk's header, so the folders' smoke tests leave the
// catalogue's header alone.
#pragma once

#include <string>

#include "Classes/Panels/PanelType.h"

namespace eng::test {

// The class of the slot's row, or the slot's number where it has none.
std::string SlotClassName(PanelType type);
// The same from the game's own tables, without the manager: a table of
// rows built before any test runs names its slots with it.
std::string GameSlotClassName(PanelType type);

}  // namespace eng::test
