// The character screen's child-panel table: the tabs and the hosted panels
// built elsewhere, one block per work that builds them.
#include "Classes/Character/CharacterChildPanels.h"

#include "Classes/App/GameServices.h"
#include "Classes/Character/CharacterSkillPanel.h"
#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Costume/CharacterCostumePanel.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Upgrade/EnhancementTabPanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "framework/Base/Log.h"

namespace {

const char* const kChildNames[kCharacterChildCount] = {
    "CharacterStatusPanel",  "CharacterSkillPanel",   "CharacterCostumePanel",
    "CharacterStampPanel",   "EquipmentDetailPanel",  "EnhancementTabPanel",
    "EquipmentEnchantPanel", "AccessoryEnchantPanel", "EquipmentWarehousePanel",
};

int childIndex(CharacterChild kind) {
    const int i = int(kind);
    return i >= 0 && i < kCharacterChildCount ? i : -1;
}

// --- the status tab and the enhancement tabs beside the inventory: both
// lay themselves over the frames the screen wrote when it was built ---

PanelBase* makeStatusTab(CharacterTabMenuPanel*) {
    auto* tab = eng::create<CharacterStatusPanel>();
    if (tab) tab->SetFrames(CharacterTabMenuPanel::Frames());
    return tab;
}

PanelBase* makeEnhancementTabs(CharacterTabMenuPanel*) {
    auto* tabs = eng::create<EnhancementTabPanel>();
    if (tabs) tabs->SetHost(CharacterTabMenuPanel::Frames(), [] { SetWorldCurrencyFrame(CurrencyFrame::Lobby); });
    return tabs;
}

void showEnhancementPiece(PanelBase* tabs, int64_t instanceId) { ShowEnhancementTabsPiece(tabs, instanceId); }

PanelBase* makeSkillTab(CharacterTabMenuPanel*) { return eng::create<CharacterSkillPanel>(); }

const CharacterChildRow kSkillTabRow{CharacterChild::SkillTab, "CharacterSkillPanel", &makeSkillTab, nullptr};
const CharacterChildRow kStatusRow{CharacterChild::StatusTab, "CharacterStatusPanel", &makeStatusTab, nullptr};
// --- the wardrobe: handed the screen, whose equipment doll it hides ---

PanelBase* makeWardrobeTab(CharacterTabMenuPanel* screen) {
    auto* tab = eng::create<CharacterCostumePanel>();
    if (tab) tab->SetTabMenuPanel(screen);
    return tab;
}

const CharacterChildRow kWardrobeRow{CharacterChild::CostumeTab, "CharacterCostumePanel", &makeWardrobeTab, nullptr};

const CharacterChildRow kEnhancementRow{CharacterChild::EnhancementTabs, "EnhancementTabPanel", &makeEnhancementTabs,
                                        &showEnhancementPiece};

// The rows of the panels built so far, one line each.
const CharacterChildRow* const kBuiltRows[] = {
    &kStatusRow,
    &kEnhancementRow,
    &kSkillTabRow,
    &kWardrobeRow,
};

// The rows by kind, from kBuiltRows on first use; a kind stays empty until
// its panel is built.
const CharacterChildRow** childRows() {
    static const CharacterChildRow* rows[kCharacterChildCount] = {};
    static const bool filled = [] {
        for (const CharacterChildRow* row : kBuiltRows)
            if (const int i = childIndex(row->kind); i >= 0) rows[i] = row;
        return true;
    }();
    (void)filled;
    return rows;
}

}  // namespace

const CharacterChildRow* FindCharacterChildRow(CharacterChild kind) {
    const int i = childIndex(kind);
    return i < 0 ? nullptr : childRows()[i];
}

const CharacterChildRow* PutCharacterChildRow(CharacterChild kind, const CharacterChildRow* row) {
    const int i = childIndex(kind);
    if (i < 0) return nullptr;
    const CharacterChildRow** rows = childRows();
    const CharacterChildRow* old = rows[i];
    rows[i] = row;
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
