// The world as the game rows see it: its state badges and the region the
// player stands in.
#pragma once

#include <cstdint>

class BadgeService {
public:
    virtual ~BadgeService() = default;

    virtual int GetNotificationCount(int type) = 0;  // World::GetNotificationCount
    virtual void AddNotification(int type) = 0;      // World::AddNotification
    virtual void UpdateNotification(int type) = 0;   // ContentsNotification::UpdateNotification
    virtual void DeleteNotification(int type) = 0;   // World::DeleteNotification
    virtual int16_t GetCurrentRegion() = 0;
};
