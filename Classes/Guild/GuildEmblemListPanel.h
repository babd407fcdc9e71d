// The guild form's emblem picker: every row of the emblem table as a cell of
// a five-column grid in a scroll view. A touched cell is highlighted, apply
// makes it the chosen emblem and posts GuildEmblemSelectedEvent (10020),
// cancel only closes. Over the form while shown, taking its touches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Classes/Guild/GuildHallPage.h"
#include "platform/engine/Fwd.h"

class GuildEmblemListPanel : public GuildHallPage {
public:
    // The grid: five columns, a row 10 % of the inner area lower each time.
    static constexpr int kColumns = 5;

    void Init(eng::Node* parent) override;
    // In a guild, the guild's emblem is highlighted first.
    void ShowPanel() override;
    // The marker on the highlighted emblem's cell only.
    void UpdateUi(float dt) override;

    // What the cells and buttons do after their click.
    void TouchCell(int tag);
    void Apply();
    void Cancel() { HidePanel(false); }

    int16_t GetSelectedEmblemId() const { return chosen_; }
    int16_t HighlightedEmblemId() const { return highlighted_; }
    size_t CellCount() const { return cells_.size(); }
    eng::ui::Button* CellButton(size_t i) const { return i < cells_.size() ? cells_[i].button : nullptr; }
    eng::Sprite* CellMarker(size_t i) const { return i < cells_.size() ? cells_[i].marker : nullptr; }

private:
    struct EmblemCell {
        eng::ui::Button* button = nullptr;
        eng::Sprite* emblem = nullptr;
        eng::Sprite* marker = nullptr;
    };

    void initEmblemList(eng::Node* content);

    eng::ui::ScrollView* scroll_ = nullptr;
    std::vector<EmblemCell> cells_;  // the nodes are held by the grid
    int16_t highlighted_ = 1;
    int16_t chosen_ = 1;
};
