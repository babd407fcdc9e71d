#include "Classes/Arena/Ranking.h"

#include <algorithm>

#include "Classes/App/GameController.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "framework/Base/PacketBase.h"

void Ranking::Load(const RankingProperty& property) {
    if (prop_.duelPoints() > 0 && prop_.league() != property.league()) {
        if (GameController* gc = GameController::GetInstance()) {
            PacketBase event(0, ClientEvent::RankingLoadedEvent, nullptr, 0);
            gc->ProcessPacket(&event);
        }
    }
    prop_ = property;
}

void Ranking::UpdateDuelInfo(int32_t change, bool win) {
    int32_t points = std::max<int32_t>(0, int32_t(prop_.duelPoints()) + change);
    prop_.setDuelPoints(int16_t(std::min<int32_t>(points, INT16_MAX)));
    if (win)
        prop_.setDuelWins(prop_.duelWins() + 1);
    else
        prop_.setDuelLosses(prop_.duelLosses() + 1);
}
