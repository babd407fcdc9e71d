// What the HUD's widgets read of the world, none of it making anything:
// the player, the controlled creature and the game type (None without a
// world), and the root a widget hangs its nodes on.
#pragma once

#include "Classes/Battle/Party.h"
#include "Classes/Battle/PartyManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/SkillTables.h"
#include "Server/CommonData/GameType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

class Creature;
class User;

inline World* HudWorld() { return World::IfExists(); }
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
// The living members of the player's side; -1 while there is no such side.
inline int HudAliveCharacters() {
    World* w = HudWorld();
    PartyManager* pm = w ? w->GetPartyManager() : nullptr;
    Party* party = pm ? pm->GetParty(PARTY_TYPE_CHARACTER) : nullptr;
    return party ? party->GetAliveMemberCount() : -1;
}
// True without a world: nothing battle-like is shown then.
inline bool HudInLobby() {
    World* w = HudWorld();
    return !w || w->IsInLobby();
}

// The point at fractions of the visible area.
inline eng::Vec2 HudVisiblePos(float fx, float fy) { return VisiblePos(fx, fy); }

// The upgrade row of a skill group at a level, from the running game's tables.
inline const SkillUpgradeData* HudSkillUpgrade(int16_t group, int16_t level) {
    const CommonData* t = CurrentTables();
    return t ? GetSkillUpgradeData(*t, group, level) : nullptr;
}

// An empty node of the parent's size, centred on position, on parent at z.
inline eng::Node* MakeWidgetRoot(eng::Node* parent, const eng::Vec2& position, int z) {
    eng::Node* root = eng::create<eng::Node>();
    if (!root) return nullptr;
    root->setContentSize(parent->contentSize());
    root->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    root->setPosition(position);
    parent->addChild(root, z);
    return root;
}
