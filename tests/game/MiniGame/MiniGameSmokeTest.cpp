// The mini-game panels of Classes/MiniGame/MiniGamePanels.cpp once through
// their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/DiceGameMapPanel.h"
#include "Classes/MiniGame/MiniGameCardPanel.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/MiniGame/MiniGamePanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/MiniGame/MiniGamePanels.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EventTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldTables.h"

namespace minigame_smoke_test {

using eng::test::SlotSmokeRow;

// The schedule row and the notice must both carry this id, as the notice names its schedule by id
// alone.
constexpr int16_t kSchedule = 3;

// Today's schedule as the server names it, flappy, avoid-the-droppings and
// missile war featured for an hour and a bit, and the player's plays of
// each game with their quota rows.
void hallScheduled() {
    ContentQuotaManager* quotas = World::GetInstance()->GetUser()->GetContentQuotaManager();
    // The quota of game 1 serves as the sign that this world is already set up, so a second call
    // does not add the rows and quotas twice.
    if (!quotas->FindContentQuota(CONTENT_QUOTA_MINI_GAME, 1)) {
        eng::test::AddTableRow(COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE, {{"schedule_id", std::to_string(kSchedule)},
                                                                         {"minigame_1", "MINIGAME_FLAPPY_BIRD"},
                                                                         {"minigame_2", "MINIGAME_AVOID_POO"},
                                                                         {"minigame_3", "MINIGAME_MISSILE_WAR"}});
        // Games 1 to 4 get 2, 3, 4 and 5 plays, so each card shows a number of its own and none
        // goes above the quota of 5.
        for (int game = 1; game <= 4; ++game) {
            eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA, {{"content_type", "CONTENT_QUOTA_MINI_GAME"},
                                                                    {"sub_type", std::to_string(game)},
                                                                    {"quota", "5"}});
            quotas->Add(eng::test::WorldPlayer::Quota(CONTENT_QUOTA_MINI_GAME, int8_t(game), int16_t(game + 1)));
        }
    }
    // The notice is sent on each call, also when the tables were there already, so the end lies
    // 3725 s (1 h 2 min 5 s) after the current server time.
    const int64_t now = GameManager::GetInstance()->GetNetworkConnector()->GetServerTime();
    PacketBuilder b(GameMessage::EnhancementBonusNotify);
    // The order and widths are the message's layout: the 16-bit schedule id, then the 32-bit end
    // time.
    b.i16(kSchedule).i32(int32_t(now + 3725));
    const PacketBase notify = b.packet();
    World::GetInstance()->ProcessPacket(&notify);
}

// Brings the hall up with one game's card open, without a tap on the grid. The quotas and schedule
// go in before the hall is shown.
void hallWithCard(int game) {
    hallScheduled();
    ShowMiniGame();
    auto* hall = dynamic_cast<MiniGamePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::MiniGamePanel));
    if (!hall || !hall->GetCard()) return;
    // The card gets its game before the hall turns to it, so it does not come up without one.
    hall->GetCard()->SetData(game);
    hall->changeActionState(MiniGamePanel::kCard);
}

