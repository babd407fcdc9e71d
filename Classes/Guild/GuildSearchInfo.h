// One guild as the search and recommendation answers carry it: the guild's
// record, then its member count and its leader's name. The leader's name
// ends the row; read through its field width, an unterminated one stops
// there instead of running into the next row.
#pragma once

#include <cstdint>
#include <string_view>

#include "Classes/Guild/Guild.h"
#include "framework/Base/WireRecord.h"

struct GuildSearchInfo : WireRecord<368> {
    static constexpr size_t kLeaderNameField = 25;

    int64_t guildNo() const { return get<0, int64_t>(); }
    int16_t emblemId() const { return get<20, int16_t>(); }
    int8_t joinType() const { return get<31, int8_t>(); }
    int64_t contribution() const { return get<32, int64_t>(); }
    std::string_view name() const { return text<52, GuildProperty::kNameField>(); }
    // The guild's notice, shown as its introduction.
    std::string_view notice() const { return text<91, GuildProperty::kNoticeField>(); }
    int16_t memberCount() const { return get<332, int16_t>(); }
    std::string_view leaderName() const { return text<343, kLeaderNameField>(); }
    GuildProperty property() const { return record<0, GuildProperty>(); }
};
