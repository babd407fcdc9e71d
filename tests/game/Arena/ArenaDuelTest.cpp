// The arena menu, the duel intro, the duel result and the league promotion
// on the logged-in player in the world scene: states under entries, back,
// messages and links; the promotion check across stored grades; the intro
// and result timings on the virtual clock.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Arena/ArenaPanel.h"
#include "Classes/Arena/DuelResultPanel.h"
#include "Classes/Arena/DuelStartEffectPanel.h"
#include "Classes/Arena/LeagueUpgradeAnimPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Runtime.h"
#include "tests/game/Arena/LeagueFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldFixture.h"

namespace arena_duel_test {

using namespace league_fixture;
using eng::test::Match;

// Counters held by World. The first goes up when a duel is to be repeated, the second when the
// duel intro has run its time.
constexpr NotificationType kRepeatPending = 2, kDuelStarted = 3;

// These shortcuts look the object up at each call, so nothing is cached here between one PanelTest
// and the next.
StoredData* stored() { return GameManager::GetInstance()->GetStoredData(); }
World* world() { return World::GetInstance(); }
PanelManager* pm() { return PanelManager::GetInstance(); }

// The ranker cut's release row: 1 released, 0 not, -1 no row at all.
void rankerCutRelease(int release) {
    // With -1 the table is still loaded and holds a row for other content, so the case tested is a
    // missing row and not an empty table.
    XmlTable t;
    if (release >= 0) t.record({{"contents_type", "CONTENTS_RANKER_CUT"}, {"release", release ? "y" : "n"}});
    else t.record({{"contents_type", "CONTENTS_FIELD_HELL"}, {"release", "1"}});
    load(COMMON_DATA_TYPE_CONTENTS_RELEASE, t);
}

// Hands a packet straight to one panel, past the PanelManager, so no routing or showing by the
// manager takes part. A null panel is skipped, and the checks that follow then fail instead of the
// test crashing. The body is taken by value and outlives the packet that points into it.
void send(PanelBase* p, uint16_t type, std::vector<uint8_t> body = {}) {
    PacketBase packet(type, body.data(), body.size());
    if (p) p->ProcessPacket(&packet);
}

// Packs the values as 16-bit little-endian, low byte first: 140 becomes 8c 00. The cast to
// unsigned before the shift keeps the high byte of a negative value well defined.
std::vector<uint8_t> i16s(std::initializer_list<int16_t> values) {
    std::vector<uint8_t> b;
    for (int16_t v : values) {
        b.push_back(uint8_t(v & 0xff));
        b.push_back(uint8_t((uint16_t(v) >> 8) & 0xff));
    }
    return b;
}

// The arena opened in league 5 with the league already seen.
struct Arena : ::testing::Test {
    // The setup runs inside the fixture, because the tables, the standing and the stored grade
    // must be in place before the arena is shown and reads them.
    eng::test::PanelTest<ArenaPanel> t{PanelType::ArenaPanel, [](PanelManager&) {
                                           loadArenaTables();
                                           setStanding(5);
                                           rankerCutRelease(1);
                                           // The stored grade equals the standing, so opening the
                                           // arena does not bring up the promotion panel over it.
                                           stored()->SaveLastDuelGrade(5);
                                           ShowArenaPanel();
                                       }};
    // A fatal failure in SetUp skips the test body, so the tests can use the panel without
    // checking it again.
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    ArenaPanel* arena() const { return t.panel(); }
};

TEST_F(Arena, EntriesOpenTheirPageAndBackStepsOutOnce) {
    EXPECT_EQ(arena()->GetActionState(), ArenaPanel::kMenu);
    // The open arena is counted once in World; the last part of this test follows that count down
    // to 0.
    EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_ARENA_OPEN), 1);
    for (int i = 0; i < 4; ++i) ASSERT_NE(arena()->EntryButton(i), nullptr) << "entry " << i;
    // The entries are visited out of order, so a page that only opened after its neighbour would
    // be caught.
    for (int entry : {1, 3, 0, 2}) {
        arena()->TouchEntry(entry);
        // An entry's number is also the state of its page, so the index can be compared with the
        // state directly.
        EXPECT_EQ(arena()->GetActionState(), entry);
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(arena()->EntryButton(i)->isVisible()) << "entry " << i;
        arena()->TouchBack();
        EXPECT_EQ(arena()->GetActionState(), ArenaPanel::kMenu);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(arena()->EntryButton(i)->isVisible()) << "entry " << i;
    }
    // Leaving a page hides it and keeps it as a child. The first half of the condition guards
    // against a page that was never built.
    EXPECT_TRUE(arena()->Child(ArenaPanel::kLeague) && !arena()->Child(ArenaPanel::kLeague)->isVisible());
    // From the menu there is no page to leave, so this back hides the arena itself and takes its
    // notification away.
    arena()->TouchBack();
    EXPECT_FALSE(arena()->isVisible());
    EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_ARENA_OPEN), 0);
    // A second back on the hidden arena must not lower the count again.
    arena()->TouchBack();
    EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_ARENA_OPEN), 0) << "never below 0";
}

