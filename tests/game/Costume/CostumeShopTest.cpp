// The costume shop on the world scene of a logged-in player: the frame's
// tabs, counters and messages, each tab's cards and prices by language and
// store, the draw's quota entry and refusal, the weekly discount, and the
// purchase requests the confirmed dialogs send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Costume/CostumeAbilityInfoPanel.h"
#include "Classes/Costume/CostumeLimitedPanel.h"
#include "Classes/Costume/CostumeMonsterPanel.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Costume/CostumeRandomPanel.h"
#include "Classes/Costume/CostumeSchedulePanel.h"
#include "Classes/Costume/CostumeShopPanel.h"
#include "Classes/Costume/CostumeWeeklyPanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Costume/CostumeShopTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/OpenerRecorder.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace costume_shop_test {

namespace cst = costume_shop_tables;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

// Drives the costume shop with table rows and packets, and checks the labels, pictures, button
// states and opener calls that come out. The Shop fixture loads the tables, sends the schedule and
// starts recording openers; a test then calls open and takes a tab by its type. Holdings, items
// and quotas go to the world first, and the shop refills from them when a tab is shown or a
// message reaches it, so that order matters in the tests. g_calls is shared between tests, which
// is why SetUp empties it.
std::vector<std::string> g_calls;

std::string labelText(eng::Node* card, const char* name) { return eng::test::LabelTextOf(card, name); }
bool shown(eng::Node* card, const char* name) { return eng::test::VisibleNamed(card, name); }
std::string frameOf(eng::Node* card, const char* name) { return eng::test::FrameNameOf(card, name); }

// A message the world takes first, then the shop when it is open.
void deliver(const PacketBuilder& b, PanelBase* shop = nullptr) {
    PacketBase p = b.packet();
    World::GetInstance()->ProcessPacket(&p);
    // The shop comes second, so that what it reads from the world already includes this message.
    // Without a shop argument only the world changes, and the cards keep their old state.
    if (shop) shop->ProcessPacket(&p);
}

// The world fixture is the first member, so it is built before the language helper and destroyed
// after it. shop is a plain pointer to a panel that the PanelManager hands out; it is null until
// open has run.
struct Shop : ::testing::Test {
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    eng::test::TextLanguage language;
    CostumeShopPanel* shop = nullptr;
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a world that
        // failed to start.
        ASSERT_TRUE(w.ready()) << w.error();
        cst::loadShopTables();
        cst::scheduleOf(cst::kSchedule);
        // Puts plain 40 by 40 frames in the cache under these names, so a card can find them and
        // frameOf can compare by name.
        for (const char* f : {"packagestore_sign.png", "packagestore_sign_yen.png", "packagestore_sign_dollar.png",
                              "new_icon_ribbon.png", "best_icon_purple.png", "enhance_bonus_8_off.png"})
            eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
        g_calls.clear();
        eng::test::RecordOpeners(g_calls, {"ShowConfirmAction("});
    }
    void TearDown() override {
        // The observer and the store both live in singletons and would carry over into the next
        // test. The paid products test, for one, ends with the store on MARKET_IOS.
        PanelManager::GetInstance()->SetOpenerObserver(nullptr);
        ExternalManager::GetInstance()->SetMarketType(MARKET_ANDROID);
    }
    // Fetches the panel again on each call, because the pointer from before a HidePanel may no
    // longer be the shown panel. It returns void, as gtest's ASSERT macros require.
    void open() {
        ShowCostumeShopPanel();
        shop = dynamic_cast<CostumeShopPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::CostumeShopPanel));
        ASSERT_NE(shop, nullptr);
    }
    // Gives null when tab i is not a T, so type and index must agree: 0 is the sale, 1 the paid
    // products, 2 the draw and 3 the monster missions.
    template <class T>
    T* tab(int i) {
        return dynamic_cast<T*>(shop->TabPanel(i));
    }
};

