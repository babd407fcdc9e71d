// The random quest: the actions the player does are reported here. Its
// records and rules come with the events-and-quests work.
#pragma once

#include <cstdint>

#include "framework/Base/Singleton.h"

class RandomQuest : public Singleton<RandomQuest> {
public:
    static RandomQuest* GetInstance() { return Singleton<RandomQuest>::GetInstance(); }
    // type: a RandomQuestType; parameter: what the action was done with.
    void AchieveQuest(int /*type*/, int32_t /*parameter*/) {}

    // The quest the player holds (data id 0: none) and the condition value of
    // its record; a held quest without a record has no condition.
    void SetHeld(int16_t dataId, bool hasRecord, int32_t condition) {
        dataId_ = dataId;
        hasRecord_ = hasRecord;
        condition_ = condition;
    }
    int16_t GetDataId() const { return dataId_; }
    // False when no quest is held or its record is missing.
    bool GetHeldCondition(int32_t* condition) const {
        if (dataId_ == 0 || !hasRecord_) return false;
        *condition = condition_;
        return true;
    }

private:
    int16_t dataId_ = 0;
    bool hasRecord_ = false;
    int32_t condition_ = 0;
};
