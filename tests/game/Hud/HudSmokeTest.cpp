// The HUDs' pop-ups of Classes/Hud/HudPanels.cpp once through their life on
// the world scene of a logged-in player (tests/support/PanelSmoke.h), a row
// per slot and state.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Hud/HudOpeners.h"
#include "Classes/Hud/UiFieldPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Hud/UserInfoWidget.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "Classes/Events/QuestNotificationPanel.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "platform/engine/Label.h"
#include "framework/Base/Clock.h"
#include "tests/support/BattleBodies.h"
#include "tests/support/FieldRegions.h"
#include "tests/support/PanelSmoke.h"

namespace hud_smoke_test {

using eng::test::SlotSmokeRow;

// The player and two more of the side, alive, in hunting region 3.
void partyOfThree() {
    std::vector<battle_bodies::UserSpec> side(3);
    for (int i = 0; i < 3; ++i) {
        side[size_t(i)].userNo = 880011 + i;
        side[size_t(i)].name = "Member" + std::to_string(i);
        side[size_t(i)].creature.play = battle_bodies::PlayInfo{int16_t(5 + i), 2, 100, 0, 100, 300, 300};
    }
    const battle_bodies::WireBody body = battle_bodies::regionEnter(7, 3, side, {});
    PacketBase packet = body.view(uint16_t(ArenaMessage::EnterRegionBattleNotify));
    World::GetInstance()->ProcessPacket(&packet);
}

std::string textOf(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

const std::vector<SlotSmokeRow> kHudSmokeRows = {
    {PanelType::BuffItemInfoPanel, "booster",
     [](PanelManager&) {
         ShowBuffItemInfo(textOf("BUFF_EXP_UP"), eng::Vec2(400, 620), int(Clock::GetCurrentTimeS() + 5400),
                          BUFF_ITEM_TYPE_EXP_BOOSTER);
     }},
    {PanelType::BuffItemInfoPanel, "no-time",
     [](PanelManager&) { ShowBuffItemInfo(textOf("TEXT_ADS_BOOST_REWARD"), eng::Vec2(400, 620), 0,
                                          BUFF_ITEM_TYPE_ADS_BOOST); }},
    {PanelType::BuffPartyInfoPanel, "three",
     [](PanelManager&) {
         partyOfThree();
         ShowBuffPartyInfoPanel();
     }},
};

eng::test::HostSmokeRow FieldHost(const char* state, int8_t gameType, int16_t region, std::string stage) {
    return {"UiFieldPanel", state,
            [gameType, region](eng::Node* scene) -> eng::Node* {
                fixtures::field_regions::LoadFieldTables();
                eng::Node* host = eng::create<eng::Node>();
                host->setContentSize(scene->contentSize());
                scene->addChild(host, 100);
                UiFieldPanel* field = eng::create<UiFieldPanel>();
                field->Init(host);
                battle_bodies::UserSpec me, monster;
                me.userNo = World::GetInstance()->GetUser()->GetUserId();
                me.creature.play = battle_bodies::PlayInfo{5, 2, 100, 0, 0, 300, 300};
                monster.creature.type = 2;
                monster.creature.play = battle_bodies::PlayInfo{20, 2, 100, 0, 0, 900, 300};
                const battle_bodies::WireBody body = battle_bodies::regionEnter(gameType, region, {me}, {monster});
                PacketBase enter = body.view(uint16_t(ArenaMessage::EnterRegionBattleNotify));
                World::GetInstance()->ProcessPacket(&enter);
                field->ProcessPacket(&enter);
                field->ShowPanel();
                return host;
            },
            [stage](eng::test::Headless& h, eng::Node* host) {
                auto* field = dynamic_cast<UiFieldPanel*>(host->children().front());
                ASSERT_NE(field, nullptr);
                EXPECT_TRUE(field->isVisible());
                EXPECT_EQ(field->stageLabel()->text(), stage);
                for (int i = 0; i < 60; ++i) {
                    field->UpdateUi(h.dt());
                    h.step(1);
                }
            },
            [](eng::Node* host) { host->removeFromParent(); }};
}

// A second root beside the scene's own, built, entered into a hunting
// region and taken down again.
std::unique_ptr<UiWorld> root;

const std::vector<eng::test::HostSmokeRow> kHudSmokeHosts = {
    {"UiWorld", "field",
     [](eng::Node* scene) -> eng::Node* {
         root = std::make_unique<UiWorld>();
         root->Init(static_cast<WorldScene*>(scene));
         partyOfThree();
         const battle_bodies::WireBody body = battle_bodies::regionEnter(7, 3, {}, {});
         PacketBase enter = body.view(uint16_t(ArenaMessage::EnterRegionBattleNotify));
         root->ProcessPacket(&enter);
         root->SetVisible(true);
         return root->rootNode();
     },
     [](eng::test::Headless& h, eng::Node*) {
         EXPECT_TRUE(root->fieldPanel()->isVisible());
         EXPECT_FALSE(root->lobbyPanel()->isVisible());
         EXPECT_TRUE(h.isShown(root->optionButton()));
         EXPECT_TRUE(h.isShown(root->userInfoWidget()->rootNode()));
         EXPECT_TRUE(root->communityTabPanel()->isVisible());
         EXPECT_TRUE(root->questNotificationPanel()->isVisible());
         for (int i = 0; i < 30; ++i) {
             root->UpdateUi(h.dt());
             h.step(1);
         }
     },
     [](eng::Node* host) {
         if (WholeChattingPanel* chat = root->wholeChattingPanel()) chat->removeFromParent();
         host->removeFromParent();
         root.reset();
     }},
    // The field display alone in each game mode: on a host of the visible
    // size, the player entered with a monster, shown and run a second.
    FieldHost("hunting", 7, fixtures::field_regions::kHunting, "Meadow"),
    FieldHost("tower", 8, fixtures::field_regions::kTowerFirst, "Tower 1F"),
    FieldHost("ranker-cut", 10, fixtures::field_regions::kRankerCut, "Left : 100"),
    FieldHost("guild-territory", 9, fixtures::field_regions::kOccupation, "Wave : 1"),
    FieldHost("dungeon", 11, fixtures::field_regions::kDungeonTimed, "Cave"),
};

struct HudSmoke : eng::test::SmokeInWorld {};

TEST_F(HudSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kHudSmokeRows); }

TEST_F(HudSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) {
    eng::test::ExpectHostRowsDistinct(kHudSmokeHosts);
    walk(kHudSmokeHosts);
}

TEST(HudSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kHudSmokeRows, HudPanelRows());
}

}  // namespace hud_smoke_test
