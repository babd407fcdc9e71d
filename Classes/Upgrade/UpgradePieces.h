// The lookups the upgrading tabs repeat: the player's piece by id and the
// transcend level, grade and compose tier of its weapon or armor row.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Fwd.h"

class Equipment;

namespace upgrade_pieces {

// The player's piece, or null (also for id 0).
Equipment* Held(int64_t instanceId);

struct PieceRow {
    bool found = false;
    int16_t dataId = 0;
    int16_t transcendLevel = 0;
    int32_t grade = 0;
    int16_t materialCount = 0;
};
// The weapon row of a type 1 piece, the armor row of types 2 to 4; not found
// for another type or a missing row.
PieceRow RowOf(int8_t equipmentType, int16_t dataId);
// Why RowOf found nothing, as the transcend and compose tabs log it: "weapon
// data is null, %d" or "armor data is null, %d" with the data id, else
// "equipment type invalid, %d" with the type.
void LogRowMissing(int8_t equipmentType, int16_t dataId);
// "+%d %s": the step and the name text of the piece.
std::string StepAndName(const Equipment& piece);
// The count of the player's consumable with that data id, 0 for none.
int32_t HeldItems(int16_t dataId);
// 2 to the power of level in 64 bits, saturated at INT32_MAX; 0 below level 0.
int32_t PowerOfTwo(int level);
void Toast(const char* alias);

}  // namespace upgrade_pieces
