// The warehouse and the guide end to end on the logged-in world against the
// peer: a stored piece taken back through the character screen's warehouse
// (its request's bytes at the peer, the answer moving the piece and
// redrawing the grid, the close event returning the inventory to its normal
// mode), and a guide reward claimed from the lobby's drop-down menu (the
// request's bytes, the list notice and the answer turning the detail to the
// look, and the badges cleared on the guide, its tab and the menu).
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/ClientEventPost.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/DropDownMenuListPanel.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Upgrade/EquipmentGradeDropListPanel.h"
#include "Classes/Upgrade/EquipmentGuideDetailPanel.h"
#include "Classes/Upgrade/EquipmentGuidePanel.h"
#include "Classes/Upgrade/EquipmentWarehousePanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/PanelFind.h"
#include "tools/testpeer/lib/Peer.h"

namespace guide_warehouse_road_test {

using eng::test::WorldPlayer;
namespace uf = upgrade_fixtures;

// The default player (the bow 70004 stored, the sword's guide reward open)
// at premium level 1; the peer answers the move and the reward claim.
WorldPlayer roadPlayer() {
    WorldPlayer p = WorldPlayer::Default();
    p.items.push_back({0, WorldPlayer::Item(600, 1, 4000, 1)});
    p.afterLists = "expect 530 i64:70004 i8:0\n"
                   "send 531 i64:70004 i8:0\n"
                   "expect 399 i8:1 i16:101\n"
                   "send 398 i16:1 i8:1 i16:101 i8:1 i8:0 i8:1\n"
                   "send 400\n";
    return p;
}

// Room 10 at premium level 1.
void loadRoom() {
    fixtures::XmlTable t;
    t.record({{"type", "PREMIUM_BENEFITS_WAREHOUSE_AVAILABLE"}, {"level", "1"}, {"value", "10"}});
    t.version(fixtures::kWorldTableVersion);
    uf::load(COMMON_DATA_TYPE_PREMIUM_BENEFITS, t);
}

struct GuideWarehouseRoad : ::testing::Test {
    eng::test::WorldFixture w{roadPlayer(), eng::test::WorldStage::InWorld};
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        uf::loadAll();  // the pieces with their pictures
        loadRoom();
        w.user()->GetEquipmentGuideManager()->Init();
    }
    bool tap(eng::Node* n) {
        if (!n || !w.h().tap(n)) return false;
        w.frame();
        return true;
    }
    bool tapIn(eng::Node* root, const std::string& name) { return tap(eng::test::FindShownByName(w.h(), root, name)); }
    UiWorld* hud() { return w.scene()->GetUiWorld(); }
};

TEST_F(GuideWarehouseRoad, AStoredPieceComesBackThroughTheWarehouseAndItsCloseEndsTheMode) {
    const uint8_t tab = CharacterTabMenuPanel::TAB_EQUIPMENT;
    PostClientEvent(ClientEvent::CharacterTabOpenEvent, &tab, 1);
    w.frame();
    CharacterTabMenuPanel* screen = hud()->characterTabMenuPanel();
    ASSERT_NE(screen, nullptr);
    CharacterInventoryPanel* inventory = screen->GetInventoryPanel();
    ASSERT_TRUE(tapIn(inventory, "warehouse"));
    auto* warehouse = dynamic_cast<EquipmentWarehousePanel*>(inventory->GetHostedPanel(CharacterChild::EquipmentWarehouse));
    ASSERT_NE(warehouse, nullptr) << "made on the first switch";
    ASSERT_TRUE(warehouse->isVisible());
    EXPECT_EQ(FindNamed<eng::Label>(warehouse, "count")->text(), "1 / 10");

    ASSERT_TRUE(tap(FindNamed(warehouse, "cell0")));
    ASSERT_TRUE(w.until([&] { return FindNamed<eng::Label>(warehouse, "count")->text() == "0 / 10"; }, 600))
        << w.peer().where();
    EXPECT_EQ(w.user()->GetEquipmentManager()->GetEquipment(70004)->GetPlace(), 0);
    EXPECT_FALSE(static_cast<eng::ui::Button*>(FindNamed(warehouse, "cell0"))->isEnabled());

    ASSERT_TRUE(tapIn(warehouse, "close"));
    EXPECT_FALSE(warehouse->isVisible()) << "the inventory left its warehouse mode";
    screen->HidePanel(false);
    w.frame();
}