TEST_F(Shop, OpensOnTheSaleTabAndTabsSwitchWithTheirCaptionColours) {
    open();
    EXPECT_EQ(shop->CurrentTab(), 0);
    for (int i = 0; i < 4; ++i) {
        auto* b = FindNamed<eng::ui::Button>(shop, "tab" + std::to_string(i));
        ASSERT_NE(b, nullptr);
        // The open tab's own button is disabled and the other three can be pressed.
        EXPECT_EQ(b->isEnabled(), i != 0) << i;
        EXPECT_EQ(shop->TabPanel(i)->isVisible(), i == 0) << i;
    }
    shop->changeTab(3);
    EXPECT_EQ(shop->CurrentTab(), 3);
    EXPECT_TRUE(shop->TabPanel(3)->isVisible());
    EXPECT_FALSE(shop->TabPanel(0)->isVisible());
    // Caption 0 belonged to the open tab a moment ago, so its 40 also shows that the colour is put
    // back on leaving. Red alone is compared, as 82 against 40 tells the two states apart.
    const eng::Color4B open = FindNamed<eng::Label>(shop, "tabCaption3")->textColor();
    const eng::Color4B closed = FindNamed<eng::Label>(shop, "tabCaption0")->textColor();
    EXPECT_EQ(int(open.r), 82);
    EXPECT_EQ(int(closed.r), 40);
}

TEST_F(Shop, TheGoEventOfADrawQuestSwitchesToTheDrawAndListsNeverChangeTheTab) {
    open();
    shop->changeTab(3);
    // Quest 12 leaves the tab alone. Quest 126 cut to 2 bytes does too, since the packet ends
    // before the quest id; the full 4 bytes switch to tab 2.
    const struct {
        int16_t quest;
        size_t length;
        int tab;
    } cases[] = {{12, 4, 3}, {126, 2, 3}, {126, 4, 2}};
    for (const auto& c : cases) {
        shop->changeTab(3);
        // The quest id sits in bytes 2 and 3, low byte first: 126 is written as 126, 0.
        uint8_t body[4] = {29, 0, uint8_t(c.quest), uint8_t(c.quest >> 8)};
        PacketBase go(ClientEvent::RandomQuestGoEvent, body, c.length);
        shop->ProcessPacket(&go);
        EXPECT_EQ(shop->CurrentTab(), c.tab) << c.quest << " in " << c.length << " bytes";
    }
    // The last row above left the draw open. A list given to the world and an empty one given to
    // the shop must both leave it there.
    cst::own({1});
    EXPECT_EQ(shop->CurrentTab(), 2);
    PacketBuilder list(GameMessage::CostumeListNotify);
    list.i16(0);
    PacketBase p = list.packet();
    shop->ProcessPacket(&p);
    EXPECT_EQ(shop->CurrentTab(), 2);
}

TEST_F(Shop, TheCoinCounterFollowsTheItemListInPlace) {
    open();
    auto* coin = FindNamed<eng::Label>(shop, "coinCount");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->text(), "0");
    PacketBuilder items(GameMessage::ItemListNotify);
    // One record of type 3 with id 1100 and an amount of 250. The label was looked up before the
    // message, so reading 250 from the same pointer shows that it is updated and not replaced.
    items.i16(1).i8(1).i64(9100).i8(3).i16(1100).i32(250).i32(0).i32(250);
    deliver(items, shop);
    EXPECT_EQ(coin->text(), "250");
    EXPECT_EQ(FindNamed<eng::Label>(shop, "eventCount"), nullptr) << "the rules leave the event item off";
}

