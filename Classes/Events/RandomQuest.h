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
    // Keeps the record and the condition value of the quest's data row.
    void Load(const RandomQuestProperty& property);
    const RandomQuestProperty& GetProp() const { return prop_; }
    // type: a RandomQuestType; parameter: what the action was done with.
    // Completing a quest by the client's own actions comes with the quest
    // rules.
    void AchieveQuest(int /*type*/, int32_t /*parameter*/) {}

    // The quest the player holds (data id 0: none) and the condition value of
    // its row; a held quest without a row has no condition.
    void SetHeld(int16_t dataId, bool hasRecord, int32_t condition) {
        dataId_ = dataId;
        hasRecord_ = hasRecord;
        condition_ = condition;
    }
    int16_t GetDataId() const { return dataId_; }
    // False when no quest is held or its row is missing.
    bool GetHeldCondition(int32_t* condition) const {
        if (dataId_ == 0 || !hasRecord_) return false;
        *condition = condition_;
        return true;
    }

private:
    RandomQuestProperty prop_;
    int16_t dataId_ = 0;
    bool hasRecord_ = false;
    int32_t condition_ = 0;
};
