// Field, monster and region map tables: the 205-byte field record and the
// monster record with its six strings, the slot and potion counters of the
// XML forms, and the field check.
#include "Server/CommonData/FieldTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CreatureType.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::Bytes;
using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

struct FieldTable : TableTest {};

// A binary field record; slot s holds monster 10 + s with a third of the
// spawns.
Bytes& fieldRecord(Bytes& b, int16_t id, int16_t spawn = 333) {
    // The binary form has no names, so the writes must keep this exact order. This first part
    // takes 35 bytes, and its one-byte flag at offset 14 leaves everything after it at odd
    // offsets.
    b.i16(id).i16(id + 1).i32(FIELD_CONTENTS_CHALLENGE).i32(FIELD_DIFFICULTY_HELL).i16(5).u8(1).i16(6).i32(70)
        .i16(800).i32(1234).i32(50).i32(30);
    for (int w = 0; w < 8; ++w) b.f32(1.0f + w / 10.0f);
    // After the two potions come the category shares 400 + 300 + 300 at offset 71 and the grade
    // shares 700 + 200 + 100 at 77. Both sums are 1000, as CheckField wants, so a test can break
    // either one by changing a single number.
    b.i16(31).i16(32).i16(400).i16(300).i16(300).i16(700).i16(200).i16(100).i16(9);
    // The last slot takes what the other two leave, 1000 - 2 * 333 = 334, so the spawn shares add
    // up to 1000 for other values of `spawn` too. A slot is 2 + 2 + 4 + 4 + 3 * 2 + 6 + 8 + 8 = 40
    // bytes, and three of them bring the record from 85 to 205.
    for (int s = 0; s < 3; ++s)
        b.i16(int16_t(10 + s)).i16(s == 2 ? int16_t(1000 - 2 * spawn) : spawn).f32(1.5f).f32(2.5f).i16(100).i16(200)
            .i16(300).zeros(6).i64(1000).i64(5000000000LL);
    return b;
}

TEST_F(FieldTable, ABinaryFieldRecordIs205Bytes) {
    Bytes b = Bytes::table(4, 2);
    fieldRecord(b, 7);
    fieldRecord(b, 8);
    ASSERT_EQ(b.size(), 4u + 2 * 205);
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_FIELD>, b), 4);
    const FieldData* f = GetFieldData(data, 7);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->nextFieldId, 8);
    EXPECT_EQ(f->contentsType, FIELD_CONTENTS_CHALLENGE);
    EXPECT_EQ(f->difficulty, FIELD_DIFFICULTY_HELL);
    EXPECT_EQ(f->precedingFieldId, 5);
    EXPECT_TRUE(f->enterable);
    EXPECT_EQ(f->preClearId, 6);
    EXPECT_EQ(f->maxSpawnCount, 70);
    EXPECT_EQ(f->rewardMissionId, 800);
    EXPECT_EQ(f->fieldExp, 1234);
    EXPECT_EQ(f->entranceFee, 50);
    EXPECT_EQ(f->bossSpawnKillCount, 30);
    EXPECT_EQ(f->weaponBonusOneHandSword, 1.0f);
    EXPECT_EQ(f->weaponBonusWand, 1.7f);
    EXPECT_EQ(f->potionRecommend1, 31);
    EXPECT_EQ(f->potionRecommend2, 32);
    EXPECT_EQ(f->weaponProb, 400);
    EXPECT_EQ(f->accProb, 300);
    EXPECT_EQ(f->normalProb, 700);
    EXPECT_EQ(f->uniqueProb, 100);
    EXPECT_EQ(f->eventGroupId, 9);
    EXPECT_EQ(f->bossClearScore, 0);  // not in the binary form
    EXPECT_EQ(f->legendProb, 0);
    const FieldMonsterSlot& third = f->monsters[2];
    EXPECT_EQ(third.monsterId, 12);
    EXPECT_EQ(third.spawnProb, 334);
    EXPECT_EQ(third.hpScale, 1.5f);
    EXPECT_EQ(third.attackScale, 2.5f);
    EXPECT_EQ(third.extraDropProb, 100);
    EXPECT_EQ(third.equipmentDropProb, 200);
    EXPECT_EQ(third.groceryDropProb, 300);
    EXPECT_EQ(third.rewardGoldMin, 1000);
    // More than 32 bits can hold; cut to 32 bits it would come out as 705032704.
    EXPECT_EQ(third.rewardGoldMax, 5000000000LL);
    EXPECT_EQ(GetFieldDataByIndex(data, 1)->dataId, 8);
    EXPECT_EQ(GetFieldDataByIndex(data, 2), nullptr);
    EXPECT_EQ(GetFieldDataByIndex(data, -1), nullptr);
}

