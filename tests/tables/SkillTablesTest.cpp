// Skill and skill upgrade tables: the skill fields and their enumeration
// rules, the upgrade rows in both forms at their exact offsets, the lookups
// and the upgrade cross-check.
#include "Server/CommonData/SkillTables.h"

#include <cstdint>
#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/PotionTables.h"
#include "tests/support/LogLines.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::Bytes;
using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// One fixture serves both the skill and the skill upgrade table. Both live in the same `data`,
// which matters for CheckSkillUpgrade: it looks up the skills that the upgrade rows name, so a
// test loads the skills too.
struct Skill : TableTest {};

TEST_F(Skill, ASkillRecordFillsEveryField) {
    XmlTable t;
    // The group, own and next ids are neighbours but differ, so a loader that stored one in
    // another's field would be caught. The desc element is accepted without a log check or a field
    // to compare.
    t.record({{"version", "4"},            {"group_id", "2090"},          {"data_id", "2091"},         {"next_skill_id", "2092"},
              {"creature_type", "CREATURE_KNIGHT"}, {"skill_type", "SKILL_RAIN_OF_ARROW"},
              {"skill_index", "2"},          {"weapon_type", "WEAPON_BOW"}, {"weapon_range", "WEAPON_RANGE_RANGED"},
              {"one_hand", "y"},             {"potion_id", "31"},         {"potion_effect", "EFFECT_DOT_HEAL"},
              {"skill_target", "TARGET_ALL_ALLY"}, {"target_count", "5.9"}, {"manual_use", "y"},
              {"skill_damage", "1.25"},      {"casting_time", "0.5"},     {"attack_time", "0.75"},
              {"cooltime", "12.5"},          {"attack_range", "300"},     {"moving_time", "0.1"},
              {"knockback_prob", "0.3"},     {"knockback_distance", "40"}, {"icon_img", "icon_skill_1.png"},
              {"action_slot_icon", "slot_1.png"}, {"name_alias", "SKILL_NAME_2091"},
              {"desc_alias", "SKILL_DESC_2091"}, {"desc", "not kept"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, t), 4);
    const SkillData* s = GetSkillData(data, 2091);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->groupId, 2090);
    EXPECT_EQ(s->nextSkillId, 2092);
    EXPECT_EQ(s->creatureType, CREATURE_KNIGHT);
    EXPECT_EQ(s->skillType, SKILL_RAIN_OF_ARROW);
    EXPECT_EQ(s->skillIndex, 2);
    EXPECT_EQ(s->weaponType, WEAPON_TYPE_BOW);
    EXPECT_EQ(s->weaponRange, WEAPON_RANGE_RANGED);
    EXPECT_TRUE(s->oneHand);
    EXPECT_EQ(s->potionId, 31);
    EXPECT_EQ(s->potionEffect, EFFECT_DOT_HEAL);
    EXPECT_EQ(s->skillTarget, TARGET_ALL_ALLY);
    // The text 5.9 is cut to 5, not rounded to 6.
    EXPECT_EQ(s->targetCount, 5);
    EXPECT_TRUE(s->manualUse);
    EXPECT_EQ(s->skillDamage, 1.25f);
    EXPECT_EQ(s->castingTime, 0.5f);
    EXPECT_EQ(s->attackTime, 0.75f);
    EXPECT_EQ(s->cooltime, 12.5f);
    EXPECT_EQ(s->attackRange, 300.0f);
    // The f suffix matters: 0.1 has no exact binary form, and the float nearest to it is not equal
    // to the double 0.1. The same holds for 0.3 below.
    EXPECT_EQ(s->movingTime, 0.1f);
    EXPECT_EQ(s->knockbackProb, 0.3f);
    EXPECT_EQ(s->knockbackDistance, 40.0f);
    EXPECT_EQ(s->iconImg, "icon_skill_1.png");
    EXPECT_EQ(s->actionSlotIcon, "slot_1.png");
    EXPECT_EQ(s->nameAlias, "SKILL_NAME_2091");
    EXPECT_EQ(s->descAlias, "SKILL_DESC_2091");
    // The index is the row's position in load order, counted from 0, and has nothing to do with
    // the skill_index of 2. Positions 1 and -1 lie just outside a table of one row and give null.
    EXPECT_EQ(GetSkillDataByIndex(data, 0), s);
    EXPECT_EQ(GetSkillDataByIndex(data, 1), nullptr);
    EXPECT_EQ(GetSkillDataByIndex(data, -1), nullptr);
    EXPECT_TRUE(CheckSkill(data));
    data.ClearData(COMMON_DATA_TYPE_SKILL);
    EXPECT_EQ(GetSkillData(data, 2091), nullptr);
}

