// Attendance rows and days for the attendance boards' tests: the basic and
// newbie boards' rows added to the running game's tables, and the days of
// an attendance answer applied to the player.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "tests/game/Dialogs/DialogTables.h"

namespace attendance_tables {

// count rows of the board, day d rewarding d diamonds (the basic board) or
// d gold (the newbie board).
inline void addRows(const char* type, int count, const char* amountField) {
    fixtures::XmlTable t;
    for (int d = 1; d <= count; ++d)
        t.record({{"attendance_type", type}, {"data_id", std::to_string(d)}, {amountField, std::to_string(d)}});
    eng::test::AddTableRows(&CommonData::LoadAttendance, t);
}
inline void addBasicRows(int count) { addRows("ATTENDANCE_BASIC", count, "diamond"); }
inline void addNewbieRows(int count) { addRows("ATTENDANCE_NEWBIE", count, "gold"); }

// The days of an attendance answer, as the world keeps them.
inline void setDays(int32_t basic, int32_t newbie) {
    uint8_t body[8];
    for (int i = 0; i < 4; ++i) {
        body[i] = uint8_t(uint32_t(basic) >> (8 * i));
        body[4 + i] = uint8_t(uint32_t(newbie) >> (8 * i));
    }
    const PacketBase p(GameMessage::RequestAttendanceRes, body, sizeof body);
    World::GetInstance()->ProcessPacket(&p);
}

// The mini attendance's five days of a league, day d rewarding 100 d gold;
// day skip left out.
inline void addMiniRows(const char* league, int days, int skip = 0) {
    fixtures::XmlTable t;
    for (int d = 1; d <= days; ++d)
        if (d != skip)
            t.record({{"data_id", std::to_string(d)}, {"league", league}, {"reward_type", "REWARD_ATTACHMENT_GOLD"},
                      {"reward_value", std::to_string(100 * d)}});
    eng::test::AddTableRows(COMMON_DATA_TYPE_MINI_ATTENDANCE, t);
}

// 449: the day the mini attendance reached, to the panels.
inline void miniNotice(int8_t day) {
    const uint8_t body[1] = {uint8_t(day)};
    const PacketBase p(GameMessage::MiniAttendanceRewardNotify, body, 1);
    PanelManager::GetInstance()->ProcessPacket(&p);
}

}  // namespace attendance_tables
