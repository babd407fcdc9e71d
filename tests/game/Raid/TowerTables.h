// The tower's fixture rows added to the loaded tables: floors 1 to 6 (regions
// 1001 to 1006 on fields 9001 to 9006), the axe at -10 % on every floor,
// the clear reward of each floor (mission 3000 + floor - 1, 1500 gold x floor),
// the tower quota (5 entries) and a level-3 premium bonus of 2 entries; the
// player's cleared floor and missions as the server sets them.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Dialogs/DialogTables.h"

namespace tower_tables {

constexpr int kFloorRows = 6;

inline void addTowerRows() {
    fixtures::XmlTable regions, fields, missions;
    for (int floor = 1; floor <= kFloorRows; ++floor) {
        const std::string region = std::to_string(1000 + floor), field = std::to_string(9000 + floor);
        regions.record({{"region_id", region}, {"field_id", field}, {"contents_type", "FIELD_CONTENTS_CHALLENGE"},
                        {"difficulty", "FIELD_DIFFICULTY_NORMAL"}, {"region_alias", "TOWER_TITLE"},
                        {"name_alias", "TOWER_FLOOR"}});
        fields.record({{"data_id", field}, {"reward_mission_id", std::to_string(2999 + floor)},
                       {"weapon_bonus_axe", "-10"}, {"weapon_bonus_one_hand_sword", std::to_string(5 * floor)}});
        missions.record({{"data_id", std::to_string(2999 + floor)}, {"repeat_type", "MISSION_REPEAT_CHALLENGE"},
                         {"reward_type", "REWARD_ATTACHMENT_GOLD"}, {"reward_data_id", "0"},
                         {"reward_value", std::to_string(1500 * floor)}});
    }
    eng::test::AddTableRows(COMMON_DATA_TYPE_REGION_MAP, regions);
    eng::test::AddTableRows(&CommonData::LoadField, fields);
    eng::test::AddTableRows(&CommonData::LoadMission, missions);
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                           {{"content_type", "CONTENT_QUOTA_ENTER_CHALLENGE_TOWER"}, {"sub_type", "1"}, {"quota", "5"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_PREMIUM_BENEFITS,
                           {{"type", "PREMIUM_BENEFITS_TOWER_ADMISSIONS_INCREASE"}, {"level", "3"}, {"value", "2.9"}});
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"TOWER_TITLE", "Tower"});
    tm->Add({"TOWER_FLOOR", "Floor"});
    tm->Add({"TOWER_REMAINED_QUOTA", "Left"});
    tm->Add({"GET_CLEAR_REWARD", "Claim it"});
    tm->Add({"TEXT_INCREASE", "up"});
    tm->Add({"TEXT_DECREASE", "down"});
}

inline void toUser(const PacketBase& p) { World::GetInstance()->GetUser()->ProcessPacket(&p); }

inline void setClearedFloor(uint16_t floor) {
    PacketBuilder b(GameMessage::ChallengeClearStageNotify);
    b.i8(1).i16(int16_t(floor));
    toUser(b.packet());
}

// ContentQuotaNotify of one record: mode 1 adds, 2 updates.
inline PacketBase quotaNotify(PacketBuilder& b, int8_t mode, int8_t type, int16_t remaining) {
    b.i8(mode).i16(1).i8(type).i8(1).i16(remaining).i32(0);
    return b.packet();
}

inline void setMission(int16_t id, bool achieved, bool rewarded) {
    PacketBuilder b(GameMessage::UpdateMissionNotify);
    b.i16(id).i8(0).i32(1).i8(achieved ? 1 : 0).i8(rewarded ? 1 : 0).i32(0);
    toUser(b.packet());
}

}  // namespace tower_tables
