#include "Classes/Arena/Ranking.h"

#include <algorithm>

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"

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