// Each row puts the arena in a state, delivers one message and names the state expected after it.
// In the to-do link the single value picks the page: 12 the ranker cut, 17 and 18 the search,
// while 5 changes nothing. In the quest link the second value decides: with the same first value
// 21, 52 opens the search and 140 does not. A failed start and a finished duel lead back to the
// menu, and a body too short for its values leaves the state alone.
TEST_F(Arena, MessagesAndLinksMoveTheState) {
    const struct {
        int32_t from;
        uint16_t type;
        std::vector<uint8_t> body;
        int32_t to;
    } cases[] = {
        {ArenaPanel::kMenu, ClientEvent::TodayWorkGoEvent, i16s({12}), ArenaPanel::kRankerCut},
        {ArenaPanel::kRankerCut, ClientEvent::TodayWorkGoEvent, i16s({17}), ArenaPanel::kSearch},
        {ArenaPanel::kMenu, ClientEvent::TodayWorkGoEvent, i16s({18}), ArenaPanel::kSearch},
        {ArenaPanel::kLeague, ClientEvent::TodayWorkGoEvent, i16s({5}), ArenaPanel::kLeague},
        {ArenaPanel::kMenu, ClientEvent::TodayWorkGoEvent, {12}, ArenaPanel::kMenu},  // short: dropped
        {ArenaPanel::kMenu, ClientEvent::RandomQuestGoEvent, i16s({21, 52}), ArenaPanel::kSearch},
        {ArenaPanel::kMenu, ClientEvent::RandomQuestGoEvent, i16s({33, 88}), ArenaPanel::kSearch},
        {ArenaPanel::kMenu, ClientEvent::RandomQuestGoEvent, i16s({21, 140}), ArenaPanel::kMenu},
        {ArenaPanel::kMenu, ClientEvent::RandomQuestGoEvent, i16s({52}), ArenaPanel::kMenu},  // short
        {ArenaPanel::kLeague, ArenaMessage::StartDuelFail, {}, ArenaPanel::kMenu},
        {ArenaPanel::kRankerCut, GameMessage::FinishTrainingNotify, std::vector<uint8_t>(28, 0), ArenaPanel::kMenu},
        {ArenaPanel::kLeague, ArenaMessage::EnterRegionBattleNotify, {}, ArenaPanel::kLeague},
        {ArenaPanel::kLeague, GameMessage::BuyPotionRes, {}, ArenaPanel::kLeague},
    };
    for (const auto& c : cases) {
        // Setting the state directly makes the rows independent of each other and of their order.
        arena()->changeActionState(c.from);
        send(arena(), c.type, c.body);
        EXPECT_EQ(arena()->GetActionState(), c.to) << "message " << c.type << " from " << c.from;
    }
    // The same arrival message left the league page alone in the table above; only the pending
    // repeat makes it open the search.
    world()->AddNotification(kRepeatPending);
    arena()->changeActionState(ArenaPanel::kMenu);
    send(arena(), ArenaMessage::EnterRegionBattleNotify);
    EXPECT_EQ(arena()->GetActionState(), ArenaPanel::kSearch) << "a pending repeat opens the search";
}

