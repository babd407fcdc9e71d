// The stamp table and the player's stamps for the stamp screens' tests:
// rows spelled as the server's table spells them, loaded over the fixture
// tables, and the stamp list as the server sends it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/Headless.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace stamp_world {

// A table of the test's own stored on the phone in the place of the
// fixture's (WorldOptions::beforeLaunch).
inline void StoreTable(eng::test::Headless& h, int type, const std::string& xml) {
    const std::string entry = fixtures::CacheEntry(xml, fixtures::kTestCacheKey);
    h.kv().setData(fixtures::StoredKeyOf(type), entry.data(), entry.size());
}

// The table's column of each bonus kind, in StampAbilityType order.
inline const char* BonusColumn(int kind) {
    static const char* const columns[] = {
        "raid_atk",       "raid_def",       "raid_pen",       "challenge_atk",        "challenge_def",
        "challenge_pen",  "field_atk",      "field_def",      "field_pen",            "training_atk",
        "training_def",   "training_pen",   "ranker_cut_atk", "ranker_cut_def",       "ranker_cut_pen",
        "guild_occupation_atk", "guild_occupation_def", "guild_occupation_pen", "dungeon_atk", "dungeon_def",
        "dungeon_pen",
    };
    return kind >= 0 && kind < 21 ? columns[kind] : "none";
}

// A stamp kind: its bonuses as (kind, percent as the table writes it).
struct StampRow {
    int16_t id;
    std::vector<std::pair<int, std::string>> bonuses;
};

// Named "Stamp <id>" with "stamp_<id>.png" and "STAMP_DESC_<id>"; false
// when the table's text did not parse.
inline bool LoadStamps(const std::vector<StampRow>& rows) {
    fixtures::XmlTable t;
    TextManager* tm = TextManager::GetInstance();
    for (const StampRow& r : rows) {
        const std::string id = std::to_string(r.id);
        t.record({{"data_id", id}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"}, {"name_alias", "STAMP_NAME_" + id},
                  {"desc_alias", "STAMP_DESC_" + id}, {"icon_img", "stamp_" + id + ".png"}});
        for (const auto& b : r.bonuses) t.field(BonusColumn(b.first), b.second);
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
        tm->Add({"STAMP_NAME_" + id, "Stamp " + id});
        tm->Add({"STAMP_DESC_" + id, "What stamp " + id + " is"});
    }
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    GameData::GetInstance()->GetCommonData()->LoadStamp(doc, false);
    return true;
}

// Kinds 101 to 100 + n, kind 101 + k giving bonus k mod 21 at 1 %.
inline std::vector<StampRow> StampKinds(int n) {
    std::vector<StampRow> rows;
    for (int k = 0; k < n; ++k) rows.push_back({int16_t(101 + k), {{k % 21, "1"}}});
    return rows;
}

struct Owned {
    int16_t id, count;
};

// The list applied to the player; toPanels hands it on as the game
// receiver does (the detail opens on its first stamp in the lobby).
inline void GiveStamps(const std::vector<Owned>& stamps, bool toPanels = false) {
    PacketBuilder b(GameMessage::StampListNotify);
    b.i16(int16_t(stamps.size()));
    for (const Owned& s : stamps) b.i16(s.id).i16(s.count);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    if (toPanels) GameController::GetInstance()->ProcessPacket(&p);
}

}  // namespace stamp_world