TEST_F(GuideWarehouseRoad, AGuideRewardIsClaimedFromTheLobbyMenuAndItsBadgesGo) {
    // The move first, as the peer's scenario has it.
    const uint8_t tab = CharacterTabMenuPanel::TAB_EQUIPMENT;
    PostClientEvent(ClientEvent::CharacterTabOpenEvent, &tab, 1);
    w.frame();
    CharacterTabMenuPanel* screen = hud()->characterTabMenuPanel();
    ASSERT_TRUE(tapIn(screen->GetInventoryPanel(), "warehouse"));
    PanelBase* warehouse = screen->GetInventoryPanel()->GetHostedPanel(CharacterChild::EquipmentWarehouse);
    ASSERT_TRUE(tap(FindNamed(warehouse, "cell0")));
    ASSERT_TRUE(w.until([&] { return w.user()->GetEquipmentManager()->GetWarehouseCount() == 0; }, 600));
    screen->HidePanel(false);
    w.frame();

    World* world = w.world();
    ASSERT_GT(world->GetNotificationCount(49), 0) << "the sword's reward is open";
    UiLobbyPanel* lobby = hud()->lobbyPanel();
    lobby->showDropDownMenuListPanel();
    DropDownMenuListPanel* menu = lobby->dropDownMenuPanel();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(w.h().isShown(menu->Badge(DropDownMenuListPanel::ENTRY_BOOK)));
    ASSERT_TRUE(tap(menu->Entries()[DropDownMenuListPanel::ENTRY_BOOK].button));
    auto* guide = dynamic_cast<EquipmentGuidePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::EquipmentGuidePanel));
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    EXPECT_TRUE(w.h().isShown(FindNamed(guide, "tabMark0")));

    // The sword is of grade normal: chosen on the grade list.
    ASSERT_TRUE(tapIn(guide->GradeList(), "header"));
    ASSERT_TRUE(tap(FindNamed(guide->GradeList(), "entry0")));
    ASSERT_EQ(guide->Grade(), 1);
    ASSERT_FALSE(guide->ListedIds().empty());
    ASSERT_EQ(guide->ListedIds().front(), 101);
    EXPECT_TRUE(w.h().isShown(FindNamed(FindNamed(guide, "slot0"), "rewardMark")));
    ASSERT_TRUE(tap(FindNamed(guide, "slot0")));
    EquipmentGuideDetailPanel* detail = guide->Detail();
    ASSERT_TRUE(detail->isVisible());
    ASSERT_TRUE(tapIn(detail, "rewardButton"));
    ASSERT_TRUE(w.until([&] { return w.h().isShown(FindNamed(detail, "look")); }, 600)) << w.peer().where();
    EXPECT_EQ(FindNamed<eng::Label>(detail, "lookLabel")->text(), uf::text("EQUIP_EQUIPMENT_SKIN_OFF"));
    EXPECT_FALSE(w.h().isShown(FindNamed(detail, "rewardButton")));
    EXPECT_FALSE(w.h().isShown(FindNamed(FindNamed(guide, "slot0"), "rewardMark")));
    EXPECT_EQ(world->GetNotificationCount(49), 0);
    EXPECT_FALSE(w.h().isShown(FindNamed(guide, "tabMark0")));
    EXPECT_FALSE(menu->Badge(DropDownMenuListPanel::ENTRY_BOOK)->isVisible());
}

}  // namespace guide_warehouse_road_test
