// The field pop-ups and offline hunting panels of
// Classes/Field/OfflineHuntingPanels.cpp once through their life on the world
// scene of a logged-in player (tests/support/PanelSmoke.h), a row per slot
// and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Field/FieldOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Field/OfflineHuntingPanels.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Field/OfflineBoxHost.h"
#include "tests/game/Field/OfflineHuntingTables.h"
#include "tests/support/PanelSmoke.h"

namespace offline_hunting_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;
using namespace offline_hunting_tables;

// The openers are stored here and run later, when walk goes through the table inside a logged-in
// world, so they may use World and its user. The same table is held against
// OfflineHuntingPanelRows at the end, so a panel added there needs a row here as well.
const std::vector<SlotSmokeRow> kOfflineHuntingSmokeRows = {
    {PanelType::FieldDropGroceryInfoPanel, "drops",
     [](PanelManager&) {
         // Rows and texts go in before the panel opens. The drops hang on a chain: region 101 has
         // field 1101, whose monsters 1201 and 1202 draw from groups 1301 and 1302. Grocery 2050
         // is in both groups, and monster 1203 has group 0, so a shared drop and a missing one are
         // both present.
         AddFieldPopupWorld();
         ShowFieldDropGroceryInfoPanel(kRegion);
     }},
    // The player's hits and hit points as the server syncs them, so the worn
    // sword's bonus of the field shows in the power.
    {PanelType::RecommendRegionPowerPanel, "power",
     [](PanelManager&) {
         AddFieldPopupWorld();
         // The maximum damage comes before the minimum: 9000 hit points, 100 at most, 80 at least,
         // then attack speed and accuracy 1.
         SetBattleValues(9000, 100, 80, 1, 1);
         ShowRecommendRegionPowerPanel(kRegion);
     }},
    {PanelType::FieldOfflineHuntingInfoPanel, "choose",
     [](PanelManager&) {
         AddFieldPopupTexts();
         ShowFieldOfflineHuntingInfoPanel(kRegion);
     }},
    // The night's hunting in the player's offline field.
    {PanelType::OfflineHuntingResultPanel, "report",
     [](PanelManager&) {
         AddFieldPopupWorld();
         // World takes the answer first, so region 101 is the player's offline field by the time
         // the result below arrives.
         PacketBuilder field(GameMessage::ChangeOfflineRegionRes);
         field.i16(kRegion);
         const PacketBase chosen = field.packet();
         World::GetInstance()->ProcessPacket(&chosen);
         AddTexts({{"FIELD_DIFFICULTY_1", "Normal"},
                   {"OFFLINE_FIELD_RESULT", "Offline hunting: %d minutes"},
                   {"OFFLINE_FIELD_RESULT_TIME", "%d min"},
                   {"OFFLINE_FIELD_INFO_NOT_SELECTED", "No offline field"},
                   {"CHARACTER_TAB_EQUIPMENT", " equipment"},
                   {"COMMON_COUNTING_FORMAT", "x%d"}});
         PacketBuilder b(GameMessage::OfflineHuntingResultNotify);
         // The fields carry no names, so their order and widths must match what the receiver
         // reads. 2010 and 2050 are the soul stone and guild coin that AddFieldPopupWorld gives
         // texts to.
         b.i64(1234567).i32(4500).i16(2010).i16(2050).i16(0).i16(12).i16(3).i16(0);
         b.i16(0).i16(5).i16(2).i16(1).i16(0).i32(480).i16(0);
         const PacketBase result = b.packet();
         ShowOfflineHuntingResult(&result);
     }},
    {PanelType::OfflineRewardPanel, "scarecrow",
     [](PanelManager&) {
         fixtures::XmlTable t;
         t.record({{"data_id", "31"}, {"next_data_id", "0"}, {"base_upgrade_price", "500"},
                   {"upgrade_price_scale", "1.2"}});
         // The three lists share one scale here, so level 5 has 500 in each and level 6 has 600.
         for (const char* list : {"g_", "e_", "m_"})
             for (int n = 1; n <= 20; ++n) t.field(list + std::to_string(n), 100 * n);
         AddTableRows(&CommonData::LoadScarecrow, t);
         PacketBuilder b(GameMessage::UpgradeScarecrowRes);
         b.i16(31).i16(5);
         const PacketBase p = b.packet();
         World::GetInstance()->GetUser()->ProcessPacket(&p);
         ShowOfflineReward();
         // What the scarecrow gathered, as the lobby's reward button fetches it.
         PacketBuilder collected(GameMessage::RetrieveOfflineRewardRes);
         // Gold, experience and minutes, in that order. The answer goes through the PanelManager
         // after ShowOfflineReward, so that a panel is there to take it.
         collected.i64(3250).i32(1800).i16(95);
         const PacketBase answer = collected.packet();
         PanelManager::GetInstance()->ProcessPacket(&answer);
     }},
};

// The region window's lower box, on a detail panel of its own.
HostSmokeRow boxRow(const char* state, int region) {
    // The region is captured by value because the row keeps the function long after boxRow has
    // returned.
    return {"OfflineHuntingBox", state, [region](eng::Node* scene) -> eng::Node* {
                offline_box_host::standWorld();
                auto* host = eng::create<offline_box_host::BoxHost>();
                if (!host) return nullptr;
                host->Init(scene);
                // The box gets its region before the panel shows, and one update runs before the
                // host is handed over.
                host->box.SetRegion(region);
                host->ShowPanel();
                host->UpdateUi(0);
                return host;
            },
            {},
            {}};
}
// The class name is the same in these rows, so the state alone tells them apart and must not
// repeat.
const std::vector<HostSmokeRow> kOfflineHuntingHostRows = {
    boxRow("offlineField", offline_box_host::kOffline),
    boxRow("otherField", offline_box_host::kDefeated),
    boxRow("bossStands", offline_box_host::kStanding),
};

struct OfflineHuntingSmoke : eng::test::SmokeInWorld {};

TEST_F(OfflineHuntingSmoke, EveryPanelOfThisTableOpensShowsClosesAndLeavesNothing) { walk(kOfflineHuntingSmokeRows); }

TEST_F(OfflineHuntingSmoke, TheRegionWindowsLowerBoxShowsAndLeavesNothing) { walk(kOfflineHuntingHostRows); }

// The table checks need no world, so they are plain TESTs under a suite name of their own:
// googletest does not allow TEST and TEST_F in one suite.
TEST(OfflineHuntingSmokeTable, EveryHostRowNamesItsClassAndStateOnce) {
    eng::test::ExpectHostRowsDistinct(kOfflineHuntingHostRows);
}

TEST(OfflineHuntingSmokeTable, EveryPanelOfThisTableHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kOfflineHuntingSmokeRows, OfflineHuntingPanelRows());
}

}  // namespace offline_hunting_smoke_test