TEST_F(FieldTable, AnEmptyFieldTableIsATableAndAShortOneIsRefused) {
    // A count of 0 gives back the version, 4, while a negative count gives -1. The monster table
    // further down treats a count of 0 as an error.
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_FIELD>, Bytes::table(4, 0)), 4);
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_FIELD>, Bytes::table(4, -1)), -1);
    Bytes b = Bytes::table(4, 2);
    fieldRecord(b, 7);
    const std::string cut = b.str() + std::string(100, '\0');
    // 309 bytes arrive where the header's two records need 414. The result is 0 and not the
    // version, but the record before the cut stays, so rows in the table do not prove that a load
    // was complete.
    EXPECT_EQ(data.LoadRowsFromBinary<COMMON_DATA_TYPE_FIELD>(cut.data(), cut.size(), false), 0);
    EXPECT_TRUE(logged("ERROR,binary record does not fit, index:1, count:2", Match::Prefix));
    EXPECT_EQ(GetFieldDataSize(data), 1);
}

// The gold maximum has to come last, because it closes the slot and moves the loader on to the
// next slot number.
XmlTable& fieldSlot(XmlTable& t, int n, int id, int spawn) {
    const std::string m = "monster_" + std::to_string(n);
    return t.field(m + "_id", id).field(m + "_spawn_prob", spawn).field(m + "_hp_scale", "1.25")
        .field(m + "_attack_scale", "0.5").field(m + "_equipment_drop_prob", 50).field(m + "_grocery_drop_prob", 60)
        .field(m + "_reward_gold_min", 10).field(m + "_reward_gold_max", 20);
}

TEST_F(FieldTable, AnXmlFieldClosesItsThreeSlotsInOrder) {
    XmlTable t;
    t.record({{"data_id", "7"}, {"contents_type", "FIELD_CONTENTS_DUNGEON"}, {"difficulty", "FIELD_DIFFICULTY_INFERNO"},
              {"enterable", "y"}, {"boss_clear_score", "300"}, {"legend_prob", "5"}});
    fieldSlot(t, 1, 10, 500);
    // A slot's elements in any order, as long as the gold maximum ends it.
    t.field("monster_2_reward_gold_min", 3).field("monster_2_id", 11).field("monster_2_reward_gold_max", 4);
    fieldSlot(t, 3, 12, 500);
    // Record 8 can start at slot 1 again because record 7 closed all three of its slots.
    t.record({{"data_id", "8"}});
    fieldSlot(t, 1, 20, 1000);
    fieldSlot(t, 2, 0, 0);
    fieldSlot(t, 3, 0, 0);
    EXPECT_EQ(load(&CommonData::LoadField, t), 0);
    const FieldData* f = GetFieldData(data, 7);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->contentsType, FIELD_CONTENTS_DUNGEON);
    EXPECT_EQ(f->difficulty, FIELD_DIFFICULTY_INFERNO);
    EXPECT_EQ(f->bossClearScore, 300);
    EXPECT_EQ(f->legendProb, 5);
    EXPECT_EQ(f->monsters[0].hpScale, 1.25f);
    EXPECT_EQ(f->monsters[0].groceryDropProb, 60);
    EXPECT_EQ(f->monsters[1].monsterId, 11);
    EXPECT_EQ(f->monsters[1].rewardGoldMin, 3);
    EXPECT_EQ(f->monsters[2].rewardGoldMax, 20);
    EXPECT_EQ(f->monsters[2].extraDropProb, 0);  // the binary form's only
    EXPECT_EQ(GetFieldData(data, 8)->monsters[0].monsterId, 20);
}