TEST_F(Shop, TheSaleShowsTheScheduledCostumesUntilTheyAreOwnedAndAsksFor26) {
    open();
    auto* sale = tab<CostumeSchedulePanel>(0);
    ASSERT_NE(sale, nullptr);
    ASSERT_EQ(sale->ShownCards(), 2u) << "1 and 2; the 0 ends the list before 4";
    EXPECT_EQ(labelText(sale->Strip().Card(0), "price"), "1500");
    EXPECT_EQ(labelText(sale->Strip().Card(1), "price"), "300");
    EXPECT_FALSE(sale->Strip().SoldOut()->isVisible());
    // The argument is a card index, not a costume id: card 1 holds costume 2, hence 300, 2 and
    // NAME_2 in the recorded call.
    sale->buyTouched(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ShowConfirmAction(26, 300, 2, 0, NAME_2)"}));

    // The world alone learns of the holding, and changing to the tab that is already open makes it
    // refill. Costume 2 then moves up to card 0.
    cst::own({1});
    shop->changeTab(0);
    ASSERT_EQ(sale->ShownCards(), 1u);
    EXPECT_EQ(sale->CardDataId(0), 2);
    cst::own({2});
    // Here the purchase answer triggers the refill, with no tab change. Costume 2 is already in
    // the world's list when it arrives.
    PacketBuilder bought(GameMessage::BuyCostumeRes);
    bought.i16(2);
    PacketBase p = bought.packet();
    shop->ProcessPacket(&p);
    EXPECT_EQ(sale->ShownCards(), 0u);
    EXPECT_TRUE(sale->Strip().SoldOut()->isVisible());
    // Card 0 can still be asked for with nothing on sale: an empty strip hides its cards and keeps
    // the nodes.
    EXPECT_FALSE(sale->Strip().Card(0)->isVisible());
}

TEST_F(Shop, PaidProductsShowTheirStorePriceByLanguageAndStore) {
    // Language and store together pick the price. Japanese shows 600 in yen on MARKET_ANDROID but
    // 4.99 in dollars on MARKET_IOS. The card count falls to one there because product 73 is the
    // only row for that store.
    const struct {
        int32_t language, market;
        size_t cards;
        const char* price;
        const char* sign;
    } cases[] = {
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, 2, "4.99", "packagestore_sign_dollar.png"},
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, 2, "5,500", "packagestore_sign.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, 2, "600", "packagestore_sign_yen.png"},
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, 1, "4.99", "packagestore_sign_dollar.png"},
    };
    for (const auto& c : cases) {
        language.Set(int8_t(c.language));
        ExternalManager::GetInstance()->SetMarketType(c.market);
        open();
        shop->changeTab(1);
        auto* paid = tab<CostumeLimitedPanel>(1);
        ASSERT_NE(paid, nullptr);
        EXPECT_EQ(paid->ShownCards(), c.cards) << c.language << "/" << c.market;
        EXPECT_EQ(labelText(paid->Strip().Card(0), "price"), c.price) << c.language << "/" << c.market;
        EXPECT_EQ(frameOf(paid->Strip().Card(0), "currency"), c.sign) << c.language << "/" << c.market;
        // Closes the shop and runs a frame, so that the next round opens it afresh under its own
        // language and store.
        PanelManager::GetInstance()->HidePanel(PanelType::CostumeShopPanel);
        w.frame();
    }
}

TEST_F(Shop, ASetShowsYellowWithItsRibbonAndAnOwnedSetLetsTheCostumeMoveUp) {
    open();
    shop->changeTab(1);
    auto* paid = tab<CostumeLimitedPanel>(1);
    ASSERT_EQ(paid->ShownCards(), 2u);
    // The same node is checked before and after the refill. It first shows set 71 and later
    // costume product 72, so colour and ribbon must both change on a card already in use.
    eng::Node* first = paid->Strip().Card(0);
    // Blue is enough to tell the two title colours apart: 0 for the set here, 255 for the plain
    // costume below.
    EXPECT_EQ(FindNamed<eng::Label>(first, "title")->textColor().b, 0) << "a set's name is yellow";
    EXPECT_EQ(frameOf(first, "mark"), "new_icon_ribbon.png");
    EXPECT_FALSE(shown(first, "icon")) << "the figure stands in the placeholder's place";
    // Set 71 grants costume 2, so holding that costume removes the set. The empty list sent to the
    // shop afterwards is only the signal to refill; it does not go to the world, so the holding
    // stays.
    cst::own({2});
    PacketBuilder list(GameMessage::CostumeListNotify);
    list.i16(0);
    PacketBase p = list.packet();
    shop->ProcessPacket(&p);
    ASSERT_EQ(paid->ShownCards(), 1u);
    EXPECT_EQ(FindNamed<eng::Label>(first, "title")->textColor().b, 255);
    EXPECT_EQ(frameOf(first, "mark"), "best_icon_purple.png");
    EXPECT_FALSE(paid->Strip().Card(1)->isVisible());
}

