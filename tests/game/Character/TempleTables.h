// What the temple, the paladin view and the ticket page read, added to the
// world fixture's tables: the twelve paladin skills (21001 + i, icon
// "paladin_<id>.png", named "SKILL_NAME_<id>"), their levels 1 to 20 (HP
// +10 a level), the paladin cost rows and the ticket groceries, with the
// texts they show. The player's paladin levels come by SkillListNotify.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace temple_tables {

constexpr int16_t kFirstPaladin = 21001;
// Cost rows by the total they reach: gold (100 a level) but for these.
constexpr int16_t kGroceryCostRow = 5;      // 3 soul stones
constexpr int16_t kNoGroceryCostRow = 6;    // a grocery without a row
constexpr int16_t kRubyCostRow = 7;         // a kind the view does not show
constexpr int16_t kMissingCostRow = 8;      // no row at all
constexpr int16_t kBigCostRow = 240;        // 1,234,567 gold
constexpr int16_t kNoRowGrocery = 2999;

inline void parse(tinyxml2::XMLDocument& doc, const fixtures::XmlTable& t) {
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
}

template <int Type>
void loadRows(const fixtures::XmlTable& t) {
    tinyxml2::XMLDocument doc;
    parse(doc, t);
    GameData::GetInstance()->GetCommonData()->LoadRows<Type>(doc, false);
}

inline void addTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    for (const auto& e : texts) TextManager::GetInstance()->Add(e);
}

// The paladin rows; the skills of missing are left out of the skill table.
inline void LoadPaladinTables(const std::set<int16_t>& missing = {}) {
    fixtures::XmlTable skills, levels, costs;
    for (int i = 0; i < 12; ++i) {
        const int16_t id = int16_t(kFirstPaladin + i);
        const std::string n = std::to_string(id);
        if (!missing.count(id)) {
            skills.record({{"data_id", n}, {"group_id", n}, {"creature_type", "CREATURE_KNIGHT"},
                           {"skill_type", "SKILL_PALADIN_UPGRADE"}, {"icon_img", "paladin_" + n + ".png"},
                           {"name_alias", "SKILL_NAME_" + n}});
            if (skills.records() == 1) skills.version(fixtures::kWorldTableVersion);
        }
        for (int level = 1; level <= 20; ++level) {
            levels.record({{"skill_group_id", n}, {"level", std::to_string(level)}, {"hp", std::to_string(10 * level)}});
            if (levels.records() == 1) levels.version(fixtures::kWorldTableVersion);
        }
    }
    for (int total = 1; total <= 240; ++total) {
        if (total == kMissingCostRow) continue;
        const std::string t = std::to_string(total);
        if (total == kGroceryCostRow)
            costs.record({{"data_id", t}, {"type", "REWARD_ATTACHMENT_GROCERY"},
                          {"grocery_id", std::to_string(fixtures::world_rows::kSoulStone)}, {"value", "3"}});
        else if (total == kNoGroceryCostRow)
            costs.record({{"data_id", t}, {"type", "REWARD_ATTACHMENT_GROCERY"},
                          {"grocery_id", std::to_string(kNoRowGrocery)}, {"value", "4"}});
        else if (total == kRubyCostRow)
            costs.record({{"data_id", t}, {"type", "REWARD_ATTACHMENT_DIAMOND"}, {"value", "9"}});
        else
            costs.record({{"data_id", t}, {"type", "REWARD_ATTACHMENT_GOLD"},
                          {"value", total == kBigCostRow ? "1234567" : std::to_string(100 * total)}});
        if (costs.records() == 1) costs.version(fixtures::kWorldTableVersion);
    }
    if (skills.records() > 0) loadRows<COMMON_DATA_TYPE_SKILL>(skills);
    loadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>(levels);
    loadRows<COMMON_DATA_TYPE_PALADIN_UPGRADE_COST>(costs);
    addTexts({{"TEMPLE_PALADIN", "Paladin"}, {"TEMPLE_DONATION", "Donation"},
              {"PALADIN_ENHANCE", "Enhance"}, {"PALADIN_ENHANCE_DESC_2", "Raise the paladin"},
              {"PALADIN_ENHANCE_DESC_3", "Each step costs more"}, {"SKILL_UPGRADE_ABILITY_HP", "HP"},
              {"SYSTEM_MSG_PALADIN_UPGRADE_SUCCESS", "The paladin grew"},
              {"ERROR_UPGRADE_QUALITY_FAIL_MAX_QUALITY", "Already at the top"},
              {"TEXT_PALADIN_UPGRADE_CONFIRM_GOLD", "Spend %s gold?"},
              {"TEXT_PALADIN_UPGRADE_CONFIRM", "Spend %s stones?"}});
    for (int i = 0; i < 12; ++i) {
        const std::string n = std::to_string(kFirstPaladin + i);
        TextManager::GetInstance()->Add({"SKILL_NAME_" + n, "Paladin skill " + std::to_string(i + 1)});
    }
}

// The ticket groceries 4000, 4010 and 4020 beside the world's own rows; a
// ticket of without has no row.
inline void LoadTicketGroceries(const std::set<int16_t>& without = {}) {
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_GROCERY);
    fixtures::XmlTable t;
    for (int16_t id : {fixtures::world_rows::kSoulStone, fixtures::world_rows::kGuildCoin,
                       fixtures::world_rows::kEquipmentCoin, int16_t(4000), int16_t(4010), int16_t(4020)}) {
        if (without.count(id)) continue;
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"sale_price", "10"}, {"title_alias", "GROCERY_NAME_" + n},
                  {"desc_alias", "GROCERY_DESC_" + n}, {"icon_img", "grocery_" + n + ".png"}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    }
    loadRows<COMMON_DATA_TYPE_GROCERY>(t);
    addTexts({{"GROCERY_NAME_4000", "Nickname ticket"}, {"GROCERY_NAME_4010", "Guild name ticket"},
              {"GROCERY_NAME_4020", "Appearance ticket"}, {"TEXT_TICKET_COUNT", "Held"},
              {"TEXT_COMMON_USE", "Use"}, {"NOT_GUILD_MEMBER", "Join a guild first"},
              {"SYSTEM_MSG_GUILDLEADER_ONLY", "Only the guild leader may"}});
}

// The player's paladin levels, as the server lists them: steps[i] for skill
// 21001 + i (none past the list).
inline void SetPaladinLevels(const std::vector<int16_t>& steps) {
    PacketBuilder b(GameMessage::SkillListNotify);
    b.i16(int16_t(steps.size()));
    for (size_t i = 0; i < steps.size(); ++i) b.i16(int16_t(kFirstPaladin + int(i))).i16(steps[i]).i32(0);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
}

// Levels adding up to total, filled from the first skill at 20 each.
inline std::vector<int16_t> LevelsOfTotal(int total) {
    std::vector<int16_t> steps(12, 0);
    for (int16_t& s : steps) {
        s = int16_t(total > 20 ? 20 : total);
        total -= s;
    }
    return steps;
}

}  // namespace temple_tables
