/*
 * Has the watched network set check its sessions for idleness at each timer interval.
 */
#include "Classes/Net/CheckAliveTimerEvent.h"

#include "framework/Base/Clock.h"
#include "framework/Network/Network.h"
#include "framework/Network/SessionManager.h"

void CheckAliveTimerEvent::IntervalEvent() {
    NetworkSet* set = Network::GetCurrentSet(setIndex_);
    if (!set || !set->sessionManager) return;
    // The limit is in seconds, the time in milliseconds.
    set->sessionManager->CheckIdleSession(maxIdleSeconds_, Clock::GetCurrentTimeMS());
}
