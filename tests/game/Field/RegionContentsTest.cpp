// The connector's read of a region's contents type, which the enter answer
// uses to mark the dungeon to-do item: the region-map row's type, or -1 for a
// region without a row.
#include <gtest/gtest.h>

#include "framework/Main/GameManager.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldFixture.h"

namespace {

TEST(RegionContents, TheConnectorReadsTheTypeOfTheRegionsRow) {
    eng::test::WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    eng::test::AddTableRow(COMMON_DATA_TYPE_REGION_MAP,
                           {{"region_id", "4021"}, {"contents_type", "FIELD_CONTENTS_DUNGEON"},
                            {"difficulty", "FIELD_DIFFICULTY_NORMAL"}, {"name_alias", "REGION_NAME_4021"},
                            {"map_id", "1"}, {"map_width", "1280"}, {"map_height", "720"}});
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->GetRegionContentsType(4021), FIELD_CONTENTS_DUNGEON);
    EXPECT_EQ(net->GetRegionContentsType(1), FIELD_CONTENTS_HUNTING);
    EXPECT_EQ(net->GetRegionContentsType(999), -1);
}

}  // namespace