// The card's ranking button: the event naming the game, then the server's
// answer to the request it sends, which takes the waiting cover away.
void rankingOf(PanelManager& pm, int32_t game) {
    // The game goes as four bytes, low byte first; a shorter body would be dropped by the window.
    const uint8_t body[4] = {uint8_t(game), uint8_t(game >> 8), uint8_t(game >> 16), uint8_t(game >> 24)};
    PacketBase event(ClientEvent::MinigameRankingOpenEvent, body, sizeof body);
    // The event comes before the answer because an answer on its own builds the window hidden.
    pm.ProcessPacket(&event);
    // Scores fall from row to row, and Hero, third with 1180, matches the own score and rank
    // written at the end of the answer.
    const std::pair<const char*, int32_t> ranked[] = {{"Aria", 1520}, {"Borin", 1310}, {"Hero", 1180},
                                                      {"Celt", 960},  {"Dara", 720},   {"Eno", 505}};
    PacketBuilder b(GameMessage::GetMiniGameRankingListRes);
    b.i8(int8_t(game));
    // All 50 rows are written, as the answer has a fixed size: 1 + 50 * 30 + 4 + 8 = 1513 bytes.
    // Rows 6 to 49 have no name and a score of 0, which ends the list after six.
    for (int i = 0; i < 50; ++i) {
        std::string name = i < 6 ? ranked[i].first : "";
        // The name field is 25 bytes wide whatever the name's length; without the zero padding
        // everything after a short name would shift.
        name.resize(25, '\0');
        b.i8(0).bytes(name.data(), name.size()).i32(i < 6 ? ranked[i].second : 0);
    }
    b.i32(1180).i64(3);
    const PacketBase answer = b.packet();
    pm.ProcessPacket(&answer);
    GameController::GetInstance()->HideResponseWaiting();
}

// A game over and the server's answer: the result over the game.
void resultOf(PanelType slot, int8_t game) {
    // The map is put up through its slot, with no start request and no game played, and then gets
    // the finish answer as if one had ended.
    PanelBase* map = PanelManager::GetInstance()->ShowSlot(slot);
    if (!map) return;
    // 241 bytes are the game's byte and twenty rewards of 12 bytes each; left at zero they grant
    // nothing.
    uint8_t body[241] = {};
    body[0] = uint8_t(game);
    PacketBase answer(GameMessage::FinishMiniGameRes, body, sizeof body);
    map->ProcessPacket(&answer);
}

// The avoid game's finish answer with two granted rewards after an empty one.
void avoidRewardList() {
    PanelBase* map = PanelManager::GetInstance()->ShowSlot(PanelType::AvoidPooMapPanel);
    if (!map) return;
    uint8_t body[241] = {};
    body[0] = 3;
    // A reward is two single bytes, a 16-bit id and a 64-bit amount, low byte first, so the amount
    // starts at byte 4: 100 in the first reward, 5 in the second.
    const uint8_t granted[2][12] = {{1, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}};
    // The k + 1 leaves the first reward, bytes 1 to 12, empty. The granted ones land at 13 to 24
    // and 25 to 36, so the list has to pass over a gap at its start.
    for (int k = 0; k < 2; ++k)
        for (int b = 0; b < 12; ++b) body[1 + 12 * (k + 1) + b] = granted[k][b];
    PacketBase answer(GameMessage::FinishMiniGameRes, body, sizeof body);
    map->ProcessPacket(&answer);
}

// The board's prizes as the server's dice reward table carries them: gold
// and soul stones in turn on the 35 tiles, every fifth tile empty.
void diceRewards() {
    // Tile 35 is the last row added below, so finding it means that the whole table is in and must
    // not be added again.
    if (GetMinigameDiceRewardData(*GameData::GetInstance()->GetCommonData(), 35)) return;
    fixtures::XmlTable t;
    for (int tile = 1; tile <= 35; ++tile) {
        t.record({{"data_id", std::to_string(tile)}});
        // The version is written once, with the first record, and not repeated for the other
        // tiles.
        if (tile == 1) t.version(fixtures::kWorldTableVersion);
        // The skip comes after the record is opened, so tiles 5, 10 and so on up to 35 still have
        // a row, holding just their id.
        if (tile % 5 == 0) continue;
        // Odd tiles give gold and even ones stones: tile 3 gives 300 gold, tile 4 gives 4 / 2 + 1
        // = 3 stones.
        const bool gold = tile % 2 == 1;
        t.field("reward_type", gold ? "REWARD_ATTACHMENT_GOLD" : "REWARD_ATTACHMENT_GROCERY");
        t.field("reward_data_id", gold ? "0" : "2010");
        t.field("reward_value", std::to_string(gold ? 100 * tile : tile / 2 + 1));
    }
    eng::test::AddTableRows(COMMON_DATA_TYPE_MINIGAME_DICE_REWARD, t);
}

