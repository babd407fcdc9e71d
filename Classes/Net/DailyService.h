// The daily to-do list and the random quest, as the game rows move them on.
#pragma once

#include <cstdint>

class DailyService {
public:
    virtual ~DailyService() = default;

    virtual void RefreshTodayWork(int type, bool pending) = 0;         // TodayWork::Refresh
    virtual void UpdateTodayWork(int type) = 0;                        // TodayWork::UpdateState
    virtual void AchieveRandomQuest(int type, int32_t parameter) = 0;  // RandomQuest::AchieveQuest
};
