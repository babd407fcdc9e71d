// The duplicate rules and the lookup shapes that the table readers share.
#include <gtest/gtest.h>

#include "Server/CommonData/TableRows.h"
#include "Server/CommonData/TableRules.h"
#include "platform/engine/Runtime.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"

using namespace tables;
using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

namespace {

int g_live = 0;

struct CountedRow {
    int16_t id;
    int seq;
    CountedRow(int16_t i, int s) : id(i), seq(s) { ++g_live; }
    ~CountedRow() { --g_live; }
};

struct Rows : ::testing::Test {
    eng::Runtime rt;
    void SetUp() override { g_live = 0; }
    void TearDown() override { EXPECT_EQ(g_live, 0) << "rows leaked"; }
};

TEST_F(Rows, ListThenMapKeepsTheClashingRowInTheListAndTheFirstInTheMap) {
    TableRows<CountedRow> list;
    TableIdMap<CountedRow> map;
    EXPECT_TRUE(StoreListThenMap(list, map, new CountedRow(1, 0), 1, TABLE_SITE));
    EXPECT_TRUE(StoreListThenMap(list, map, new CountedRow(2, 1), 2, TABLE_SITE));
    EXPECT_FALSE(StoreListThenMap(list, map, new CountedRow(1, 2), 1, TABLE_SITE));
    EXPECT_TRUE(logged("ERROR,duplicated data key, dataId:1"));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.find(1)->seq, 0);
    EXPECT_EQ(map.find(3), nullptr);
}

TEST_F(Rows, MapThenListFreesTheClashingRow) {
    TableRows<CountedRow> list;
    TableIdMap<CountedRow> map;
    EXPECT_TRUE(StoreMapThenList(list, map, new CountedRow(4, 0), 4, TABLE_SITE));
    EXPECT_FALSE(StoreMapThenList(list, map, new CountedRow(4, 1), 4, TABLE_SITE));
    EXPECT_TRUE(logged("ERROR,duplicated potion data key, potionId:4"));
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(g_live, 1);  // the second row is in neither container and is gone
    EXPECT_EQ(map.find(4)->seq, 0);
}

TEST_F(Rows, RunsShareTheirFirstRowsMapEntryAndASplitRunIsAClash) {
    TableRows<CountedRow> list;
    TableIdMap<CountedRow> map;
    const int16_t ids[] = {0, 0, 5, 5, 6};
    int16_t prev = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(StoreRunThenList(list, map, new CountedRow(ids[i], i), ids[i], prev, TABLE_SITE,
                                     "duplicated run key, dataId"));
        prev = ids[i];
    }
    EXPECT_FALSE(map.contains(0));  // leading rows of id 0 stay out of the map
    EXPECT_EQ(map.find(5)->seq, 2);
    EXPECT_EQ(map.find(6)->seq, 4);
    EXPECT_FALSE(StoreRunThenList(list, map, new CountedRow(5, 5), 5, prev, TABLE_SITE, "duplicated run key, dataId"));
    EXPECT_TRUE(logged("ERROR,duplicated run key, dataId:5"));
    EXPECT_EQ(list.size(), 5);
    EXPECT_EQ(g_live, 5);
}

TEST_F(Rows, AKeyedListLogsATakenKeyAndKeepsTheRowBehindTheFirst) {
    TableRows<CountedRow> list;
    EXPECT_TRUE(StoreKeyed(list, new CountedRow(7, 0), 7, 7, TABLE_SITE));
    EXPECT_TRUE(StoreKeyed(list, new CountedRow(8, 1), 8, 8, TABLE_SITE));
    EXPECT_FALSE(StoreKeyed(list, new CountedRow(7, 2), 7, 7, TABLE_SITE));
    EXPECT_TRUE(logged("CRASH,data key duplicated, dataId:7"));
    EXPECT_FALSE(StoreKeyed(list, new CountedRow(8, 3), 8, 8, TABLE_SITE, "regionId"));
    EXPECT_TRUE(logged("CRASH,data key duplicated, regionId:8"));
    EXPECT_EQ(list.size(), 4);
    EXPECT_EQ(list.firstWithKey(7)->seq, 0);
    EXPECT_EQ(list.at(2)->seq, 2);
    // A composite key (data id and level, say) packs into one number.
    EXPECT_TRUE(StoreKeyed(list, new CountedRow(7, 4), (int64_t{7} << 16) | 2, 7, TABLE_SITE));
    EXPECT_EQ(logCount("data key duplicated", Match::Part), 2u);
}

TEST_F(Rows, LookupsByPositionAndByMatchAndClearing) {
    TableRows<CountedRow> list;
    TableRefs<CountedRow> refs;
    for (int i = 0; i < 4; ++i) {
        list.pushKeyed(new CountedRow(static_cast<int16_t>(10 + i % 2), i), 10 + i % 2);
        if (i % 2) refs.push(list.at(i));
    }
    EXPECT_EQ(list.at(-1), nullptr);
    EXPECT_EQ(list.at(4), nullptr);
    EXPECT_EQ(list.at(3)->seq, 3);
    EXPECT_EQ(list.first([](const CountedRow& r) { return r.id == 11; })->seq, 1);
    EXPECT_EQ(list.first([](const CountedRow& r) { return r.id == 12; }), nullptr);
    EXPECT_EQ(refs.size(), 2);
    EXPECT_EQ(refs.at(1)->seq, 3);
    EXPECT_EQ(refs.at(2), nullptr);
    EXPECT_EQ(refs.first([](const CountedRow& r) { return r.seq > 1; })->seq, 3);
    EXPECT_EQ(list.count([](const CountedRow& r) { return r.id == 11; }), 2);
    EXPECT_EQ(list.count([](const CountedRow& r) { return r.id == 12; }), 0);
    EXPECT_EQ(refs.count([](const CountedRow& r) { return r.seq > 1; }), 1);
    refs.clear();
    list.clear();
    EXPECT_EQ(g_live, 0);
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.firstWithKey(10), nullptr);
}

}  // namespace
