/*
 * Asks the shared notification object to look at the free-reincarnation badge again on each tick.
 */
#include "Classes/Net/CheckNotificationsTimerEvent.h"

#include "Classes/Player/ContentsNotification.h"

void CheckNotificationsTimerEvent::IntervalEvent() {
    ContentsNotification::GetInstance()->UpdateNotification(NOTIFICATION_FREE_REINCARNATION);
}
