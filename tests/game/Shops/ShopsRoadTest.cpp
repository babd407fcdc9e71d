// The shops' road of a logged-in player against the test peer: the potion
// shop's first visit with its tutorial, a purchase and a sale on the deck
// page, a recommended deck applied, the settings uploaded on the way out;
// then the forge's private store refreshed and an offer bought for coins.
// The requests are checked as the server received them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Shops/BuyEquipmentPanel.h"
#include "Classes/Shops/ForgePanel.h"
#include "Classes/Shops/PotionSettingPanel.h"
#include "Classes/Shops/PotionShopPanel.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Shops/PrivateStore.h"
#include "Classes/Shops/PrivateStorePanel.h"
#include "Classes/Shops/RecommendPotionDeckPanel.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace shops_road_test {

using Lines = std::vector<std::string>;

PanelManager* pm() { return PanelManager::GetInstance(); }

// Potions 1 and 2 of the recommended-deck table weigh 1 and 2, world potion
// 610 weighs 1; the knight's skill 31 carries healing. Weapon 301 sells
// for 1,000 coins.
void addRoadTables() {
    fixtures::XmlTable p;
    p.record({{"data_id", "1"}, {"weight", "1"}, {"effect_type1", "EFFECT_INSTANT_HEAL"}});
    p.record({{"data_id", "2"}, {"weight", "2"}, {"effect_type1", "EFFECT_INSTANT_HEAL"}});
    eng::test::AddTableRows(&CommonData::LoadPotion, p);
    eng::test::AddTableRow(COMMON_DATA_TYPE_SKILL, {{"data_id", "31"}, {"group_id", "31"},
                                                    {"creature_type", "CREATURE_KNIGHT"},
                                                    {"potion_effect", "EFFECT_INSTANT_HEAL"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_WEAPON, {{"data_id", "301"}, {"weapon_type", "WEAPON_SWORD"},
                                                     {"one_hand", "y"}, {"purchase_price_coin", "1000"}});
    eng::test::SetRules({{"private_store_free_refresh_count", "1"}, {"private_store_refresh_cost", "150"}});
}

// What the server does: each request answered as it comes.
const char kServer[] =
    "expect 21 i8:0 i16:610 i16:1\n"
    "send 22 i8:0 i16:610 i16:1\n"
    "expect 24 i8:0 i16:610 i16:1\n"
    "send 25 i8:0 i16:610 i16:0\n"
    "expect 192\n"
    "send 193\n"
    "expect 21 i8:0 i16:1 i16:70\n"
    "expect 21 i8:1 i16:2 i16:30\n"
    "send 22 i8:0 i16:1 i16:70\n"
    "send 22 i8:1 i16:2 i16:30\n"
    "expect 454 any\n"
    "send 455\n"
    "expect 50\n"
    "send 51 i16:0 i16:1 i16:0 i16:0 i16:0 i16:301 i16:0 i16:0 i16:0\n"
    "expect 56 i8:4 i8:0\n"
    "send 57 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0\n";

std::string hex16(int v) {
    char b[5];
    std::snprintf(b, sizeof b, "%02x%02x", unsigned(v) & 0xff, (unsigned(v) >> 8) & 0xff);
    return b;
}

struct Road {
    eng::test::WorldFixture& w;
    bool served(size_t frames = 600) {
        return w.until([&] { return w.peer().where().empty(); }, int(frames));
    }
    // The shop requests the server received, "<id> <body>" (the upload's
    // 4096 bytes left out).
    Lines received() {
        Lines out;
        for (const std::string& f : w.peer().framesOf("game")) {
            if (f.size() < 8) continue;
            const int id = std::stoi(f.substr(6, 2) + f.substr(4, 2), nullptr, 16);
            if (id == 454) out.push_back("454");
            else if (id == 21 || id == 24 || id == 189 || id == 192 || id == 50 || id == 56)
                out.push_back(std::to_string(id) + " " + f.substr(8));
        }
        return out;
    }
    bool tapConfirm() {
        PanelBase* dialog = pm()->GetPanel(PanelType(0));
        eng::Node* ok = dialog ? eng::test::FindShownByName(w.h(), dialog, "confirm") : nullptr;
        if (!ok || !w.h().tap(ok)) return false;
        w.frame();
        return true;
    }
};

TEST(ShopsRoad, ThePotionShopsFirstVisitThenThePrivateStoreAgainstThePeer) {
    eng::test::WorldPlayer player = eng::test::WorldPlayer::Default();
    player.userLevel = 20;  // inside the recommended deck's levels
    player.afterLists = kServer;
    eng::test::WorldFixture w(player, eng::test::WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    addRoadTables();
    Road r{w};
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    stored->ResetTutorial();
    {
        PacketBuilder limit(GameMessage::BattleParameterSyncNotify);
        limit.i64(9000).i32(130).zeros(72);
        PacketBase p = limit.packet();
        World::GetInstance()->ProcessPacket(&p);
    }

    // The first visit opens the deck page with tutorial 5.
    ShowPotionShopPanel();
    w.frame();
    auto* shop = dynamic_cast<PotionShopPanel*>(pm()->GetPanel(PanelType::PotionShopPanel));
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->GetActionState(), PotionShopPanel::kPotionDeck);
    TutorialPanel* tutorial = GameController::GetInstance()->tutorialPanel();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isVisible()) << "tutorial 5 starts";
    auto* deck = dynamic_cast<PotionSettingPanel*>(shop->Child(PotionShopPanel::kPotionDeck));
    ASSERT_NE(deck, nullptr);
    const PotionSlot* slots = w.user()->GetPotionSlot();

    // A purchase, then its sale.
    deck->TouchBuy(610, false);
    ASSERT_TRUE(w.until([&] { return slots->GetDeck(0).slot(0).count() == 1; })) << w.peer().where();
    deck->TouchSell();
    ASSERT_TRUE(w.until([&] { return slots->GetDeck(0).slot(0).count() == 0; })) << w.peer().where();

    // The recommended deck: emptied, then both potions bought to the limit.
    ShowRecommendPotionDeckPanel();
    w.frame();
    auto* recommend = dynamic_cast<RecommendPotionDeckPanel*>(pm()->GetPanel(PanelType::RecommendPotionDeckPanel));
    ASSERT_NE(recommend, nullptr);
    ASSERT_EQ(recommend->ShownCells(), std::vector<int>({0}));
    recommend->TouchCell(0);
    recommend->TouchApply();
    ASSERT_TRUE(w.until([&] { return slots->GetDeck(0).slot(1).count() == 30; })) << w.peer().where();
    EXPECT_EQ(slots->GetDeck(0).slot(0).potionId(), 1);
    EXPECT_EQ(slots->GetCurrentWeight(), 130);

    // A setting saved on the deck page is uploaded by the back press.
    deck->TouchAutoSwitch();
    ASSERT_TRUE(stored->IsChanged());
    shop->TouchBack();
    w.frame();
    EXPECT_EQ(shop->GetActionState(), PotionShopPanel::kMenu);
    shop->TouchBack();
    ASSERT_TRUE(w.until([&] { return pm()->GetPanel(PanelType::PotionShopPanel) == nullptr; }));

    // The tutorial's own steps are not this road's: it is put away, so that
    // the confirmations below take their touches.
    tutorial->HidePanel(false);

    // The forge's private store: a refresh, then an offer bought for coins.
    ShowForgePanel();
    w.frame();
    auto* forge = dynamic_cast<ForgePanel*>(pm()->GetPanel(PanelType::ForgePanel));
    ASSERT_NE(forge, nullptr);
    forge->TouchEntry(ForgePanel::kPrivateStore);
    w.frame();
    auto* store = dynamic_cast<PrivateStorePanel*>(forge->Child(ForgePanel::kPrivateStore));
    ASSERT_NE(store, nullptr);
    store->TouchRefresh();
    w.frame();
    ASSERT_TRUE(r.tapConfirm());
    ASSERT_TRUE(w.until([&] { return w.user()->GetPrivateStore()->GetProp().offerDataId(0) == 301; }))
        << w.peer().where();
    ASSERT_NE(eng::test::FindShownByName(w.h(), store, "detail0"), nullptr) << "the refreshed offer shows";
    store->TouchDetail(0);
    w.frame();
    store->GetBuyPanel()->TouchCoinBuy();
    w.frame();
    ASSERT_TRUE(r.tapConfirm());
    ASSERT_TRUE(r.served()) << w.peer().where();
    w.frame();
    EXPECT_FALSE(store->GetBuyPanel()->isVisible()) << "the answer closes the popup";
    EXPECT_EQ(pm()->GetPanel(PanelType(0)), nullptr) << "and its handler the confirmation";
    EXPECT_NE(eng::test::FindShownByName(w.h(), store, "soldOut0"), nullptr);

    EXPECT_EQ(r.received(), Lines({"21 00" + hex16(610) + hex16(1), "24 00" + hex16(610) + hex16(1), "192 ",
                                   "21 00" + hex16(1) + hex16(70), "21 01" + hex16(2) + hex16(30), "454", "50 ",
                                   "56 0400"}));
}

}  // namespace shops_road_test