TEST_F(Shop, PaidProductsRefillOnAnItemListOnlyWhenAPaidProductCame) {
    open();
    shop->changeTab(1);
    auto* paid = tab<CostumeLimitedPanel>(1);
    ASSERT_EQ(paid->ShownCards(), 2u);
    cst::own({2});  // the world's list only: the tab has not refilled yet
    // count is what the packet claims and records is what it really carries. Costume 2 is held
    // already, so the first refill drops set 71 and the cards go from 2 to 1. The row that refills
    // must come last, or the rows before it could not show that nothing happened.
    const struct {
        int16_t count;
        int8_t type;
        size_t records;
        size_t cards;
    } cases[] = {{1, 3, 1, 2}, {3, 2, 1, 2}, {1, 2, 1, 1}};  // a consumable; a count past its records; a product
    for (const auto& c : cases) {
        PacketBuilder items(GameMessage::ItemListNotify);
        items.i16(c.count);
        for (size_t r = 0; r < c.records; ++r) items.i8(1).i64(9200).i8(c.type).i16(71).i32(1).i32(0).i32(1);
        PacketBase p = items.packet();
        shop->ProcessPacket(&p);
        EXPECT_EQ(paid->ShownCards(), c.cards) << int(c.type) << " x" << c.count;
    }
}

// A card whose costume has no picture in the sheets shows the card's own
// placeholder, never the picture of the costume it showed before.
TEST_F(Shop, ACostumeWithoutItsPictureShowsThePlaceholderNotThePreviousCard) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // SetUp has filled this table already. Only rows 1 and 2 come back, with pictures of their
    // own, and the schedule from SetUp still names both.
    data->ClearData(COMMON_DATA_TYPE_COSTUME);
    for (const auto& [id, icon] : {std::pair<int, const char*>{1, "ingame_ruby.png"}, {2, "costume_unshipped.png"}})
        cst::add(COMMON_DATA_TYPE_COSTUME, {{"data_id", std::to_string(id)}, {"cost_dia", "100"},
                                            {"mission_id", "9001"}, {"link_id", "0"}, {"on_off_setting", "y"},
                                            {"name_alias", "COSTUME_NAME_" + std::to_string(id)}, {"icon_img", icon}});
    open();
    auto* sale = tab<CostumeSchedulePanel>(0);
    ASSERT_NE(sale, nullptr);
    ASSERT_EQ(sale->ShownCards(), 2u);
    EXPECT_EQ(frameOf(sale->Strip().Card(0), "icon"), "ingame_ruby.png");
    // ingame_gold.png is the card's placeholder. The missing picture is also logged by name, which
    // the next check reads.
    EXPECT_EQ(frameOf(sale->Strip().Card(1), "icon"), "ingame_gold.png");
    EXPECT_TRUE(eng::test::logged("ERROR,costume shop picture missing, name:costume_unshipped.png"));

    // Moves costume 2 onto card 0, which has just shown the ruby of costume 1. A refill that
    // merely skipped the missing picture would leave the ruby there.
    cst::own({1});
    shop->changeTab(0);
    ASSERT_EQ(sale->ShownCards(), 1u);
    EXPECT_EQ(sale->CardDataId(0), 2);
    EXPECT_EQ(frameOf(sale->Strip().Card(0), "icon"), "ingame_gold.png") << "costume 1's picture stays behind";
}

