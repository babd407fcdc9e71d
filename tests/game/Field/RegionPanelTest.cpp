// The region window on the world scene of a logged-in player: the stage
// locks by the bosses defeated, the selection, the entry request with its
// stored settings, the close, the field detail's bonus grid, the boss
// figures, the events it hears and the bad stored values it meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Field/FieldDropGroceryInfoPanel.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Field/RecommendRegionPowerPanel.h"
#include "Classes/Field/RegionPanel.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Dialogs/DialogWorld.h"
#include "tests/game/Field/FieldWorld.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace region_panel_test {

using eng::test::PanelTest;

const eng::Color4B kGrey{166, 166, 166, 255}, kGreen{0, 255, 0, 255};

// The window of a map, after before() set the player up.
struct Region {
    explicit Region(int mapNumber, const std::function<void()>& before = {})
        : t(PanelType::RegionPanel, [&, mapNumber](PanelManager&) {
              field_world::AddMaps();
              field_world::SetTutorialsDone(true);
              field_world::Stored()->SaveSelectedFieldIndex(0);
              if (before) before();
              ShowRegion(mapNumber);
          }) {}
    RegionPanel* p() const { return t.panel(); }
    eng::Label* label(const std::string& name) const { return p()->Named<eng::Label>(name); }
    std::string text(const std::string& name) const {
        eng::Label* l = label(name);
        return l ? l->text() : "<none>";
    }
    PanelTest<RegionPanel> t;
};

TEST(RegionWindow, StagesOpenByTheirPrerequisiteAndOnlyDefeatedOnesCount) {
    const struct {
        std::vector<int16_t> defeated;
        int openUpTo;  // stages 0 to openUpTo - 1 open, but stage 0 by `first`
        bool first;
        int counted;
    } cases[] = {
        {{}, 3, false, 0},
        {{18}, 3, true, 1},
        {{103}, 6, false, 3},
        {{18, 103}, 6, true, 4},
        {{18, 103, 106, 109, 112, 115}, 18, true, 16},
    };
    for (const auto& c : cases) {
        Region r(1, [&] {
            for (int16_t id : c.defeated) field_world::DefeatBoss(id);
        });
        ASSERT_TRUE(r.t.ready()) << r.t.error();
        // Refreshed again and again, the count stays what the stages say.
        r.p()->UpdateUi(0);
        r.p()->UpdateUi(0);
        EXPECT_EQ(r.p()->UnlockedStageCount(), c.counted);
        for (int i = 0; i < RegionPanel::kStageCount; ++i) {
            const bool open = i == 0 ? c.first : i < c.openUpTo;
            const std::string id = std::to_string(i);
            EXPECT_EQ(r.p()->IsStageOpen(i), open) << "stage index " << i;
            EXPECT_EQ(r.p()->Named("stageLock" + id)->isVisible(), !open) << "stage index " << i;
            eng::Label* pre = r.label("prerequisite" + id);
            EXPECT_EQ(pre->isVisible(), !open) << "stage index " << i;
            if (!open) {
                const int before = field_world::precedingField(1, i + 1);
                EXPECT_EQ(pre->text(), "After Field " + std::to_string(before));
            }
            if (i != r.p()->SelectedStage()) {
                EXPECT_EQ(r.label("stageLabel" + id)->textColor(), open ? eng::Color4B::WHITE : kGrey) << i;
            }
        }
    }
}

TEST(RegionWindow, AClosedStageTellsItsPrerequisiteAndAnOpenOneIsSelected) {
    Region r(1);
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    EXPECT_EQ(r.p()->SelectedStage(), 0);
    r.p()->stageTouched(5);
    EXPECT_EQ(field_world::Toasts(), std::vector<std::string>({"Defeat the boss of Field 103 first"}));
    EXPECT_EQ(r.p()->SelectedStage(), 0);

    auto* first = r.p()->Named<eng::ui::Button>("stage0");
    auto* second = r.p()->Named<eng::ui::Button>("stage1");
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FLOAT_EQ(first->scaleX(), 1.5f);
    ASSERT_TRUE(r.t.tap("stage1"));
    EXPECT_EQ(r.p()->SelectedStage(), 1);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_FLOAT_EQ(first->scaleX(), 1.0f);
    EXPECT_FALSE(second->isEnabled());
    EXPECT_FLOAT_EQ(second->scaleX(), 1.5f);
    EXPECT_EQ(r.label("stageLabel1")->textColor(), kGreen);
    EXPECT_EQ(r.text("fieldName"), "Field 102");
    EXPECT_EQ(r.text("title"), "Map 1");
}

