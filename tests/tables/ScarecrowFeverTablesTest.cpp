// Scarecrow and fever tables: the level counter that runs over the whole
// table, the powers of the price scale, and the fever's game type.
#include "Server/CommonData/ScarecrowFeverTables.h"

#include <string>

#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/tables/TableLoading.h"

using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

using fixtures::XmlTable;
using tabletest::TableTest;

namespace {

// Loads scarecrow and fever tables and checks the stored numbers and the log. The scarecrow loader
// numbers the level elements with one counter that g, e and m share; it returns to 1 after 20 and
// carries on across records. The tests write runs of such elements with levels, in turn and out of
// turn, to pin down when a load fails. Fevers go through the common row loader and have no
// counter.
struct Scarecrow : TableTest {};

// Adds the elements first to last, both included, to the record now open. The value is base plus
// the level, so it tells both the list and the level: base 200 and level 5 write e_5 as 205, which
// is found at e[4].
void levels(XmlTable& t, const std::string& prefix, int first, int last, long long base) {
    for (int n = first; n <= last; ++n) t.field(prefix + std::to_string(n), base + n);
}

TEST_F(Scarecrow, ARecordListsItsThreeLevelListsInOrder) {
    XmlTable t;
    t.record({{"data_id", "1"}, {"next_data_id", "2"}, {"available_user_level", "15"}, {"purchase_price", "5000"}});
    levels(t, "g_", 1, 20, 100);
    levels(t, "e_", 1, 20, 200);
    levels(t, "m_", 1, 20, 300);
    // Starts after 60 level elements, three full rounds, so the counter stands at 1 again. Having
    // no data id, the record is stored under id 0.
    t.record({{"base_upgrade_price", "1000"}, {"upgrade_price_scale", "1.5"}, {"name_alias", "SC_1"},
              {"desc_alias", "SC_1_DESC"}});
    t.record({{"data_id", "2"}, {"upgrade_price_scale", "1"}});
    levels(t, "g_", 1, 20, 1000);
    EXPECT_EQ(load(&CommonData::LoadScarecrow, t), 0);
    const ScarecrowData* s = GetScarecrowData(data, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nextDataId, 2);
    EXPECT_EQ(s->availableUserLevel, 15);
    EXPECT_EQ(s->purchasePrice, 5000);
    EXPECT_EQ(s->g[0], 101);
    EXPECT_EQ(s->g[19], 120);
    EXPECT_EQ(s->e[4], 205);
    EXPECT_EQ(s->m[19], 320);
    const ScarecrowData* named = GetScarecrowData(data, 0);
    ASSERT_NE(named, nullptr);  // the second record carried no data id
    EXPECT_EQ(named->baseUpgradePrice, 1000);
    EXPECT_EQ(named->nameAlias, "SC_1");
    EXPECT_EQ(named->descAlias, "SC_1_DESC");
    // One scale in the table becomes a list of its powers: index 0 holds 1.5, index 1 holds 1.5 *
    // 1.5 = 2.25 and index 2 holds 3.375.
    EXPECT_EQ(named->upgradePriceScale[0], 1.5f);
    EXPECT_EQ(named->upgradePriceScale[1], 2.25f);
    EXPECT_EQ(named->upgradePriceScale[2], 3.375f);
    // Repeats the multiplication step by step in float. A power computed in double and rounded
    // once could differ in the last bits and break the exact comparison.
    float power = 1.5f;
    for (int k = 1; k < kScarecrowLevelCount; ++k) power *= 1.5f;
    EXPECT_EQ(named->upgradePriceScale[kScarecrowLevelCount - 1], power);  // in single precision
    const ScarecrowData* two = GetScarecrowData(data, 2);
    for (float p : two->upgradePriceScale) EXPECT_EQ(p, 1.0f);
    EXPECT_EQ(two->g[0], 1001);
    EXPECT_EQ(GetScarecrowData(data, 3), nullptr);
}

TEST_F(Scarecrow, ALevelOutOfTurnFails) {
    XmlTable t;
    t.record({{"data_id", "1"}});
    levels(t, "g_", 1, 20, 0);
    // The twenty g elements bring the counter back to 1, so e_2 does not fit. The whole record is
    // dropped, with its valid g list.
    t.field("e_2", 1);  // level 1 is expected
    EXPECT_EQ(load(&CommonData::LoadScarecrow, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of scarecrow data, elementName:e_2"));
    EXPECT_EQ(GetScarecrowData(data, 1), nullptr);
}

TEST_F(Scarecrow, TheCounterIsNotResetBetweenRecords) {
    XmlTable t;
    t.record({{"data_id", "1"}});
    levels(t, "g_", 1, 10, 0);
    t.record({{"data_id", "2"}, {"g_1", "5"}});  // level 11 is expected
    EXPECT_EQ(load(&CommonData::LoadScarecrow, t), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of scarecrow data, elementName:g_1"));
    // Ten levels are enough for a record to be kept: a short list is not an error in itself, but
    // it moves the count for the record after it.
    EXPECT_NE(GetScarecrowData(data, 1), nullptr);
    EXPECT_EQ(GetScarecrowData(data, 2), nullptr);
    // Record 1 of the first load was kept, so it has to go before the same id is loaded again.
    data.ClearData(COMMON_DATA_TYPE_SCARECROW);
    XmlTable shifted;
    shifted.record({{"data_id", "1"}});
    levels(shifted, "g_", 1, 10, 0);
    shifted.record({{"data_id", "2"}});
    // The second record continues at 11 and is accepted. Its g_20 lands at g[19], the index for
    // level 20, not at the tenth place.
    levels(shifted, "g_", 11, 20, 0);
    shifted.field("m_1", 9);  // after 20 the count starts again at 1
    EXPECT_EQ(load(&CommonData::LoadScarecrow, shifted), 0);
    EXPECT_EQ(GetScarecrowData(data, 2)->g[19], 20);
    EXPECT_EQ(GetScarecrowData(data, 2)->m[0], 9);
}

TEST_F(Scarecrow, FeversCountInTheirGameType) {
    XmlTable t;
    t.record({{"data_id", "1"}, {"game_type", "GAME_DUNGEON"}, {"gold_ratio", "1.5"}, {"item_ratio", "1.25"},
              {"enhance_scroll_ratio", "2"}, {"exp_ratio", "3"}, {"craft_grocery_ratio", "0.5"},
              {"craft_gold_ratio", "0.75"}, {"desc", "a dungeon fever"}});
    // An empty game type is logged and stored as None, and the record is kept.
    t.record({{"data_id", "2"}}).empty("game_type");
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_FEVER>, t), 0);
    const FeverData* f = GetFeverData(data, 1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gameType, int32_t(GameType::Dungeon));
    // These ratios are exact in binary, so comparing them without a tolerance is sound.
    EXPECT_EQ(f->goldRatio, 1.5f);
    EXPECT_EQ(f->itemRatio, 1.25f);
    EXPECT_EQ(f->enhanceScrollRatio, 2.0f);
    EXPECT_EQ(f->expRatio, 3.0f);
    EXPECT_EQ(f->craftGroceryRatio, 0.5f);
    EXPECT_EQ(f->craftGoldRatio, 0.75f);
    EXPECT_EQ(GetFeverData(data, 2)->gameType, int32_t(GameType::None));
    EXPECT_TRUE(logged("CRASH,invalid game type, textValue:"));
    XmlTable bad;
    // The desc element was accepted above, but note is unknown, so the load ends and record 3 is
    // dropped.
    bad.record({{"data_id", "3"}, {"note", "x"}});
    EXPECT_EQ(load(&CommonData::LoadRows<COMMON_DATA_TYPE_FEVER>, bad), 0);
    EXPECT_TRUE(logged("ERROR,invalid field type of fever data, elementName:note"));
    EXPECT_EQ(GetFeverData(data, 3), nullptr);
}

}  // namespace