// Unknown creature and skill types log a CRASH line, while unknown potion effects, weapon types,
// weapon ranges and targets are silent. In both groups the field stays 0 and the row is still
// loaded.
TEST_F(Skill, EachEnumerationFollowsItsOwnRule) {
    // One element of a skill record with the number its field must hold afterwards. `want` is a
    // plain number, so the known names also pin their enumeration values, such as 48 for
    // CREATURE_CAGE.
    struct Case {
        const char* element;
        const char* text;
        int want;
        const char* line;  // the one line logged, or null
    } cases[] = {
        {"creature_type", "CREATURE_CAGE", 48, nullptr},
        {"creature_type", "CREATURE_DRAGON", 0, "CRASH,invalid creature type, textValue:CREATURE_DRAGON"},
        {"skill_type", "SKILL_THUNDERBOLT", 30, nullptr},
        {"skill_type", "SKILL_SLEEP", 0, "CRASH,invalid skill type, textValue:SKILL_SLEEP"},
        {"potion_effect", "EFFECT_STUN", 25, nullptr},
        {"potion_effect", "EFFECT_PET_HEAL_DOWN", 0, nullptr},  // a pet's effect is not a skill's
        {"potion_effect", "EFFECT_INVALID", 0, nullptr},
        {"weapon_type", "WEAPON_LASER", 0, nullptr},
        {"weapon_range", "WEAPON_RANGE_FAR", 0, nullptr},
        {"skill_target", "TARGET_ME", 7, nullptr},
        {"skill_target", "TARGET_NOBODY", 0, nullptr},
    };
    for (const Case& c : cases) {
        // Each case reuses data_id 1 and counts all log entries, so it needs an empty table and an
        // empty log. A row left from the case before would bring in a duplicate line and answer
        // the lookup first.
        fresh(COMMON_DATA_TYPE_SKILL);
        XmlTable t;
        t.record({{"data_id", "1"}, {c.element, c.text}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, t);
        const SkillData* s = GetSkillData(data, 1);
        ASSERT_NE(s, nullptr) << c.element;
        const std::string e = c.element;
        // The last branch takes whatever is not named before it, which is right for skill_target
        // alone. A case for a new element needs its own branch here, or it would be compared with
        // the wrong field.
        const int got = e == "creature_type" ? s->creatureType
                        : e == "skill_type"  ? s->skillType
                        : e == "potion_effect" ? s->potionEffect
                        : e == "weapon_type" ? s->weaponType
                        : e == "weapon_range" ? s->weaponRange
                                              : s->skillTarget;
        EXPECT_EQ(got, c.want) << c.element << "=" << c.text;
        if (c.line) {
            EXPECT_TRUE(logged(c.line)) << c.line;
            // Together with the match above, a size of 1 shows that the expected line was logged
            // once and nothing else was.
            EXPECT_EQ(plat::state().platformLog.entries().size(), 1u);
        } else {
            EXPECT_EQ(plat::state().platformLog.entries().size(), 0u) << c.element << "=" << c.text;
        }
    }
    // An unknown name after a known one keeps the known one, silently.
    fresh(COMMON_DATA_TYPE_SKILL);
    XmlTable t;
    t.record({{"data_id", "2"}, {"weapon_type", "WEAPON_GUN"}, {"weapon_type", "WEAPON_LASER"},
              {"creature_type", "CREATURE_ORC"}, {"creature_type", "CREATURE_DRAGON"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, t);
    EXPECT_EQ(GetSkillData(data, 2)->weaponType, WEAPON_TYPE_GUN);
    EXPECT_EQ(GetSkillData(data, 2)->creatureType, CREATURE_ORC);
    // The creature pair carries this check: CREATURE_DRAGON as the first value logs a CRASH line
    // in the cases above, yet after CREATURE_ORC it logs nothing. WEAPON_LASER is silent either
    // way.
    EXPECT_EQ(plat::state().platformLog.entries().size(), 0u);
}

// A duplicate id is logged but neither dropped nor a reason to stop. The rows end up as 7, 8, 7 in
// load order, so the second 7 can be reached by position while the lookup by id returns the first.
TEST_F(Skill, ASecondRowOfAnIdStaysButIsNotFoundById) {
    XmlTable t;
    t.record({{"data_id", "7"}, {"skill_index", "1"}});
    t.record({{"data_id", "8"}});
    t.record({{"data_id", "7"}, {"skill_index", "2"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, t), 0);
    EXPECT_EQ(logCount("CRASH,data key duplicated, dataId:7"), 1u);
    EXPECT_EQ(GetSkillData(data, 7)->skillIndex, 1);
    // The two 2s are unrelated: the argument is the position of the third row, and the result is
    // the skill_index that this row was given.
    EXPECT_EQ(GetSkillDataByIndex(data, 2)->skillIndex, 2);
}

TEST_F(Skill, AnUnknownElementInTheFifthRecordKeepsTheFourBefore) {
    XmlTable t;
    for (int id = 1; id <= 4; ++id) t.record({{"data_id", std::to_string(id)}});
    // The id comes before the unknown element, so the row already has a valid key when the load
    // stops. It is dropped all the same: no half-filled row stays behind.
    t.record({{"data_id", "5"}, {"skill_level", "3"}});
    t.record({{"data_id", "6"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of skill data, elementName:skill_level"));
    // Position 3 is the fourth row, the last one finished before the stop. Position 4 would be
    // record 5.
    EXPECT_NE(GetSkillDataByIndex(data, 3), nullptr);
    EXPECT_EQ(GetSkillDataByIndex(data, 4), nullptr);
    EXPECT_EQ(GetSkillData(data, 6), nullptr);
}

// Rows 10 and 11 agree in creature, index, weapon and skill type and differ in one_hand and
// potion_effect, so each lookup shows which keys it compares. Row 12 repeats the skill type and
// effect for another creature.
TEST_F(Skill, LookupsMatchEveryKeyAsTheRowStoresIt) {
    XmlTable t;
    t.record({{"data_id", "10"}, {"creature_type", "CREATURE_KNIGHT"}, {"skill_index", "0"},
              {"weapon_type", "WEAPON_SWORD"}, {"skill_type", "SKILL_HIT"}});  // no one_hand element
    t.record({{"data_id", "11"}, {"creature_type", "CREATURE_KNIGHT"}, {"skill_index", "0"},
              {"weapon_type", "WEAPON_SWORD"}, {"one_hand", "y"}, {"skill_type", "SKILL_HIT"},
              {"potion_effect", "EFFECT_ATTACK_UP"}});
    t.record({{"data_id", "12"}, {"creature_type", "CREATURE_ORC"}, {"skill_type", "SKILL_HIT"},
              {"potion_effect", "EFFECT_ATTACK_UP"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, t);
    EXPECT_EQ(GetSkillDataByWeapon(data, CREATURE_KNIGHT, 0, WEAPON_TYPE_SWORD, true)->dataId, 11);
    // A row without a one_hand element counts as false, so it is found with false and not with
    // true.
    EXPECT_EQ(GetSkillDataByWeapon(data, CREATURE_KNIGHT, 0, WEAPON_TYPE_SWORD, false)->dataId, 10);
    // This call and the next change a single key each, the index and then the weapon, to show that
    // one mismatch is enough for null.
    EXPECT_EQ(GetSkillDataByWeapon(data, CREATURE_KNIGHT, 1, WEAPON_TYPE_SWORD, false), nullptr);
    EXPECT_EQ(GetSkillDataByWeapon(data, CREATURE_KNIGHT, 0, WEAPON_TYPE_AXE, false), nullptr);
    // The lookup by type does not look at the hand, so rows 10 and 11 both match and the earlier
    // one is returned.
    EXPECT_EQ(GetSkillDataByType(data, CREATURE_KNIGHT, SKILL_HIT)->dataId, 10);
    EXPECT_EQ(GetSkillDataByType(data, CREATURE_ORC, SKILL_HIT)->dataId, 12);
    EXPECT_EQ(GetSkillDataByType(data, CREATURE_ORC, SKILL_DASH), nullptr);
    EXPECT_EQ(GetSkillDataByEffectType(data, CREATURE_ORC, EFFECT_ATTACK_UP)->dataId, 12);
    // Row 10 comes first but has no potion_effect, so the search goes on to row 11.
    EXPECT_EQ(GetSkillDataByEffectType(data, CREATURE_KNIGHT, EFFECT_ATTACK_UP)->dataId, 11);
    EXPECT_EQ(GetSkillDataByEffectType(data, CREATURE_KNIGHT, EFFECT_DODGE_UP), nullptr);
}

// One binary upgrade record at the offsets the server writes, with its
// padding filled so that a reader that takes padding for a field shows.
struct UpgradeRecord {
    // All fields default to zero, so a test sets just the ones it checks. The member order follows
    // the record, but the struct is not copied as a block: write() emits each field and the gaps
    // itself.
    int16_t group = 0, level = 0;
    int32_t userLevel = 0;
    int16_t preId = 0, preStep = 0, sp = 0;
    int64_t gold = 0;
    int16_t grocery = 0;
    int64_t groceryCount = 0;
    int32_t uses = 0;
    float initCool = 0, cool = 0, prob1 = 0, prob2 = 0;
    int32_t reserved = 0;
    float value1 = 0, value2 = 0;
    int64_t hp = 0;
    float defense = 0, maxDamage = 0, minDamage = 0;
    int64_t hpRecovery = 0;
    // The order is that of the `tail` array in the 152-byte test, from attackSpeed at index 0 to
    // criticalResistance at index 10.
    float tail[11] = {};  // attack speed .. critical resistance

    // Appends one record to the blob. The order of the calls is the layout, so moving one shifts
    // every field after it. The padding puts each 64-bit field on a multiple of 8, counted from
    // the start of the record.
    void write(Bytes& b) const {
        // Six bytes is the widest gap, and the smaller ones take a part of it. The bytes are not
        // zero, so a reader that is off by a gap gets a wrong value instead of a harmless 0.
        const std::string pad(6, '\xAA');
        // The fields fill bytes 0 to 13, and two bytes of padding bring the 64-bit gold to offset
        // 16.
        b.i16(group).i16(level).i32(userLevel).i16(preId).i16(preStep).i16(sp).raw(pad.substr(0, 2));
        // The grocery id takes bytes 24 and 25, so six bytes of padding follow to put its 64-bit
        // count at offset 32.
        b.i64(gold).i16(grocery).raw(pad).i64(groceryCount).i32(uses);
        b.f32(initCool).f32(cool).f32(prob1).f32(prob2).i32(reserved).f32(value1).f32(value2);
        // hp needs no gap because value2 ends at 72. The three floats after it end at 92, so four
        // bytes of padding bring hpRecovery to offset 96.
        b.i64(hp).f32(defense).f32(maxDamage).f32(minDamage).raw(pad.substr(0, 4)).i64(hpRecovery);
        for (float f : tail) b.f32(f);
        // The eleven floats run from 104 to 148, and the last four bytes round the record up to
        // 152. Without them the next record would start too early.
        b.raw(pad.substr(0, 4));
    }
};

TEST_F(Skill, BinaryUpgradeRecordsAre152BytesWithTheirPadding) {
    UpgradeRecord r;
    r.group = 20002;
    r.level = 3;
    r.userLevel = 45;
    r.preId = 20001;
    r.preStep = 2;
    r.sp = 7;
    // Five thousand million does not fit in 32 bits, so a reader that takes only half of the field
    // is caught.
    r.gold = 5000000000LL;
    r.grocery = 801;
    r.groceryCount = 12;
    r.uses = 300;
    r.initCool = 5;
    r.cool = 3;
    r.prob1 = 12.5f;
    r.prob2 = 40;
    // Four different bytes, so a read at a shifted offset or in another byte order gives another
    // number.
    r.reserved = 0x01020304;
    r.value1 = 12.7f;
    r.value2 = 1.5f;
    // The lower 32 bits of this value are all zero: a reader that took only those would see 0.
    r.hp = 1LL << 40;
    r.defense = 2.5f;
    r.maxDamage = 3.5f;
    r.minDamage = 4.5f;
    r.hpRecovery = 77;
    // The values run from 0.25 to 2.75 in quarters. Floats hold these exactly, so they can be
    // compared for equality, and all differ, so two swapped fields show.
    for (int i = 0; i < 11; ++i) r.tail[i] = 0.25f * float(i + 1);
    Bytes blob = Bytes::table(9, 3);
    r.write(blob);
    UpgradeRecord second;
    // Same group as the first record but another level, so the lookup has to compare both keys to
    // tell them apart.
    second.group = 20002;
    second.level = 4;
    second.write(blob);
    UpgradeRecord third;
    third.group = 4020;
    third.level = 1;
    third.write(blob);
    // Four header bytes for the version and the count, then 3 times 152, which makes 460. Checked
    // before loading so that a mistake in write() is not taken for one in the reader.
    ASSERT_EQ(blob.size(), 4u + 3u * kSkillUpgradeRecordSize);

    // With the flag set the load returns the version from the header and leaves the table empty.
    // The second load of the same blob, without the flag, fills it.
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>, blob, true), 9);
    EXPECT_EQ(GetSkillUpgradeDataByIndex(data, 0), nullptr) << "version only reads no record";
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>, blob), 9);
    const SkillUpgradeData* u = GetSkillUpgradeData(data, 20002, 3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->userLevelCond, 45);
    EXPECT_EQ(u->preSkillId, 20001);
    EXPECT_EQ(u->preSkillStep, 2);
    EXPECT_EQ(u->requiredSp, 7);
    EXPECT_EQ(u->requiredGold, 5000000000LL);
    EXPECT_EQ(u->requiredGrocery, 801);
    EXPECT_EQ(u->requiredGCount, 12);
    EXPECT_EQ(u->requiredCount, 300);
    EXPECT_EQ(u->initCooltime, 5.0f);
    EXPECT_EQ(u->cooltime, 3.0f);
    EXPECT_EQ(u->prob1, 12.5f);
    EXPECT_EQ(u->prob2, 40.0f);
    EXPECT_EQ(u->reserved, 0x01020304u);
    EXPECT_EQ(u->skillValue1, 12.7f);
    EXPECT_EQ(u->skillValue2, 1.5f);
    EXPECT_EQ(u->hp, 1LL << 40);
    EXPECT_EQ(u->defense, 2.5f);
    EXPECT_EQ(u->maxDamage, 3.5f);
    EXPECT_EQ(u->minDamage, 4.5f);
    EXPECT_EQ(u->hpRecovery, 77);
    // Lists the fields in record order so that tail[i] lines up with r.tail[i]. The order here
    // must change together with the record layout.
    const float tail[] = {u->attackSpeed, u->criticalProb, u->criticalDamage, u->balance,
                          u->accuracy,    u->dodge,        u->penetration,    u->potionPower,
                          u->potionDuration, u->weight,    u->criticalResistance};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(tail[i], 0.25f * float(i + 1)) << i;
    EXPECT_EQ(GetSkillUpgradeData(data, 20002, 4), GetSkillUpgradeDataByIndex(data, 1));
    EXPECT_EQ(GetSkillUpgradeData(data, 4020, 1), GetSkillUpgradeDataByIndex(data, 2));
    EXPECT_EQ(GetSkillUpgradeData(data, 4020, 2), nullptr);
    EXPECT_EQ(GetSkillUpgradeDataByIndex(data, 3), nullptr);
}

TEST_F(Skill, ABinaryCountBelow1IsReturnedAndAShortBlobStopsAtItsEnd) {
    // With no records announced the result is the count, 0 and then -2, and not the version 5 from
    // the header. A count of 0 logs the same "less than 0" line.
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>, Bytes::table(5, 0)), 0);
    EXPECT_TRUE(logged("ERROR,count less than 0"));
    EXPECT_EQ(load(&CommonData::LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>, Bytes::table(5, -2)), -2);
    EXPECT_EQ(GetSkillUpgradeDataByIndex(data, 0), nullptr);

    // Three records announced, the third one byte short.
    Bytes blob = Bytes::table(5, 3);
    UpgradeRecord r;
    r.group = 1;
    r.write(blob);
    r.level = 1;
    r.write(blob);
    // The blob already holds the header and two whole records. Adding 151 bytes gives 4 + 304 +
    // 151 = 459, one less than the 460 that three records need.
    const std::string whole = blob.str() + std::string(kSkillUpgradeRecordSize - 1, '\0');
    // The result is 0 and not the version 5, although the two whole records before the short one
    // stay loaded. The index in the log line counts from 0, so 2 is the third record.
    EXPECT_EQ(data.LoadRowsFromBinary<COMMON_DATA_TYPE_SKILL_UPGRADE>(whole.data(), whole.size(), false), 0);
    EXPECT_TRUE(logged("binary record does not fit, index:2", Match::Part));
    EXPECT_NE(GetSkillUpgradeDataByIndex(data, 1), nullptr);
    EXPECT_EQ(GetSkillUpgradeDataByIndex(data, 2), nullptr);
}

TEST_F(Skill, TheXmlUpgradeFormReadsGainsThrough32BitsAndGoldThroughTheFloat) {
    XmlTable t;
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so the gold comes back as
    // 16777216. The g_count of 3000000000 would survive a float unchanged, so its check shows only
    // that it is not cut to 32 bits.
    t.record({{"skill_group_id", "21001"}, {"level", "2"}, {"required_gold", "16777217"},
              {"required_g_count", "3000000000"}, {"hp", "3000000000"}, {"hp_recovery", "12.9"},
              {"init_cooltime", "4.5"}, {"weight", "3"}, {"desc", "ignored"}});
    t.record({{"skill_group_id", "21001"}, {"level", "2"}});  // no duplicate test
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>, t), 0);
    const SkillUpgradeData* u = GetSkillUpgradeData(data, 21001, 2);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->requiredGold, 16777216);
    EXPECT_EQ(u->requiredGCount, 3000000000LL);
    // 3000000000 is above the 32-bit limit of 2147483647. The expected result is the lowest 32-bit
    // number, not the wrapped -1294967296. The binary form has no such limit: there hp holds 2^40.
    EXPECT_EQ(u->hp, INT32_MIN) << "past 32 bits";
    EXPECT_EQ(u->hpRecovery, 12);
    EXPECT_EQ(u->initCooltime, 4.5f);
    EXPECT_EQ(u->weight, 3.0f);
    // The XML form cannot set this field: it stays 0 here, and the table below shows that an
    // element of that name is refused.
    EXPECT_EQ(u->reserved, 0u);
    EXPECT_NE(GetSkillUpgradeDataByIndex(data, 1), nullptr);
    EXPECT_EQ(logCount("duplicated", Match::Part), 0u);

    XmlTable bad;
    bad.record({{"skill_group_id", "1"}, {"reserved", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of skill upgrade data, elementName:reserved"));
}

// The limit applies to each upgrade row by itself. A row over the limit fails the check, while a
// row whose skill is missing is logged and the check still returns true.
TEST_F(Skill, TheUpgradeCheckCountsAtMostTwoGains) {
    XmlTable skills;
    skills.record({{"data_id", "100"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, skills);
    XmlTable t;
    // Four values are set, yet the row passes. The level 2 row below counts 3 for hp, defense and
    // dodge, so hp and defense already make two here, and weight and critical_resistance are not
    // counted.
    t.record({{"skill_group_id", "100"}, {"level", "1"}, {"hp", "10"}, {"defense", "1"}, {"weight", "5"},
              {"critical_resistance", "2"}});
    t.record({{"skill_group_id", "999"}, {"level", "1"}, {"dodge", "1"}});
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>, t);
    EXPECT_TRUE(CheckSkillUpgrade(data));
    EXPECT_TRUE(logged("CRASH,no skill data, groupId:999"));

    // These records are added to the same table, so the second load brings the first two rows
    // again. The upgrade rows have no duplicate test, so the clear before that load keeps them
    // from standing twice.
    t.record({{"skill_group_id", "100"}, {"level", "2"}, {"hp", "10"}, {"defense", "1"}, {"dodge", "1.5"}});
    t.record({{"skill_group_id", "100"}, {"level", "3"}, {"hp_recovery", "1"}, {"potion_power", "1"},
              {"potion_duration", "1"}, {"accuracy", "1"}});
    data.ClearData(COMMON_DATA_TYPE_SKILL_UPGRADE);
    load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>, t);
    plat::state().platformLog.clear();
    EXPECT_FALSE(CheckSkillUpgrade(data));
    EXPECT_TRUE(logged("CRASH,invalid skill upgrade data, dataId:100, upgradeCount:3"));
    EXPECT_EQ(logCount("upgradeCount", Match::Part), 1u) << "the check stops at the first failure";

    // With no upgrade rows there is nothing to count, and the check passes.
    data.ClearData(COMMON_DATA_TYPE_SKILL_UPGRADE);
    EXPECT_TRUE(CheckSkillUpgrade(data));
}

// In each logged case the data id or the group id is exactly 11, and one of the two is enough. The
// 110 case shows that beginning with the same digits is not. CheckSkill reports the row but still
// returns true.
TEST_F(Skill, TheSkillCheckLogsACharacterSkillTheUpgradeConfirmTakesForThePaladin) {
    // The ids are kept as text because they go unchanged into both the XML record and the expected
    // log line.
    const struct {
        const char* dataId;
        const char* groupId;
        const char* creature;
        bool logged;
    } cases[] = {
        {"11", "11", "CREATURE_KNIGHT", true},
        {"1101", "11", "CREATURE_KNIGHT", true},
        {"11", "1100", "CREATURE_KNIGHT", true},
        {"12", "12", "CREATURE_KNIGHT", false},
        {"110", "110", "CREATURE_KNIGHT", false},
        // A monster's skill never reaches the skill tab's upgrade.
        {"11", "11", "CREATURE_GREEN_SLIME", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dataId) + "/" + c.groupId + " " + c.creature);
        // The ids repeat between the cases, so rows left from an earlier one would be duplicates
        // and would be checked again.
        data.ClearData(COMMON_DATA_TYPE_SKILL);
        XmlTable t;
        t.record({{"version", "4"}, {"data_id", c.dataId}, {"group_id", c.groupId}, {"creature_type", c.creature}});
        // A second knight row that must stay silent in each case. It shows that the check names
        // the colliding row and does not report the whole table.
        t.record({{"data_id", "500"}, {"group_id", "500"}, {"creature_type", "CREATURE_KNIGHT"}});
        load(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, t);
        // Drops what the load logged, so the counts below cover CheckSkill alone.
        plat::state().platformLog.clear();
        EXPECT_TRUE(CheckSkill(data)) << "the table still loads";
        EXPECT_EQ(logCount("ERROR,skill taken for the paladin upgrade, dataId:" + std::string(c.dataId) +
                           ", groupId:" + c.groupId),
                  c.logged ? 1u : 0u);
        // The looser match would also catch a line for row 500 or one with other ids, which the
        // exact text above would miss.
        EXPECT_EQ(logCount("paladin upgrade", Match::Part), c.logged ? 1u : 0u) << "only the colliding row";
    }
}

}  // namespace