// Choosing an open stage whose region row is missing: the old selection is
// drawn plain again, and the refresh stops before it marks the new one.
TEST(RegionWindow, AStageWithoutItsRegionRowIsChosenButNotMarked) {
    Region r(4, [] {
        fixtures::XmlTable regions, fields;
        regions.record({{"region_id", "401"}, {"field_id", "401"}, {"contents_type", "FIELD_CONTENTS_HUNTING"},
                        {"difficulty", "FIELD_DIFFICULTY_NORMAL"}, {"region_alias", "REGION_NAME_MAP_1"},
                        {"name_alias", field_world::fieldName(401)}});
        for (int stage = 1; stage <= RegionPanel::kStageCount; ++stage)
            fields.record({{"data_id", std::to_string(400 + stage)}, {"contents_type", "FIELD_CONTENTS_HUNTING"},
                           {"difficulty", "FIELD_DIFFICULTY_NORMAL"}, {"preceding_field_id", "0"}});
        eng::test::AddTableRows(COMMON_DATA_TYPE_REGION_MAP, regions);
        eng::test::AddTableRows(&CommonData::LoadField, fields);
    });
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    auto* first = r.p()->Named<eng::ui::Button>("stage0");
    auto* second = r.p()->Named<eng::ui::Button>("stage1");
    ASSERT_FALSE(first->isEnabled());
    ASSERT_TRUE(r.p()->IsStageOpen(1));
    r.p()->stageTouched(1);
    EXPECT_EQ(r.p()->SelectedStage(), 1);
    EXPECT_TRUE(eng::test::logged("ERROR,invaild region map data, dataId:402"));
    for (const eng::ui::Button* b : {first, second}) {
        EXPECT_TRUE(b->isEnabled()) << b->name();
        EXPECT_FLOAT_EQ(b->scaleX(), 1.0f) << b->name();
    }
}

// The pop-ups and the offline box follow the stage chosen.
TEST(RegionWindow, TheDropAndPowerButtonsAndTheOfflineBoxTakeTheSelectedField) {
    Region r(1);
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    ASSERT_TRUE(r.t.tap("stage1"));
    const int selected = r.p()->getSelectedRegionId();
    EXPECT_EQ(r.p()->OfflineBox().Region(), selected);
    PanelManager* pm = PanelManager::GetInstance();
    ASSERT_TRUE(r.t.tap("dropInfo"));
    auto* drop = dynamic_cast<FieldDropGroceryInfoPanel*>(pm->GetPanel(PanelType::FieldDropGroceryInfoPanel));
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->RegionId(), selected);
    pm->HidePanel(PanelType::FieldDropGroceryInfoPanel);
    r.t.frame();
    ASSERT_TRUE(r.t.tap("recommendPower"));
    auto* power = dynamic_cast<RecommendRegionPowerPanel*>(pm->GetPanel(PanelType::RecommendRegionPowerPanel));
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->RegionId(), selected);
}

TEST(RegionWindow, EitherEntryButtonSendsTheEnterRequestAndStoresWhereThePlayerWent) {
    const struct {
        bool bossDefeated;
        const char* button;
    } cases[] = {{false, "bossChallenge"}, {true, "enter"}};
    for (const auto& c : cases) {
        Region r(2, [&] {
            if (c.bossDefeated) field_world::DefeatBoss(202);
            field_world::Stored()->SaveSelectedFieldIndex(1);
        });
        ASSERT_TRUE(r.t.ready()) << r.t.error();
        EXPECT_EQ(r.t.node(c.bossDefeated ? "bossChallenge" : "enter"), nullptr) << "one entry button at a time";
        r.t.mark();
        ASSERT_TRUE(r.t.tap(c.button)) << c.button;
        // Region 202 as int16, then 0; no ranking request for a player in no guild.
        EXPECT_EQ(r.t.requests(), std::vector<std::string>({"277 ca0000"})) << c.button;
        EXPECT_EQ(r.t.sounds(), std::vector<std::string>({r.t.sound("SOUND_EFFECT_POPUP")}));
        EXPECT_EQ(World::GetInstance()->GetLastEnteredRegionId(), 202);
        EXPECT_EQ(field_world::Stored()->GetSettings().selectedRegionType, 2);
        EXPECT_EQ(field_world::Stored()->GetSettings().selectedFieldIndex, 1);
        EXPECT_NE(r.p(), nullptr) << "the window stays until the field's enter notification";
    }
}

