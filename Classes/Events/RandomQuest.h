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
};