// The dice board with one of its dialogs up: 0 stop, 1 game over, 2 congratulation.
void diceDialog(int which) {
    // The prizes go in before the board is shown, so that its tiles have something to draw.
    diceRewards();
    auto* board = dynamic_cast<DiceGameMapPanel*>(PanelManager::GetInstance()->ShowSlot(PanelType::DiceGameMapPanel));
    if (!board) return;
    // The three dialogs are of different classes, so each is cast to the common base to give the
    // conditional one type. A value other than 0 or 1 picks the congratulation.
    PanelBase* d = which == 0 ? static_cast<PanelBase*>(board->GetCheckDialog())
                   : which == 1 ? static_cast<PanelBase*>(board->GetGameOverDialog())
                                : static_cast<PanelBase*>(board->GetCongratulationDialog());
    // The dialog is shown directly, without a throw or a finish answer.
    if (d) d->ShowPanel();
}

// The reward table as a server sends it: medals, rank bands, percentage bands.
void rewardBands() {
    // Bands already in the table would share ids with the ones added below.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD);
    // The bands all give item 901, and an item missing from this table would end the list at its
    // first row.
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", "901"}, {"icon_img", "icon_901.png"}});
    // The short target is completed when the row is added: "TOP" becomes
    // MINIGAME_REWARD_TARGET_TOP_RANKER. The counts give three medals, then 4~10, 11~100, and the
    // percentage bands up to 10 and 30.
    const struct {
        const char* target;
        int count;
        int gold;
    } bands[] = {{"TOP", 1, 500000}, {"TOP", 2, 300000}, {"TOP", 3, 200000}, {"TOP", 10, 100000},
                 {"TOP", 100, 50000}, {"HIGH", 10, 20000}, {"HIGH", 30, 10000}};
    // Ids run from 1 to 7 without a gap, since one missing id leaves the whole table empty.
    int id = 1;
    for (const auto& b : bands)
        eng::test::AddTableRow(COMMON_DATA_TYPE_MINIGAME_RANKING_REWARD,
                               {{"data_id", std::to_string(id++)},
                                {"reward_target", std::string("MINIGAME_REWARD_TARGET_") + b.target + "_RANKER"},
                                {"target_count", std::to_string(b.count)},
                                {"reward_gold", std::to_string(b.gold)},
                                {"reward_data_id_1", "901"},
                                {"reward_value_1", "2"}});
}

// The table test below holds this list against MiniGamePanelRows() in both directions, so a panel
// added there needs a row here. One slot may have several rows, told apart by their state names.
const std::vector<SlotSmokeRow> kMiniGameSmokeRows = {
    {PanelType::MiniGamePanel, "grid",
     [](PanelManager&) {
         // The schedule and quotas must be in place when the hall opens, as its grid shows which
         // games are featured.
         hallScheduled();
         ShowMiniGame();
     }},
    {PanelType::MiniGamePanel, "flappy card", [](PanelManager&) { hallWithCard(1); }},
    {PanelType::MiniGamePanel, "avoid card", [](PanelManager&) { hallWithCard(3); }},
    {PanelType::FlappyBirdMapPanel, "intro", [](PanelManager&) { ShowFlappyBird(); }},
    {PanelType::MissileWarMapPanel, "intro", [](PanelManager&) { ShowMissileWar(); }},
    {PanelType::FlappyBirdMapPanel, "result", [](PanelManager&) { resultOf(PanelType::FlappyBirdMapPanel, 1); }},
    {PanelType::MissileWarMapPanel, "result", [](PanelManager&) { resultOf(PanelType::MissileWarMapPanel, 4); }},
    {PanelType::MinigameRankingTabMenuPanel, "flappy", [](PanelManager& pm) { rankingOf(pm, 1); }},
    {PanelType::MinigameRankingTabMenuPanel, "missile war", [](PanelManager& pm) { rankingOf(pm, 4); }},
    {PanelType::MinigameContributionRewardPanel, "bands", [](PanelManager&) {
         // The panel reads its bands on opening, so the table is filled first.
         rewardBands();
         ShowMinigameRankingReward();
     }},
    // Avoid the droppings: the intro, then the granted rewards over the game.
    {PanelType::AvoidPooMapPanel, "intro", [](PanelManager&) { ShowAvoidPoo(); }},
    {PanelType::AvoidPooMapPanel, "reward list", [](PanelManager&) { avoidRewardList(); }},
    // The dice board, and its stop dialog and result dialogs over it.
    {PanelType::DiceGameMapPanel, "board",
     [](PanelManager&) {
         diceRewards();
         ShowDiceGame();
     }},
    {PanelType::DiceGameMapPanel, "stop dialog", [](PanelManager&) { diceDialog(0); }},
    {PanelType::DiceGameMapPanel, "game over", [](PanelManager&) { diceDialog(1); }},
    {PanelType::DiceGameMapPanel, "congratulation", [](PanelManager&) { diceDialog(2); }},
};

