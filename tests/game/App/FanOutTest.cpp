/*
 * Drives the running game through its controller and checks where packets end up and what the
 * controller does around them. Most routing cases go through one helper, which brings the game to
 * a scene, feeds it a packet and reads from a spy whether the panels or the scene received it. The
 * remaining tests cover state the controller keeps between calls: the scene lock, a stored packet,
 * the reward queue, the tap list and the waiting overlay. Time formatting is tested on its own,
 * with texts registered by the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/App/TextManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/FanOutSpy.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GameInScene.h"
#include "tests/support/Headless.h"
#include "tests/support/RecordingPanels.h"

using eng::test::gc;

using eng::test::FanOutSpy;
using eng::test::Headless;
using eng::test::HeadlessConfig;

namespace {

using eng::test::gameConfig;


// Launches the whole game for each test. Within a test the game lives on between route calls, so
// marks, locks and the current scene carry over from one call to the next.
struct FanOut : ::testing::Test {
    Headless h{gameConfig()};
    void SetUp() override { h.launch(&AppInitEntry); }

    // Where one record of this type goes in this scene: panels, scene.
    std::pair<bool, bool> route(int sceneType, uint16_t type, std::vector<uint8_t> body = {}) {
        EXPECT_TRUE(eng::test::bringToScene(h, sceneType)) << sceneType;
        // Created after the scene change so that it records only what this packet causes, not
        // traffic from entering the scene.
        FanOutSpy spy;
        EXPECT_TRUE(spy.installed());
        // An empty body is passed as a null pointer with length 0, so receivers in these cases
        // must cope with a packet that has no body.
        PacketBase p(type, body.empty() ? nullptr : body.data(), body.size());
        gc()->ProcessPacket(&p);
        // Only where it went counts here: a scene change the scene asked for
        // on it (the lobby on the client data answer) is not carried out.
        gc()->SetPendingSceneType(SceneType::None);
        for (const FanOutSpy::Record& r : spy.records()) EXPECT_EQ(r.type, type);
        // The counts are checked before they are reduced to yes or no, because a double delivery
        // would otherwise look the same as a single one.
        size_t panels = spy.count(FanOutSpy::Receiver::Panels), scene = spy.count(FanOutSpy::Receiver::Scene);
        EXPECT_LE(panels, 1u) << "type " << type << " handed to the panels twice";
        EXPECT_LE(scene, 1u) << "type " << type << " handed to the scene twice";
        return {panels > 0, scene > 0};
    }
};

TEST_F(FanOut, EachTypeReachesExactlyItsReceivers) {
    // One row per packet and scene. The same type is repeated across scenes where the answer
    // changes: 72 reaches just the panels in scene 2, but both receivers in scene 5.
    struct Case {
        int scene;
        uint16_t type;
        bool panels, toScene;
    } cases[] = {
        {1, 89, true, false},   {2, 89, true, false},    {5, 89, true, false},     // RequestFriendRes
        {2, 20, false, false},  {1, 20, false, false},   {5, 20, false, true},     // UpdateMoneyNotify
        {2, 72, true, false},   {5, 72, true, true},                               // FinishTrainingNotify
        {2, 14, false, true},   {4, 14, false, true},    {5, 14, false, false},    // ConnectServerRes
        {1, 43, false, true},   {2, 43, false, false},                             // DownloadDataRes
        {3, 10036, false, true}, {1, 10038, false, true}, {2, 458, false, true},
        {4, 296, false, true},  {5, 296, false, true},   {2, 296, false, false},
        {5, 2011, false, true}, {5, 2058, true, false},  {2, 2019, true, false}, {5, 2019, true, true},
        {5, 10041, true, true}, {1, 10056, true, false},
        {5, 250, false, false},  // costume list before the player was in the lobby
        {5, 394, false, false},
        {5, 9999, false, false}, {1, 411, false, false},
    };
    // All rows share one game, so it moves back and forth between scenes. The rows for 250 and 394
    // rely on no earlier row having set the lobby marks.
    for (const auto& c : cases) {
        auto got = route(c.scene, c.type);
        EXPECT_EQ(got.first, c.panels) << "type " << c.type << " in scene " << c.scene << ": panels";
        EXPECT_EQ(got.second, c.toScene) << "type " << c.type << " in scene " << c.scene << ": scene";
    }
}

// A type both hear reaches the panels first, then the scene.
TEST_F(FanOut, ThePanelsComeBeforeTheSceneWhenBothHearAType) {
    ASSERT_TRUE(eng::test::bringToScene(h, 5));
    // The casts give the loop variable the 16-bit type. A fresh spy in each pass keeps the record
    // count at exactly two per packet.
    for (uint16_t type : {uint16_t(72), uint16_t(2019), uint16_t(10041)}) {
        FanOutSpy spy;
        PacketBase p(type, nullptr, 0);
        gc()->ProcessPacket(&p);
        ASSERT_EQ(spy.records().size(), 2u) << type;
        EXPECT_EQ(spy.records()[0].to, FanOutSpy::Receiver::Panels) << type;
        EXPECT_EQ(spy.records()[1].to, FanOutSpy::Receiver::Scene) << type;
    }
}

TEST_F(FanOut, CostumeAndStampListsPassOnceMarkedInTheLobby) {
    // The marks are set once and must survive the scene changes inside the three route calls.
    // Without them the same types reach nobody in scene 5, as the table test shows.
    World::GetInstance()->GetUser()->SetCostumeListReceived(true);
    World::GetInstance()->GetUser()->SetStampListReceived(true);
    EXPECT_EQ(route(5, 250), std::make_pair(true, false));
    EXPECT_EQ(route(2, 394), std::make_pair(true, false));
    EXPECT_EQ(route(5, 394), std::make_pair(true, true));
}

TEST_F(FanOut, HelloLastByteSetsTheSceneLockInAnyScene) {
    // The lock flag is the byte at offset 169, so 170 is the shortest body that contains it.
    std::vector<uint8_t> hello(170, 0);
    hello[169] = 1;
    route(2, 8, hello);
    EXPECT_TRUE(gc()->IsSceneLocked()) << "set even when the lobby does not take the record";
    hello[169] = 0;
    route(2, 8, hello);
    EXPECT_FALSE(gc()->IsSceneLocked());
    // A short hello reads as 0 and never overreads.
    route(2, 8, std::vector<uint8_t>(10, 1));
    EXPECT_FALSE(gc()->IsSceneLocked());
}

TEST_F(FanOut, OfflineHuntingResultIsKeptAndGoesNowhere) {
    std::vector<uint8_t> body(40);
    // Bytes run from 1 to 40, so none is zero. The first and last prove that the whole body was
    // kept, and the zero read after the restart cannot come from the original data.
    for (size_t i = 0; i < body.size(); ++i) body[i] = uint8_t(i + 1);
    EXPECT_EQ(route(5, 411, body), std::make_pair(false, false));
    PacketBase kept = gc()->GetOfflineHuntingResultPacket();
    ASSERT_EQ(kept.bodyLength(), 40u);
    EXPECT_EQ(kept.u8(0), 1);
    EXPECT_EQ(kept.u8(39), 40);
    gc()->Restart();
    h.step(1);
    EXPECT_EQ(gc()->GetOfflineHuntingResultPacket().u8(0), 0) << "zeroed at the restart";
}

TEST_F(FanOut, RewardsShowOneAtATimeNeverOverTheOpenPopup) {
    ASSERT_TRUE(eng::test::bringToScene(h, SceneType::World));
    eng::test::RecordingPanels rec;
    // The effect panel itself; the recorder hears its opener.
    for (int i = 0; i < 5; ++i) gc()->ShowItemReceiveEffect(1, 0, int16_t(100 + i), 10);
    std::vector<uint64_t> shownAt;
    PanelManager* pm = PanelManager::GetInstance();
    // The limit counts passes, not frames, since a pass that shows a reward steps 20 more. It ends
    // the test if the queue stops moving, and the size check below then fails.
    for (int f = 0; f < 200 && shownAt.size() < 5; ++f) {
        size_t before = gc()->itemReceiveQueueSize();
        h.step(1);
        // A shrinking queue is the sign that a reward was taken out and shown during this frame.
        if (gc()->itemReceiveQueueSize() < before) {
            EXPECT_TRUE(pm->IsVisible(PanelType::ItemReceiveEffectPanel));
            shownAt.push_back(h.frame());
            // The popup stays up for 20 frames, then the player closes it.
            h.step(20);
            EXPECT_EQ(gc()->itemReceiveQueueSize(), before - 1) << "nothing shows while the popup is up";
            pm->HidePanel(PanelType::ItemReceiveEffectPanel);
        }
    }
    ASSERT_EQ(shownAt.size(), 5u);
    for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_GE(shownAt[i] - shownAt[i - 1], 6u);
    // Each receipt reached the effect's opener in order.
    std::vector<std::string> receipts;
    // The recorder may hold other lines too, so only those that begin with the opener's name are
    // kept.
    for (const std::string& line : rec.lines())
        if (line.rfind("ShowItemReceiveEffectPanel(", 0) == 0) receipts.push_back(line);
    ASSERT_EQ(receipts.size(), 5u);
    EXPECT_EQ(receipts[0], "ShowItemReceiveEffectPanel(1, 0, 100, 10)");
    EXPECT_EQ(receipts[4], "ShowItemReceiveEffectPanel(1, 0, 104, 10)");
}

TEST(TimeTexts, ClockAndWordForms) {
    Headless h{gameConfig()};
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The day part appears only when it is
    // needed, and negative times are shown as zero.
    EXPECT_EQ(GameController::GetTimeInfo(90061), "1d 01:01:01");
    EXPECT_EQ(GameController::GetTimeInfo(59), "00:00:59");
    EXPECT_EQ(GameController::GetTimeInfo(0), "00:00:00");
    EXPECT_EQ(GameController::GetTimeInfo(-5), "00:00:00");
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"LEFT_TIME_DAY_HOUR", "%dd %dh"});
    tm->Add({"LEFT_TIME_HOUR_MIN", "%dh %dm"});
    tm->Add({"LEFT_TIME_MIN_SEC", "%dm %ds"});
    tm->Add({"LEFT_TIME_SEC", "%ds"});
    // The word form uses the two largest units and drops the rest: 3600 gives hours and minutes
    // even though the minutes are 0, and 90061 loses its minute and second.
    EXPECT_EQ(GameController::GetTimeInfo2(3600), "1h 0m");
    EXPECT_EQ(GameController::GetTimeInfo2(45), "45s");
    EXPECT_EQ(GameController::GetTimeInfo2(90061), "1d 1h");
    // A translated text with a placeholder of the wrong kind is shown as it stands.
    tm->Add({"LEFT_TIME_SEC", "%s left"});
    // The time supplies a number where the text asks for a string, so nothing is filled in.
    EXPECT_EQ(GameController::GetTimeInfo2(5), "%s left");
    // One with more placeholders than the time gives: those stay, the rest is filled.
    tm->Add({"LEFT_TIME_DAY_HOUR", "%dd %dh %dm"});
    tm->Add({"LEFT_TIME_HOUR_MIN", "%dh %dm %ds"});
    tm->Add({"LEFT_TIME_MIN_SEC", "%dm %ds (%s)"});
    tm->Add({"LEFT_TIME_SEC", "%d left %s"});
    // Placeholders are filled from the left until the values run out. Here the two values are 1
    // and 1, and the third placeholder stays as text.
    EXPECT_EQ(GameController::GetTimeInfo2(90061), "1d 1h %dm");
    EXPECT_EQ(GameController::GetTimeInfo2(3661), "1h 1m %ds");
    EXPECT_EQ(GameController::GetTimeInfo2(61), "1m 1s (%s)");
    EXPECT_EQ(GameController::GetTimeInfo2(5), "5 left %s");
}

TEST_F(FanOut, RegularTapsTriggerTheMacroWarningAfterTenRegularGaps) {
    ASSERT_TRUE(eng::test::bringToScene(h, SceneType::World));
    eng::test::RecordingPanels rec;
    rec.fill({PanelType::ShowMacroWarningPanel});
    World::GetInstance()->SetGameType(GameType::Region);
    PanelManager* pm = PanelManager::GetInstance();
    // The two counts sit on either side of the threshold. Hiding the panel and clearing the list
    // first keeps the taps of one pass from counting in the next.
    for (int taps : {12, 13}) {
        pm->HidePanel(PanelType::ShowMacroWarningPanel);
        gc()->ResetTouchInfoList();
        for (int i = 0; i < taps; ++i) {
            gc()->AddTouchInfo(eng::Vec2(100, 200));
            // The same position and an exact half second between taps make the series perfectly
            // regular.
            h.advanceWallClock(0.5f);
        }
        EXPECT_EQ(pm->IsVisible(PanelType::ShowMacroWarningPanel), taps == 13) << taps << " taps";
    }
    // Holds because the last pass is the one with 13 taps, where the warning appeared.
    EXPECT_EQ(gc()->touchListSize(), 0u) << "the list is emptied when it trips";
}

TEST_F(FanOut, WaitingOverlayShowsAndHides) {
    gc()->ShowResponseWaiting();
    EXPECT_TRUE(gc()->responseWaitingPanel()->isVisible());
    gc()->HideResponseWaiting();
    EXPECT_FALSE(gc()->responseWaitingPanel()->isVisible());
}

}  // namespace
