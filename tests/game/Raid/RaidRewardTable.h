// The raid reward table of raid type 1, three steps: 1,234,567 damage for
// 500 gold, 5,000 for two of random box 77 and 1,000 gold, and the last blow
// for 3 rubies. Box 77 has no row of its own unless withBox is asked.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/TableFixtures.h"

namespace raid_reward_table {

constexpr int kBox = 77;

// Builds the rows as XML and loads them through the table's own reader, then adds the texts that
// go with them.
inline void load(bool withBox = false) {
    fixtures::XmlTable t;
    t.record({{"data_id", "1"}, {"reward_target", "RAID_REWARD_TARGET_TOP_RANKER"}, {"total_damage", "1234567"},
              {"reward_type_1", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id_1", "0"}, {"reward_value_1", "500"},
              {"reward_type_2", "REWARD_ATTACHMENT_NONE"}, {"reward_data_id_2", "0"}, {"reward_value_2", "0"}});
    t.record({{"data_id", "1"}, {"reward_target", "RAID_REWARD_TARGET_HIGH_RANK"}, {"total_damage", "5000"},
              {"reward_type_1", "REWARD_ATTACHMENT_RANDOM_BOX"}, {"reward_data_id_1", std::to_string(kBox)},
              {"reward_value_1", "2"}, {"reward_type_2", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id_2", "0"},
              {"reward_value_2", "1000"}});
    // The last blow has no damage to reach, hence total_damage 0; an unused second reward is
    // written out as NONE with zeros rather than left off.
    t.record({{"data_id", "1"}, {"reward_target", "RAID_REWARD_TARGET_LAST_ATTACKER"}, {"total_damage", "0"},
              {"reward_type_1", "REWARD_ATTACHMENT_DIAMOND"}, {"reward_data_id_1", "0"}, {"reward_value_1", "3"},
              {"reward_type_2", "REWARD_ATTACHMENT_NONE"}, {"reward_data_id_2", "0"}, {"reward_value_2", "0"}});
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // Old rows go first, so a repeated load leaves three rows and not six.
    data->ClearData(COMMON_DATA_TYPE_RAID_REWARD);
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    // A failed parse ends load but not the calling test, which would go on with an empty reward
    // table.
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    data->LoadRaidReward(doc, false);
    TextManager::GetInstance()->Add({"RAID_LAST_ATTACK", "Last blow"});
    // Runs on just when the box is asked for and has no row yet, so calling load(true) twice adds
    // one row. A later load() does not take the row away again.
    if (!withBox || GetRandomBoxData(*data, kBox)) return;
    eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_BOX, {{"data_id", std::to_string(kBox)},
                                                         {"name_alias", "RAID_BOX_NAME"},
                                                         {"icon_img", "icon_randombox1.png"}});
    TextManager::GetInstance()->Add({"RAID_BOX_NAME", "Raid Box"});
}

}  // namespace raid_reward_table