TEST_F(Shop, MonsterCardsNameTheirMissionAndGroupThePrice) {
    open();
    shop->changeTab(3);
    auto* monster = tab<CostumeMonsterPanel>(3);
    ASSERT_NE(monster, nullptr);
    // Costumes 1, 2, 4 and 5 have a price and 3 costs 0, so the strip holds four. Without costume
    // 4 the shown cards are 1, 2 and 5, which puts 5 at index 2.
    EXPECT_EQ(monster->Strip().Size(), 4u) << "every costume with a price, owned or not";
    ASSERT_EQ(monster->ShownCards(), 3u) << "4 has no mission row";
    EXPECT_EQ(labelText(monster->Strip().Card(0), "desc"), "Hunt 0/10");
    // This tab groups thousands, whereas the sale tab shows the same price as 1500. The confirm
    // call below carries the plain number either way.
    EXPECT_EQ(labelText(monster->Strip().Card(0), "price"), "1,500");
    EXPECT_EQ(monster->CardDataId(2), 5) << "a switched-off costume still sells here";
    monster->buyTouched(0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ShowConfirmAction(26, 1500, 1, 0, NAME_1)"}));
}

TEST_F(Shop, TheDrawQuotaEntryShowsItsUsesAndRefusesWhenEveryCostumeIsHeld) {
    // Ties a quota of 3 to shop entry 8 through sub_type. The row alone does not give the player
    // any uses: the card reads (0/0) until the world hears of a quota.
    cst::add(COMMON_DATA_TYPE_CONTENT_QUOTA,
             {{"content_type", "CONTENT_QUOTA_SHOP_PURCHASE"}, {"sub_type", "8"}, {"quota", "3"}});
    open();
    shop->changeTab(2);
    auto* draw = tab<CostumeRandomPanel>(2);
    ASSERT_NE(draw, nullptr);
    ASSERT_EQ(draw->ShownCards(), 2u);
    eng::Node* entry = draw->Strip().Card(0);
    EXPECT_EQ(labelText(entry, "price"), "3,000 (0/0)") << "no quota held";
    EXPECT_FALSE(FindNamed<eng::ui::Button>(entry, "buy")->isEnabled());
    eng::Node* box = draw->Strip().Card(1);
    EXPECT_EQ(labelText(box, "price"), "20");
    EXPECT_TRUE(shown(box, "badge"));
    EXPECT_EQ(frameOf(box, "badge"), "enhance_bonus_8_off.png");
    EXPECT_FALSE(shown(entry, "badge"));

    const struct {
        int remaining;
        const char* text;
        bool enabled;
    } quotas[] = {{2, "3,000 (2/3)", true}, {0, "3,000 (0/3)", false}};
    int8_t action = 1;  // added, then updated
    for (const auto& q : quotas) {
        PacketBuilder b(GameMessage::ContentQuotaNotify);
        // The 8 is the shop entry and the 16-bit value after it the uses left. With 2 left of 3
        // the card reads "3,000 (2/3)".
        b.i8(action).i16(1).i8(11).i8(8).i16(int16_t(q.remaining)).i32(0);
        deliver(b);
        action = 2;
        // The quota message went to the world only. This empty purchase answer is what makes the
        // shop write the entry's label and button again.
        PacketBuilder answer(GameMessage::BuyShopItemRes);
        PacketBase p = answer.packet();
        shop->ProcessPacket(&p);
        EXPECT_EQ(labelText(entry, "price"), q.text);
        EXPECT_EQ(FindNamed<eng::ui::Button>(entry, "buy")->isEnabled(), q.enabled);
    }
    // The loop ended with no uses left. Two are given back, so that the refusal further down can
    // only come from the held costumes.
    PacketBuilder b(GameMessage::ContentQuotaNotify);
    b.i8(2).i16(1).i8(11).i8(8).i16(2).i32(0);
    deliver(b);
    shop->changeTab(2);

    cst::own({1, 2, 3});
    draw->buyTouched(0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ShowConfirmAction(13, 3000, 14, 8, NAME_8)"}))
        << "three of five held";
    // A refusal shows as an empty list, because no confirm dialog is opened; the call recorded
    // above has to go first.
    g_calls.clear();
    // Adds to the three already held. Four are enough for the refusal, although costume 5 is still
    // not held.
    cst::own({4});
    draw->buyTouched(0);
    EXPECT_TRUE(g_calls.empty()) << "four of five held: refused";
    draw->buyTouched(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ShowConfirmAction(15, 20, 14, 9, NAME_9)"}))
        << "the other boxes are not held back";
}

// The draw, the weekly offer and the monster tab have no sold-out note:
// with nothing on sale their strips stay empty and say nothing.
TEST_F(Shop, TheDrawTheWeeklyOfferAndTheMonsterTabWithNothingOnSaleShowNoSoldOutNote) {
    // Both tables are emptied before the shop opens, so no tab has filled from the rows of SetUp.
    // The costumes stay: the monster tab runs empty because none of them finds its mission.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_SHOP);
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_MISSION);
    open();
    shop->changeTab(CostumeShopPanel::kMonster);
    auto* monster = tab<CostumeMonsterPanel>(CostumeShopPanel::kMonster);
    ASSERT_NE(monster, nullptr);
    shop->changeTab(CostumeShopPanel::kRandom);
    auto* draw = tab<CostumeRandomPanel>(CostumeShopPanel::kRandom);
    ASSERT_NE(draw, nullptr);
    // The weekly offer is a panel of its own and not one of the shop's tabs, so the test creates
    // it, attaches it to the UI root and removes it at the end.
    CostumeWeeklyPanel* weekly = eng::create<CostumeWeeklyPanel>();
    ASSERT_NE(weekly, nullptr);
    weekly->Init(CurrentUiRoot());
    weekly->ShowPanel();
    for (const CardStrip* strip : {&draw->Strip(), &weekly->Strip(), &monster->Strip()}) {
        EXPECT_EQ(strip->Filled(), 0u);
        // Passes for a strip without a note as well as for one whose note is hidden; the pointer
        // is tested first because it may be null.
        EXPECT_FALSE(strip->SoldOut() && strip->SoldOut()->isVisible());
    }
    weekly->removeFromParent();
}

// The draw's detail button opens the ability popup with its try-on, made
// once and held by the tab.
TEST_F(Shop, TheDrawDetailOpensTheAbilityPopupOnceAndShowsItAgain) {
    open();
    shop->changeTab(2);
    auto* draw = tab<CostumeRandomPanel>(2);
    ASSERT_NE(draw, nullptr);
    for (int i = 0; i < 3; ++i) w.frame();
    // Counts the popups among the tab's child panels afresh on each call, so a second one made by
    // mistake would show as a size of 2.
    auto popups = [draw] {
        std::vector<CostumeAbilityInfoPanel*> found;
        for (PanelBase* p : draw->childPanelList())
            if (auto* a = dynamic_cast<CostumeAbilityInfoPanel*>(p)) found.push_back(a);
        return found;
    };
    // The popup does not come with the tab; the first press makes it.
    ASSERT_TRUE(popups().empty());
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), draw, "detail"))) << press;
        w.frame();
        ASSERT_EQ(popups().size(), 1u) << press;
        EXPECT_TRUE(popups()[0]->isVisible()) << press;
        // Hiding leaves the popup in the child list. The second press must then find one popup,
        // visible again.
        popups()[0]->HidePanel(false);
        w.frame();
    }
}

