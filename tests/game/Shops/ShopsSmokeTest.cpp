// The shops' panels of Classes/Shops/ShopsPanels.cpp once through their
// life on the world scene of a logged-in player (tests/support/PanelSmoke.h),
// a row per slot and state, and the shop menus' children as hosts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/Panels/PanelManager.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PrivateStore.h"
#include "Classes/Shops/ShopsPanels.h"
#include "Classes/Shops/BuyEquipmentPanel.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/GroceryShopPanel.h"
#include "Classes/Shops/PotionSettingPanel.h"
#include "Classes/Shops/PotionShopPanel.h"
#include "Classes/Shops/PrivateStorePanel.h"
#include "Classes/Shops/RandomStoreGroceryPanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Main/GameManager.h"
#include "tests/game/Shops/StoreTables.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldFixture.h"

namespace shops_smoke_test {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

// A shop menu opened, then in one state; the potion shop's tutorial done,
// so that it opens in its talk menu.
template <class Menu>
void shopIn(PanelType slot, void (*opener)(), int32_t state) {
    GameManager::GetInstance()->GetStoredData()->SaveTutorial(PotionShopPanel::kTutorialType);
    opener();
    if (auto* menu = dynamic_cast<Menu*>(PanelManager::GetInstance()->GetPanel(slot))) menu->changeActionState(state);
}

// The stores' rows in the tables and a day's stock as the server sends it:
// three offers of the private store and one bought, five random store slots
// and one bought.
void storesStocked() {
    if (!GameData::GetInstance()->GetWeaponData(301)) {
        store_tables::AddStoreTables();
        TextManager* tm = TextManager::GetInstance();
        for (const auto& [alias, text] : std::vector<std::pair<const char*, const char*>>{
                 {"W301", "Knight Sword"}, {"W302", "Great Sword"}, {"A401", "Iron Helm"}, {"HERB", "Herb"},
                 {"DIMENSION_STONE", "Dimension Stone"}})
            tm->Add({alias, text});
    }
    const PacketBuilder offers =
        store_tables::PrivateStoreBody(GameMessage::RetrievePrivateStoreRes, 0, {{1, 301}, {2, 401}, {0, 0}, {1, 302}});
    const PacketBuilder stock = store_tables::RandomStoreBody(
        GameMessage::RetrieveRandomStoreRes, 0,
        {{4, 0, 2, 1000, 30}, {7, 1301, 3, 250, 5}, {0, 0, 0, 0, 0}, {7, 2010, 2, 120, 2}, {4, 0, 3, 20, 100},
         {7, 1301, 2, 80, 1}});
    for (const PacketBuilder* b : {&offers, &stock}) {
        PacketBase p = b->packet();
        World::GetInstance()->ProcessPacket(&p);
    }
}

// The potion deck in use as the login sends it, and the weight the player
// may carry.
void potionDeckStocked() {
    const std::pair<int16_t, int16_t> potions[] = {{501, 10}, {610, 5}, {620, 3}};
    PacketBuilder deck(GameMessage::PotionDeckNotify);
    for (size_t i = 0; i < 25; ++i) deck.i16(i < 3 ? potions[i].first : int16_t(0)).i16(i < 3 ? potions[i].second : int16_t(0));
    PacketBuilder limit(GameMessage::BattleParameterSyncNotify);
    limit.i64(9000).i32(700).zeros(72);
    for (const PacketBuilder* b : {&deck, &limit}) {
        PacketBase p = b->packet();
        World::GetInstance()->ProcessPacket(&p);
    }
}

// The player's content level as a level-up sets it, the rest of the
// record as it stands: the client's recommended decks reach level 30.
void atContentLevel(int32_t level) {
    const User* u = World::GetInstance()->GetUser();
    PacketBuilder b(GameMessage::LevelUpNotify);
    b.i32(level).i16(int16_t(u->GetHeroLevel())).i64(u->GetHeroExp()).i64(u->GetHeroNextExp()).zeros(4);
    b.i16(u->GetRecord().spLevel()).i32(u->GetSpExp()).i32(u->GetSpNextExp());
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
}

// The two potions of the client's starter deck, as the server's potion
// table carries them.
void starterDeckPotions() {
    if (GameData::GetInstance()->GetPotionData(1)) return;
    fixtures::XmlTable t;
    for (int id : {1, 2})
        t.record({{"data_id", std::to_string(id)}, {"weight", "1"}, {"effect_type1", "EFFECT_INSTANT_HEAL"},
                  {"value1", "100"}, {"icon_img", "potion_" + std::to_string(id) + ".png"}});
    eng::test::AddTableRows(&CommonData::LoadPotion, t);
}

const std::vector<SlotSmokeRow> kShopsSmokeRows = {
    {PanelType::ForgePanel, "menu", [](PanelManager&) { shopIn<ForgePanel>(PanelType::ForgePanel, ShowForgePanel, -1); }},
    {PanelType::ForgePanel, "private_store",
     [](PanelManager&) {
         storesStocked();
         shopIn<ForgePanel>(PanelType::ForgePanel, ShowForgePanel, ForgePanel::kPrivateStore);
     }},
    {PanelType::ForgePanel, "craft",
     [](PanelManager&) { shopIn<ForgePanel>(PanelType::ForgePanel, ShowForgePanel, ForgePanel::kCraft); }},
    {PanelType::GroceryShopPanel, "menu",
     [](PanelManager&) { shopIn<GroceryShopPanel>(PanelType::GroceryShopPanel, ShowGroceryShopPanel, -1); }},
    {PanelType::GroceryShopPanel, "random_store", [](PanelManager&) {
         storesStocked();
         shopIn<GroceryShopPanel>(PanelType::GroceryShopPanel, ShowGroceryShopPanel, GroceryShopPanel::kRandomStore);
     }},
    {PanelType::PotionShopPanel, "menu",
     [](PanelManager&) { shopIn<PotionShopPanel>(PanelType::PotionShopPanel, ShowPotionShopPanel, -1); }},
    {PanelType::PotionShopPanel, "potion_deck", [](PanelManager&) {
         potionDeckStocked();
         shopIn<PotionShopPanel>(PanelType::PotionShopPanel, ShowPotionShopPanel, PotionShopPanel::kPotionDeck);
     }},
    {PanelType::PotionShopPanel, "skill_book", [](PanelManager&) {
         shopIn<PotionShopPanel>(PanelType::PotionShopPanel, ShowPotionShopPanel, PotionShopPanel::kSkillBook);
     }},
    {PanelType::RecommendPotionDeckPanel, "decks",
     [](PanelManager&) {
         atContentLevel(30);
         starterDeckPotions();
         ShowRecommendPotionDeckPanel();
     }},
};

// A menu's child page, built hidden on the scene as its menu holds it.
template <class P>
P* builtPage(eng::Node* scene) {
    P* page = eng::create<P>();
    if (!page) return nullptr;
    page->Init(scene);
    EXPECT_FALSE(page->isVisible()) << "built hidden";
    return page;
}

template <class P>
eng::Node* childPage(eng::Node* scene) {
    P* page = builtPage<P>(scene);
    if (page) page->ShowPanel();
    return page;
}

// The purchase popup on the private store's first offer, as its detail
// button opens it.
eng::Node* firstOffer(eng::Node* scene) {
    storesStocked();
    BuyEquipmentPanel* popup = builtPage<BuyEquipmentPanel>(scene);
    if (popup) popup->Show(World::GetInstance()->GetUser()->GetPrivateStore()->GetProp(), 0);
    return popup;
}

template <class P>
eng::Node* stockedPage(eng::Node* scene) {
    storesStocked();
    return childPage<P>(scene);
}

const std::vector<HostSmokeRow> kShopsSmokeHosts = {
    {"PotionSettingPanel", "deck",
     [](eng::Node* scene) {
         potionDeckStocked();
         return childPage<PotionSettingPanel>(scene);
     },
     {}, {}},
    {"PrivateStorePanel", "offers", &stockedPage<PrivateStorePanel>, {}, {}},
    {"BuyEquipmentPanel", "offer", &firstOffer, {}, {}},
    {"RandomStoreGroceryPanel", "stock", &stockedPage<RandomStoreGroceryPanel>, {}, {}},
};

struct ShopsSmoke : eng::test::SmokeInWorld {};

TEST_F(ShopsSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kShopsSmokeRows); }

TEST_F(ShopsSmoke, TheShopMenusChildPagesBuildShowAndLeaveNothing) { walk(kShopsSmokeHosts); }

TEST(ShopsSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectHostRowsDistinct(kShopsSmokeHosts);
    eng::test::ExpectRowsCoverTable(kShopsSmokeRows, ShopsPanelRows());
}

}  // namespace shops_smoke_test
