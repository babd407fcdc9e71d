// Rows the dialogs' tests add to the loaded tables of a running game, and
// the player's skill levels they set, before a dialog is opened.
#pragma once

#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldTables.h"

namespace eng::test {

// The player holds random quest id of questType, which the client completes
// by reporting its action (RequestRandomQuestCompletionReq with the id).
inline void HoldClientQuest(int16_t id, const char* questType) {
    AddTableRow(COMMON_DATA_TYPE_RANDOM_QUEST, {{"data_id", std::to_string(id)}, {"quest_type", questType},
                                                {"npc_type", "NPC_SARA"}, {"client_completion", "y"}});
    uint8_t held[15] = {uint8_t(id), uint8_t(uint16_t(id) >> 8)};
    RandomQuestProperty quest;
    quest.LoadBytes(held, sizeof held);
    World::GetInstance()->GetUser()->GetRandomQuest()->Load(quest);
}

// A skill of that kind named "SKILL_NAME_<id>", with upgrade levels 1 to 25
// of rising defense and hit points when levels is set; a given name is that
// alias's text, as the server's text table carries it.
inline void AddSkill(int16_t id, const char* type, bool levels, const char* name = nullptr) {
    AddTableRow(COMMON_DATA_TYPE_SKILL, {{"data_id", std::to_string(id)}, {"group_id", std::to_string(id)},
                                         {"skill_type", type}, {"name_alias", "SKILL_NAME_" + std::to_string(id)}});
    if (name) TextManager::GetInstance()->Add({"SKILL_NAME_" + std::to_string(id), name});
    if (!levels) return;
    fixtures::XmlTable u;
    for (int level = 1; level <= 25; ++level)
        u.record({{"skill_group_id", std::to_string(id)}, {"level", std::to_string(level)},
                  {"defense", std::to_string(level * 2)}, {"hp", std::to_string(level * 10)}});
    AddTableRows(COMMON_DATA_TYPE_SKILL_UPGRADE, u);
}

// Rule values over those loaded (the others stay).
inline void SetRules(const TableFields& rules) {
    fixtures::XmlTable t;
    for (const auto& [key, value] : rules) t.record({{"key", key}, {"value", value}});
    AddTableRows(&CommonData::LoadCommonRule, t);
}

// Package 500 of the newbie dialog: a soul stone, no gold, an empty entry,
// rubies, more stones, a big sum.
inline void AddNewbiePackage() {
    const std::string stone = std::to_string(fixtures::world_rows::kSoulStone);
    const struct {
        const char* kind;
        std::string dataId;
        const char* amount;
    } rewards[] = {
        {"REWARD_ATTACHMENT_GROCERY", stone, "1000"}, {"REWARD_ATTACHMENT_GOLD", "0", "0"},
        {"", "0", "0"},                               {"REWARD_ATTACHMENT_DIAMOND", "0", "300"},
        {"REWARD_ATTACHMENT_GROCERY", stone, "25"},   {"REWARD_ATTACHMENT_GOLD", "0", "1234567"},
    };
    TableFields fields = {{"iap_data_id", "500"}};
    for (size_t k = 1; k <= std::size(rewards); ++k) {
        const std::string n = std::to_string(k);
        fields.push_back({"reward_type_" + n, rewards[k - 1].kind});
        fields.push_back({"reward_data_id_" + n, rewards[k - 1].dataId});
        fields.push_back({"reward_value_" + n, rewards[k - 1].amount});
    }
    AddTableRows(&CommonData::LoadPackage, OneRecord(fields));
    TextManager::GetInstance()->Add({"GROCERY_NAME_" + stone, "Soul stone"});
}

inline void SetSkillLevel(int16_t skill, int16_t step) {
    const uint8_t bytes[8] = {uint8_t(skill), uint8_t(skill >> 8), uint8_t(step), uint8_t(step >> 8), 0, 0, 0, 0};
    SkillProperty p;
    p.LoadBytes(bytes, sizeof bytes);
    World::GetInstance()->GetUser()->GetSkillUpgradeManager()->Update(p);
}

}  // namespace eng::test