TEST_F(FieldTable, SlotsOutOfOrderFailTheLoad) {
    // `slots` lists the slots to write, with -1 for the start of a second record, and `element` is
    // the first name the loader refuses. After slot 1 it waits for slot 2, so monster_3_id stops
    // it. A new record does not reset the count: after slots 1 and 2 it still waits for slot 3, so
    // the next record's monster_1_id is refused.
    struct Case {
        const char* what;
        std::vector<int> slots;
        const char* element;
    } cases[] = {
        {"slots 1, 3, 2", {1, 3, 2}, "monster_3_id"},
        {"two slots, then the next record", {1, 2, -1, 1}, "monster_1_id"},
    };
    for (const Case& c : cases) {
        fresh(COMMON_DATA_TYPE_FIELD);
        XmlTable t;
        t.record({{"data_id", "1"}});
        for (int s : c.slots) {
            if (s < 0) t.record({{"data_id", "2"}});
            else fieldSlot(t, s, s, 0);
        }
        // A good table without a version also returns 0, so the logged element is what tells the
        // refusal.
        EXPECT_EQ(load(&CommonData::LoadField, t), 0) << c.what;
        EXPECT_TRUE(logged(std::string("ERROR,invalid field type of field data, elementName:") + c.element)) << c.what;
    }
}

TEST_F(FieldTable, FieldKindsAndDuplicatesAreLogged) {
    XmlTable t;
    t.record({{"data_id", "1"}, {"contents_type", "FIELD_CONTENTS_BEACH"}, {"difficulty", "FIELD_DIFFICULTY_EASY"}});
    // The second row with id 1 is logged as CRASH but kept: the count becomes 2, while the lookup
    // by id still gives the first row, whose experience was not set.
    t.record({{"data_id", "1"}, {"field_exp", "5"}});
    load(&CommonData::LoadField, t);
    EXPECT_TRUE(logged("ERROR,invalid contents type, textValue:FIELD_CONTENTS_BEACH"));
    EXPECT_TRUE(logged("ERROR,invalid difficulty type, textValue:FIELD_DIFFICULTY_EASY"));
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:1"));
    EXPECT_EQ(GetFieldData(data, 1)->fieldExp, 0);  // the first
    EXPECT_EQ(GetFieldDataSize(data), 2);
}