TEST_F(Shop, TheWeeklyOfferStrikesThePriceBeforeItsDiscountOnlyBelowAHundred) {
    // The accessor gives the rules as const, and the cast lets the test set the discount on the
    // shared object. The former percent is kept and written back after the loop, since other tests
    // read the same rules.
    CommonRuleData* rules = const_cast<CommonRuleData*>(GameData::GetInstance()->GetCommonData()->GetCommonRuleData());
    ASSERT_NE(rules, nullptr);
    const int16_t kept = rules->discount_costume_percent;
    // The table price is the one after the discount. Set 11 costs 1,000, so at 50 percent the
    // struck price is 1000 * 100 / 50 = 2,000. At 100 percent no earlier price can be worked out,
    // and only the ribbon stays.
    const struct {
        int16_t percent;
        bool ribbon, strike;
        const char* price;
    } cases[] = {{0, false, false, "1,000"}, {50, true, true, "2,000 -> 1,000"}, {100, true, false, "1,000"}};
    for (const auto& c : cases) {
        rules->discount_costume_percent = c.percent;
        CostumeWeeklyPanel* weekly = eng::create<CostumeWeeklyPanel>();
        ASSERT_NE(weekly, nullptr);
        weekly->Init(CurrentUiRoot());
        weekly->ShowPanel();
        ASSERT_EQ(weekly->ShownCards(), 2u);
        eng::Node* card = weekly->Strip().Card(0);
        EXPECT_EQ(shown(card, "ribbon"), c.ribbon) << c.percent;
        EXPECT_EQ(shown(card, "strike"), c.strike) << c.percent;
        EXPECT_EQ(labelText(card, "price"), c.price) << c.percent;
        if (c.ribbon) {
            EXPECT_EQ(labelText(card, "ribbonText"), std::to_string(c.percent) + "% Off");
        }
        // Runs in the last round only: holdings add up, and a costume held earlier would leave the
        // next round with one card instead of two.
        if (c.percent == 100) {
            cst::own({4});
            PacketBuilder bought(GameMessage::BuyCostumeRes);
            PacketBase p = bought.packet();
            weekly->ProcessPacket(&p);
            EXPECT_EQ(weekly->ShownCards(), 1u) << "the set whose box is held goes";
            EXPECT_FALSE(weekly->Strip().Card(1)->isVisible());
        }
        // Each round makes its own panel, so the old one leaves the scene before the next is
        // attached.
        weekly->removeFromParent();
    }
    rules->discount_costume_percent = kept;
    EXPECT_EQ(CostumeWeeklyPanel::PriceBeforeDiscount(1000, 50), 2000);
    // By hand: 990 * 100 / 99 = 1000, and below 10 * 100 / 1 = 1000. The answer is -1 where there
    // is no price to strike, as for 100 percent and for a negative percent.
    EXPECT_EQ(CostumeWeeklyPanel::PriceBeforeDiscount(990, 1), 1000);
    EXPECT_EQ(CostumeWeeklyPanel::PriceBeforeDiscount(10, 99), 1000);
    EXPECT_EQ(CostumeWeeklyPanel::PriceBeforeDiscount(10, 100), -1);
    EXPECT_EQ(CostumeWeeklyPanel::PriceBeforeDiscount(10, -5), -1);
}

