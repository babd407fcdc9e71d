// The player's missions, one list per MissionRepeatType, as the mission
// messages report them, and the complete-now price of an accepted kingdom
// quest.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Events/Mission.h"
#include "Classes/Player/Listeners.h"

class MissionManager {
public:
    // MissionRepeatType 0..7 index the lists. List 0 holds the missions whose
    // row has no repeat type or that have no row at all; no public lookup
    // reads it.
    static constexpr int kLists = 8;

    MissionManager() = default;
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    // Reloads the known mission of that data id in place, re-sorting when
    // its achieved or rewarded flag changed; otherwise appends a new one to
    // the list of its row's repeat type.
    void Update(const MissionProperty& property);
    // Orders the lists 1 to 6 by Mission::Compare (stable); list 0 and the
    // growth-package list keep their arrival order.
    void Sort();

    // The index-th mission of a list, or null.
    Mission* GetByIndex(int repeatType, int index) const;
    int GetCount(int repeatType) const;
    // The first mission of that list (1 to 7) with the data id, or null.
    Mission* GetByDataId(int repeatType, int16_t dataId) const;
    // The first match in lists 1, 2, ..., 7, or null.
    Mission* GetByDataId(int16_t dataId) const;

    // The kingdom quests held; 0 (logged) when one of them is broken.
    int32_t GetKingdomQuestCount() const;
    // The ruby price of completing an accepted kingdom quest now; 0 (logged)
    // when it cannot be priced.
    int64_t GetKingdomQuestCompleteCostByDataId(int16_t dataId) const;

    // The mission list and a mission's update, with the mission badges and
    // the to-do items of the missions.
    static HearsSpan<MissionManager> Hearing();

private:
    static const Hears<MissionManager> kHears[];
    void missionList(const PacketBase& packet);
    void missionUpdated(const PacketBase& packet);
    // Lists 1..7 first, then list 0, so that a mission without a row is
    // found again rather than made anew.
    Mission* findKnown(int16_t dataId) const;

    std::vector<std::unique_ptr<Mission>> missions_;
    std::vector<Mission*> lists_[kLists];
};
