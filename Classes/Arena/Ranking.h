// The player's own duel standing as the game server reports it: wins,
// losses, duel points and league. The client never computes a standing of
// its own; it copies the server's record and applies the point change of
// each finished duel.
#pragma once

#include <cstdint>

#include "Classes/Net/Messages/SharedRecords.h"
#include "Server/CommonData/CommonDataEnums.h"

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class Ranking {
public:
    // Duel points are a signed 16-bit field; a change never wraps them.
    static constexpr int32_t kMaxDuelPoints = INT16_MAX;

    Ranking() = default;
    Ranking(const Ranking&) = delete;
    Ranking& operator=(const Ranking&) = delete;

    // A league change of a player who held points first tells the screens
    // (the league-changed client event, while the old standing is still
    // held), then the whole record is copied, its unread bytes included.
    bool Load(const RankingProperty& property);
    // Adds the change to the duel points, held to 0..kMaxDuelPoints, and
    // counts a win or a loss.
    void UpdateDuelInfo(int32_t change, bool win);
    DuelGroup GetDuelGroup() const { return DuelGroup(prop_.duelGroup()); }

    int32_t GetWinCount() const { return prop_.duelWins(); }
    int32_t GetLoseCount() const { return prop_.duelLosses(); }
    int16_t GetDuelPoint() const { return prop_.duelPoints(); }
    // 0 or less: no league yet.
    int8_t GetLeagueId() const { return prop_.league(); }
    const RankingProperty& GetProp() const { return prop_; }

    // GetRankingListRes: the player's own standing and the kept value after
    // the list; false when the answer is too short for them.
    static bool ListStanding(const PacketBase& p, RankingProperty& own, int64_t& value);
    // A finished duel's point change and the player's own standing, alone
    // or under a ranking list.
    static HearsSpan<Ranking> Hearing();

private:
    static const Hears<Ranking> kHears[];
    void finishDuel(const PacketBase& p);
    void rankingList(const PacketBase& p);
    void standing(const PacketBase& p);

    RankingProperty prop_;
};
