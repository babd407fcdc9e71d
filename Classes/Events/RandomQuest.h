// The player's random quest: the quest in progress, and the actions the
// player does reported to it.
#pragma once

#include <cstdint>

#include "framework/Base/WireRecord.h"

struct RandomQuestProperty : WireRecord<15> {
    int16_t dataId() const { return get<0, int16_t>(); }  // 0: none
    int64_t progressCount() const { return get<2, int64_t>(); }
    int8_t completed() const { return get<10, int8_t>(); }
};

class RandomQuest {
public:
    RandomQuest() = default;
    RandomQuest(const RandomQuest&) = delete;
    RandomQuest& operator=(const RandomQuest&) = delete;

    bool Init() { return true; }
    void Load(const RandomQuestProperty& property) { prop_ = property; }
    const RandomQuestProperty& GetProp() const { return prop_; }
    // type: a RandomQuestType; parameter: what the action was done with.
    // Completing a quest by the client's own actions comes with the quest
    // rules.
    void AchieveQuest(int /*type*/, int32_t /*parameter*/) {}

private:
    RandomQuestProperty prop_;
};
