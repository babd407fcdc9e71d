// The player's own ranking record: duel points, wins and losses, league.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Server/CommonData/CommonDataEnums.h"

class Ranking {
public:
    Ranking() = default;
    Ranking(const Ranking&) = delete;
    Ranking& operator=(const Ranking&) = delete;

    // A league change of a player who held points first tells the screens
    // (the league-changed client event), then the record is copied.
    void Load(const RankingProperty& property);
    // Adds the change to the duel points (never below 0) and counts a win or
    // a loss.
    void UpdateDuelInfo(int32_t change, bool win);
    DuelGroup GetDuelGroup() const { return DuelGroup(prop_.duelGroup()); }
    const RankingProperty& GetProp() const { return prop_; }

private:
    RankingProperty prop_;
};
