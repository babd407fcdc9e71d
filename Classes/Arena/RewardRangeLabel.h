// The range labels of the reward tables, the duel league's season rewards
// and the ranker-cut ranking rewards: rows in table order, each a range of
// ranks or of top percentages that begins one past the row before it.
// "RANK_INFO" is the text written after a rank, "RANKING_HIGE_RATE" the one
// written next to a percentage.
#pragma once

#include <cstdint>
#include <string>

enum class RewardRange : int8_t { Rank = 1, Percent = 2 };

// The label of a range from lower to upper, after a row of kind previous.
// english is the wording of display language type 0, which only the duel
// league has ("Rank %d~%d", "%d~%s %d%%").
std::string RewardRangeText(RewardRange kind, RewardRange previous, int lower, int upper, bool english);

// The walk over a table's rows: each row's range starts one past the upper
// bound of the row before, and its wording follows the kind of that row.
class RewardRangeWalk {
public:
    explicit RewardRangeWalk(bool english) : english_(english) {}
    // The label of the next row; it becomes the row before.
    std::string Label(RewardRange kind, int upper);
    // A row shown without a label (a rank icon): its bound counts, and its
    // kind only where the table says so.
    void Pass(int upper) { previousUpper_ = upper; }
    void Pass(RewardRange kind, int upper) {
        previousUpper_ = upper;
        previous_ = kind;
    }

private:
    bool english_;
    int previousUpper_ = 0;
    RewardRange previous_ = RewardRange::Rank;
};
