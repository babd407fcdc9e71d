// The table row of one of the player's pieces by its kind, as the detail,
// transform and enchant panels read it: the weapon row for type 1, the armor
// row for 2 to 4, the accessory row for 5 to 8, with its name alias and the
// transform materials it needs. A missing row is logged in the one format
// those panels share ("weapon data is null, dataId:%d").
#pragma once

#include <cstdint>
#include <string>

struct AccessoryData;
struct ArmorData;
struct CommonRuleData;
struct WeaponData;

struct PieceTableRow {
    enum State : uint8_t { Found, Missing, OtherType };
    State state = OtherType;
    const WeaponData* weapon = nullptr;
    const ArmorData* armor = nullptr;
    const AccessoryData* accessory = nullptr;
    std::string nameAlias;
    int16_t materialCount = 0;
    bool found() const { return state == Found; }
};

// The row of a piece of that type and data id; with accessories false the
// types 5 to 8 are OtherType, as for the panels of weapons and armor.
PieceTableRow FindPieceTableRow(int8_t equipmentType, int16_t dataId, bool accessories = true);
// The common rules of the running tables; null before they are loaded.
const CommonRuleData* CurrentCommonRules();
