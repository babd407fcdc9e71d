// The duel league page of the arena, a child panel the arena builds on its
// background, hands every ranking list answer and ticks every frame: the
// player's league, rank, points and record, the league's top 50 with a
// detail button per row, the season rewards of the league's duel group and
// the time left in the season. Nodes: "window", "leagueName", "leagueIcon",
// "playerName", "rankValue", "pointsValue", "resultValue", "emptyList",
// "rankingList", "rewardList", "leftTime", "infoButton", "help"; ranking rows
// with "rankIcon" or "rankLabel", "name", "points" and "detail" (tag: the row
// index); reward rows with "rankIcon" or "range", "ruby" and "gold".
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Base/Countdown.h"
#include "platform/engine/Ref.h"

class DuelLeagueInfoPanel;

class DuelLeaguePanel : public PanelBase {
public:
    static constexpr size_t kRowCount = 50;
    // Server seconds a shown list is kept before it is asked for again.
    static constexpr int64_t kRefreshSeconds = 600;

    // Out of line: the popup's type is only declared here.
    DuelLeaguePanel();
    ~DuelLeaguePanel() override;

    // On the arena's background at z-order 100, hidden.
    void Init(eng::Node* parent) override;
    // Asks for the list when its time has come; shown without swallowing.
    void ShowPanel() override;
    // The season countdown, at most one refresh a call.
    void UpdateUi(float frameTime) override;
    // Only a ranking list of the duel type (9) is taken.
    PANEL_HEARS(DuelLeaguePanel);
    // A duel league list of the league shown.
    void onRankingList(const PacketBase& p);

    void requestRankingList();
    void updateLeagueInfo(int16_t leagueId);
    void updateInitTime();
    // The detail button of row index: the ranker's detail in the list's league.
    void TapDetail(int index);
    // The league information button: the popup made on the first touch.
    void OpenLeagueInfo();

    int64_t GetLastRequestTime() const { return lastRequestTime_; }
    int16_t GetLeagueId() const { return leagueId_; }
    int64_t RankerId(size_t i) const { return i < kRowCount ? rankerIds_[i] : 0; }
    const RowPool& RankingRows() const { return rankingRows_; }
    const RowPool& RewardRows() const { return rewardRows_; }
    DuelLeagueInfoPanel* InfoPanel() const { return infoPanel_.get(); }

private:
    void buildRankingRows(bool english);
    void buildRewardRows(bool english);
    void acceptList(const PacketBase& p);

    // What a ranking row and a reward row show.
    struct RankLine {
        std::string name, points;
    };
    struct RewardLine {
        std::string range, ruby, gold;
    };
    // What the page's own labels show.
    struct View {
        std::string leagueName, playerName, rank, points, result, leftTime;
        std::string leagueIcon = "pvp_bronze.png";
        bool empty = false;
    };

    RowPool rankingRows_;
    RowPool rewardRows_;
    std::array<RankLine, kRowCount> ranks_{};
    std::vector<RewardLine> rewards_;
    View view_;
    std::array<int64_t, kRowCount> rankerIds_{};
    int64_t lastRequestTime_ = 0;
    int16_t leagueId_ = 0;
    // Whole seconds are counted while the season has none left, so a new
    // season shows at the next update.
    SecondTicker seconds_;
    bool secondPending_ = false;
    eng::RefPtr<DuelLeagueInfoPanel> infoPanel_;
};
