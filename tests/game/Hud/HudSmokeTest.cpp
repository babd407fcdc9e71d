// The HUDs' pop-ups of Classes/Hud/HudPanels.cpp once through their life on
// the world scene of a logged-in player (tests/support/PanelSmoke.h), a row
// per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Hud/HudOpeners.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "framework/Base/Clock.h"
#include "tests/support/BattleBodies.h"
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
    const battle_bodies::Bytes body = battle_bodies::regionEnter(7, 3, side, {});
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

struct HudSmoke : eng::test::SmokeInWorld {};

TEST_F(HudSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kHudSmokeRows); }

TEST(HudSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kHudSmokeRows, HudPanelRows());
}

}  // namespace hud_smoke_test