// A game's intro as its label reads a while after the map opens: "READY"
// from 0.5 s, "START!" from 2.0 s, gone at 3.5 s when the game starts.
eng::test::HostSmokeRow introAt(PanelType map, const char* state, float seconds, void (*open)(),
                                const char* shown) {
    // Both lambdas capture by value: the row is kept in a table and run long after this function
    // has returned. The texts are string literals, so their pointers stay good.
    return eng::test::AnimatedSlot(map, state, seconds, [open](PanelManager&) { open(); },
                                   [shown](eng::test::Headless& h, eng::Node* host) {
                                       auto* ready = eng::test::FindNode<eng::Label>(host, "ready");
                                       // The label has to exist before its state is read; the
                                       // assertion ends the check here instead of going on with a
                                       // null pointer.
                                       ASSERT_NE(ready, nullptr);
                                       EXPECT_TRUE(h.isShown(ready));
                                       EXPECT_EQ(ready->text(), shown);
                                   });
}

// The times lie well inside each text's span, 1.0 s between 0.5 and 2.0 and 2.5 s between 2.0 and
// 3.5, so a frame more or less does not change what is read.
const std::vector<eng::test::HostSmokeRow> kMiniGameIntroHosts = {
    introAt(PanelType::FlappyBirdMapPanel, "ready", 1.0f, ShowFlappyBird, "READY"),
    introAt(PanelType::FlappyBirdMapPanel, "start", 2.5f, ShowFlappyBird, "START!"),
    introAt(PanelType::MissileWarMapPanel, "ready", 1.0f, ShowMissileWar, "READY"),
    introAt(PanelType::MissileWarMapPanel, "start", 2.5f, ShowMissileWar, "START!"),
    introAt(PanelType::AvoidPooMapPanel, "ready", 1.0f, ShowAvoidPoo, "READY"),
    introAt(PanelType::AvoidPooMapPanel, "start", 2.5f, ShowAvoidPoo, "START!"),
};

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
struct MiniGameSmoke : eng::test::SmokeInWorld {};

TEST_F(MiniGameSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kMiniGameSmokeRows); }

TEST_F(MiniGameSmoke, TheGamesIntrosShowTheirTextsAndLeaveNothing) { walk(kMiniGameIntroHosts); }

// Compares tables without opening a panel, so it is a plain test that needs no world.
TEST(MiniGameSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kMiniGameSmokeRows, MiniGamePanelRows());
    // The intro rows use each map twice, so slot and state together have to tell them apart.
    eng::test::ExpectHostRowsDistinct(kMiniGameIntroHosts);
}

}  // namespace minigame_smoke_test
