// The world map on the world scene of a logged-in player: the locks of the
// hunting regions by the bosses defeated, the tower, raid and occupation
// entries and their refusals, the offline field box, the remembered region
// reopened, and what it does with the messages it hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/RegionPanel.h"
#include "Classes/Field/WorldMapPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Field/FieldWorld.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RecordingPanels.h"

namespace world_map_test {

using eng::test::PanelTest;
using field_world::Deliver;
using field_world::Le16;

// The map shown over the fixture maps, after before() set the player up.
struct Map {
    // The defaults are stored first, then before() runs, then the map is shown. That order lets a
    // test override a default, such as the remembered region, and still have the map read it on
    // opening. The lambda holds before by reference, so it must run while the constructor does.
    explicit Map(const std::function<void()>& before = {}, bool occupationReleased = true)
        : t(PanelType::WorldMapPanel, [&, occupationReleased](PanelManager&) {
              field_world::AddMaps();
              field_world::AddOccupationRelease(occupationReleased);
              field_world::SetTutorialsDone(true);
              // With -1 no region window reopens over the map, so a test starts with the map alone
              // unless before() stores another number.
              field_world::Stored()->SaveSelectedRegionType(-1);
              if (before) before();
              ShowWorldMap();
          }) {}
    // Asks for the panel afresh on each call, so the answer follows a map that was closed and
    // shown again, where a kept pointer would not.
    WorldMapPanel* map() const { return t.panel(); }
    std::string text(const std::string& name) const {
        eng::Label* l = dynamic_cast<eng::Label*>(t.panel() ? t.panel()->Named(name) : nullptr);
        return l ? l->text() : "<none>";
    }
    // The system messages queued by a touch, read before a frame takes them.
    std::vector<std::string> touch(const std::string& name) {
        // A node that is missing or can't be tapped yields a line with its name, which makes the
        // failed comparison say what was not there.
        eng::Node* n = t.node(name);
        if (!n || !t.h().tap(n)) return {"<no " + name + ">"};
        return field_world::Toasts();
    }
    PanelTest<WorldMapPanel> t;
};

// Each lock depends on one boss alone, not on the regions before it. Regions 1, 2 and 3 wait for
// the bosses of fields 18, 118 and 218, and region 0 is open from the start. So defeating 118
// opens region 2 while region 1 stays shut. Fields 17 and 217 are neighbours of the real
// conditions and must open nothing.
TEST(WorldMap, RegionsStayLockedUntilTheBossBeforeThemFalls) {
    const struct {
        std::vector<int16_t> defeated;
        bool locked[4];
    } cases[] = {
        {{}, {false, true, true, true}},
        {{18}, {false, false, true, true}},
        {{118}, {false, true, false, true}},
        {{18, 118, 218}, {false, false, false, false}},
        {{17, 217}, {false, true, true, true}},
    };
    // Indexed by region. The first entry is empty because no case expects region 0 to be locked.
    const std::string conditions[4] = {"", "Defeat the boss of Field 18 first", "Defeat the boss of Field 118 first",
                                       "Defeat the boss of Field 218 first"};
    for (const auto& c : cases) {
        Map m([&] {
            for (int16_t id : c.defeated) field_world::DefeatBoss(id);
        });
        ASSERT_TRUE(m.t.ready()) << m.t.error();
        for (int i = 0; i < 4; ++i) {
            const WorldMapRegionEntry* e = m.map()->Entry(i);
            EXPECT_EQ(m.map()->IsRegionLocked(i), c.locked[i]) << "region " << i;
            EXPECT_EQ(e->lockIcon->isVisible(), c.locked[i]) << "region " << i;
            if (c.locked[i]) {
                EXPECT_TRUE(e->conditionLabel->isVisible());
                EXPECT_EQ(e->conditionLabel->text(), conditions[i]);
                EXPECT_EQ(e->nameLabel->textColor(), eng::Color4B(166, 166, 166, 255));
            } else if (i > 0) {
                EXPECT_FALSE(e->conditionLabel->isVisible()) << "region " << i;
                EXPECT_EQ(e->nameLabel->textColor(), eng::Color4B::WHITE);
            }
        }
    }
}

TEST(WorldMap, ALockedRegionOpensNothingAndAnOpenOneOpensItsWindow) {
    // Boss 18 opens region 1 and leaves region 2 waiting for boss 118, so one map offers both an
    // open and a locked entry.
    Map m([] { field_world::DefeatBoss(18); });
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    PanelManager* pm = PanelManager::GetInstance();
    ASSERT_TRUE(m.t.tap("region2"));
    EXPECT_EQ(pm->GetPanel(PanelType::RegionPanel), nullptr);
    // A refused touch still moves the selection, so SelectedRegion() doesn't prove that a window
    // is open. The reset event puts it back to 0.
    EXPECT_EQ(m.map()->SelectedRegion(), 2);
    Deliver(ClientEvent::WorldMapSelectionResetEvent);
    EXPECT_EQ(m.map()->SelectedRegion(), 0);
    ASSERT_TRUE(m.t.tap("region1"));
    auto* region = dynamic_cast<RegionPanel*>(pm->GetPanel(PanelType::RegionPanel));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->MapNumber(), 1);
    EXPECT_TRUE(region->isVisible());
}

