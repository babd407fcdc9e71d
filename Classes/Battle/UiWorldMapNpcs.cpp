// The lobby map's strolling NPCs. The figures are views, so the map's part
// that makes, walks and drops them lives here, beside them, and the map's
// other files stay below the views.
#include <cstdint>
#include <iterator>

#include "Classes/Battle/PTNpc.h"
#include "Classes/Battle/WorldMap.h"
#include "platform/engine/Node.h"

namespace {

// The strolling figures: name, kind, ground layer, home.
struct MapLobbyNpc {
    const char* name;
    int16_t kind;
    int layer;
    float x, y;
};
const MapLobbyNpc kLobbyNpcs[] = {
    {"npc01", 1, 1, 0.2f, 0.1595f}, {"npc03", 3, 2, 0.34f, 0.275f}, {"npc02", 2, 2, 0.74f, 0.275f},
    {"npc04", 4, 3, 0.37f, 0.39f},  {"npc06", 6, 3, 0.69f, 0.39f},  {"npc05", 5, 4, 0.4f, 0.48f},
};
// The figures' order in the map view's list, by row of the table above.
const int kLobbyNpcListOrder[] = {0, 2, 1, 3, 4, 5};

}  // namespace

void WorldMap::buildLobbyNpcs(eng::Node* const (&layers)[5], float w, float h) {
    PTNpc* made[std::size(kLobbyNpcs)] = {};
    for (size_t i = 0; i < std::size(kLobbyNpcs); ++i) {
        const MapLobbyNpc& n = kLobbyNpcs[i];
        made[i] = new PTNpc();
        made[i]->Init(layers[n.layer], n.kind, n.name, eng::Vec2(n.x * w, n.y * h), eng::Vec2(0.5f, 0));
    }
    for (int i : kLobbyNpcListOrder) npcs_.push_back(made[i]);
}

void WorldMap::updateNpcs(float dt) {
    for (PTNpc* npc : npcs_) npc->Update(dt);
}

void WorldMap::deleteNpcs() {
    for (PTNpc* npc : npcs_) delete npc;
    npcs_.clear();
}
