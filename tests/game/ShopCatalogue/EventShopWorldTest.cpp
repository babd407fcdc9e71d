// The event shops on the road a player takes: the lobby HUD's event-shop
// button, shown by the common rules, opens the four-package shop when
// "ui_lobby_event_btn_shop_4_open" is on and the three-goods shop when only
// "ui_lobby_event_btn_shop_3_open" is; an item list from the game
// connection's road (the world, then the controller) refills the open
// shop.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/EventShop3GoodsPanel.h"
#include "Classes/ShopCatalogue/EventShopPanel.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/ShopCatalogue/EventShopTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace event_shop_world_test {

namespace est = event_shop_tables;
using eng::test::WorldFixture;
using eng::test::WorldOptions;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// The player holds package 801 once (four of five purchases left).
WorldPlayer buyer() {
    WorldPlayer p = WorldPlayer::Default();
    p.items.push_back({0, WorldPlayer::Item(98001, 2, 801, 1)});
    return p;
}

// The rules and the event rows in place before the HUD is built.
WorldOptions rules(bool four, bool three) {
    WorldOptions o;
    o.beforeWorld = [four, three](eng::test::Headless&) {
        est::load();
        eng::test::SetRules({{"ui_lobby_event_btn_shop_4_open", four ? "1" : "0"},
                             {"ui_lobby_event_btn_shop_3_open", three ? "1" : "0"}});
        TextManager::GetInstance()->Add({"INAPP_PACKAGE_DESC_REPEAT", "%d left"});
    };
    return o;
}

std::string remaining(const eng::Node* card, const char* label) {
    const auto* l = FindNamed<eng::Label>(card, label);
    return l ? l->text() : "<none>";
}

TEST(EventShopRoad, TheLobbyButtonOpensTheShopItsRulesNameAndAnItemListRefillsIt) {
    const struct {
        bool four, three;
        PanelType opened, closed;
        const char* label;  // where a card says what is left
    } cases[] = {
        {true, true, PanelType::EventShopPanel, PanelType::EventShop3GoodsPanel, "repeat"},
        {false, true, PanelType::EventShop3GoodsPanel, PanelType::EventShopPanel, "limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.four ? "four packages" : "three goods");
        WorldFixture w{buyer(), WorldStage::InWorld, rules(c.four, c.three)};
        ASSERT_TRUE(w.ready()) << w.error();
        PanelManager* pm = PanelManager::GetInstance();
        eng::Node* button = eng::test::FindShownByName(w.h(), w.scene(), "limited");
        ASSERT_NE(button, nullptr) << "the rules show the HUD's event-shop button";
        ASSERT_EQ(pm->GetPanel(c.opened), nullptr);
        ASSERT_TRUE(w.h().tap(button));
        w.frame();
        PanelBase* shop = pm->GetPanel(c.opened);
        ASSERT_NE(shop, nullptr);
        EXPECT_TRUE(shop->isVisible());
        EXPECT_EQ(pm->GetPanel(c.closed), nullptr);
        auto card = [&]() -> eng::Node* {
            if (auto* s = dynamic_cast<EventShopPanel*>(shop)) return s->Card(0);
            if (auto* s = dynamic_cast<EventShop3GoodsPanel*>(shop)) return s->Card(0);
            return nullptr;
        };
        ASSERT_NE(card(), nullptr);
        EXPECT_EQ(remaining(card(), c.label), "4 left");

        // Bought twice more: the counter changes, and the shop hears it
        // where the game connection hands it on.
        PacketBuilder items(GameMessage::ItemListNotify);
        items.i16(1).i8(2).i64(98001).i8(2).i16(801).i32(3).i32(0).i32(3);
        PacketBase p = items.packet();
        World::GetInstance()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        w.frame();
        EXPECT_EQ(remaining(card(), c.label), "2 left");
    }
}

}  // namespace event_shop_world_test
