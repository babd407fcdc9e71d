// The character screen's child-panel table: the tabs and the hosted panels
// built elsewhere, one block per work that builds them; and the character
// folder's slot rows.
#include "Classes/Character/CharacterChildPanels.h"

#include <cstddef>

#include "Classes/App/WorldFrames.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/CharacterSkillPanel.h"
#include "Classes/Character/CharacterStampPanel.h"
#include "Classes/Character/CharacterStatusPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Character/DeckSettingPanel.h"
#include "Classes/Character/StampDetailPanel.h"
#include "Classes/Character/StampMachinePanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Costume/CharacterCostumePanel.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Upgrade/AccessoryEnchantPanel.h"
#include "Classes/Upgrade/EnhancementTabPanel.h"
#include "Classes/Upgrade/EquipmentDetailPanel.h"
#include "Classes/Upgrade/EquipmentEnchantPanel.h"
#include "Classes/Upgrade/EquipmentWarehousePanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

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

// The stamp tab and the wardrobe are handed the screen (the wardrobe hides
// its equipment doll).
template <class T>
PanelBase* makeWithScreen(CharacterTabMenuPanel* screen) {
    auto* tab = eng::create<T>();
    if (tab) tab->SetTabMenuPanel(screen);
    return tab;
}

const CharacterChildRow kSkillTabRow{CharacterChild::SkillTab, "CharacterSkillPanel", &makeSkillTab, nullptr};
const CharacterChildRow kStampTabRow{CharacterChild::StampTab, "CharacterStampPanel",
                                    &makeWithScreen<CharacterStampPanel>, nullptr};
const CharacterChildRow kStatusRow{CharacterChild::StatusTab, "CharacterStatusPanel", &makeStatusTab, nullptr};
const CharacterChildRow kWardrobeRow{CharacterChild::CostumeTab, "CharacterCostumePanel",
                                    &makeWithScreen<CharacterCostumePanel>, nullptr};

const CharacterChildRow kEnhancementRow{CharacterChild::EnhancementTabs, "EnhancementTabPanel", &makeEnhancementTabs,
                                        &showEnhancementPiece};

// --- the equipment detail pop-up and the two enchant tabs beside the
// inventory: they too lie over the screen's frames ---

template <class P>
PanelBase* makeOnFrames(CharacterTabMenuPanel*) {
    auto* panel = eng::create<P>();
    if (panel) panel->SetFrame(CharacterTabMenuPanel::Frames());
    return panel;
}

template <class P>
void showPieceIn(PanelBase* panel, int64_t instanceId) {
    if (auto* p = dynamic_cast<P*>(panel)) p->Show(instanceId);
}

const CharacterChildRow kDetailRow{CharacterChild::EquipmentDetail, "EquipmentDetailPanel",
                                   &makeOnFrames<EquipmentDetailPanel>, &showPieceIn<EquipmentDetailPanel>};
const CharacterChildRow kEnchantRow{CharacterChild::EquipmentEnchant, "EquipmentEnchantPanel",
                                    &makeOnFrames<EquipmentEnchantPanel>, &showPieceIn<EquipmentEnchantPanel>};
const CharacterChildRow kAccessoryEnchantRow{CharacterChild::AccessoryEnchant, "AccessoryEnchantPanel",
                                             &makeOnFrames<AccessoryEnchantPanel>,
                                             &showPieceIn<AccessoryEnchantPanel>};

// --- the warehouse beside the inventory, on the screen's frames ---

const CharacterChildRow kWarehouseRow{CharacterChild::EquipmentWarehouse, "EquipmentWarehousePanel",
                                      &makeOnFrames<EquipmentWarehousePanel>, nullptr};

// The rows of the panels built so far, one line each.
const CharacterChildRow* const kBuiltRows[] = {
    &kStatusRow,
    &kEnhancementRow,
    &kSkillTabRow,
    &kStampTabRow,
    &kDetailRow,
    &kEnchantRow,
    &kAccessoryEnchantRow,
    &kWarehouseRow,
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

// --- the character folder's slots ---

namespace character_panels {

using namespace panel_steps;
using P = PanelType;
namespace G = GameMessage;

// The deck setting panel redraws a row on its kind's answer (the potion
// shop's answers too, whose deck it shows).
const PanelHears kDeckSettingHears[] = {
    {{ByController(G::BuyPotionRes), ByController(G::SellPotionRes), ByController(G::ChangePotionDeckRes),
      ByController(G::ClearPotionDeckRes)},
     {Hand(P::DeckSettingPanel)}},
    {{ByHud(G::ChangeEquipmentDeckRes)}, {Hand(P::DeckSettingPanel)}},
    {{ByHud(G::ChangeActionSkillDeckRes)}, {Hand(P::DeckSettingPanel)}},
};

constexpr size_t kStampListCountAt = 0;  // 394: int16 count, then the entries
constexpr size_t kStampEntrySize = 4;    // StampProperty, int16 data id first

// 394 in the lobby: the detail of the list's first stamp; an empty list
// opens nothing.
void stampList(PanelManager&, const PacketBase& packet) {
    PacketList stamps = packet.list(kStampListCountAt, kStampEntrySize);
    if (stamps.count() < 1) return;
    ShowStampDetailPanel(stamps.entry(0).i16(0));
}

const PanelHears kStampDetailHears[] = {
    {{ByController(G::StampListNotify, Gate::StampListInLobby)}, {Call(stampList)}},
};

const PanelRow kCharacterPanels[] = {
    PanelHearing(PANEL(DeckSettingPanel), kDeckSettingHears),
    PanelHearing(PANEL(StampDetailPanel), kStampDetailHears),
    PANEL(StampMachinePanel),
};

}  // namespace character_panels

PanelRowSpan CharacterPanelRows() { return RowsOf(character_panels::kCharacterPanels); }