TEST_F(FieldTable, TheCheckStopsAtTheFirstBadField) {
    // Monster 10 and 11 exist, 12 does not.
    Bytes monsters = Bytes::table(1, 2);
    // A minimal monster: 2 bytes of id and 118 zeros fill the 120-byte fixed part, and six empty
    // strings follow. For the checks below it is enough that the id exists.
    for (int16_t id : {10, 11}) {
        monsters.i16(id).zeros(118);
        for (int s = 0; s < 6; ++s) monsters.str("");
    }
    ASSERT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_MONSTER>, monsters), 1);
    // Builds a one-record field table, lets `edit` change its bytes, loads it and gives back
    // CheckField's verdict. Each call starts from the unedited record, so edits do not add up.
    // That record names monster 12, so a case meant to pass must also change the third slot's
    // monster.
    auto checkOne = [&](auto edit) {
        fresh(COMMON_DATA_TYPE_FIELD);
        Bytes b = Bytes::table(4, 1);
        fieldRecord(b, 7);
        std::string raw = b.str();
        edit(raw);
        data.LoadRowsFromBinary<COMMON_DATA_TYPE_FIELD>(raw.data(), raw.size(), false);
        return CheckField(data);
    };
    // Overwrites a 16-bit number in place, low byte first. `at` counts from the start of the
    // record, and 4 is added for the table header: put16(raw, 71, 500) writes 0xF4 at byte 75 and
    // 0x01 at byte 76. The size does not change, so the record still fits.
    auto put16 = [](std::string& raw, size_t at, int16_t v) {
        raw[4 + at] = char(v & 0xFF);
        raw[4 + at + 1] = char((v >> 8) & 0xFF);
    };
    // Offsets in the record: category shares at 71, grade shares at 77, the
    // slots from 85 (40 bytes each: id 0, spawn 2, drops 12 to 16).
    EXPECT_FALSE(checkOne([](std::string&) {}));  // monster 12 missing
    EXPECT_TRUE(logged("CRASH,invalid monster data, dataId:7, monsterId:12"));
    // Offset 85 + 80 is the third slot's id, changed here to the existing monster 10. The first
    // slot gets id 0 and keeps its spawn share of 333.
    EXPECT_TRUE(checkOne([&](std::string& r) { put16(r, 85 + 80, 10); put16(r, 85, 0); }));  // an empty slot passes
    // The category shares become 500 + 300 + 300 = 1100. Monster 12 is still missing in this
    // record, but that does not hide the category line.
    EXPECT_FALSE(checkOne([&](std::string& r) { put16(r, 71, 500); }));
    EXPECT_TRUE(logged("CRASH,invalid equipment category prop, dataId:7"));
    // Category shares that are all 0 are accepted as well as a sum of 1000.
    EXPECT_TRUE(checkOne([&](std::string& r) { put16(r, 71, 0); put16(r, 73, 0); put16(r, 75, 0); put16(r, 85 + 80, 10); }));
    EXPECT_FALSE(checkOne([&](std::string& r) { put16(r, 79, 0); put16(r, 85 + 80, 10); }));
    EXPECT_TRUE(logged("CRASH,invalid equipment grade prop, dataId:7"));
    // The grades still add up, 600 + 199 + 201 = 1000, so the refusal comes from a limit on the
    // unique share alone: 201 is too much where the usual 100 passes.
    EXPECT_FALSE(checkOne([&](std::string& r) { put16(r, 77, 600); put16(r, 81, 201); put16(r, 79, 199); put16(r, 85 + 80, 10); }));
    EXPECT_TRUE(logged("CRASH,invalid equipment unique grade , dataId:7"));
    EXPECT_FALSE(checkOne([&](std::string& r) { put16(r, 85 + 80, 10); put16(r, 85 + 40 + 14, 10001); }));
    EXPECT_TRUE(logged("CRASH,invalid monster item drop prob, dataId:7"));
    EXPECT_FALSE(checkOne([&](std::string& r) { put16(r, 85 + 80, 10); put16(r, 85 + 2, 0); }));
    EXPECT_TRUE(logged("CRASH,invalid monster spawn prob, dataId:7"));
    // Empty slots still count in the spawn shares.
    EXPECT_FALSE(checkOne([&](std::string& r) { for (int s = 0; s < 3; ++s) put16(r, 85 + 40 * s, 0); put16(r, 85 + 2, 1); }));
    // The same empty slots with their shares left at 333 + 333 + 334 pass, so a field may have no
    // monster as long as the shares add up.
    EXPECT_TRUE(checkOne([&](std::string& r) { for (int s = 0; s < 3; ++s) put16(r, 85 + 40 * s, 0); }));
    data.ClearData(COMMON_DATA_TYPE_FIELD);
    EXPECT_TRUE(CheckField(data));
}

// A binary monster record with its six strings.
Bytes& monsterRecord(Bytes& b, int16_t id) {
    // The fixed part is 120 bytes: 18 here, 48 for the twelve floats, 6 for the reward ids, 24 for
    // the six damage values, 20 for the potions and 4 for the phase.
    b.i16(id).i32(CREATURE_KING_SLIME).i32(CREATURE_GRADE_BOSS).i64(5000000000LL);
    for (int i = 0; i < 12; ++i) b.f32(float(i) + 0.5f);
    b.i16(101).i16(102).i16(40);
    for (int i = 0; i < 6; ++i) b.f32(10.0f + i);
    // All five potion ids come before the five counts, not in pairs; potion n has id 30 + n and
    // count n.
    for (int i = 0; i < 5; ++i) b.i16(int16_t(31 + i));
    for (int i = 0; i < 5; ++i) b.i16(int16_t(1 + i));
    b.f32(0.5f);
    // Each string has a 2-byte length in front, so the record's size depends on its text, and the
    // next record starts where the last string ends.
    return b.str("slime").str("MONSTER_4").str("walk").str("idle").str("dead").str("hit");
}

