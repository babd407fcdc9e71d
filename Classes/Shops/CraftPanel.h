// The forge's crafting page of two tabs (equipment and grocery, with a
// making count on the grocery tab). It does not send the craft itself: the
// confirmation (kind 6) starts the gauge, which sends it; the answer (187)
// reaches the page through its shop menu.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Shops/CraftPanelCore.h"

struct CraftData;

// Nodes: "tab1", "tab2" (and their "tabOn1", "tabOn2"), "list1", "list2",
// cells "cell" (in each list, tag = place), "info" on a selected equipment
// cell, the material slots, "gold", "craftButton", "countFrame", "count", "minus",
// "plus", "max", "help".
class CraftPanel : public PanelBase {
public:
    static constexpr int32_t kEquipmentTab = 1;  // CRAFT_CATEGORY_EQUIPMENT
    static constexpr int32_t kGroceryTab = 2;    // CRAFT_CATEGORY_GROCERY
    static constexpr int32_t kMaxByButtons = 500;

    CraftPanel();
    ~CraftPanel() override;

    // Builds the page hidden on the equipment tab. A listed recipe without
    // its random box is logged and leaves the page unbuilt (IsBuilt false),
    // so it never shows.
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // 187 while shown, and the quest link (10055).
    PANEL_HEARS(CraftPanel)

    void changeTab(int32_t tab);
    void updateLeftListView();
    void updateSelected();
    void updateDetail();
    void updateQuentityButton();
    void updateMakingGroceryInfo();
    std::string setStringMakingCount() const;
    void resetMakingCount();
    int64_t getMaxCntMaking() const;
    bool checkIsUnique(int64_t instanceId) const;

    // What the buttons do, for hosts and tests.
    void TouchTab(int32_t tab);
    void TouchCell(int place);
    void TouchMinus();
    void TouchPlus();
    void TouchMax();
    void TouchCraft();

    int32_t CurrentTab() const { return tab_; }
    int SelectedIndex() const { return selected_; }
    int32_t MakingCount() const { return making_; }
    // The cells of a tab shown in its list now.
    size_t ShownCells(int32_t tab) const;
    // The cell's button at that place of a tab's list (null past the built ones).
    eng::ui::Button* Cell(int32_t tab, int place) const;
    // Its name text ("" past the built ones) and its recipe's place in the table (-1).
    std::string CellText(int32_t tab, int place) const;
    int CellRecipe(int32_t tab, int place) const;
    const CraftMaterialGrid& Materials() const { return grid_; }
    eng::ui::Button* CraftButton() const { return craft_; }
    eng::ui::Button* MaxButton() const { return max_; }
    eng::Node* CountFrame() const { return countFrame_; }

private:
    // Each message's handler.
    void onCrafted(const PacketBase& packet);
    void onRandomQuestGo(const PacketBase& packet);
    struct CraftListCell {
        eng::ui::Button* button = nullptr;  // held by the tab's pool
        eng::Sprite* icon = nullptr;
        std::string name;
        eng::Node* selection = nullptr;
        eng::ui::Button* info = nullptr;
        int16_t craftIndex = -1;
        int16_t probabilityId = 0;
    };
    struct Tab {
        eng::ui::Button* button = nullptr;
        eng::Node* highlight = nullptr;
        eng::ui::ListView* list = nullptr;
        RowPool pool;
        std::vector<CraftListCell> cells;
    };
    static bool validTab(int32_t tab) { return tab == kEquipmentTab || tab == kGroceryTab; }
    Tab& tabOf(int32_t tab) { return tabs_[tab == kGroceryTab ? 1 : 0]; }
    const Tab& tabOf(int32_t tab) const { return tabs_[tab == kGroceryTab ? 1 : 0]; }
    // The selected cell of the current tab, or null (an empty tab).
    const CraftListCell* selectedCell() const;
    const CraftData* selectedRecipe() const;
    // The recipe a grocery count applies to: the selected one, of this page
    // and tab and enabled; null (logged where a row is missing) otherwise.
    const CraftData* countedRecipe() const;
    void buildCells(int32_t tab, size_t count);
    void fillCell(CraftListCell& cell, int index, const CraftData& row, int32_t tab);
    // Shows the cost and the craft button's state for a material walk.
    void showCost(int64_t cost, bool enough);
    void showEmptyDetail();
    void countChanged();
    void answered(int64_t instanceId);
    void cellTextBack(int place);

    int32_t tab_ = kEquipmentTab;
    int selected_ = 0;
    int32_t making_ = 1;
    Tab tabs_[2];
    CraftMaterialGrid grid_;
    std::string goldText_;
    eng::ui::Button* craft_ = nullptr;
    eng::Node* countFrame_ = nullptr;
    eng::ui::Button* max_ = nullptr;
    // Whether the craft and max buttons take touches, laid on by Refresh().
    bool craftOn_ = true, maxOn_ = true;
};
