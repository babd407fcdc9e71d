// The daily to-do list. Start-up builds it and the restart frees it; its
// records arrive with the events-and-quests work.
#pragma once

#include "Classes/Data/GameDataLists.h"
#include "framework/Base/Singleton.h"

class TodayWork : public Singleton<TodayWork> {
public:
    void Init() {}
    void Release() {
        for (bool& p : pending_) p = false;
    }
    // Sets an item's pending flag (false: done); a type outside the list
    // does nothing.
    void Refresh(int type, bool pending) {
        if (type >= 0 && type < kTodayWorkTypeCount) pending_[type] = pending;
    }
    bool IsPending(int type) const { return type >= 0 && type < kTodayWorkTypeCount && pending_[type]; }
    // Recomputes an item from the player's state; the rules come with the
    // to-do list's records.
    void UpdateState(int /*type*/) {}
    // Hides an entry from the list (or shows it again) and stores the flag;
    // a type outside the list does nothing.
    void DeleteTodayWork(int type, bool deleted);
    // The stored hidden flag of an entry.
    bool IsDeleted(int type) const;

private:
    bool pending_[kTodayWorkTypeCount] = {};
};
