// The panels the character screen and its inventory host that are built
// elsewhere: four of the screen's tabs and the equipment upgrading panels
// beside the inventory. Each is a row of the screen's child-panel table
// (Classes/Character/CharacterPanels.cpp), added by the work that builds the
// panel; a kind without a row is hosted empty, with one log line each time
// it is asked for.
#pragma once

#include <cstdint>

#include "platform/engine/Fwd.h"

class CharacterTabMenuPanel;
class PanelBase;

enum class CharacterChild : int8_t {
    StatusTab,
    SkillTab,
    CostumeTab,
    StampTab,
    EquipmentDetail,
    EnhancementTabs,
    EquipmentEnchant,
    AccessoryEnchant,
    EquipmentWarehouse,
};
constexpr int kCharacterChildCount = 9;

struct CharacterChildRow {
    CharacterChild kind;
    const char* className;
    // New, engine-initialised and autoreleased, not built; handed the screen
    // first where the panel reads it (the costume and stamp tabs). Null when
    // it cannot be made.
    PanelBase* (*make)(CharacterTabMenuPanel* screen);
    // Loads a piece into a hosted panel (its Show(instance id)); null for
    // the tabs.
    void (*showPiece)(PanelBase* panel, int64_t instanceId);
};

// The row of that kind, null when none.
const CharacterChildRow* FindCharacterChildRow(CharacterChild kind);
// Puts row in place of the kind's row (null: none) and returns the one
// before, for the tests that host a panel of their own.
const CharacterChildRow* PutCharacterChildRow(CharacterChild kind, const CharacterChildRow* row);
// For the log lines.
const char* CharacterChildName(CharacterChild kind);

// The kind's panel made from its row, not built; null (logged) without a row
// or when it cannot be made.
PanelBase* NewCharacterChild(CharacterChild kind, CharacterTabMenuPanel* screen);
// The kind's panel made from its row, built on parent and listed among
// owner's child panels; null (logged) without a row or when it cannot be
// made.
PanelBase* MakeCharacterChild(CharacterChild kind, CharacterTabMenuPanel* screen, PanelBase* owner,
                              eng::Node* parent);
