// The store's forwarders of the potion, grocery, mission and monster
// lookups, and its count of pets, over the launched game's container.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>

#include "Classes/App/AppDelegate.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/TableFixtures.h"

using fixtures::Bytes;
using fixtures::XmlTable;

namespace {

// Fills the launched game's tables with a few hand-made rows and checks that the store hands out
// the very rows the container's own lookups find. SetUp launches the app before it takes the store
// and its container; the tests then feed rows as XML through loadXml or as packed bytes to the
// binary loaders. The container pointer is borrowed from the store, so the tests leave it alone
// after Release or Destroy.
struct ItemLookups : ::testing::Test {
    eng::test::Headless h{eng::test::gameConfig()};
    GameData* gd = nullptr;
    CommonData* data = nullptr;
    void SetUp() override {
        h.launch(&AppInitEntry);
        gd = GameData::GetInstance();
        data = gd->GetCommonData();
        ASSERT_NE(data, nullptr);
    }
    void loadXml(int (CommonData::*loader)(tinyxml2::XMLDocument&, bool), const XmlTable& t) {
        const std::string text = t.text();
        tinyxml2::XMLDocument doc;
        doc.Parse(text.c_str(), text.size());
        (data->*loader)(doc, false);
    }
};

TEST_F(ItemLookups, TheStoreAnswersAsTheContainerDoes) {
    XmlTable potions, groceries;
    potions.record({{"data_id", "31"}, {"price", "10"}});
    groceries.record({{"data_id", "300"}, {"sale_price", "5"}});
    loadXml(&CommonData::LoadPotion, potions);
    loadXml(&CommonData::LoadRows<COMMON_DATA_TYPE_GROCERY>, groceries);
    Bytes missions = Bytes::table(1, 2);
    // Both missions share the id 700 and differ in the link, 1 and 2, so the lookups below have to
    // tell them apart.
    for (int8_t link : {1, 2}) missions.i16(700).i8(link).zeros(30).str("M").str("");
    data->LoadMissionFromBinary(missions.str().data(), missions.size(), false);
    Bytes monsters = Bytes::table(1, 1).i16(4).zeros(118);
    // The six empty strings complete the one monster record.
    for (int s = 0; s < 6; ++s) monsters.str("");
    data->LoadRowsFromBinary<COMMON_DATA_TYPE_MONSTER>(monsters.str().data(), monsters.size(), false);

    // Pointers are compared, so an equal copy of the row would not pass.
    EXPECT_EQ(gd->GetPotionData(31), GetPotionData(*data, 31));
    EXPECT_NE(gd->GetPotionData(31), nullptr);
    EXPECT_EQ(gd->GetPotionDataByIndex(0), GetPotionData(*data, 31));
    // Index 0 is the only potion; an index past the end gives null.
    EXPECT_EQ(gd->GetPotionDataByIndex(1), nullptr);
    EXPECT_EQ(gd->GetGroceryData(300)->salePrice, 5);
    // Without a link the first row of the id is found; with link 2 it is the second row, at index
    // 1.
    EXPECT_EQ(gd->GetMissionData(700)->linkId, 1);
    EXPECT_EQ(gd->GetMissionData(700, 2), GetMissionDataByIndex(*data, 1));
    EXPECT_EQ(gd->GetMonsterData(4), GetMonsterData(*data, 4));
    EXPECT_NE(gd->GetMonsterData(4), nullptr);
    gd->Release();
    // After Release the lookups answer null and the count 0.
    EXPECT_EQ(gd->GetPotionData(31), nullptr);
    EXPECT_EQ(gd->GetMissionData(700), nullptr);
    EXPECT_EQ(gd->GetPetCountByGroup(), 0);
}

TEST_F(ItemLookups, ALookupOfTheRunningTablesFindsTheirRowAndNothingWithoutThem) {
    XmlTable potions;
    potions.record({{"data_id", "31"}, {"price", "10"}});
    loadXml(&CommonData::LoadPotion, potions);
    ASSERT_NE(GetPotionData(*data, 31), nullptr);
    EXPECT_EQ(FromTables(GetPotionData, 31), GetPotionData(*data, 31)) << "the id converted as the lookup takes it";
    EXPECT_EQ(FromTables(GetPotionData, int16_t(32)), nullptr);
    // Destroy removes the whole store, not just its tables, and FromTables has to cope with that
    // too.
    GameData::Destroy();
    EXPECT_EQ(FromTables(GetPotionData, 31), nullptr) << "no game data, no tables";
}

TEST_F(ItemLookups, PetsAreCountedAsRunsOfOneId) {
    EXPECT_EQ(gd->GetPetCountByGroup(), 0);
    XmlTable pets;
    // The count goes up where the id changes from one row to the next: 101, 101 is one run, 102
    // the second, and the last 101 a third, although there are only two different ids.
    for (int id : {101, 101, 102, 101}) pets.record({{"data_id", std::to_string(id)}, {"level", "1"}});
    loadXml(&CommonData::LoadPet, pets);
    EXPECT_EQ(gd->GetPetCountByGroup(), 3);
    // The earlier rows have to go first, or they would be counted along with the new ones.
    data->ClearData(COMMON_DATA_TYPE_PET);
    XmlTable zero;
    zero.record({{"data_id", "0"}});
    zero.record({{"data_id", "5"}});
    loadXml(&CommonData::LoadPet, zero);
    EXPECT_EQ(gd->GetPetCountByGroup(), 1);  // the first row is compared with 0
}

}  // namespace