// A guild member's entry also asks for the ranking of the field's occupation
// area (map 1's is 501), until one is known.
TEST(RegionWindow, AGuildMembersEntryAsksForTheOccupationRanking) {
    Region r(1, [] { dialog_world::JoinGuild(77, "Guild", "", {{880011, 1}}); });
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    r.t.mark();
    ASSERT_TRUE(r.t.tap("bossChallenge"));
    EXPECT_EQ(r.t.requests(), std::vector<std::string>({"277 650000", "391 f501"}));
    // Once a ranking of the area is known, the entry asks for none.
    std::vector<uint8_t> ranking(10 * 55, 0);
    ranking[0] = 77;
    const PacketBase entries(0, ranking.data(), ranking.size());
    World::GetInstance()->GetUser()->GetGuildOccupationManager()->UpdateRankingList(501, entries);
    r.t.mark();
    r.p()->checkIsSendRankingReqPacket();
    r.t.frame();
    EXPECT_TRUE(r.t.requests().empty());
    // Another map's area is not known yet.
    r.p()->SetInfo(2);
    r.p()->checkIsSendRankingReqPacket();
    r.t.frame();
    EXPECT_EQ(r.t.requests(), std::vector<std::string>({"391 f601"}));
}

TEST(RegionWindow, CloseForgetsTheStageAndTheRegionToReopen) {
    Region r(1, [] { field_world::Stored()->SaveSelectedFieldIndex(2); });
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    EXPECT_EQ(r.p()->SelectedStage(), 2);
    ASSERT_TRUE(r.t.tap("close"));
    EXPECT_EQ(r.p(), nullptr);
    EXPECT_EQ(field_world::Stored()->GetSettings().selectedFieldIndex, 0);
    EXPECT_EQ(field_world::Stored()->GetSettings().selectedRegionType, -1);
}

TEST(RegionWindow, TheBonusGridShowsEachKindAndLightsTheWornWeapon) {
    Region r(1);
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    // Kind k has (k - 3) * 10 percent; the player wears a one-handed sword (kind 0, -30).
    const char* texts[8] = {"-30% less", "-20% less", "-10% less", "+0% more",
                            "+10% more", "+20% more", "+30% more", "+40% more"};
    for (int k = 0; k < 8; ++k) {
        eng::Label* l = r.label("bonus" + std::to_string(k));
        EXPECT_EQ(l->text(), texts[k]) << "kind " << k;
        EXPECT_EQ(l->textColor(), k == 0 ? eng::Color4B(255, 14, 13, 255) : eng::Color4B(237, 216, 193, 255))
            << "kind " << k;
    }
    // The deck's answer redraws the grid.
    r.label("bonus3")->setText("stale");
    field_world::Deliver(GameMessage::ChangeEquipmentDeckRes, {0});
    EXPECT_EQ(r.text("bonus3"), "+0% more");
}

TEST(RegionWindow, ShowingAnotherMapStoresItAsTheFieldRegion) {
    Region r(2, [] { field_world::Stored()->SaveFieldRegion(1); });
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    EXPECT_EQ(field_world::Stored()->GetSettings().fieldRegion, 2);
}

// The figures stand on stages 3, 6, ... 18 until a boss has no monster row:
// that one and the later ones are not built. Map 0's stage 18 is the
// fixture's own field 18, whose third monster slot is empty (monster 0).
TEST(RegionWindow, BossFiguresStandOnTheBossStagesAtTheMapsScale) {
    const struct {
        int map;
        float scale;
        int figures;
        int16_t missingMonster;
    } cases[] = {
        {0, 0.35f, 5, 0},
        {1, 0.6f, 6, -1},
        {field_world::kMapWithoutBoss3, 0.6f, 2, field_world::bossMonster(field_world::kMapWithoutBoss3, 3)},
    };
    for (const auto& c : cases) {
        Region r(c.map);
        ASSERT_TRUE(r.t.ready()) << r.t.error();
        for (int k = 1; k <= 6; ++k) {
            auto* figure = r.p()->Named<skel::SkeletonNode>("boss" + std::to_string(k));
            EXPECT_EQ(figure != nullptr, k <= c.figures) << "map " << c.map << " boss " << k;
            if (!figure) continue;
            EXPECT_EQ(figure->position(), r.p()->Named("stage" + std::to_string(3 * k - 1))->position());
            // The stand-in skeleton is 100 points wide at scale 1.
            EXPECT_NEAR(figure->boundingBox().size.width, 100 * c.scale, 0.01f) << "map " << c.map;
        }
        if (c.missingMonster >= 0) {
            EXPECT_TRUE(
                eng::test::logged("ERROR,invalid monster data, monsterData:" + std::to_string(c.missingMonster)));
        }
    }
}

