// The recipe page of the potion shop's skill books (CraftSkillBookPanel,
// two tabs) and of the grocery store's recipes (CraftGroceryPanel, one tab),
// one page configured by its tabs. It does not send the craft itself: the
// confirmation (kind 6) starts the gauge, which sends it; the answer (187)
// reaches the page through its shop menu.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Shops/CraftPanelCore.h"

struct CraftData;

// The page of the recipes of one store, one list per tab: entries with the
// result's icon and name, the random box it yields, the held count (where
// the page shows it) and a preview of costume recipes; the detail is the
// material grid of one craft.
class CraftRecipePage : public PanelBase {
public:
    struct TabRow {
        const char* caption;   // text alias
        int32_t category = 0;  // the recipes' CraftCategory; 0 any
    };
    struct Config {
        const char* storeType = "";
        std::vector<TabRow> tabs;
        const char* title = "";      // the detail's title alias
        const char* helpTopic = "";
        bool heldCount = true;       // the entries' held-count label
        bool plainTab = false;       // one tab at its picture's own size
        // Costume recipes above data id 90 wait for the raid content.
        bool raidCostumes = false;
        // The entry's and the material slots' name labels, made when the
        // page is built (in the look of the text language then).
        std::function<NodeRow()> entryName;
        std::function<NodeRow()> materialName;
    };

    ~CraftRecipePage() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Refills every list from the craft table.
    void UpdateUi(float dt) override;
    // 187 while shown.
    PANEL_HEARS(CraftRecipePage)

    void updateSelected();
    void updateDetail();
    void showDetail();

    // What the buttons do, for hosts and tests.
    void TouchEntry(int place);
    void TouchPreview(int place);
    void TouchExchange();

    int32_t CurrentTab() const { return tab_; }
    int SelectedPosition() const { return selected_; }
    int16_t LastCraftedId() const { return lastCrafted_; }
    size_t TabCount() const { return tabCount_; }
    size_t ShownEntries(int32_t tab) const;
    eng::ui::Button* Entry(int32_t tab, int place) const;
    std::string EntryText(int32_t tab, int place, const char* label = "name") const;
    int EntryRecipe(int32_t tab, int place) const;
    const CraftMaterialGrid& Materials() const { return grid_; }
    eng::ui::Button* ExchangeButton() const { return exchange_; }

protected:
    explicit CraftRecipePage(Config config);
    void selectTab(int32_t tab);

private:
    // Each message's handler.
    void onCrafted(const PacketBase& packet);
    struct CraftRecipeCell {
        eng::ui::Button* button = nullptr;  // held by the tab's pool
        eng::Sprite* icon = nullptr;
        eng::ui::Button* preview = nullptr;
        int16_t craftIndex = -1;
    };
    // What an entry's labels, preview button and selection frame show.
    struct EntryState {
        std::string name, held, result;
        bool preview = true;
        bool selected = false;
    };
    struct Tab {
        eng::ui::Button* button = nullptr;
        eng::Node* marker = nullptr;
        eng::ui::ListView* list = nullptr;
        RowPool pool;
        std::vector<CraftRecipeCell> entries;
        std::vector<EntryState> states;
    };
    struct Found {
        int index;
        const CraftData* row;
        std::string icon, name;
        float scale;
    };
    void buildTabs(eng::Node* left);
    void buildEntries(size_t tab, size_t count);
    // This tab's entries, walked from the table (a broken row ends them),
    // at most as many as it has built.
    std::vector<Found> walk(size_t tab) const;
    void fillEntry(CraftRecipeCell& e, EntryState& state, const Found& f);
    const CraftRecipeCell* selectedEntry() const;
    void clampSelection();

    Config config_;
    int32_t tab_ = 0;
    int selected_ = 0;
    int16_t lastCrafted_ = 0;
    static constexpr size_t kMaxTabs = 2;
    Tab tabs_[kMaxTabs];
    size_t tabCount_ = 0;
    CraftMaterialGrid grid_;
    std::string goldText_;
    eng::ui::Button* exchange_ = nullptr;
    bool exchangeOn_ = true;  // laid on the exchange button by Refresh()
};
