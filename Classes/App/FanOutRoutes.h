// Where the controller's fan-out hands a record of a type: the panels that
// hear it on the controller's road, the current scene when it hears it,
// both or neither (the panels first when both).
#pragma once

#include <cstdint>

#include "Classes/Scenes/SceneType.h"

struct FanOutTargets {
    bool panels = false;
    bool scene = false;
};

// costumeListInLobby, stampListInLobby: the player's marks that the costume
// or stamp list came while in the lobby; those two lists wait for them.
FanOutTargets FanOutTargetsOf(uint16_t type, SceneType scene, bool costumeListInLobby, bool stampListInLobby);