TEST(RegionWindow, TheRegionEventsEnterOrSelectAsTheyAsk) {
    Region r(1);
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    r.t.mark();
    // The tutorial's end enters the selected field without a touch.
    field_world::Deliver(ClientEvent::EnterSelectedRegionEvent);
    r.t.frame();
    EXPECT_EQ(r.t.requests(), std::vector<std::string>({"277 650000"}));
    EXPECT_EQ(World::GetInstance()->GetLastEnteredRegionId(), 101);
    // A random quest's link: data id 38 selects stage 4, another nothing.
    auto quest = [&](int16_t dataId) {
        const uint8_t body[4] = {26, 0, uint8_t(dataId), uint8_t(uint16_t(dataId) >> 8)};
        PacketBase p(ClientEvent::RandomQuestGoEvent, body, sizeof body);
        r.p()->ProcessPacket(&p);
    };
    field_world::DefeatBoss(103);
    quest(37);
    EXPECT_EQ(r.p()->SelectedStage(), 0);
    quest(38);
    EXPECT_EQ(r.p()->SelectedStage(), 3);
}

// A map no table knows: each refresh logs the missing row, nothing is drawn
// for it, and the window still closes.
TEST(RegionWindow, AMapWithoutRowsLogsAndStillCloses) {
    Region r(7);
    ASSERT_TRUE(r.t.ready()) << r.t.error();
    EXPECT_TRUE(eng::test::logged("ERROR,invaild region map data, dataId:701"));
    EXPECT_EQ(r.text("title"), "");
    for (int i = 0; i < RegionPanel::kStageCount; ++i) EXPECT_FALSE(r.p()->IsStageOpen(i));
    r.p()->stageTouched(4);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid field data, fieldId:705"));
    EXPECT_TRUE(field_world::Toasts().empty());
    ASSERT_TRUE(r.t.tap("close"));
    EXPECT_EQ(r.p(), nullptr);
}

TEST(RegionWindow, TheFirstShowStartsTheRegionTutorialAndTellsTheServer) {
    PanelTest<RegionPanel> t(PanelType::RegionPanel, [](PanelManager&) {
        field_world::AddMaps();
        field_world::Stored()->ResetTutorial();
        ShowRegion(1);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.requests(), std::vector<std::string>({"479 0a"}));
    EXPECT_TRUE(GameController::GetInstance()->IsTutorialVisible());
}

TEST(RegionWindow, AStoredStageOutsideTheMapSelectsTheFirst) {
    for (int8_t stored : {int8_t(18), int8_t(40), int8_t(-3)}) {
        Region r(1, [&] { field_world::Stored()->SaveSelectedFieldIndex(stored); });
        ASSERT_TRUE(r.t.ready()) << r.t.error();
        EXPECT_EQ(r.p()->SelectedStage(), 0) << int(stored);
        EXPECT_TRUE(eng::test::logged("ERROR,invalid selected field index:" + std::to_string(stored)));
    }
}

// Every boss of the map defeated: the last stage a boss opened lies so low
// that the plain sum would pass the bottom; the view stops there.
TEST(RegionWindow, TheViewScrollsToTheLastOpenedStageAndNoFurther) {
    const struct {
        std::vector<int16_t> defeated;
        float percent;
    } cases[] = {{{}, 0.0f}, {{18, 103, 106, 109, 112, 115}, 100.0f}};
    for (const auto& c : cases) {
        Region r(1, [&] {
            for (int16_t id : c.defeated) field_world::DefeatBoss(id);
        });
        ASSERT_TRUE(r.t.ready()) << r.t.error();
        auto* view = r.p()->Named<eng::ui::ScrollView>("stageScroll");
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->scrolledPercent(eng::ui::ScrollView::Direction::VERTICAL), c.percent);
    }
}

}  // namespace region_panel_test
