// What the character screen draws of a piece from its table row: the icon,
// the transcend level, the hand of a weapon and the grade. The weapon,
// armor or accessory row is taken by the piece's equipment type.
#pragma once

#include <cstdint>
#include <string>

struct EquipmentLook {
    enum Result : int8_t { Found, MissingRow, NoSuchType };
    Result result = NoSuchType;
    std::string icon;
    int16_t transcendLevel = 0;
    bool weapon = false;
    bool oneHand = false;
    int32_t grade = 0;  // EquipmentGrade

    bool found() const { return result == Found; }
};

// A missing row logs "%s,%s,%d,ERROR,weapon data is null, dataId:%d" (armor,
// accessory) with the data id; a type outside 1..8 logs nothing here, the
// caller says what it stood for.
EquipmentLook LookOfEquipment(int8_t equipmentType, int16_t dataId);