// Only a title that had to go to 22 may go on to 20: one narrower than its
// box but wider than its icon frame keeps its size.
TEST_F(Shop, TheWeeklyTitleShrinksToTwentyOnlyAfterTwentyTwo) {
    CostumeWeeklyPanel* weekly = eng::create<CostumeWeeklyPanel>();
    ASSERT_NE(weekly, nullptr);
    weekly->Init(CurrentUiRoot());
    weekly->ShowPanel();
    eng::Node* card = weekly->Strip().Card(0);
    auto* title = FindNamed<eng::Label>(card, "title");
    eng::Node* box = FindNamed(card, "box");
    eng::Node* frame = FindNamed(card, "frame");
    ASSERT_TRUE(title && box && frame);
    const float boxW = box->contentSize().width, frameW = frame->contentSize().width;
    // The test needs a title wider than the frame and still within 93 percent of the box. With a
    // wider frame no such title would exist.
    ASSERT_LT(frameW, 0.93f * boxW);
    // The shortest run of letters at size 27 that is wider than the frame.
    auto widthAt27 = [&](const std::string& text) {
        // Sets the size before measuring, because FitTitle may have changed it; widths are then
        // comparable between calls.
        title->setFontSize(27);
        title->setText(text);
        return title->contentSize().width;
    };
    std::string text = "W";
    while (widthAt27(text) <= frameW) text += "W";
    ASSERT_LE(widthAt27(text), 0.93f * boxW) << "no width between the frame and the box";
    // The text is now wider than the frame but fits the box, so the size must stay at 27.
    CostumeWeeklyPanel::FitTitle(card);
    EXPECT_FLOAT_EQ(title->fontSize(), 27);
    while (widthAt27(text) <= 0.93f * boxW) text += "W";
    // One letter past 93 percent of the box, the title has to shrink. The check asks only for less
    // than 27, not for a certain size.
    CostumeWeeklyPanel::FitTitle(card);
    EXPECT_LT(title->fontSize(), 27);
    weekly->removeFromParent();
}

TEST_F(Shop, RepeatedShowsAndMessagesKeepTheNodeCountFlat) {
    open();
    auto count = [&] { return w.h().liveObjects()["Sprite"] + w.h().liveObjects()["Label"]; };
    // Visits each tab once before counting, so nodes made on a first showing belong to the
    // starting count and do not look like growth.
    for (int t = 0; t < 4; ++t) shop->changeTab(t);
    const int before = count();
    for (int round = 0; round < 3; ++round) {
        // Each pass refills through both a tab change and a purchase answer. Over three rounds of
        // four tabs, even one node left behind per refill would add up to a clear difference.
        for (int t = 0; t < 4; ++t) {
            shop->changeTab(t);
            PacketBuilder bought(GameMessage::BuyCostumeRes);
            PacketBase p = bought.packet();
            shop->ProcessPacket(&p);
        }
        shop->UpdateUi(1.5f);
    }
    // Compares for equality, so lost nodes fail the test as well as extra ones.
    EXPECT_EQ(count(), before);
}

}  // namespace costume_shop_test