TEST_F(Arena, ArrivingInTheLobbyWithARepeatPendingShowsAHiddenArenaOnItsSearch) {
    arena()->TouchBack();  // from the talk menu: hidden, still in its slot
    ASSERT_FALSE(arena()->isVisible());
    // A hidden panel keeps its slot in the manager. The arrival below depends on that, since it
    // has to bring back this same object.
    ASSERT_EQ(pm()->GetPanel(PanelType::ArenaPanel), arena());
    ASSERT_EQ(world()->GetRegionId(), 0) << "in the lobby";
    world()->AddNotification(kRepeatPending);
    const std::vector<uint8_t> body = {7, 0, 0};
    PacketBase arrival(ArenaMessage::EnterRegionBattleNotify, body.data(), body.size());
    // Sent through the manager this time, because a hidden panel has to be found and shown again,
    // not just told to change its page.
    pm()->ProcessPacket(&arrival);
    EXPECT_TRUE(arena()->isVisible());
    EXPECT_EQ(arena()->GetActionState(), ArenaPanel::kSearch);
    ASSERT_NE(arena()->Child(ArenaPanel::kSearch), nullptr);
    EXPECT_TRUE(t.h().isShown(arena()->Child(ArenaPanel::kSearch)));
    // Back had taken the count to 0, so showing the arena again must raise it to 1.
    EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_ARENA_OPEN), 1);
}

TEST_F(Arena, ReopeningReturnsToTheTalkMenu) {
    arena()->changeActionState(ArenaPanel::kLeague);
    // Hidden from inside a page, without stepping back to the menu first. Showing it again must
    // reset the page and must not count the arena twice.
    arena()->HidePanel(false);
    arena()->ShowPanel();
    EXPECT_EQ(arena()->GetActionState(), ArenaPanel::kMenu);
    EXPECT_EQ(world()->GetNotificationCount(NOTIFICATION_ARENA_OPEN), 1) << "at most 1";
}

