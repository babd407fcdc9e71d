// The donations of the members of the player's guild, a popup of the temple's
// donation view filled from 555.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class DonationRankingPanel : public PanelBase {
public:
    static constexpr int kRows = 30;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;
    PANEL_HEARS(DonationRankingPanel);

private:
    // What a row and the player's box show; a row without a mark in the last
    // answer keeps what it showed.
    struct Line {
        std::string name = "username", amount = "8,888,888,888";
    };
    void onRanking(const PacketBase& p);
    RowPool rows_;
    Line members_[kRows];
    std::string guildName_ = "Guild NAME", myRank_ = "15";
    Line mine_{"username", "0"};
};