TEST(WorldMap, TheTowerTellsItsLimitThenPlaysThePrologueOnceThenOpens) {
    Map m([] { eng::test::SetRules({{"challenge_tower_enterance_level_limit", "45"}}); });
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    eng::test::RecordingPanels rec;
    // Recording panels take the places of the tower and the prologue, so the test can tell which
    // of the two a touch opened.
    rec.fill({PanelType::ChallengeTowerPanel, PanelType::PrologueAnimationPanel});
    EXPECT_EQ(m.touch("region4"), std::vector<std::string>({"The tower opens at level 45"}))
        << "the limit, not the player's level 40";
    // A refusal must leave the prologue unplayed. Were the flag set here, the player would miss it
    // once the level is reached.
    EXPECT_EQ(field_world::Stored()->GetSettings().playChallengeTowerPrologue, 0);
    EXPECT_TRUE(rec.lines().empty());

    // The limit now equals the player's level of 40, which shows that the limit itself is enough
    // to get in.
    eng::test::SetRules({{"challenge_tower_enterance_level_limit", "40"}});
    m.t.frame(300);
    m.touch("region4");
    // The first allowed touch stores the flag and opens the prologue in place of the tower. The
    // second touch finds the flag set and goes on to the tower.
    EXPECT_EQ(field_world::Stored()->GetSettings().playChallengeTowerPrologue, 1);
    EXPECT_NE(PanelManager::GetInstance()->GetPanel(PanelType::PrologueAnimationPanel), nullptr);
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ChallengeTowerPanel), nullptr);
    m.touch("region4");
    EXPECT_NE(PanelManager::GetInstance()->GetPanel(PanelType::ChallengeTowerPanel), nullptr);
}

TEST(WorldMap, TheRaidTellsWhyItDoesNotOpen) {
    Map m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    eng::test::RecordingPanels rec;
    // With the raid's place filled, a null panel after the touch means that the entry held back,
    // not that the panel could not be built.
    rec.fill({PanelType::RaidPanel});
    // The fixture's raid release row is released and its first raid row asks level 0.
    EXPECT_EQ(m.touch("region5"), std::vector<std::string>({"Opens soon"}));
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::RaidPanel), nullptr);
}

// The entry is built with the map but starts disabled, its time hidden. A notice's byte names the
// game type: 9 switches the entry on or off, while 7 changes nothing.
TEST(WorldMap, TheOccupationEntryFollowsItsMessagesAndRefusesOutsiders) {
    Map m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    auto* button = m.map()->Named<eng::ui::Button>("occupation");
    auto* time = m.map()->Named<eng::Label>("occupationTime");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(time->isVisible());
    // Another game type's notice leaves it alone.
    Deliver(GameMessage::OpenRegionNotify, {7});
    EXPECT_FALSE(button->isEnabled());
    Deliver(GameMessage::OpenRegionNotify, {9});
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(time->isVisible());
    // An enabled button is no permission to enter. Guild membership is checked at the touch, and
    // this player is in no guild.
    EXPECT_EQ(m.touch("occupation"), std::vector<std::string>({"Guild members only"}));
    Deliver(GameMessage::CloseRegionNotify, {9});
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(time->isVisible());
}