// The ranker-cut entry under its release row and the content level (40,
// shown as 31).
TEST(ArenaRankerCut, EntryFollowsReleaseAndLevel) {
    // Two separate gates are tested. The release row decides whether the button is built at all,
    // and the level limit decides whether a touch on it leads anywhere: 40 lets the player in, 41
    // keeps the menu although the button is there. A missing row builds the button but refuses the
    // touch and logs an error.
    const struct {
        int release;
        const char* limit;
        bool built;
        int32_t after;
        const char* log;
    } cases[] = {
        {1, "40", true, ArenaPanel::kRankerCut, nullptr},
        {1, "41", true, ArenaPanel::kMenu, nullptr},
        {0, "1", false, ArenaPanel::kMenu, nullptr},
        {-1, "1", true, ArenaPanel::kMenu, "ERROR,data is null, data type: 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.release) + " " + c.limit);
        eng::test::PanelTest<ArenaPanel> t{PanelType::ArenaPanel, [&c](PanelManager&) {
                                               loadArenaTables();
                                               loadRules({{"ranker_cut_entrance_level_limit", c.limit}});
                                               rankerCutRelease(c.release);
                                               stored()->SaveLastDuelGrade(5);
                                               setStanding(5);
                                               ShowArenaPanel();
                                           }};
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(t.panel()->EntryButton(3) != nullptr, c.built);
        // Called even when the button was not built; the state must then stay on the menu.
        t.panel()->TouchEntry(3);
        EXPECT_EQ(t.panel()->GetActionState(), c.after);
        // Only the row with the missing release entry names a log line to look for.
        if (c.log) {
            EXPECT_TRUE(eng::test::logged(c.log, Match::Part));
        }
        // The to-do link opens the ranker cut even unreleased.
        send(t.panel(), ClientEvent::TodayWorkGoEvent, i16s({12}));
        // Expected for each row, so the link also passes the level limit of 41 that stopped the
        // touch.
        EXPECT_EQ(t.panel()->GetActionState(), ArenaPanel::kRankerCut);
    }
}

// The promotion opens when the league stands above the stored grade, and
// the grade is stored.
TEST(ArenaPromotion, OpensOnlyAboveTheStoredGrade) {
    // The stored grade only rises. From 3 to 4 the promotion opens and 4 is stored; from 4 to 3
    // nothing opens and 4 stays, so climbing back to 4 would not be celebrated a second time. A
    // jump over several leagues, 0 to 5, stores 5 at once.
    const struct {
        int8_t stored, league;
        bool opens;
        int8_t after;
    } cases[] = {{3, 4, true, 4}, {4, 4, false, 4}, {4, 3, false, 4}, {0, 0, false, 0}, {0, 5, true, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " -> " + std::to_string(c.league));
        eng::test::PanelTest<ArenaPanel> t{PanelType::ArenaPanel, [&c](PanelManager&) {
                                               loadArenaTables();
                                               // Both grades are set before the arena is shown,
                                               // since the check runs as part of showing it.
                                               stored()->SaveLastDuelGrade(c.stored);
                                               setStanding(c.league);
                                               ShowArenaPanel();
                                           }};
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(pm()->GetPanel(PanelType::LeagueUpgradeAnimPanel) != nullptr, c.opens);
        EXPECT_EQ(stored()->GetSettings().lastDuelGrade, c.after);
        // Run for each row, whether or not the promotion opened, so that none is left over for the
        // next one.
        pm()->HidePanel(PanelType::LeagueUpgradeAnimPanel);
    }
}

TEST(LeaguePromotion, ClosesAfterItsSequenceOrAtOnceWithoutARow) {
    eng::test::PanelTest<LeagueUpgradeAnimPanel> t{PanelType::LeagueUpgradeAnimPanel, [](PanelManager&) {
                                                       loadArenaTables();
                                                       setStanding(5);
                                                       ShowLeagueUpgradeAnimPanel();
                                                   }};
    ASSERT_TRUE(t.ready()) << t.error();
    const auto* message = t.panel()->Named<eng::Label>("message");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->hasOutline());
    EXPECT_EQ(message->outlineWidth(), -1) << "the engine's default width";
    // The two steps stand on either side of the 4.03 s end: still open at 3.9 s, closed by 4.2 s.
    t.h().advance(3.9f);
    EXPECT_NE(t.panel(), nullptr);
    t.h().advance(0.3f);
    // A closed panel is freed at the end of a frame, so one more frame has to pass before the slot
    // reads as empty.
    t.frame();
    EXPECT_EQ(t.panel(), nullptr) << "closed 4.03 s after it showed";

    // Without a row there is nothing to play, so the panel closes by itself within the next frame
    // and leaves a log line.
    setStanding(99);  // no league row
    ShowLeagueUpgradeAnimPanel();
    t.frame();
    EXPECT_EQ(pm()->GetPanel(PanelType::LeagueUpgradeAnimPanel), nullptr);
    EXPECT_TRUE(eng::test::logged("ERROR,no league row for the promotion", Match::Part));
}

// Builds a duel entry of two player records of 429 bytes each, the second one starting at byte
// 429. Within a record the level is at 8, the points at 11 and the name at 15. The body starts as
// zeros, so a name shorter than its field is terminated without further work. The name is not cut
// here, so callers must keep it within the 27 bytes before the guild name at 42.
std::vector<uint8_t> duelEntry(const char* name = "Rival") {
    std::vector<uint8_t> body(858, 0);
    const int16_t level[2] = {31, 33}, points[2] = {1320, -15};
    for (size_t i = 0; i < 2; ++i) {
        uint8_t* r = &body[429 * i];
        // Copied with memcpy because the fields need not be aligned; the points start at an odd
        // offset.
        std::memcpy(r + 8, &level[i], 2);
        std::memcpy(r + 11, &points[i], 2);
    }
    std::memcpy(&body[15], "Hero", 4);
    std::memcpy(&body[429 + 15], name, std::strlen(name));
    return body;
}

