// The record of one party member as the party messages carry it, kept as
// its bytes.
#pragma once

#include <cstdint>
#include <string_view>

#include "Classes/Net/Messages/SharedRecords.h"

namespace ClientGamePacket {

struct BattleGroupMemberInfo : WireRecord<42> {
    enum : int8_t { kGradeLeader = 1, kGradeMember = 2 };

    int64_t userNo() const { return get<0, int64_t>(); }  // 0: an empty slot
    int8_t grade() const { return get<8, int8_t>(); }
    void setGrade(int8_t grade) { set<8>(grade); }
    bool online() const { return get<9, int8_t>() != 0; }
    int8_t league() const { return get<10, int8_t>(); }
    int16_t level() const { return get<11, int16_t>(); }
    int8_t gameType() const { return get<13, int8_t>(); }  // GameType
    int16_t regionId() const { return get<14, int16_t>(); }
    int8_t nameLength() const { return get<16, int8_t>(); }
    // Up to the first zero, never past the field.
    std::string_view userName() const { return text<17, kUserNameFieldSize>(); }
};

}  // namespace ClientGamePacket
