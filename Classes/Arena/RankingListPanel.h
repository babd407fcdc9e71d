// One ranking list, a child panel of a ranking window: 52 rows made when
// first filled (the empty ones at its first show, unless an answer came
// first) and refilled by the answers, the player's own bar under them, a detail
// button per row. It asks for its list when shown and its last request is
// more than 600 s of server time old. Nodes: "list", rows with "rankIcon" or
// "rankLabel", "name", "value", "value2", "detail" (tag: the ranked index)
// and "detailLabel" (a raid list's row 0 also "groupName"); the bar "bar"
// with "ownRank", "ownName", "ownValue".
//
// Every ranking window makes its lists as the pages of its tab window:
//
//   {"RANKING_TAB_PVP", [] { return MakeRankingList(RANKING_TYPE_PVP, LeagueSubKey()); }},
#pragma once

#include <array>

#include "Classes/Arena/RankingRecords.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class PacketBase;
struct EventRankingData;
struct RankingProperty;

class RankingListPanel : public PanelBase {
public:
    static constexpr size_t kRowCount = 52;
    static constexpr size_t kRankedCount = ranking_bodies::kRowCount;
    static constexpr int64_t kRefreshSeconds = 600;

    // Applies to the next request, answer and tap; the rank cells stay.
    void SetRankingType(RankingType type, int16_t subKey);
    void Init(eng::Node* host) override;
    // Shown without swallowing, so touches reach the host's widgets.
    void ShowPanel() override;
    // The request rule.
    void UpdateUi(float dt) override;
    PANEL_HEARS(RankingListPanel);
    // A tap on the detail button tagged index: the ranked player's detail,
    // or the guild's members; ignored outside 0..49 or for an empty place.
    void TapRow(int index);

    RankingType GetRankingType() const { return type_; }
    int16_t GetSubKey() const { return subKey_; }
    int64_t GetLastRequestTime() const { return lastRequest_; }
    int64_t RankedId(size_t i) const { return i < kRankedCount ? ranked_[i] : 0; }
    const RowPool& Rows() const { return rows_; }

private:
    bool leagueList() const { return type_ == RANKING_TYPE_HERO_LEVEL || type_ == RANKING_TYPE_PVP; }
    void onRankingList(const PacketBase& p);
    void onRaidList(const PacketBase& p);
    void onGuildList(const PacketBase& p);
    void onMiniGameList(const PacketBase& p);

    // What a row and the player's bar show, filled by the answers; a look
    // stays on its cell until an answer gives it another.
    struct RowView {
        std::string name, value, value2, rank, icon, group;
        bool value2Shown = false, rankShown = false, iconShown = false, groupShown = false, detail = true;
        Look iconLook, rankLook, nameLook, valueLook, value2Look;
    };

    // The first count rows into the list, then the rows and the bar filled
    // from what the answer left.
    void showRows(size_t count);
    // Rows from first on, one per ranked place read (its id, 0 ends the
    // list), at most 50; the ids of the places after them are cleared.
    size_t fillRanked(size_t first, const std::function<int64_t(size_t k, RowView& v)>& read);
    void ownName();
    // The parts of a ranking list's answer: the league header (false, logged,
    // without the league's row), a ranked place's row and the player's bar.
    bool showLeagueHeader(int16_t subKey);
    void showRankedRow(const RankingRowRecord& r, int16_t subKey, const EventRankingData* event, RowView& v) const;
    void showOwnLine(int64_t playerRank, const RankingProperty& own, int16_t subKey, const EventRankingData* event);

    struct OwnLine {
        std::string rank, name, value;
    };

    RankingType type_ = RANKING_TYPE_NONE;
    int16_t subKey_ = 0;
    int64_t lastRequest_ = 0;
    std::array<int64_t, kRankedCount> ranked_{};
    std::array<RowView, kRowCount> views_{};
    OwnLine own_;
    RowPool rows_;
    // The 52 empty rows are still to be filled at the first show.
    bool emptyRowsDue_ = false;
};

// A list of type and sub-key, not yet built (Init on the host's frame);
// null when it cannot be made.
RankingListPanel* MakeRankingList(RankingType type, int16_t subKey);
// The player's league id, the sub-key of the league lists (0 without one).
int16_t LeagueSubKey();
