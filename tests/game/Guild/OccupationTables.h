// The territory regions the guild territory tests list: rows beside the
// fixture tables' own, their fields with weapon bonuses, the territory
// quota's row and the texts the windows show. Header-only.
#pragma once

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace occupation_tables {

// Fields: every bonus 0 or more, and every bonus below 0.
constexpr int16_t kKindField = 5001, kHarshField = 5002;
constexpr int kMaxUsers = 40;

struct Region {
    int16_t id;
    int16_t field;
    const char* alias;
};

// Appends rows to the loaded table of type (the world's rows stay).
inline void appendXml(int type, const fixtures::XmlTable& t) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
    if (type == COMMON_DATA_TYPE_FIELD) tables->LoadField(doc, false);
    else tables->LoadRows(type, doc, false);
}

// The territory regions in table order, a hunting row between them so the
// order is the table's and not the ids'.
inline void LoadRegions(const std::vector<Region>& regions) {
    const CommonData* loaded = GameData::GetInstance()->GetCommonData();
    fixtures::XmlTable t;
    bool any = false;
    for (size_t i = 0; i < regions.size(); ++i) {
        const Region& r = regions[i];
        if (GetRegionMapData(*loaded, r.id)) continue;
        any = true;
        t.record({{"region_id", std::to_string(r.id)}, {"field_id", std::to_string(r.field)},
                  {"contents_type", "FIELD_CONTENTS_GUILD_OCCUPATION"}, {"difficulty", "FIELD_DIFFICULTY_NORMAL"},
                  {"map_id", "1"}, {"map_width", "3000"}, {"map_height", "720"},
                  {"max_user_count", std::to_string(kMaxUsers)}, {"region_alias", r.alias},
                  {"name_alias", std::string(r.alias) + "_NAME"}, {"map_icon", "map_icon.png"}});
        if (i == 0)
            t.record({{"region_id", "1901"}, {"contents_type", "FIELD_CONTENTS_HUNTING"}, {"map_id", "1"},
                      {"map_width", "3000"}, {"map_height", "720"}});
        TextManager::GetInstance()->Add({r.alias, std::string("Land ") + std::to_string(r.id)});
        TextManager::GetInstance()->Add({std::string(r.alias) + "_NAME", std::string("Stage ") + std::to_string(r.id)});
    }
    if (any) appendXml(COMMON_DATA_TYPE_REGION_MAP, t);
    if (!GetFieldData(*loaded, kKindField)) {
        fixtures::XmlTable f;
        const char* kinds[] = {"one_hand_sword", "two_hand_sword", "axe", "mace", "spear", "bow", "gun", "wand"};
        f.record().field("data_id", kKindField);
        for (int k = 0; k < 8; ++k) f.field(std::string("weapon_bonus_") + kinds[k], k * 5);
        f.record().field("data_id", kHarshField);
        for (int k = 0; k < 8; ++k) f.field(std::string("weapon_bonus_") + kinds[k], -10 - k);
        appendXml(COMMON_DATA_TYPE_FIELD, f);
        fixtures::XmlTable q;
        q.record({{"content_type", "CONTENT_QUOTA_GUILD_OCCUPATION"}, {"sub_type", "1"}, {"quota", "3"}});
        appendXml(COMMON_DATA_TYPE_CONTENT_QUOTA, q);
    }
    TextManager* tm = TextManager::GetInstance();
    for (auto [alias, text] : {std::pair{"TEXT_WAVE", "Wave"}, std::pair{"TOWER_REMAINED_QUOTA", "Left"},
                               std::pair{"GUILD_OCCUPATION_CURRENT_USER_COUNT", "Players"},
                               std::pair{"TEXT_INCREASE", "up"}, std::pair{"TEXT_DECREASE", "down"}})
        tm->Add({alias, text});
}

// Five regions from 2001 on the kind field, the third on the harsh one.
inline std::vector<Region> FiveRegions() {
    return {{2001, kKindField, "LAND_A"}, {2002, kKindField, "LAND_B"}, {2003, kHarshField, "LAND_C"},
            {2004, kKindField, "LAND_D"}, {2005, kKindField, "LAND_E"}};
}

// The player now holds the territory quota with `left` entries remaining.
inline void HoldQuota(int16_t left) { eng::test::WorldPlayer::HoldQuota(CONTENT_QUOTA_GUILD_OCCUPATION, 1, left); }

// 388 and 390: a region's score and wave, and its players and wave.
inline PacketBuilder InfoAnswer(int16_t region, int64_t score, int16_t wave) {
    return std::move(PacketBuilder(GameMessage::GetGuildOccupationInfoRes).i16(region).i64(score).i16(wave));
}
inline PacketBuilder InfoNotice(int16_t region, int16_t users, int16_t wave, int64_t score) {
    return std::move(
        PacketBuilder(GameMessage::GetGuildOccupationInfoNotify).i16(region).i16(users).i16(wave).i64(score));
}

// 392 for region: the guilds named by names, 1,234,567 points each times
// its place from the bottom; the slots after them empty.
inline PacketBuilder RankingAnswer(int16_t region, const std::vector<std::string>& names) {
    PacketBuilder b(GameMessage::GetGuildOccupationRankingRes);
    b.i16(region);
    for (size_t i = 0; i < 10; ++i) {
        if (i >= names.size()) {
            b.zeros(55);
            continue;
        }
        std::string field = names[i].substr(0, 37);
        field.resize(37, '\0');
        b.i64(int64_t(100 + i)).i64(int64_t(1234567 * (names.size() - i))).zeros(2);
        b.bytes(field.data(), field.size());
    }
    return b;
}

}  // namespace occupation_tables