TEST(WorldMap, AnUnreleasedOccupationIsNeverBuiltNorWritten) {
    Map m({}, false);
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    EXPECT_EQ(m.map()->Named("occupation"), nullptr);
    // The opening notice still arrives when there is no button to enable. It has to end in the log
    // line before it reaches the widgets that were not built.
    Deliver(GameMessage::OpenRegionNotify, {9});
    EXPECT_TRUE(eng::test::logged("ERROR,guild occupation, not released"));
    EXPECT_NE(m.map()->Named("offlineField"), nullptr) << "the rest around the map is built";
}

// The elapsed time adds up over the calls: 0.5 is short of a second, and 0.5 + 0.6 = 1.1 passes it
// and rewrites the text. With the remainder of 0.1 kept, the last call reaches 0.3 and writes
// nothing. If the whole 1.1 stayed, it would reach 1.3 and rewrite again.
TEST(WorldMap, TheCountdownIsRewrittenOnceASecond) {
    Map m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    auto* time = m.map()->Named<eng::Label>("occupationTime");
    ASSERT_NE(time, nullptr);
    // A marker the countdown would not write itself, so a rewrite shows whatever time is left. The
    // test checks that the text changed, not which time it gives.
    time->setText("stale");
    m.map()->updateRefreshTime(0.5f);
    EXPECT_EQ(time->text(), "stale");
    m.map()->updateRefreshTime(0.6f);
    EXPECT_NE(time->text(), "stale");
    time->setText("stale");
    m.map()->updateRefreshTime(0.2f);
    EXPECT_EQ(time->text(), "stale") << "the second carried 0.1 on, not a full second";
}

TEST(WorldMap, TheOfflineBoxNamesTheOfflineFieldAndFollowsItsAnswer) {
    Map m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    EXPECT_EQ(m.text("offlineField"), "No offline field");
    // The answer carries the region as two bytes, low byte first, so 110 is sent as 6e 00. The box
    // changes on this message alone, without the map being reopened.
    Deliver(GameMessage::ChangeOfflineRegionRes, Le16(110));
    EXPECT_EQ(m.text("offlineField"), "Offline: Hard Field 110");
    // A region no table knows is logged and the box keeps its text.
    Deliver(GameMessage::ChangeOfflineRegionRes, Le16(3333));
    EXPECT_EQ(m.text("offlineField"), "Offline: Hard Field 110");
    EXPECT_TRUE(eng::test::logged("ERROR,invalid region id, regionId:3333"));
}

// A player whose quest model holds no quest gets no window reopened, nor
// one with the tutorial to play; a held quest of another kind lets the
// stored map number (0 to 3) reopen its window.
TEST(WorldMap, TheRememberedRegionIsReopenedOnlyWhenNothingHoldsItBack) {
    const struct {
        // -1 means no region is remembered, and 7 is a number past the last map. Both must open
        // nothing even when the quest and the tutorial allow it.
        int8_t stored;
        bool tutorialDone;
        bool quest;
        bool opensRegion;
    } cases[] = {
        {2, true, true, true},
        {2, true, false, false},
        {-1, true, true, false},
        {7, true, true, false},
        {2, false, true, false},
    };
    for (const auto& c : cases) {
        Map m([&] {
            // Map has already marked the tutorials as done by the time this runs, so the case
            // without them has to undo that.
            if (!c.tutorialDone) field_world::Stored()->ResetTutorial();
            field_world::Stored()->SaveSelectedRegionType(c.stored);
            if (c.quest) field_world::HoldQuest(7);
        });
        ASSERT_TRUE(m.t.ready()) << m.t.error();
        auto* region = dynamic_cast<RegionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::RegionPanel));
        EXPECT_EQ(region != nullptr, c.opensRegion) << "stored " << int(c.stored) << " quest " << c.quest;
        if (region) {
            EXPECT_EQ(region->MapNumber(), c.stored);
        }
        // The selection takes the stored number even when no window opens, including -1 and 7. It
        // can therefore lie outside 0 to 3 and needs a range check before it is used as an index.
        EXPECT_EQ(m.map()->SelectedRegion(), c.stored);
        EXPECT_EQ(GameController::GetInstance()->IsTutorialVisible(), !c.tutorialDone);
    }
}

