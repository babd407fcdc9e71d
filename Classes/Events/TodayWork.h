// The daily to-do list: 36 fixed items, each pending while the player still
// has that thing to do today, with the player's hidden (deleted) and notify
// switches kept in the stored settings. Start-up builds the records, the
// restart frees them; message handlers ask for items to be recomputed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Data/GameDataLists.h"
#include "framework/Base/Singleton.h"

struct TodayWorkState {
    TodayWorkType type = TodayWorkType(0);
    bool pending = false;
    bool deleted = false;
    bool notify = false;
};

class TodayWork : public Singleton<TodayWork> {
public:
    // Items 16 to 35 follow daily missions.
    static constexpr int kFirstMissionItem = 16;
    static constexpr int kLastItem = kTodayWorkTypeCount - 1;

    // Builds the 36 records with the stored switches; false (logged) when
    // they exist already.
    bool Init();
    void Release();
    // Reloads the switches of the records from the stored settings.
    void SetDataFromStoredData();

    TodayWorkState* GetTodayWorkStateByIndex(int index) const;
    TodayWorkState* GetTodayWorkState(int type) const { return GetTodayWorkStateByIndex(type); }
    int GetCount() const { return int(states_.size()); }

    // Sets an item's pending flag; a type without a record does nothing.
    void Refresh(int type, bool pending);
    // Hides an item until the next daily reset (or shows it again) and
    // stores the flag; a type without a record does nothing.
    void DeleteTodayWork(int type, bool deleted);
    // Some item is pending, notified and not hidden.
    bool FindTodayWorkNotify() const;
    // Recomputes an item's pending flag from the player's state; -1 and
    // types past the list change nothing.
    void UpdateState(int type);
    // The player's daily mission of that data id is available and not yet
    // achieved.
    bool checkTodayWorkDailyMission(int16_t missionDataId) const;

    bool IsPending(int type) const {
        const TodayWorkState* s = GetTodayWorkState(type);
        return s && s->pending;
    }
    bool IsDeleted(int type) const {
        const TodayWorkState* s = GetTodayWorkState(type);
        return s && s->deleted;
    }

private:
    // The rule of one item; false when the item is to stay as it is.
    bool evaluate(int type, bool* pending) const;

    std::vector<std::unique_ptr<TodayWorkState>> states_;
};
