// The table row of a piece by its kind, as every panel that draws or names
// one reads it: the weapon row for type 1, the armor row for 2 to 4, the
// accessory row for 5 to 8, with what those rows share (the name alias, the
// icon, the transcend level, the grade and the transform materials). A
// missing row is logged in the one format they share ("weapon data is null,
// dataId:%d"); a type outside 1 to 8 is not.
#pragma once

#include <cstdint>
#include <string>

struct AccessoryData;
struct ArmorData;
struct WeaponData;

struct PieceTableRow {
    enum State : uint8_t { Found, Missing, OtherType };
    State state = OtherType;
    const WeaponData* weapon = nullptr;
    const ArmorData* armor = nullptr;
    const AccessoryData* accessory = nullptr;
    std::string nameAlias;
    std::string icon;
    int16_t transcendLevel = 0;
    int32_t grade = 0;  // EquipmentGrade
    int16_t materialCount = 0;
    bool found() const { return state == Found; }
    // A type with a table (1 to 8), its row found or not.
    bool knownType() const { return state != OtherType; }
};

// The row of a piece of that type and data id; with accessories false the
// types 5 to 8 are OtherType, as for the panels of weapons and armor.
PieceTableRow FindPieceTableRow(int8_t equipmentType, int16_t dataId, bool accessories = true);
