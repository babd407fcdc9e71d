// The recommended potion decks over the deck editor: the rows of the
// recommended-deck table whose level range holds the player's level, each
// with its five potions and their shares. Applying the selected row empties
// the deck in use and buys the five potions in counts that fill the weight
// limit in the proportions of the shares.
#pragma once

#include "Classes/Panels/PanelBase.h"

struct PotionRecommendData;
class RecommendPotionDeckPanel : public PanelBase {
public:
    static constexpr int kPotions = 5;

    RecommendPotionDeckPanel() = default;
    ~RecommendPotionDeckPanel() override;

    // Builds the popup and a cell for every row of the table, hidden.
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // The list holds the cells whose level range holds the player's level.
    void UpdateUi(float dt) override;

    // Empties the deck in use, then buys the chosen row's potions.
    void RecommendPotionDeckSetting();
    // The counts a row's shares give for a weight limit, slot by slot; -1
    // for a potion without its row, which is not bought. Nothing fits
    // (every count 0) when the shares weigh nothing.
    static std::vector<int32_t> RecommendedCounts(const PotionRecommendData& row, int32_t weightLimit);

    // What the cells and buttons do, for hosts and tests that press them.
    void TouchCell(int index);
    void TouchApply();

    int32_t GetSelectedIndex() const { return selectedIndex_; }
    // The table index of each cell shown, in list order.
    std::vector<int> ShownCells() const;
    size_t CellCount() const { return cells_.size(); }

private:
    struct Cell {
        eng::ui::Widget* cell = nullptr;  // retained
        eng::NineSliceSprite* plate = nullptr;
        eng::Node* selection = nullptr;
        const PotionRecommendData* row = nullptr;
        bool shown = false;
    };

    void buildCell(const PotionRecommendData& row, float width);
    void markCell(int index, bool selected);

    eng::ui::ListView* list_ = nullptr;
    std::vector<Cell> cells_;
    int32_t selectedIndex_ = -1;
    const PotionRecommendData* chosen_ = nullptr;
};