TEST(DuelIntro, SignsReadyOnceAfterItsTimeAndCloses) {
    // The entry message is sent during setup because it is what makes the intro show, and the
    // fixture expects a shown panel.
    eng::test::PanelTest<DuelStartEffectPanel> t{PanelType::DuelStartEffectPanel, [](PanelManager&) {
                                                     InitDuelStartEffect();
                                                     send(pm()->GetPanel(PanelType::DuelStartEffectPanel),
                                                          ArenaMessage::EnterDuelBattleNotify, duelEntry());
                                                 }};
    ASSERT_TRUE(t.ready()) << t.error();
    // The index in the label names is that of the record, so these are the level, name and points
    // of the second one.
    EXPECT_EQ(t.panel()->Named<eng::Label>("name1")->text(), "Lv.33 Rival");
    EXPECT_EQ(t.panel()->Named<eng::Label>("points1")->text(), "-15 pt");
    // Notes how many arena requests were already sent, so that the last check sees only those that
    // come from the intro's end.
    const size_t arenaMark = t.world().sent("arena").size();
    const int32_t started = world()->GetNotificationCount(kDuelStarted);
    // At 2.6 s the intro is still up and has signalled nothing; by 3.0 s it must have finished.
    t.h().advance(2.6f);
    EXPECT_NE(t.panel(), nullptr);
    EXPECT_EQ(world()->GetNotificationCount(kDuelStarted), started);
    t.h().advance(0.4f);
    t.frame();
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(world()->GetNotificationCount(kDuelStarted), started + 1);
    // The whole list is compared, so signing ready twice would fail as well as not at all.
    EXPECT_EQ(eng::test::SentRequests(t.world(), "arena", arenaMark), std::vector<std::string>({"2018 "}));
}

// A second entry while the intro plays starts it again from the start
// positions, not from where the first one left the plates.
TEST(DuelIntro, ASecondEntryPlaysTheIntroAgainFromItsStart) {
    eng::test::PanelTest<DuelStartEffectPanel> t{PanelType::DuelStartEffectPanel, [](PanelManager&) {
                                                     InitDuelStartEffect();
                                                     send(pm()->GetPanel(PanelType::DuelStartEffectPanel),
                                                          ArenaMessage::EnterDuelBattleNotify, duelEntry());
                                                 }};
    ASSERT_TRUE(t.ready()) << t.error();
    eng::Node* plate = t.panel()->Named("plate0");
    // The plate's place is a fraction of its parent's width, so the parent is needed to work out
    // the expected values.
    ASSERT_TRUE(plate && plate->parent());
    const float width = plate->parent()->contentSize().width;
    // The plate starts off the left side and slides in: in a parent 1000 wide it goes from -300 to
    // 210.
    EXPECT_FLOAT_EQ(plate->position().x, -0.3f * width);
    t.h().advance(1.5f);
    EXPECT_NEAR(plate->position().x, 0.21f * width, 1) << "slid in";
    // Arrives at 1.5 s, while the first run is still on screen.
    send(t.panel(), ArenaMessage::EnterDuelBattleNotify, duelEntry());
    // Checked before any time passes, so the message itself has to put the plate back and not the
    // first step of the new run.
    EXPECT_FLOAT_EQ(plate->position().x, -0.3f * width);
    t.h().advance(1.5f);
    EXPECT_NEAR(plate->position().x, 0.21f * width, 1);
}

// A name that fills its field without a terminator stops at the field's
// end, never running into the guild name after it.
TEST(DuelIntro, AnUnterminatedNameStopsAtItsField) {
    // The name field runs from byte 15 to byte 41, so 27 characters fill it and leave no zero at
    // its end.
    const std::string full(27, 'z');
    eng::test::PanelTest<DuelStartEffectPanel> t{PanelType::DuelStartEffectPanel, [&](PanelManager&) {
                                                     std::vector<uint8_t> body = duelEntry(full.c_str());
                                                     // The guild name follows without a gap. Reading the
                                                     // name up to the first zero byte would add "Guild"
                                                     // to the label.
                                                     std::memcpy(&body[429 + 42], "Guild", 5);
                                                     InitDuelStartEffect();
                                                     send(pm()->GetPanel(PanelType::DuelStartEffectPanel),
                                                          ArenaMessage::EnterDuelBattleNotify, body);
                                                 }};
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->Named<eng::Label>("name1")->text(), "Lv.33 " + full);
}

