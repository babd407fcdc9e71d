#include "Classes/Arena/Ranking.h"

#include <algorithm>

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/PacketBase.h"

bool Ranking::Load(const RankingProperty& property) {
    // The first standing after start (no points yet) changes no league.
    if (prop_.duelPoints() > 0 && prop_.league() != property.league()) {
        PostClientEvent(ClientEvent::RankingLoadedEvent);
    }
    prop_ = property;
    return true;
}

void Ranking::UpdateDuelInfo(int32_t change, bool win) {
    // Added at full width: 32,700 + 100 stays at the top instead of wrapping.
    const int64_t points = int64_t(prop_.duelPoints()) + int64_t(change);
    prop_.setDuelPoints(int16_t(std::clamp<int64_t>(points, 0, kMaxDuelPoints)));
    if (win)
        prop_.setDuelWins(int32_t(uint32_t(prop_.duelWins()) + 1u));
    else
        prop_.setDuelLosses(int32_t(uint32_t(prop_.duelLosses()) + 1u));
}

namespace {

// FinishTrainingNotify: the result byte and the signed point change.
constexpr size_t kRankingDuelWonAt = 1;
constexpr size_t kRankingDuelPointsAt = 26;
// GetRankingListRes: type, sub-key and 50 rows of 49 bytes, then the
// player's own standing, rank, an unread value and the kept value.
constexpr size_t kRankingListOwnAt = 3 + 50 * 49;
constexpr size_t kRankingListValueAt = kRankingListOwnAt + RankingProperty::kSize + 8 + 4;

}  // namespace

bool Ranking::ListStanding(const PacketBase& p, RankingProperty& own, int64_t& value) {
    if (!p.has(kRankingListValueAt, 8) || !own.Load(p, kRankingListOwnAt)) return false;
    value = p.i64(kRankingListValueAt);
    return true;
}

void Ranking::finishDuel(const PacketBase& p) {
    if (!p.has(kRankingDuelPointsAt, 2)) return;
    UpdateDuelInfo(p.i16(kRankingDuelPointsAt), p.i8(kRankingDuelWonAt) != 0);
}

void Ranking::rankingList(const PacketBase& p) {
    RankingProperty own;
    int64_t value = 0;
    if (ListStanding(p, own, value)) Load(own);
}

void Ranking::standing(const PacketBase& p) {
    RankingProperty own;
    if (own.Load(p)) Load(own);
}

const Hears<Ranking> Ranking::kHears[] = {
    {GameMessage::FinishTrainingNotify, &Ranking::finishDuel},
    {GameMessage::GetRankingListRes, &Ranking::rankingList},
    {GameMessage::RankingNotify, &Ranking::standing},
};

HearsSpan<Ranking> Ranking::Hearing() { return HearsOf(kHears); }