TEST_F(FieldTable, ABinaryMonsterIsItsFixedPartAndSixStrings) {
    Bytes b = Bytes::table(6, 1);
    monsterRecord(b, 4);
    ASSERT_EQ(b.size(), 4u + 120 + 6 * 2 + 5 + 9 + 4 + 4 + 4 + 3);
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_MONSTER>, b), 6);
    const MonsterData* m = GetMonsterData(data, 4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->creatureType, CREATURE_KING_SLIME);
    EXPECT_EQ(m->creatureGrade, CREATURE_GRADE_BOSS);
    EXPECT_EQ(m->hp, 5000000000LL);
    EXPECT_EQ(m->defense, 0.5f);
    EXPECT_EQ(m->moveSpeed, 11.5f);
    EXPECT_EQ(m->rewardWeaponId, 101);
    EXPECT_EQ(m->rewardArmorId, 102);
    EXPECT_EQ(m->rewardGroupId, 40);
    EXPECT_EQ(m->additionalDamageDagger, 10.0f);
    EXPECT_EQ(m->additionalTwoHand, 15.0f);
    EXPECT_EQ(m->potionId[4], 35);
    EXPECT_EQ(m->potionCount[0], 1);
    EXPECT_EQ(m->potionPhase, 0.5f);
    EXPECT_EQ(m->spine, "slime");
    EXPECT_EQ(m->nameAlias, "MONSTER_4");
    EXPECT_EQ(m->animWalk, "walk");
    EXPECT_EQ(m->animHit, "hit");
    EXPECT_EQ(m->soundDead, "");
    EXPECT_EQ(GetMonsterDataByIndex(data, 0), m);
    EXPECT_EQ(GetMonsterDataByIndex(data, 1), nullptr);
}

TEST_F(FieldTable, ABinaryMonsterWithANegativeLengthReturnsIt) {
    struct Case {
        int string;
        const char* line;
    } cases[] = {{0, "ERROR,spine: length is < 0"}, {3, "ERROR,length is < 0"}};
    for (const Case& c : cases) {
        fresh(COMMON_DATA_TYPE_MONSTER);
        Bytes b = Bytes::table(6, 2);
        monsterRecord(b, 4);
        b.i16(5).zeros(118);
        for (int s = 0; s < 6; ++s) {
            if (s == c.string) b.strWithLength(-4, "");
            else b.str("x");
        }
        // The bad length itself comes back in place of the version 6. Record 4, read whole before
        // it, stays in the table, and record 5 is not stored.
        EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_MONSTER>, b), -4) << c.string;
        EXPECT_TRUE(logged(c.line)) << c.string;
        EXPECT_NE(GetMonsterData(data, 4), nullptr);
        EXPECT_EQ(GetMonsterData(data, 5), nullptr);
    }
    // Unlike the field table, a monster table with a count of 0 is refused: the result is 0, and
    // the log speaks of a count below 0.
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_MONSTER>, Bytes::table(6, 0)), 0);
    EXPECT_TRUE(logged("ERROR,count less than 0"));
}

