// Stamp, pet, guild emblem, guild contribution gift and paladin upgrade cost
// tables: the bonus scaled by 0.01, pets keyed by id and level, and the
// paladin cost kind that stops the load.
#include "Server/CommonData/StampPetGuildTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Hand-built XML records go through the loaders for the stamp, pet, emblem, gift and paladin cost
// tables. Each test passes a member function of CommonData to load and then checks three things:
// the returned version, the log lines and the rows found through the getters. A return of 0 comes
// both from a table without a version and from a load that stopped, so the log lines and the
// stored rows tell the two apart. Rows can be reached by key, where the first of two equal keys
// answers, and by index, where the order of loading counts and a repeated key has its own place.
struct StampPet : TableTest {};

TEST_F(StampPet, AStampHasOneBonusScaledByAHundredth) {
    XmlTable t;
    t.record({{"data_id", "5"}, {"equipment_grade", "EQUIPMENT_GRADE_RARE"}, {"field_def", "250"},
              {"dungeon_pen", "150"}, {"name_alias", "STAMP_5"}, {"desc_alias", "STAMP_5_DESC"},
              {"icon_img", "stamp_5.png"}});
    // A bonus written as 0 is the same as none: all entries stay 0, so the type of this stamp is
    // -1 and not 0, which would mean raid_atk.
    t.record({{"data_id", "6"}, {"raid_atk", "0"}});
    // This id is taken by the first record. The clash is logged but the load goes on and the row
    // stays in the list, so index 2 finds it with 1 * 0.01 = 0.01, while the lookup by id 5 still
    // gives the first row.
    t.record({{"data_id", "5"}, {"raid_atk", "1"}});
    EXPECT_EQ(load(&CommonData::LoadStamp, t), 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:5"));
    const StampData* s = GetStampData(data, 5);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->equipmentGrade, EQUIPMENT_GRADE_RARE);
    EXPECT_EQ(s->ability[7], 2.5f);
    // 0.01 has no exact binary form, so the expected value is formed as a double product and then
    // narrowed to float. field_def needs no such care: 250 * 0.01 is compared with 2.5f directly.
    EXPECT_EQ(s->ability[20], static_cast<float>(150.0 * 0.01));
    // Entries 7 and 20 are both set in this row, and the lower index is the one returned.
    EXPECT_EQ(s->GetAbilityType(), 7);  // field defence
    EXPECT_EQ(s->nameAlias, "STAMP_5");
    EXPECT_EQ(s->descAlias, "STAMP_5_DESC");
    EXPECT_EQ(s->iconImg, "stamp_5.png");
    EXPECT_EQ(GetStampData(data, 6)->GetAbilityType(), -1);
    EXPECT_EQ(GetStampDataByIndex(data, 2)->ability[0], 0.01f);
    EXPECT_EQ(GetStampDataByIndex(data, 3), nullptr);
    XmlTable bad;
    // arena_atk is none of the bonus names and stands before the unknown grade, so its line is the
    // one to look for. The 0 returned here is no sign of failure by itself, since the good table
    // above gave 0 as well.
    bad.record({{"data_id", "7"}, {"arena_atk", "1"}}).field("equipment_grade", "EQUIPMENT_GRADE_MYTH");
    EXPECT_EQ(load(&CommonData::LoadStamp, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of stamp data, elementName:arena_atk"));
}

// The place of a name in this list is the index of its bonus in ability, as with field_def at 7
// and dungeon_pen at 20 above. The loops run to kStampAbilityCount, so a new bonus needs its name
// here at the same place.
TEST_F(StampPet, EveryBonusElementHasItsPlace) {
    const char* const names[] = {
        "raid_atk",       "raid_def",       "raid_pen",       "challenge_atk",        "challenge_def",
        "challenge_pen",  "field_atk",      "field_def",      "field_pen",            "training_atk",
        "training_def",   "training_pen",   "ranker_cut_atk", "ranker_cut_def",       "ranker_cut_pen",
        "guild_occupation_atk", "guild_occupation_def", "guild_occupation_pen", "dungeon_atk", "dungeon_def",
        "dungeon_pen"};
    XmlTable t;
    // 100 * 0.01 gives 1 in a single entry per stamp, so GetAbilityType can only answer with the
    // index of that entry. Two names swapped in the loader would show up as two wrong indexes.
    for (int i = 0; i < kStampAbilityCount; ++i) t.record({{"data_id", std::to_string(i)}, {names[i], "100"}});
    EXPECT_EQ(load(&CommonData::LoadStamp, t), 0);
    for (int i = 0; i < kStampAbilityCount; ++i) EXPECT_EQ(GetStampData(data, int16_t(i))->GetAbilityType(), i) << names[i];
}

TEST_F(StampPet, PetsAreKeyedByIdAndLevel) {
    XmlTable t;
    t.record({{"data_id", "12"},      {"level", "1"},          {"required_piece", "10"}, {"required_gold", "5000"},
              {"grade", "EQUIPMENT_GRADE_LEGEND"}, {"potion_id", "31"}, {"potion_count", "3"}, {"hp", "120"},
              {"hp_recovery", "3.9"}, {"critical_resistance", "2.5"}, {"name_alias", "PET_12"},
              {"desc_alias", "PET_12_DESC"}, {"icon_img", "pet_12"}, {"spine_pet", "pet12"}, {"spine_card", "card12"},
              {"desc", "d"},          {"stat_desc", "s"}});
    // The id repeats but the level differs, so this is a new key and adds no line to the log.
    t.record({{"data_id", "12"}, {"level", "2"}, {"required_piece", "20"}});
    // Id and level both repeat, which gives the one duplicate line. The row is still listed: index
    // 2 shows its 99 pieces, while the lookup by key keeps the 10 of the first record.
    t.record({{"data_id", "12"}, {"level", "1"}, {"required_piece", "99"}});
    // No level is given, so the pet is found under level 0. The unknown grade logs an error
    // without ending the load, and 3000000000, which is above the 32-bit maximum of 2147483647,
    // turns into INT32_MIN.
    t.record({{"data_id", "13"}, {"hp_recovery", "3000000000"}, {"grade", "EQUIPMENT_GRADE_MYTH"}});
    EXPECT_EQ(load(&CommonData::LoadPet, t), 0);
    EXPECT_EQ(logCount("CRASH,data key duplicated, dataId:12"), 1u);
    EXPECT_TRUE(logged("ERROR,invalid equipment grade, textValue:EQUIPMENT_GRADE_MYTH"));
    const PetData* p = GetPetData(data, 12, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->requiredPiece, 10);  // the first
    EXPECT_EQ(p->requiredGold, 5000);
    EXPECT_EQ(p->grade, EQUIPMENT_GRADE_LEGEND);
    EXPECT_EQ(p->potionId, 31);
    EXPECT_EQ(p->potionCount, 3);
    EXPECT_EQ(p->stat.hp, 120);
    // hpRecovery is a whole number, so 3.9 loses its fraction and gives 3, whereas
    // criticalResistance keeps 2.5.
    EXPECT_EQ(p->stat.hpRecovery, 3);
    EXPECT_EQ(p->stat.criticalResistance, 2.5f);
    EXPECT_EQ(p->iconImg, "pet_12");
    EXPECT_EQ(p->spinePet, "pet12");
    EXPECT_EQ(p->spineCard, "card12");
    EXPECT_EQ(GetPetData(data, 12, 2)->requiredPiece, 20);
    EXPECT_EQ(GetPetData(data, 13, 0)->stat.hpRecovery, INT32_MIN);  // through a 32-bit integer
    EXPECT_EQ(GetPetData(data, 12, 3), nullptr);
    // The size counts stored rows and not distinct keys: the four records include the repeated
    // pair 12 and 1.
    EXPECT_EQ(GetPetDataSize(data), 4);
    EXPECT_EQ(GetPetDataByIndex(data, 2)->requiredPiece, 99);
    EXPECT_EQ(GetPetDataByIndex(data, 4), nullptr);
}

// Both tables go through the LoadRows template, picked by the table type. Emblems have a key
// besides their order, so a repeated id 3 is logged and still listed at index 1, while the gifts
// are looked up by index alone.
TEST_F(StampPet, GuildEmblemsAndGiftsAreListsInLoadOrder) {
    XmlTable e;
    e.record({{"data_id", "3"}, {"icon_img", "emblem_3.png"}, {"desc", "lion"}});
    e.record({{"data_id", "3"}, {"icon_img", "emblem_3b.png"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_GUILD_EMBLEM>, e), 0);
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:3"));
    EXPECT_EQ(GetGuildEmblemData(data, 3)->iconImg, "emblem_3.png");
    EXPECT_EQ(GetGuildEmblemDataByIndex(data, 1)->iconImg, "emblem_3b.png");
    EXPECT_EQ(GetGuildEmblemDataByIndex(data, 2), nullptr);

    XmlTable g;
    // 16777217 is 2^24 + 1, which a float cannot hold. The number passes through a float on its
    // way to the integer field, so 16777216 is stored.
    g.record({{"contribution_step", "16777217"}, {"random_reward_id", "40"}, {"desc", "first"}});
    // level is no element of this table. Its step and reward were already read, yet the whole
    // record is dropped and one gift remains.
    g.record({{"contribution_step", "500"}, {"random_reward_id", "41"}, {"level", "1"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_GUILD_CONTRIBUTION_GIFT>, g), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of guild contribution gift data, elementName:level"));
    EXPECT_EQ(GetGuildContributionGiftDataSize(data), 1);
    EXPECT_EQ(GetGuildContributionGiftDataByIndex(data, 0)->contributionStep, 16777216);
    EXPECT_EQ(GetGuildContributionGiftDataByIndex(data, 0)->randomRewardId, 40);
}

TEST_F(StampPet, APaladinCostOfNoKindStopsTheLoadInEitherMode) {
    XmlTable t;
    t.record({{"data_id", "2"}, {"type", "REWARD_ATTACHMENT_GOLD"}, {"value", "500"}}).version(4);
    // The second type is an unknown name, but the field already holds the grocery kind, so the
    // name is passed over without a line. In a record where the field is still 0 the same name
    // ends the load, as the last table of this test shows.
    t.record({{"data_id", "3"}, {"type", "REWARD_ATTACHMENT_GROCERY"}, {"type", "REWARD_ATTACHMENT_MANA"},
              {"grocery_id", "300"}, {"value", "2"}})
        .version(5);
    // A reader that left at the first version would return 4 and store nothing.
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_PALADIN_UPGRADE_COST>, t, true), 5);  // filled in version-only mode too
    EXPECT_EQ(logCount("MANA", Match::Part), 0u);
    const PaladinUpgradeCostData* c = GetPaladinUpgradeCostData(data, 3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type, REWARD_ATTACHMENT_GROCERY);
    EXPECT_EQ(c->groceryId, 300);
    EXPECT_EQ(c->value, 2);
    EXPECT_EQ(GetPaladinUpgradeCostData(data, 2)->value, 500);

    XmlTable empty;
    empty.record({{"data_id", "4"}, {"type", "REWARD_ATTACHMENT_GOLD"}});
    // The empty type stops the load in the middle of the table: cost 4 was stored before it, cost
    // 5 is dropped, and cost 6 is never reached although its record is good.
    empty.record({{"data_id", "5"}}).empty("type");
    empty.record({{"data_id", "6"}, {"type", "REWARD_ATTACHMENT_GOLD"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_PALADIN_UPGRADE_COST>, empty), 0);
    EXPECT_TRUE(logged("ERROR,invalid reward target type, textValue:"));
    EXPECT_NE(GetPaladinUpgradeCostData(data, 4), nullptr);
    EXPECT_EQ(GetPaladinUpgradeCostData(data, 5), nullptr);
    EXPECT_EQ(GetPaladinUpgradeCostData(data, 6), nullptr);
    XmlTable unknown;
    unknown.record({{"data_id", "7"}, {"type", "REWARD_ATTACHMENT_MANA"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_PALADIN_UPGRADE_COST>, unknown), 0);
    EXPECT_TRUE(logged("ERROR,invalid reward target type, textValue:REWARD_ATTACHMENT_MANA"));
}

}  // namespace
