// The inventory of the character screen's equipment, enhancement and enchant
// tabs: four inventory tabs (weapons, armor, accessories, items), the filter
// bar of equipment kinds, a grid of 180 cells built once and only refilled,
// the count and the new-equipment marks. On the equipment tab a touch opens
// a piece's detail or a consumable's sale, and the buttons under the grid
// start the disassembly selection (mode 1), the warehouse (mode 2) and the
// equipment guide; on the other two tabs a touch loads the piece into the
// upgrading panel beside the inventory. Its nodes: "invTab0" to "invTab3",
// "filterBar", "filter0" to "filter8", "grid", "cell<i>" with the cell's
// parts, "count", "disassembleAll", "gradeBox0", "gradeBox1", "confirm",
// "cancel", "warehouse", "guide", "guideMark", "mask".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Dialogs/OwnedDialog.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "platform/engine/Fwd.h"

class CharacterTabMenuPanel;
class Equipment;
enum class CharacterChild : int8_t;

class CharacterInventoryPanel : public PanelBase {
public:
    static constexpr int kCellCount = 180;
    static constexpr int kFilterCount = 9;
    static constexpr int kTabCount = 4;

    enum InventoryAction : int8_t { ACTION_NORMAL = 0, ACTION_DISASSEMBLE = 1, ACTION_WAREHOUSE = 2 };

    // One grid cell's widgets, and the item the cell shows on the items tab
    // (-1 none): a consumable without its table row takes no cell, so cells
    // and items do not line up.
    struct InventoryCell {
        eng::ui::Button* button = nullptr;
        eng::Sprite* emptyFrame = nullptr;
        eng::Sprite* picture = nullptr;
        eng::Label* stepLabel = nullptr;
        eng::Label* equippedLabel = nullptr;
        eng::Sprite* oneHandMark = nullptr;
        eng::Sprite* twoHandMark = nullptr;
        eng::Label* countLabel = nullptr;
        eng::Sprite* breakLimitMark = nullptr;
        eng::Label* breakLimitLabel = nullptr;
        eng::Sprite* checkMark = nullptr;
        eng::Sprite* newMark = nullptr;
        int itemIndex = -1;
    };

    CharacterInventoryPanel();
    ~CharacterInventoryPanel() override;

    void SetTabMenuPanel(CharacterTabMenuPanel* menu) { tabMenu_ = menu; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    void UpdateUi(float) override {}
    void ProcessPacket(const PacketBase* packet) override;

    void changeTab(int tab);
    void selectEquipmentFilter(int index);
    void calcMaxFilterTypeCount(int tab);
    void updateEquipmentFilter();
    void updateInventory();
    void updateNotificationList();

    void setInventoryAction(int action);
    void addInventoryActionTarget(int64_t id);
    void removeInventoryActionTarget(int64_t id);
    void clearAllInventoryActionTarget();
    void selectEquipmentByGrade(int grade, bool select);
    void hideSelectdItem();
    void updateNotification();

    int GetInventoryTab() const { return inventoryTab_; }
    int GetInventoryAction() const { return inventoryAction_; }
    int GetFilterIndex() const { return filterIndex_; }
    int GetFilterButtonCount() const { return filterButtonCount_; }
    EquipmentFilter CurrentFilter() const;
    const std::array<int64_t, kCellCount>& GetActionTargets() const { return actionTargets_; }
    const InventoryCell* GetCell(int index) const;
    // The hosted panel of that kind, null until made.
    PanelBase* GetHostedPanel(CharacterChild kind) const;
    SellGroceryPanel* GetSellGroceryPanel() const { return sellGrocery_.Peek(); }

private:
    void initEquipmentFilterIcon(int tab);
    void buildCells();
    void buildActionWidgets();
    void resetCell(InventoryCell& cell);
    void fillItems();
    void fillEquipment();
    int currentScreenTab() const;
    void setEquipmentVisible(bool visible);
    // The hosted panel of that kind, made on first use (null, logged, while
    // no work has built it).
    PanelBase* hosted(CharacterChild kind);
    void hideHosted(CharacterChild kind);
    void showHosted(CharacterChild kind);
    void showPiece(CharacterChild kind, int64_t instanceId);
    void passTo(CharacterChild kind, const PacketBase* packet);
    void onCell(int index);
    void onCellNormal(int index);
    void onDisassembleAll();
    void onConfirm();
    void onGuide();
    void onWarehouse();
    void onGradeBox(int kind, bool checked);
    Equipment* pieceAt(int index, bool wholeTab);
    static void systemMessage(const char* alias);

    std::string filterIconNames_[8][kFilterCount];
    CharacterTabMenuPanel* tabMenu_ = nullptr;
    eng::Node* baseFrame_ = nullptr;
    eng::Node* rightFrame_ = nullptr;
    eng::ui::ScrollView* grid_ = nullptr;
    std::vector<InventoryCell*> cells_;
    int inventoryTab_ = INVENTORY_TAB_WEAPON;
    eng::ui::Button* tabButtons_[kTabCount] = {};
    eng::Label* tabLabels_[kTabCount] = {};
    eng::Sprite* tabMarks_[kTabCount] = {};
    eng::Node* amountBox_ = nullptr;
    eng::Label* countLabel_ = nullptr;
    int inventoryAction_ = ACTION_NORMAL;
    eng::Node* mask_ = nullptr;
    eng::ui::CheckBox* gradeBoxes_[2] = {};
    eng::Label* gradeLabels_[2] = {};
    eng::ui::Button* disassembleAll_ = nullptr;
    eng::ui::Button* confirm_ = nullptr;
    eng::Label* confirmLabel_ = nullptr;
    eng::ui::Button* cancel_ = nullptr;
    eng::ui::Button* warehouse_ = nullptr;
    eng::ui::Button* guide_ = nullptr;
    eng::Sprite* guideMark_ = nullptr;
    std::array<int64_t, kCellCount> actionTargets_{};
    eng::Node* filterBar_ = nullptr;
    eng::ui::Button* filterButtons_[kFilterCount] = {};
    int filterButtonCount_ = kFilterCount;
    int filterEquipmentType_ = 1;
    int filterWeaponType_ = 2;
    bool filterOneHand_ = true;
    int filterIndex_ = 0;
    PanelBase* hosted_[9] = {};
    OwnedDialog<SellGroceryPanel> sellGrocery_;
};
