// The duel league popup of the league page: every duel league in table order
// with its icon, name and the hero levels it spans; a league above the
// player's level shows the locked text. Nodes: "window", "list", "close";
// rows with "icon", "name" and "range".
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class DuelLeagueInfoPanel : public PanelBase {
public:
    // The entrance level after the last league.
    static constexpr int32_t kNoNextLevel = 10000000;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // Every row's level range from the player's hero level.
    void UpdateUi(float frameTime) override;

    const RowPool& Rows() const { return rows_; }

private:
    // By league in table order; the range is filled by UpdateUi.
    struct Line {
        std::string icon;
        std::string name;
        std::string range;
    };
    std::vector<Line> lines_;
    RowPool rows_;
};
