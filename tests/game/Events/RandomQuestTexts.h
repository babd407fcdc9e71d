// The texts of the fixture's random quests (tests/support/WorldTables.h):
// "Quest <id>", "Do quest <id>" and "Quest <id> is done".
#pragma once

#include <string>

#include "Classes/App/TextManager.h"
#include "tests/support/WorldTables.h"

namespace fixtures {

inline void AddRandomQuestTexts() {
    TextManager* texts = TextManager::GetInstance();
    for (int id : {world_rows::kFirstQuest, world_rows::kPotionQuest, world_rows::kBossQuest}) {
        const std::string n = std::to_string(id);
        texts->Add({"QUEST_NAME_" + n, "Quest " + n});
        texts->Add({"QUEST_TALK_" + n, "Do quest " + n});
        texts->Add({"QUEST_DONE_" + n, "Quest " + n + " is done"});
    }
}

}  // namespace fixtures
