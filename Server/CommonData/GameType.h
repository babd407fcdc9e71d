// The kind of play session the world is in; the arena server's enter
// notifications carry it as a number, the fever table by name ("GAME_LOBBY" ...).
#pragma once

#include <cstdint>

enum class GameType : int32_t {
    None = 0,  // before the first battle of a run
    Lobby = 1,
    Training = 2,  // the duel
    Arena = 3,
    Field = 4,
    ShadowArena = 5,
    Raid = 6,
    Region = 7,
    Tower = 8,
    GuildOccupation = 9,
    RankerCut = 10,
    Dungeon = 11,
};