TEST_F(FieldTable, AnXmlMonsterReadsDoublesAndItsPotionsInTurn) {
    XmlTable t;
    // The hp is 2^24 + 1, the first whole number a float cannot hold; read in single precision it
    // would come back as 16777216.
    t.record({{"data_id", "4"}, {"creature_type", "CREATURE_HYDRA"}, {"creature_grade", "CREATURE_GRADE_AWFUL"},
              {"hp", "16777217"}, {"maxdamage", "12.5"}, {"movespeed", "3"}, {"reward_group_id", "40"},
              {"additional_one_hand", "1.5"}, {"potion_phase", "0.25"}, {"spine", "hydra"},
              {"sound_dead", "hydra_dead"}});
    // The loader goes through the five ids first and then through the five counts, so these two
    // loops cannot be merged into one.
    for (int n = 1; n <= 5; ++n) t.field("potion_" + std::to_string(n) + "_id", 30 + n);
    for (int n = 1; n <= 5; ++n) t.field("potion_" + std::to_string(n) + "_count", n);
    t.record({{"data_id", "5"}, {"creature_type", "CREATURE_DRAGON"}, {"creature_grade", "CREATURE_GRADE_GOD"}});
    EXPECT_EQ(load(&CommonData::LoadMonster, t), 0);
    const MonsterData* m = GetMonsterData(data, 4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->creatureType, CREATURE_HYDRA);
    EXPECT_EQ(m->creatureGrade, CREATURE_GRADE_AWFUL);
    EXPECT_EQ(m->hp, 16777217);  // double precision
    EXPECT_EQ(m->maxDamage, 12.5f);
    EXPECT_EQ(m->rewardGroupId, 40);
    EXPECT_EQ(m->potionId[2], 33);
    EXPECT_EQ(m->potionCount[4], 5);
    EXPECT_EQ(m->soundDead, "hydra_dead");
    EXPECT_TRUE(logged("ERROR,invalid creature type, textValue:CREATURE_DRAGON"));
    EXPECT_TRUE(logged("ERROR,invalid creature grade, textValue:CREATURE_GRADE_GOD"));

    XmlTable bad;
    // A count straight after the first id is refused, because ids 2 to 5 are still due.
    bad.record({{"data_id", "6"}, {"potion_1_id", "1"}, {"potion_1_count", "1"}});
    EXPECT_EQ(load(&CommonData::LoadMonster, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of monster data, elementName:potion_1_count"));
}

TEST_F(FieldTable, ARegionRecordFillsEveryField) {
    XmlTable t;
    t.record({{"region_id", "31"},            {"field_id", "7"},              {"contents_type", "FIELD_CONTENTS_RANKER_CUT"},
              {"difficulty", "FIELD_DIFFICULTY_HARD"}, {"channel_level_limit_1", "10"}, {"channel_level_limit_3", "30"},
              {"map_id", "5"},                {"guild_occupation_id", "2"},   {"map_width", "2048.5"},
              {"map_height", "1024"},         {"max_user_count", "50"},       {"max_enemy_count", "20"},
              {"spawn_x_pos", "100.5"},       {"spawn_y_pos", "200"},         {"monster_3_spawn_x", "900"},
              {"region_alias", "REGION_31"},  {"name_alias", "STAGE_31"},     {"map_img", "map_5.png"},
              {"map_icon", "icon_5"},         {"boss_icon", "boss_5"}});
    // Has the same contents type and difficulty as region 31, so the lookup by those two has to
    // choose; it gives the earlier row.
    t.record({{"region_id", "32"}, {"contents_type", "FIELD_CONTENTS_RANKER_CUT"}, {"difficulty", "FIELD_DIFFICULTY_HARD"},
              {"map_id", "6"}});
    t.record({{"region_id", "33"}, {"contents_type", "FIELD_CONTENTS_MOON"}, {"difficulty", "FIELD_DIFFICULTY_EASY"}});
    // The empty difficulty comes after a valid one in the same record and puts the value back to
    // 0.
    t.record({{"region_id", "34"}, {"difficulty", "FIELD_DIFFICULTY_HARD"}}).empty("difficulty");
    t.record({{"region_id", "31"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_REGION_MAP>, t), 0);
    const RegionMapData* r = GetRegionMapData(data, 31);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->fieldId, 7);
    EXPECT_EQ(r->channelLevelLimit[0], 10);
    EXPECT_EQ(r->channelLevelLimit[2], 30);
    EXPECT_EQ(r->guildOccupationId, 2);
    EXPECT_EQ(r->mapWidth, 2048.5f);
    EXPECT_EQ(r->maxUserCount, 50);
    EXPECT_EQ(r->maxEnemyCount, 20);
    EXPECT_EQ(r->spawnXPos, 100.5f);
    EXPECT_EQ(r->monsterSpawnX[2], 900.0f);
    EXPECT_EQ(r->regionAlias, "REGION_31");
    EXPECT_EQ(r->nameAlias, "STAGE_31");
    EXPECT_EQ(r->mapImg, "map_5.png");
    EXPECT_EQ(r->mapIcon, "icon_5");
    EXPECT_EQ(r->bossIcon, "boss_5");
    EXPECT_EQ(GetRegionMapDataByTypeDifficulty(data, FIELD_CONTENTS_RANKER_CUT, FIELD_DIFFICULTY_HARD), r);
    EXPECT_EQ(GetRegionMapDataByMapId(data, 6)->regionId, 32);
    EXPECT_EQ(GetRegionMapDataByMapId(data, 9), nullptr);
    EXPECT_TRUE(logged("ERROR,invalid contents type, textValue:FIELD_CONTENTS_MOON"));
    EXPECT_EQ(logCount("FIELD_DIFFICULTY_EASY", Match::Part), 0u);  // ignored
    EXPECT_EQ(GetRegionMapData(data, 34)->difficulty, 0);            // the empty text set 0
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:31"));
    EXPECT_EQ(GetRegionMapDataSize(data), 5);
    EXPECT_EQ(GetRegionMapDataByIndex(data, -1), nullptr);
    EXPECT_EQ(GetRegionMapDataByIndex(data, 5), nullptr);
    XmlTable bad;
    bad.record({{"region_id", "40"}, {"weather", "rain"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_REGION_MAP>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of region map data, elementName:weather"));
}

}  // namespace
