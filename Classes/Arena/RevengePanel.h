// The revenge list, a child panel of the arena: the player's latest duel
// battle records (won or lost, the opponent's league and name, how long
// ago), each with a button that asks the game server for a revenge duel
// against that opponent. Rows are a snapshot of the opening; a row asks only
// for its own record, and only while that record is still held.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class RevengePanel : public PanelBase {
public:
    static constexpr int kRows = 10;

    // How long ago a duel was, as its text alias and the integers that fill
    // it; no alias for a time not in the past.
    struct Ago {
        const char* alias = nullptr;
        int32_t first = 0, second = 0;
    };
    static Ago TimeAgo(int64_t seconds);

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;

    void TouchRevenge(int row);

private:
    // What a record row shows, and the record it asks for (0: none); the
    // league and the time stay when they have nothing to show.
    struct Line {
        std::string league = "pvp_bronze.png", name, time;
        bool won = false;
        int64_t id = 0;
    };
    RowPool rows_;
    Line lines_[kRows];
};
