// What the HUD's widgets read of the world, none of it making anything:
// the player, the controlled creature and the game type (None without a
// world); and showing a node that may not have been built.
#pragma once

#include "Classes/Player/World.h"
#include "Server/CommonData/GameType.h"
#include "platform/engine/Node.h"

class Creature;
class User;

inline World* HudWorld() { return World::Exists() ? World::GetInstance() : nullptr; }
inline User* HudUser() {
    World* w = HudWorld();
    return w ? w->GetUser() : nullptr;
}
inline Creature* HudControlledCreature() {
    World* w = HudWorld();
    return w ? w->GetControlledCreature() : nullptr;
}
inline GameType HudGameType() {
    World* w = HudWorld();
    return w ? w->GetGameType() : GameType::None;
}
// True without a world: nothing battle-like is shown then.
inline bool HudInLobby() {
    World* w = HudWorld();
    return !w || w->IsInLobby();
}

inline void SetShown(eng::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
