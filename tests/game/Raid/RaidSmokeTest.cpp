// The raid and challenge panels of Classes/Raid/RaidPanels.cpp once through
// their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Raid/RaidPanels.h"
#include "Classes/Player/World.h"
#include "Classes/Raid/BossChallengeClearPanel.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Classes/Raid/RaidPanel.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/RaidTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Raid/AuctionBodies.h"
#include "tests/game/Raid/RaidRewardTable.h"
#include "tests/game/Raid/RankingBodies.h"
#include "tests/game/Raid/TowerTables.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldFixture.h"

namespace raid_smoke_test {

using eng::test::SlotSmokeRow;

// What a server gives the player the walk's world holds a dungeon pass of
// (data id 1, long expired, so the panel offers to remove it): the pass's
// row and its texts, the entry quota's row and the player's uses left.
void passAndQuota() {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    if (GetDungeonPassDataByDataId(*tables, 1)) return;
    eng::test::AddTableRow(COMMON_DATA_TYPE_DUNGEON_PASS,
                           {{"data_id", "1"}, {"field_id", "7001"}, {"min_user_count", "2"}, {"max_user_count", "4"},
                            {"duel_group_limit", "DUEL_GROUP_BEGINNER"}, {"icon_img", "dungeon_ticket.png"},
                            {"name_alias", "DUNGEON_NAME_1"}, {"desc_alias", "DUNGEON_DESC_1"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                           {{"content_type", "CONTENT_QUOTA_ENTER_DUNGEON"}, {"sub_type", "1"}, {"quota", "5"}});
    TextManager::GetInstance()->Add({"DUNGEON_NAME_1", "Goblin Cave"});
    TextManager::GetInstance()->Add({"DUNGEON_DESC_1", "A cave of goblins for a party."});
    eng::test::WorldPlayer::HoldQuota(CONTENT_QUOTA_ENTER_DUNGEON, 1, 3);
}

// The tower's floors, 4 entries left and floor 5 cleared.
void towerClimbed() {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    if (!GetRegionMapData(*tables, 1001)) tower_tables::addTowerRows();
    eng::test::WorldPlayer::HoldQuota(CONTENT_QUOTA_ENTER_CHALLENGE_TOWER, 1, 4);
    tower_tables::setClearedFloor(5);
}

// The event the window's button posts, with its 16-bit value.
void post(PanelManager& pm, uint16_t event, int16_t value) {
    const uint8_t body[2] = {uint8_t(value), uint8_t(uint16_t(value) >> 8)};
    PacketBase p(event, body, sizeof body);
    pm.ProcessPacket(&p);
}

// The list's answer handed on as the controller does, its wait ended.
void answer(PanelManager& pm, uint16_t type, const std::vector<uint8_t>& body) {
    PacketBase p(type, body.data(), body.size());
    pm.ProcessPacket(&p);
    GameController::GetInstance()->HideResponseWaiting();
}

// The world told of the open raids 1 (type 1) and 2 (type 2).
void openRaids() {
    for (int16_t id : {int16_t(1), int16_t(2)}) {
        const uint8_t body[2] = {uint8_t(id), 0};
        PacketBase p(GameMessage::OpenRaidNotify, body, sizeof body);
        World::GetInstance()->ProcessPacket(&p);
    }
}

// The server's answer to the window's ask for a raid: open, its boss (the
// fixture's first monster, named and given its HP as the raid's boss) at
// 60 % of its HP and the player's contribution; the player's entries of the
// raid's type, none used yet.
void raidInfo(int16_t raidId, int8_t type) {
    GameController::GetInstance()->HideResponseWaiting();
    constexpr int64_t kBossHp = 4000000;
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    auto* boss = const_cast<MonsterData*>(GetMonsterDataByIndex(*tables, 0));
    if (!boss) return;
    boss->hp = kBossHp;
    boss->nameAlias = type == 1 ? "CREATURE_NAME_RAIDBOSS_HYDRA" : "CREATURE_NAME_RAIDBOSS_LEVIATHAN";
    const ContentQuotaData* entries = GetContentQuotaData(*tables, CONTENT_QUOTA_ENTER_RAID, type);
    if (!entries)
        eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA, {{"content_type", "CONTENT_QUOTA_ENTER_RAID"},
                                                                {"sub_type", std::to_string(type)}, {"quota", "8"}});
    entries = GetContentQuotaData(*tables, CONTENT_QUOTA_ENTER_RAID, type);
    eng::test::WorldPlayer::HoldQuota(CONTENT_QUOTA_ENTER_RAID, type, entries ? int16_t(entries->quota) : 0);
    PacketBuilder b(GameMessage::RaidInfoRes);
    b.i16(raidId).i8(1).i16(boss->dataId).i64(kBossHp * 3 / 5).i32(0).i16(0).i64(1234567).i32(0).i16(0).i8(0);
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    GameController::GetInstance()->ProcessPacket(&p);
}

// The world told of an auction of three items: the list, then item 0 up for
// gold with a bid on it; with finished, every item ended (the second unsold).
void auction(bool finished) {
    namespace ab = auction_bodies;
    auto tell = [](const PacketBuilder& b) {
        PacketBase p = b.packet();
        World::GetInstance()->ProcessPacket(&p);
    };
    tell(ab::itemList({{1, 0, 1000}, {2, 0, 30}, {1, 0, 5000}}));
    tell(ab::start(0, 2, 500, 0, 30));
    tell(ab::bid(0, 500, 550, 29, "Kim"));
    if (!finished) return;
    for (int8_t i = 0; i < 3; ++i) tell(ab::end(i, i == 1 ? 0 : 550, 1100, 0, "Kim"));
}

const std::vector<SlotSmokeRow> kRaidSmokeRows = {
    {PanelType::RaidAuctionPanel, "bidding",
     [](PanelManager&) {
         auction(false);
         ShowRaidAuction();
     }},
    {PanelType::RaidAuctionPanel, "finished",
     [](PanelManager&) {
         auction(true);
         ShowRaidAuction();
     }},
    {PanelType::RaidContributionRewardPanel, "type1",
     [](PanelManager&) {
         raid_reward_table::load(true);
         ShowRaidReward(1, 1);
     }},
    {PanelType::RaidPanel, "tab1",
     [](PanelManager&) {
         openRaids();
         ShowRaid();
         raidInfo(1, 1);
     }},
    {PanelType::RaidPanel, "tab2",
     [](PanelManager& pm) {
         openRaids();
         ShowRaid();
         if (auto* raid = dynamic_cast<RaidPanel*>(pm.GetPanel(PanelType::RaidPanel))) raid->chooseTab(2);
         raidInfo(2, 2);
     }},
    {PanelType::ChallengeRankingTabMenuPanel, "tower",
     [](PanelManager& pm) {
         InitChallengeRanking();
         post(pm, ClientEvent::ChallengeRankingOpenEvent, 1);
         answer(pm, GameMessage::GetRankingListRes,
                ranking_bodies::rankingList(2, 1, {{11, "Aria", 52, 37}, {12, "Brann", 48, 30}, {13, "Cole", 45, 22}}));
     }},
    {PanelType::RaidRankingTabMenuPanel, "raid",
     [](PanelManager& pm) {
         InitRaidRanking();
         post(pm, ClientEvent::RaidRankingOpenEvent, 1);
         answer(pm, GameMessage::GetRaidRankingListRes,
                ranking_bodies::raidRankingList(2, {{"Gale", 912000}, {"Hild", 604500}, {"Ivo", 98100}},
                                                {"Hild", 12000}, 5400));
     }},
    {PanelType::BossChallengeRankingTabMenuPanel, "boss",
     [](PanelManager& pm) {
         InitBossChallengeRanking();
         post(pm, ClientEvent::BossChallengeRankingOpenEvent, 0);
         answer(pm, GameMessage::GetRankingListRes,
                ranking_bodies::rankingList(10, 0, {{21, "Eira", 4321}, {22, "Finn", 3980}, {23, "Jory", 2505}}));
     }},
    // The tower, its sweep result, the boss clear and the party dungeon.
    {PanelType::ChallengeTowerPanel, "tower",
     [](PanelManager&) {
         towerClimbed();
         ShowTower();
     }},
    {PanelType::ChallengeTowerSweepResultPanel, "gold",
     [](PanelManager& pm) {
         std::vector<uint8_t> body(31, 0);
         body[8] = 0x87;  // 1,671 gold
         body[9] = 0x06;
         PacketBase p(GameMessage::GetSweepRewardRes, body.data(), body.size());
         pm.ProcessPacket(&p);
     }},
    {PanelType::BossChallengeClearPanel, "2m5s",
     [](PanelManager&) {
         ShowBossChallengeClearPanel(2, 5);
     }},
    {PanelType::DungeonEntrancePanel, "pass",
     [](PanelManager&) {
         passAndQuota();
         ShowDungeonEntrancePanel();
     }},
};

// The boss clear's record and reward appear only after its opening
// animation: the clear pictured once the sequence has run, on a stage that
// pays 1,500 gold, the difficulty stored as hard.
const std::vector<eng::test::HostSmokeRow> kRaidSmokeHosts = {
    eng::test::AnimatedHost<BossChallengeClearPanel>(
        "BossChallengeClearPanel", "revealed", 0.6f,
        [](BossChallengeClearPanel* clear) {
            clear->SetData(2, 5);
            clear->ShowPanel();
        },
        [] {
            const int16_t region = World::GetInstance()->GetRegionId();
            if (!GetBossChallengeReward(*GameData::GetInstance()->GetCommonData(), region))
                eng::test::AddTableRow(COMMON_DATA_TYPE_BOSS_CHALLENGE_REWARD,
                                       {{"region_id", std::to_string(region)}, {"reward_type_1", "REWARD_ATTACHMENT_GOLD"},
                                        {"reward_data_id_1", "0"}, {"reward_value_1", "1500"}});
            CurrentStoredData()->SaveFieldDifficulty(FIELD_DIFFICULTY_HARD);
        }),
};

struct RaidSmoke : eng::test::SmokeInWorld {};

TEST_F(RaidSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kRaidSmokeRows); }

TEST_F(RaidSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kRaidSmokeHosts); }

TEST(RaidSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kRaidSmokeRows, RaidPanelRows());
    eng::test::ExpectHostRowsDistinct(kRaidSmokeHosts);
}

}  // namespace raid_smoke_test
