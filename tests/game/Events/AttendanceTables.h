// Attendance rows and days for the attendance boards' tests: the basic and
// newbie boards' rows added to the running game's tables, and the days of
// an attendance answer applied to the player.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Net/Messages/MessageIds.h"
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

}  // namespace attendance_tables