// Assets refused rather than stood in for, over a folder that holds
// skeletons but not the emblem's: the intro goes on without its emblem and
// the duel still starts.
TEST(DuelIntro, WithoutItsEmblemUnderStrictAssetsStillSignsReady) {
    // Declared before the fixture and so destroyed after it: the folder is there for as long as
    // the panel may look for assets.
    eng::test::TempDir folder;
    for (const char* f : {"hero.skel", "hero.atlas.txt", "broken.skel", "broken.atlas.txt"}) {
        std::ifstream in(eng::test::engineFixtures() + "skeletons/" + f, std::ios::binary);
        // Reads each file whole in binary mode, so that the skeleton data is copied byte for byte.
        folder.write(std::string("skeletons/") + f, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    eng::RuntimeConfig* config = nullptr;
    eng::RuntimeConfig kept;
    eng::test::PanelTest<DuelStartEffectPanel> t{PanelType::DuelStartEffectPanel, [&](PanelManager&) {
                                                     // The runtime's settings are reached from inside the
                                                     // setup, once the fixture has its engine running.
                                                     // They must be changed before the panel is created,
                                                     // because the emblem is looked up while the intro is
                                                     // being set up.
                                                     config = &eng::Runtime::get().mutableConfig();
                                                     kept = *config;
                                                     config->assets = eng::AssetPolicy::Strict;
                                                     config->assetRoot = folder.path;
                                                     InitDuelStartEffect();
                                                     send(pm()->GetPanel(PanelType::DuelStartEffectPanel),
                                                          ArenaMessage::EnterDuelBattleNotify, duelEntry());
                                                 }};
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->Named("emblem"), nullptr);
    // One line exactly: the missing file is reported, and not again for each frame or attempt.
    EXPECT_EQ(eng::test::engineLogCount("ERROR SkeletonData: pvp_icon.skel: missing"), 1u);
    const size_t arenaMark = t.world().sent("arena").size();
    t.h().advance(3.0f);
    t.frame();
    // Only the two settings changed above are put back, and only once the intro has played to its
    // end under them.
    config->assets = kept.assets;
    config->assetRoot = kept.assetRoot;
    EXPECT_EQ(t.panel(), nullptr) << "closed after its time";
    // The missing emblem must not hold back the ready request, or the duel would never start.
    EXPECT_EQ(eng::test::SentRequests(t.world(), "arena", arenaMark), std::vector<std::string>({"2018 "}));
}

TEST(DuelIntro, ShortEntryIsDroppedWithALogLine) {
    eng::test::PanelTest<DuelStartEffectPanel> t{PanelType::DuelStartEffectPanel, [](PanelManager&) {
                                                     InitDuelStartEffect();
                                                     // 500 bytes would cover the first record but not the
                                                     // whole of the second, and the entry is refused as a
                                                     // whole.
                                                     send(pm()->GetPanel(PanelType::DuelStartEffectPanel),
                                                          ArenaMessage::EnterDuelBattleNotify,
                                                          std::vector<uint8_t>(500, 0));
                                                     // A dropped entry does not show the intro, so it is
                                                     // shown by hand here to satisfy the fixture.
                                                     pm()->GetPanel(PanelType::DuelStartEffectPanel)->ShowPanel();
                                                 }};
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_TRUE(eng::test::logged("ERROR,duel entry too short, size:500", Match::Part));
}

// No change counts as a gain: it gets a plus sign and the same red value as a win, and only a loss
// is coloured differently.
TEST(DuelResultTexts, PointsAndGold) {
    const struct {
        int16_t change;
        const char* text;
        uint8_t red;
    } cases[] = {{-12, "-12pt", 237}, {0, "+0pt", 255}, {24, "+24pt", 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(DuelResultPanel::PointsText(c.change), c.text);
        EXPECT_EQ(DuelResultPanel::PointsColor(c.change).r, c.red);
    }
    EXPECT_EQ(DuelResultPanel::GoldSum(100, 50), 150);
    // The sum is past 32 bits, so it would lose its upper part if it went through an int on the
    // way.
    EXPECT_EQ(DuelResultPanel::GoldSum(int64_t(1) << 40, 1), (int64_t(1) << 40) + 1);
    // The sum stops at the largest value instead of overflowing into a negative amount.
    EXPECT_EQ(DuelResultPanel::GoldSum(INT64_MAX, 1), INT64_MAX);
}

// Builds the 28-byte result message. Byte 0 blocks the repeat, byte 1 tells a win from a defeat,
// and the two gold amounts start at bytes 2 and 10. Setting only their lowest bytes gives 100 and
// 50, which the panel shows as one sum of 150. The fields left at zero are experience, scrolls and
// points, which a caller may fill in.
std::vector<uint8_t> finish(int8_t block, int8_t won) {
    std::vector<uint8_t> b(28, 0);
    b[0] = uint8_t(block);
    b[1] = uint8_t(won);
    b[2] = 100;
    b[10] = 50;
    return b;
}

// With the automatic entrance on, a repeatable result repeats 1.2 s after
// the message; a blocked one stays with only the centred back button.
TEST(DuelResult, AutomaticRepeatFollowsTheBlockByte) {
    for (int8_t block : {0, 1}) {
        SCOPED_TRACE(int(block));
        eng::test::PanelTest<DuelResultPanel> t{PanelType::DuelResultPanel, [block](PanelManager&) {
                                                    // Switched on before the message arrives, since the
                                                    // message is what starts the wait for the repeat.
                                                    stored()->SaveAutoDuelEntrance(1);
                                                    InitDuelResult();
                                                    send(pm()->GetPanel(PanelType::DuelResultPanel),
                                                         GameMessage::FinishTrainingNotify, finish(block, 1));
                                                    // Shown at once here, so the fixture sees it shown.
                                                    if (block) pm()->GetPanel(PanelType::DuelResultPanel)->ShowPanel();
                                                }};
        // Only the blocked result is shown during setup, so only there can the fixture be asked
        // whether it is ready. The other case is followed through the manager instead.
        if (block) {
            ASSERT_TRUE(t.ready()) << t.error();
            EXPECT_EQ(t.node("again"), nullptr);
            EXPECT_EQ(t.panel()->Named<eng::Label>("gold")->text(), "150");
            // Past the 1.2 s of the repeatable case, to show that the blocked one has no wait
            // running and sends nothing.
            t.h().advance(1.5f);
            EXPECT_NE(t.panel(), nullptr);
            EXPECT_TRUE(t.requests().empty());
            continue;
        }
        // The count and the mark are taken after setup, so that only what the automatic repeat
        // does is measured.
        const int32_t pending = world()->GetNotificationCount(kRepeatPending);
        t.mark();
        // The two steps enclose the 1.2 s wait: the result is still there after 1.0 s and gone
        // after 1.4 s.
        t.h().advance(1.0f);
        EXPECT_NE(pm()->GetPanel(PanelType::DuelResultPanel), nullptr);
        t.h().advance(0.4f);
        t.frame();
        EXPECT_EQ(pm()->GetPanel(PanelType::DuelResultPanel), nullptr);
        // The repeat leaves the duel with one request and raises the pending count. That count is
        // what later makes the arena open on its search.
        EXPECT_EQ(t.requests(), std::vector<std::string>({"277 000000"}));
        EXPECT_EQ(world()->GetNotificationCount(kRepeatPending), pending + 1);
    }
}

// Whatever else touched them, a refresh shows again the result the panel
// holds: the defeat's look, the blocked repeat and the rewards.
TEST(DuelResult, ARefreshShowsTheResultFromWhatThePanelHolds) {
    eng::test::PanelTest<DuelResultPanel> t{PanelType::DuelResultPanel, [](PanelManager&) {
                                                InitDuelResult();
                                                // A defeat with the repeat blocked, so both the look
                                                // and the buttons differ from those of a repeatable
                                                // win.
                                                std::vector<uint8_t> body = finish(1, 0);
                                                body[18] = 77;   // experience
                                                body[22] = 3;    // scrolls
                                                // The points are a little-endian 16-bit value: f4 ff
                                                // reads as 0xfff4, which is -12.
                                                body[26] = 0xf4; // -12 points
                                                body[27] = 0xff;
                                                send(pm()->GetPanel(PanelType::DuelResultPanel),
                                                     GameMessage::FinishTrainingNotify, body);
                                                pm()->GetPanel(PanelType::DuelResultPanel)->ShowPanel();
                                            }};
    ASSERT_TRUE(t.ready()) << t.error();
    DuelResultPanel* p = t.panel();
    const std::vector<std::string> labels = {"points", "gold", "exp", "scrolls"};
    const std::vector<std::string> nodes = {"victory", "name", "defeat", "again"};
    // Takes a snapshot of what is on screen: the text of each label and the visibility of each
    // node. The labels must exist, while a node that was not built is left out, so it neither
    // crashes the test nor counts as hidden.
    auto take = [&] {
        std::vector<std::string> now;
        for (const std::string& n : labels) now.push_back(p->Named<eng::Label>(n)->text());
        for (const std::string& n : nodes)
            if (eng::Node* node = p->Named(n)) now.push_back(n + (node->isVisible() ? " shown" : " hidden"));
        return now;
    };
    const std::vector<std::string> before = take();
    // Everything the snapshot covers is now made wrong, texts and visibility alike, so anything
    // Refresh leaves out stays wrong and shows up in the comparison.
    for (const std::string& n : labels) p->Named<eng::Label>(n)->setText("stale");
    for (const std::string& n : nodes)
        if (eng::Node* node = p->Named(n)) node->setVisible(!node->isVisible());
    p->Refresh();
    EXPECT_EQ(take(), before);
    // The snapshots agreeing is not enough, as both could be wrong in the same way. The first one
    // is therefore also compared with values worked out from the message. Of the nodes that exist,
    // only the defeat may be shown.
    std::vector<std::string> want = {"-12pt", "150", "77", "3"};
    for (const std::string& n : nodes)
        if (p->Named(n)) want.push_back(n + (n == "defeat" ? " shown" : " hidden"));
    EXPECT_EQ(before, want);
}

TEST(DuelResult, BackLowersThePendingRepeatAndOpensTheArena) {
    eng::test::PanelTest<DuelResultPanel> t{PanelType::DuelResultPanel, [](PanelManager&) {
                                                // Back opens the arena, which needs its tables and a
                                                // standing. The stored grade equals that standing,
                                                // so no promotion comes up with it.
                                                loadArenaTables();
                                                setStanding(5);
                                                stored()->SaveLastDuelGrade(5);
                                                InitDuelResult();
                                                send(pm()->GetPanel(PanelType::DuelResultPanel),
                                                     GameMessage::FinishTrainingNotify, finish(0, 0));
                                                pm()->GetPanel(PanelType::DuelResultPanel)->ShowPanel();
                                            }};
    ASSERT_TRUE(t.ready()) << t.error();
    // The count is brought to 0 first, so that the lowering done by back meets its lower bound.
    world()->ClearNotification(kRepeatPending);
    ASSERT_TRUE(t.tap("back"));
    t.frame();
    EXPECT_EQ(world()->GetNotificationCount(kRepeatPending), 0) << "never below 0";
    EXPECT_EQ(pm()->GetPanel(PanelType::DuelResultPanel), nullptr);
    EXPECT_TRUE(pm()->IsVisible(PanelType::ArenaPanel));
    // Back leaves the duel with the same request as the automatic repeat does; the two differ in
    // what they do to the pending count.
    EXPECT_EQ(t.requests(), std::vector<std::string>({"277 000000"}));
}

// 2019 with the result open: back to the lobby with a repeat pending, the
// result freed at the frame's end.
TEST(DuelResult, RefusedStartRepeatsWithoutShowing) {
    eng::test::PanelTest<DuelResultPanel> t{PanelType::DuelResultPanel, [](PanelManager&) {
                                                InitDuelResult();
                                                // No result message was sent, so the panel is open
                                                // without one. The refusal must work in that state
                                                // too.
                                                pm()->GetPanel(PanelType::DuelResultPanel)->ShowPanel();
                                            }};
    ASSERT_TRUE(t.ready()) << t.error();
    const int32_t pending = world()->GetNotificationCount(kRepeatPending);
    PacketBase fail(ArenaMessage::StartDuelFail, nullptr, 0);
    // Goes through the manager, the way a message from the server would reach the open panel.
    pm()->ProcessPacket(&fail);
    t.frame();
    EXPECT_EQ(pm()->GetPanel(PanelType::DuelResultPanel), nullptr);
    // Raised by exactly one, so a single refusal asks for a single further try.
    EXPECT_EQ(world()->GetNotificationCount(kRepeatPending), pending + 1);
}

}  // namespace arena_duel_test
