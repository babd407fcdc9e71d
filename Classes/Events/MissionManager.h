// The player's missions, one list per MissionRepeatType.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Classes/Events/Mission.h"

class MissionManager {
public:
    // MissionRepeatType 0..7; list 6 holds the kingdom quests.
    static constexpr int kLists = 8;
    static constexpr int kKingdomList = 6;

    MissionManager() = default;
    MissionManager(const MissionManager&) = delete;
    MissionManager& operator=(const MissionManager&) = delete;

    // Updates the mission of that data id and link id, or adds it.
    void Update(const MissionProperty& property);
    void Sort();
    Mission* GetByIndex(int repeatType, int index) const;
    int GetCount(int repeatType) const;
    // Missions of the kingdom list whose row is of the kingdom repeat type.
    int GetKingdomQuestCount() const;

private:
    // The list a mission belongs to is its row's repeat type; a mission
    // without its row stays in list 0.
    int listOf(const Mission& m) const;
    std::vector<std::unique_ptr<Mission>> lists_[kLists];
};