TEST(WorldMap, TheBackButtonClosesItAndAReopenedMapIsBuiltAnew) {
    Map m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    const WorldMapPanel* first = m.map();
    ASSERT_TRUE(m.t.tap("back"));
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::WorldMapPanel), nullptr);
    m.t.frame();
    ShowWorldMap();
    m.t.frame();
    // The map is looked up again, because the pointer taken before the back button belongs to the
    // closed panel.
    EXPECT_NE(m.map(), nullptr);
    EXPECT_TRUE(m.map()->isVisible());
    (void)first;
}

TEST(WorldMap, TheOccupationMessagesBuildItHiddenAndTheTutorialEventOpensRegionZero) {
    // Map isn't used here because it would show the world map itself, and this test needs the
    // message to be what builds it.
    PanelTest<WorldMapPanel> t(PanelType::WorldMapPanel, [](PanelManager&) {
        field_world::AddMaps();
        field_world::AddOccupationRelease(true);
        field_world::SetTutorialsDone(true);
    });
    // Nothing opened it: ready() is false, but the world stands.
    ASSERT_TRUE(t.world().ready());
    PanelManager* pm = PanelManager::GetInstance();
    EXPECT_EQ(pm->GetPanel(PanelType::WorldMapPanel), nullptr);
    Deliver(GameMessage::OpenRegionNotify, {9});
    WorldMapPanel* map = t.panel();
    ASSERT_NE(map, nullptr);
    // The notice builds the panel so that it can hold the entry's state, but the player didn't ask
    // for it, so it must stay out of sight.
    EXPECT_FALSE(map->isVisible());
    Deliver(ClientEvent::FirstRegionOpenEvent);
    auto* region = dynamic_cast<RegionPanel*>(pm->GetPanel(PanelType::RegionPanel));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->MapNumber(), 0);
    // The event sets the selection along with the window, so the two agree on region 0.
    EXPECT_EQ(map->SelectedRegion(), 0);
}

// Without its release row the map logs it and stays hidden, so it never
// pops up over a field unasked; shown, it refreshes its locks.
TEST(WorldMap, AMapWithoutItsReleaseRowIsStillBuiltHidden) {
    PanelTest<WorldMapPanel> t(PanelType::WorldMapPanel, [](PanelManager&) {
        field_world::AddMaps();
        field_world::SetTutorialsDone(true);
    });
    ASSERT_TRUE(t.world().ready());
    Deliver(GameMessage::OpenRegionNotify, {9});
    WorldMapPanel* map = t.panel();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isVisible());
    EXPECT_TRUE(eng::test::logged("ERROR,data is null, data type: 1"));
    // Shows the instance the notice built: the pointer taken before is the one that turns visible.
    ShowWorldMap();
    EXPECT_TRUE(map->isVisible());
    // No boss is defeated in this world, so region 1 must read as locked once the map is shown.
    EXPECT_TRUE(map->IsRegionLocked(1));
}

// The scene that goes takes the map's slot with it.
TEST(WorldMap, ASceneChangeEmptiesItsSlot) {
    Map m;
    ASSERT_TRUE(m.t.ready()) << m.t.error();
    // If the slot kept its pointer, a later GetPanel would hand out a panel of a scene that is
    // gone.
    PanelManager::GetInstance()->ReleaseScene(m.t.world().scene());
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::WorldMapPanel), nullptr);
}

}  // namespace world_map_test
