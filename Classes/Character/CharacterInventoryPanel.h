// The inventory of the character screen's equipment, enhancement and enchant
// tabs: four inventory tabs (weapons, armor, accessories, items), the filter
// bar of equipment kinds, a grid of 180 cells built once and only refilled,
// the count and the new-equipment marks. On the equipment tab a touch opens
// a piece's detail or a consumable's sale, and the buttons under the grid
// start the disassembly selection (mode 1), the warehouse (mode 2) and the
// equipment guide; on the other two tabs a touch loads the piece into the
// upgrading panel beside the inventory.
#pragma once

#include <array>
#include <memory>

#include "Classes/Dialogs/OwnedDialog.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/RowBindings.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"

class CharacterTabMenuPanel;
class Equipment;
enum class CharacterChild : int8_t;

class CharacterInventoryPanel : public PanelBase {
public:
    static constexpr int kCellCount = 180;
    static constexpr int kFilterCount = 9;
    static constexpr int kTabCount = 4;

    enum InventoryAction : int8_t { ACTION_NORMAL = 0, ACTION_DISASSEMBLE = 1, ACTION_WAREHOUSE = 2 };

    // What a grid cell shows, filled by the grid's refresh and laid on the
    // cell's nodes by their rows.
    struct CellView {
        bool filled = false;  // the button takes touches
        std::string picture = "public_equipbox3.png";
        bool pictureShown = false;
        bool stepShown = false;
        std::string step;
        bool equipped = false, oneHand = false, twoHand = false;
        bool countShown = false;
        std::string count;
        bool breakLimit = false;
        std::string breakLevel;
        bool checked = false, isNew = false;
    };
    // One grid cell's button (its parts under it by their rows' names), what
    // it shows, and the item the cell shows on the items tab (-1 none): a
    // consumable without its table row takes no cell, so cells and items do
    // not line up.
    struct InventoryCell {
        eng::ui::Button* button = nullptr;
        int itemIndex = -1;
        CellView view;
        Bindings bound;  // the cell's rows, applied on their own
    };

    void SetTabMenuPanel(CharacterTabMenuPanel* menu) { tabMenu_ = menu; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    PANEL_HEARS(CharacterInventoryPanel)

    void changeTab(int tab);
    void selectEquipmentFilter(int index);
    void updateInventory();
    void setInventoryAction(int action);
    void updateNotification();

    int GetInventoryTab() const { return inventoryTab_; }
    int GetInventoryAction() const { return inventoryAction_; }
    int GetFilterIndex() const { return filterIndex_; }
    EquipmentFilter CurrentFilter() const;
    const std::array<int64_t, kCellCount>& GetActionTargets() const { return actionTargets_; }
    const InventoryCell* GetCell(int index) const;
    // The hosted panel of that kind, null until made.
    PanelBase* GetHostedPanel(CharacterChild kind) const;
    SellGroceryPanel* GetSellGroceryPanel() const { return sellGrocery_.Peek(); }

private:
    void initEquipmentFilterIcon(int tab);
    void calcMaxFilterTypeCount(int tab);
    void updateEquipmentFilter();
    void updateNotificationList();
    void selectEquipmentByGrade(int grade, bool select);
    void hideSelectdItem();
    void buildCells();
    void buildActionWidgets();
    static void resetCell(InventoryCell& cell);
    static void showCell(InventoryCell& cell);
    // Checks or unchecks the cell and takes its piece into the disassembly's
    // targets or out of them.
    void setChecked(InventoryCell& cell, int64_t pieceId, bool checked);
    bool toolsShown() const;
    bool selecting() const { return inventoryAction_ == ACTION_DISASSEMBLE; }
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
    void refreshShown();
    // What the inventory hears.
    void onPiecesChanged(const PacketBase& packet);
    void onEnhanced(const PacketBase& packet);
    void onItemList(const PacketBase& packet);
    void onEnhancementNews(const PacketBase& packet);
    void onGrocerySold(const PacketBase& packet);
    void onOptionChanged(const PacketBase& packet);
    void onGuideList(const PacketBase& packet);
    void onUpgraded(const PacketBase& packet);
    void onWarehouseMoved(const PacketBase& packet);
    void onWarehouseDone(const PacketBase& packet);
    static void systemMessage(const char* alias);

    CharacterTabMenuPanel* tabMenu_ = nullptr;
    eng::Node* baseFrame_ = nullptr;
    eng::Node* rightFrame_ = nullptr;
    eng::ui::ScrollView* grid_ = nullptr;
    std::vector<std::unique_ptr<InventoryCell>> cells_;
    int inventoryTab_ = INVENTORY_TAB_WEAPON;
    bool tabMarked_[kTabCount] = {};  // a new piece in the tab
    eng::Label* tabLabels_[kTabCount] = {};
    int inventoryAction_ = ACTION_NORMAL;
    bool guideMarked_ = false;
    eng::ui::CheckBox* gradeBoxes_[2] = {};
    std::array<int64_t, kCellCount> actionTargets_{};
    eng::Node* filterBar_ = nullptr;
    eng::ui::Button* filterButtons_[kFilterCount] = {};
    std::string filterPictures_[kFilterCount];  // the kind buttons' pictures
    int filterButtonCount_ = kFilterCount;
    int filterEquipmentType_ = 1;
    int filterWeaponType_ = 2;
    bool filterOneHand_ = true;
    int filterIndex_ = 0;
    PanelBase* hosted_[9] = {};
    OwnedDialog<SellGroceryPanel> sellGrocery_;
};
