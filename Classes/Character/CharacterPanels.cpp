// The character screen's child-panel table: the tabs and the hosted panels
// built elsewhere, one block per work that builds them.
#include "Classes/Character/CharacterChildPanels.h"

#include "Classes/Panels/PanelBase.h"
#include "framework/Base/Log.h"

namespace {

const char* const kChildNames[kCharacterChildCount] = {
    "CharacterStatusPanel",  "CharacterSkillPanel",   "CharacterCostumePanel",
    "CharacterStampPanel",   "EquipmentDetailPanel",  "EnhancementTabPanel",
    "EquipmentEnchantPanel", "AccessoryEnchantPanel", "EquipmentWarehousePanel",
};

// The rows by kind; a kind stays empty until its panel is built.
const CharacterChildRow* gChildRows[kCharacterChildCount] = {};

int childIndex(CharacterChild kind) {
    const int i = int(kind);
    return i >= 0 && i < kCharacterChildCount ? i : -1;
}

}  // namespace

const CharacterChildRow* FindCharacterChildRow(CharacterChild kind) {
    const int i = childIndex(kind);
    return i < 0 ? nullptr : gChildRows[i];
}

const CharacterChildRow* PutCharacterChildRow(CharacterChild kind, const CharacterChildRow* row) {
    const int i = childIndex(kind);
    if (i < 0) return nullptr;
    const CharacterChildRow* old = gChildRows[i];
    gChildRows[i] = row;
    return old;
}

const char* CharacterChildName(CharacterChild kind) {
    const int i = childIndex(kind);
    return i < 0 ? "" : kChildNames[i];
}

PanelBase* MakeCharacterChild(CharacterChild kind, CharacterTabMenuPanel* screen, PanelBase* owner,
                              eng::Node* parent) {
    const CharacterChildRow* row = FindCharacterChildRow(kind);
    if (!row || !row->make) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,not hosted yet, panel:%s", LOG_SRC, CharacterChildName(kind));
        return nullptr;
    }
    PanelBase* panel = row->make(screen);
    if (!panel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,panel not made, panel:%s", LOG_SRC, row->className);
        return nullptr;
    }
    panel->Init(parent);
    if (owner) owner->addChildPanel(panel);
    return panel;
}
