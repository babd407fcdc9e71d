// The paid shop's random box tab on the world scene of a logged-in player:
// its cards and prices from the fixture (premium discount and doubling in
// double precision, paid prices in float), the purchase limits, the pass
// that ends at a row it cannot price, the requests the confirmed dialogs
// send, the probability and event buttons and the refills by 139 and 141.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/World.h"
#include "Classes/ShopCatalogue/IapRandomBoxEventPanel.h"
#include "Classes/ShopCatalogue/IapRandomBoxPanel.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/External/ExternalManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/ShopCatalogue/RandomBoxTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/OpenerRecorder.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"
#include "tools/testpeer/lib/Peer.h"

namespace iap_random_box_test {

namespace rbt = random_box_tables;
using eng::test::Match;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;

constexpr float kGoodsBoxWidth = 300;

std::string labelText(eng::Node* card, const char* name) { return eng::test::LabelTextOf(card, name); }
bool shown(eng::Node* card, const char* name) { return eng::test::VisibleNamed(card, name); }
std::string frameOf(eng::Node* card, const char* name) { return eng::test::FrameNameOf(card, name); }

struct RandomBoxTab : ::testing::Test {
    explicit RandomBoxTab(WorldPlayer player = WorldPlayer::Default()) : w(std::move(player), WorldStage::InWorld) {}
    WorldFixture w;
    eng::test::TextLanguage language;
    PanelManager* pm = PanelManager::GetInstance();
    std::vector<std::string> calls;
    IapShopPanel* frame = nullptr;
    IapRandomBoxPanel* tab = nullptr;

    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        for (const char* f : {"packagestore_sign.png", "packagestore_sign_yen.png", "packagestore_sign_dollar.png",
                              "ingame_gold.png", "ingame_ruby.png"})
            eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
        eng::SpriteFrameCache::get().addFrame("packagestore_goosbox.png", eng::Size(kGoodsBoxWidth, 465));
        rbt::loadTables();
        eng::test::RecordOpeners(calls, {"ShowConfirmAction(", "ShowRandomProbInfoPanel("});
    }
    void TearDown() override {
        pm->SetOpenerObserver(nullptr);
        ExternalManager::GetInstance()->SetMarketType(MARKET_ANDROID);
    }
    // The shop built anew and shown on the random box tab.
    void open() {
        if (pm->GetPanel(PanelType::IapShopPanel)) pm->HidePanel(PanelType::IapShopPanel);
        ShowIapShopPanel();
        frame = dynamic_cast<IapShopPanel*>(pm->GetPanel(PanelType::IapShopPanel));
        ASSERT_NE(frame, nullptr);
        frame->changeTab(IapShopPanel::TAB_RANDOM_BOX);
        tab = dynamic_cast<IapRandomBoxPanel*>(frame->TabPanel(IapShopPanel::TAB_RANDOM_BOX));
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(tab->isVisible());
    }
    eng::Node* card(size_t i) const { return tab->Strip().Card(i); }
    void bought() {
        PacketBuilder b(GameMessage::BuyShopItemRes);
        b.i8(7).i16(8);
        rbt::deliver(b, frame);
    }
};

TEST_F(RandomBoxTab, ShopBoxesThenPaidBoxesOfTheStoreWithTheirMarksAndProbabilityButtons) {
    rbt::quota(4, 7, true);
    rbt::quota(11, 2, true);
    const size_t skipped = eng::test::logCount("ERROR,invalid random box, dataId:22", Match::Part);
    open();
    EXPECT_EQ(eng::test::logCount("ERROR,invalid random box, dataId:22", Match::Part), skipped + 1);
    // Five shop boxes and two paid Android products were counted at Init.
    ASSERT_EQ(tab->Strip().Size(), 7u);
    ASSERT_EQ(tab->ShownCards(), 6u);
    EXPECT_FALSE(card(6)->isVisible()) << "product 22 has no random box row: skipped, the rest move up";
    const struct {
        int16_t dataId;
        bool paid;
        const char* price;
        const char* sign;
        float signScale;
        bool event, onePlus, info;
    } want[] = {
        {7, false, "1,000", "ingame_gold.png", 1, true, false, false},
        {8, false, "8,000", "ingame_gold.png", 1, false, false, false},  // 3 of 10 uses: x 2^3
        {11, false, "5,000 (2/5)", "ingame_gold.png", 1, false, false, false},
        {3, false, "300", "ingame_ruby.png", 0.7f, false, true, true},
        {4, false, "20", "ingame_gold.png", 0.7f, false, false, false},  // the grocery's icon at its scale
        {21, true, "4.99", "packagestore_sign_dollar.png", 1, true, false, true},
    };
    for (size_t i = 0; i < std::size(want); ++i) {
        const auto& c = want[i];
        eng::Node* k = card(i);
        ASSERT_TRUE(k->isVisible()) << i;
        const IapRandomBoxPanel::Goods g = tab->CardGoods(i);
        EXPECT_EQ(g.dataId, c.dataId) << i;
        EXPECT_EQ(g.iapType, c.paid ? IAP_RANDOM_BOX : 0) << i;
        EXPECT_EQ(g.shopType, c.paid ? 0 : SHOP_RANDOM_BOX) << i;
        EXPECT_EQ(labelText(k, "name"), "NAME_" + std::to_string(c.dataId)) << i;
        EXPECT_EQ(labelText(k, "desc"), "DESC_" + std::to_string(c.dataId)) << i;
        EXPECT_EQ(labelText(k, "price"), c.price) << i;
        EXPECT_EQ(frameOf(k, "currency"), c.sign) << i;
        EXPECT_FLOAT_EQ(FindNamed(k, "currency")->scaleX(), c.signScale) << i;
        EXPECT_EQ(shown(k, "eventMark"), c.event) << i;
        EXPECT_EQ(shown(k, "onePlusMark"), c.onePlus) << i;
        EXPECT_EQ(shown(k, "info"), c.info) << i;
        EXPECT_EQ(frameOf(k, "icon"), c.paid ? "ingame_gold.png" : "ingame_ruby.png") << i;
    }
    // The cards stand 1.06 card widths apart from 0.65 of the goods box.
    EXPECT_FLOAT_EQ(card(0)->position().x, 0.65f * kGoodsBoxWidth);
    EXPECT_FLOAT_EQ(card(2)->position().x, 0.65f * kGoodsBoxWidth + 2 * 1.06f * 305);
    EXPECT_FALSE(tab->Strip().SoldOut()->isVisible());
    // The strip stands on the frame's content board, by the window it lies in.
    const eng::Node* window = FindNamed(frame, "window");
    ASSERT_NE(window, nullptr);
    const eng::Node* view = tab->Strip().View();
    const eng::Vec2 at = view->toWorld(eng::Vec2(view->contentSize().width / 2, view->contentSize().height / 2));
    const eng::Vec2 board = window->toWorld(eng::Vec2(0.5935f * window->contentSize().width,
                                                     0.4393f * window->contentSize().height));
    EXPECT_NEAR(at.x, board.x, 0.01f);
    EXPECT_NEAR(at.y, board.y, 0.01f);
}

// The premium discount is taken in double precision from the float benefit
// and truncated, then doubled by the consumed uses; the dialog asks for the
// price the card shows.
TEST_F(RandomBoxTab, DiscountAndDoublingPricesAreTheOnesConfirmed) {
    rbt::quota(4, 10, true);
    rbt::quota(11, 5, true);
    open();
    const struct {
        int premiumItems;  // the premium level
        const char* benefit;  // of level 1; "" for no row
        int16_t usesLeft;     // of 10
        const char* box7;
        const char* box8;
        int64_t confirm8;
    } cases[] = {
        {0, "10", 10, "1,000", "1,000", 1000},    // no premium: no discount
        {0, "10", 7, "1,000", "8,000", 8000},     // 3 used: x 8
        {1, "10", 7, "900", "7,200", 7200},       // 900 x 8
        {1, "7", 10, "929", "929", 929},          // 1 - 0.07 is 0.92999.. in double
        {1, "33.3", 9, "667", "1,334", 1334},     // 33.3 as a float: 667.0000076.., truncated
        {1, "", 7, "1,000", "8,000", 8000},       // no benefit row at the level
        {1, "10", 0, "900", "921,600", 921600},   // all ten used: x 1024
    };
    int held = 0;
    for (const auto& c : cases) {
        while (held < c.premiumItems) {
            rbt::deliver(rbt::itemList(0, 9000 + held, 1, int16_t(1 + held), 1));
            ++held;
        }
        if (*c.benefit) rbt::setBenefits({{1, c.benefit}});
        else rbt::setBenefits({});
        rbt::quota(4, c.usesLeft, false);
        bought();  // 139 refills the cards
        EXPECT_EQ(labelText(card(0), "price"), c.box7) << c.benefit << " at " << c.premiumItems;
        EXPECT_EQ(labelText(card(1), "price"), c.box8) << c.benefit << " with " << c.usesLeft << " left";
        calls.clear();
        tab->buyTouched(1);
        EXPECT_EQ(calls, std::vector<std::string>{"ShowConfirmAction(14, " + std::to_string(c.confirm8) +
                                                  ", 7, 8, NAME_8)"})
            << c.benefit;
    }
}

TEST_F(RandomBoxTab, TheLimitedBoxShowsItsUsesAndCannotBePressedWithoutOne) {
    rbt::quota(4, 10, true);
    open();
    const struct {
        int16_t left;  // -1: no quota
        const char* price;
        bool enabled;
    } cases[] = {{-1, "5,000 (0/0)", true}, {2, "5,000 (2/5)", true}, {0, "5,000 (0/5)", false}};
    bool first = true;
    for (const auto& c : cases) {
        if (c.left >= 0) {
            rbt::quota(11, c.left, first);
            first = false;
        }
        bought();
        eng::Node* k = card(2);
        EXPECT_EQ(labelText(k, "price"), c.price) << c.left;
        EXPECT_EQ(FindNamed<eng::ui::Button>(k, "buy")->isEnabled(), c.enabled) << c.left;
        // The sign moves to the left of the longer text.
        EXPECT_FLOAT_EQ(FindNamed(k, "currency")->position().x, 0.06f * 250) << c.left;
    }
    // Premium does not touch the limited box's undiscounted price.
    rbt::deliver(rbt::itemList(0, 9100, 1, 1, 1));
    bought();
    EXPECT_EQ(labelText(card(2), "price"), "5,000 (0/5)");
}

// Without the doubling quota, or at a price type the tab does not sell for,
// the shop pass ends at that row; the paid boxes still follow.
TEST_F(RandomBoxTab, TheShopPassEndsAtARowItCannotPriceAndThePaidBoxesMoveUp) {
    open();
    ASSERT_EQ(tab->ShownCards(), 2u);
    EXPECT_EQ(tab->CardGoods(0).dataId, 7);
    EXPECT_EQ(tab->CardGoods(1).dataId, 21);
    EXPECT_EQ(tab->CardGoods(1).iapType, IAP_RANDOM_BOX);
    for (size_t i = 2; i < tab->Strip().Size(); ++i) EXPECT_FALSE(card(i)->isVisible()) << i;

    rbt::quota(4, 10, true);
    rbt::quota(11, 5, true);
    // A free box among them: one line, the pass ends there.
    GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_SHOP);
    rbt::addShop("SHOP_RANDOM_BOX", 7, "PRICE_GOLD", 1000);
    rbt::addShop("SHOP_RANDOM_BOX", 5, "PRICE_FREE", 0);
    rbt::addShop("SHOP_RANDOM_BOX", 3, "PRICE_DIAMOND", 300);
    const size_t before = eng::test::logCount("ERROR,invalid price type", Match::Line);
    bought();
    EXPECT_EQ(eng::test::logCount("ERROR,invalid price type", Match::Line), before + 1);
    ASSERT_EQ(tab->ShownCards(), 2u);
    EXPECT_EQ(tab->CardGoods(0).dataId, 7);
    EXPECT_EQ(labelText(card(0), "price"), "1,000");
    EXPECT_EQ(tab->CardGoods(1).dataId, 21);
}

// More boxes on sale than cards built: the cards stay as they are, the rest
// wait for the next opening, and the log says so once per refill.
TEST_F(RandomBoxTab, BoxesPutOnSaleAfterTheCardsWereBuiltWaitForTheNextOpening) {
    rbt::quota(4, 10, true);
    rbt::quota(11, 5, true);
    open();
    ASSERT_EQ(tab->Strip().Size(), 7u);
    for (int16_t id = 30; id < 33; ++id) rbt::addShop("SHOP_RANDOM_BOX", id, "PRICE_DIAMOND", 10);
    const size_t before = eng::test::logCount("ERROR,random box cards full, cards:7", Match::Line);
    bought();
    EXPECT_EQ(eng::test::logCount("ERROR,random box cards full, cards:7", Match::Line), before + 1);
    EXPECT_EQ(tab->ShownCards(), 7u);
    EXPECT_EQ(tab->CardGoods(5).dataId, 30);
    EXPECT_EQ(tab->CardGoods(6).dataId, 31);
    open();
    EXPECT_EQ(tab->Strip().Size(), 10u);
    EXPECT_EQ(tab->ShownCards(), 9u);
}

TEST_F(RandomBoxTab, PaidPricesByLanguageAndStoreInFloat) {
    const struct {
        int32_t language;
        int32_t market;
        const char *base, *won, *yen;
        const char* text;
        const char* sign;
        float y;  // of the buy button's height
    } cases[] = {
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, "4.99", "5500", "600", "4.99", "packagestore_sign_dollar.png", 0.51f},
        // 1.115 is 1.11500001 as a float: two decimals round up.
        {TEXT_LANGUAGE_ENGLISH, MARKET_ANDROID, "1.115", "5500", "600", "1.12", "packagestore_sign_dollar.png", 0.51f},
        {TEXT_LANGUAGE_KOREAN, MARKET_ANDROID, "4.99", "5500.9", "600", "5,500", "packagestore_sign.png", 0.51f},
        {TEXT_LANGUAGE_JAPANESE, MARKET_ANDROID, "4.99", "5500", "16777217", "16,777,216", "packagestore_sign_yen.png",
         0.515f},
        {TEXT_LANGUAGE_JAPANESE, MARKET_IOS, "0.99", "1100", "120", "0.99", "packagestore_sign_dollar.png", 0.515f},
        {TEXT_LANGUAGE_THAI, MARKET_ANDROID, "4.99", "5500", "600", "4.99", "packagestore_sign_dollar.png", 0.515f},
    };
    for (const auto& c : cases) {
        language.Set(c.language);
        ExternalManager::GetInstance()->SetMarketType(c.market);
        rbt::loadTables();
        GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_SHOP);
        GameData::GetInstance()->GetCommonData()->ClearData(COMMON_DATA_TYPE_IAP);
        rbt::addPaid(21, "MARKET_ANDROID", c.base, c.won, c.yen);
        rbt::addPaid(23, "MARKET_IOS", c.base, c.won, c.yen);
        open();
        ASSERT_EQ(tab->ShownCards(), 1u) << c.language << "/" << c.market;
        EXPECT_EQ(tab->CardGoods(0).dataId, c.market == MARKET_IOS ? 23 : 21);
        EXPECT_EQ(tab->CardGoods(0).marketType, c.market);
        EXPECT_EQ(labelText(card(0), "price"), c.text) << c.language << "/" << c.market;
        EXPECT_EQ(frameOf(card(0), "currency"), c.sign) << c.language << "/" << c.market;
        EXPECT_FLOAT_EQ(FindNamed(card(0), "price")->position().y, c.y * 150) << c.language << "/" << c.market;
    }
}

// Each showing of the tab takes one count off its reward-ad badge, so the
// frame's mark on the tab goes with the last.
TEST_F(RandomBoxTab, EachShowingLowersBadge24ByOne) {
    World* world = World::GetInstance();
    world->ClearNotification(NotificationType(24));
    world->AddNotification(NotificationType(24));
    world->AddNotification(NotificationType(24));
    open();
    EXPECT_EQ(world->GetNotificationCount(NotificationType(24)), 1);
    frame->UpdateUi(0.1f);
    EXPECT_TRUE(frame->TabMarkShown(IapShopPanel::TAB_RANDOM_BOX));
    frame->changeTab(IapShopPanel::TAB_RANDOM_BOX);
    EXPECT_EQ(world->GetNotificationCount(NotificationType(24)), 0);
    frame->changeTab(IapShopPanel::TAB_RANDOM_BOX);
    EXPECT_EQ(world->GetNotificationCount(NotificationType(24)), 0) << "never below 0";
    frame->UpdateUi(0.1f);
    EXPECT_FALSE(frame->TabMarkShown(IapShopPanel::TAB_RANDOM_BOX));
}

TEST_F(RandomBoxTab, ProbabilityButtonsNameTheirCategoryAndThePaidPriceButtonAsksNothing) {
    rbt::quota(4, 10, true);
    rbt::quota(11, 5, true);
    open();
    tab->infoTouched(3);
    tab->infoTouched(5);
    tab->buyTouched(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowRandomProbInfoPanel(shop_random_box, 3)",
                                               "ShowRandomProbInfoPanel(iap_random_box, 21)"}));
    calls.clear();
    tab->buyTouched(3);
    tab->buyTouched(4);
    tab->buyTouched(6);  // a hidden card
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowConfirmAction(13, 300, 7, 3, NAME_3)",
                                               "ShowConfirmAction(15, 20, 7, 4, NAME_4)"}));
}

// A player whose purchases the peer answers (139, fixed 147 bytes), so the
// waiting overlay goes after each.
WorldPlayer buyer() {
    WorldPlayer p = WorldPlayer::Default();
    for (const char* id : {"3", "8", "4", "11"})
        p.afterLists += std::string("expect 138 i8:7 i16:") + id + " i32:0\nsend 139 i8:7 i16:" + id + " zeros:144\n";
    return p;
}
struct RandomBoxBuyer : RandomBoxTab {
    RandomBoxBuyer() : RandomBoxTab(buyer()) {}
};

// The dialogs a player confirms send 138 (shop type, data id, count 0);
// the paid box's price button sends nothing.
TEST_F(RandomBoxBuyer, ConfirmedDialogsSendTheirPurchaseByteForByte) {
    rbt::quota(4, 7, true);
    rbt::quota(11, 5, true);
    open();
    for (int i = 0; i < 30; ++i) w.frame();
    const struct {
        size_t card;
        const char* request;  // "" for none
    } cases[] = {
        {3, "138 07030000000000"},  // rubies, box 3
        {1, "138 07080000000000"},  // gold, the doubling box 8
        {4, "138 07040000000000"},  // grocery, box 4
        {2, "138 070b0000000000"},  // gold, the limited box 11
        {5, ""},                    // the paid box 21
    };
    for (const auto& c : cases) {
        const size_t mark = w.sent("game").size();
        // The strip scrolled to the card, as a player drags it into view.
        tab->Strip().View()->setInnerPosition(eng::Vec2(std::min(0.0f, 420 - card(c.card)->position().x), 0));
        w.frame();
        ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), card(c.card), "buy"))) << c.card;
        w.frame();
        PanelBase* dialog = pm->GetPanel(PanelType::ConfirmActionPanel);
        if (!*c.request) {
            EXPECT_TRUE(dialog == nullptr || !dialog->isVisible()) << c.card;
            for (int i = 0; i < 5; ++i) w.frame();
            EXPECT_TRUE(eng::test::SentRequests(w, "game", mark).empty()) << c.card;
            continue;
        }
        for (int i = 0; i < 30; ++i) w.frame();
        ASSERT_NE(dialog, nullptr) << c.card;
        EXPECT_TRUE(eng::test::SentRequests(w, "game", mark).empty()) << "nothing before the confirm, " << c.card;
        ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), dialog, "confirm"))) << c.card;
        w.frame();
        EXPECT_EQ(eng::test::SentRequests(w, "game", mark), std::vector<std::string>{c.request}) << c.card;
        for (int i = 0; i < 30; ++i) w.frame();
    }
    EXPECT_TRUE(w.until([&] { return w.peer().where().empty(); })) << w.peer().where();
}

// The tab shows the event popup as its child; an item list makes it only
// when it carries the event counter, and the popup takes the frame's time
// while hidden.
TEST_F(RandomBoxTab, TheEventPopupIsTheTabsChildAndItsTimeRunsWhileHidden) {
    open();
    ASSERT_EQ(tab->EventPanel(), nullptr);
    rbt::deliver(rbt::itemList(0, 500, 3, 1100, 4), frame);
    EXPECT_EQ(tab->EventPanel(), nullptr) << "no ItemType 6 in the list";
    PacketBuilder past(GameMessage::ItemListNotify);
    past.i16(2).i8(0).i64(501).i8(6).i16(1).i32(3).i32(0).i32(0);  // two counted, one there
    PacketBase p = past.packet();
    frame->ProcessPacket(&p);
    EXPECT_EQ(tab->EventPanel(), nullptr) << "a count past the body carries nothing";
    rbt::deliver(rbt::itemList(0, 502, 6, 1, 3), frame);
    IapRandomBoxEventPanel* popup = tab->EventPanel();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    const auto& children = tab->childPanelList();
    EXPECT_EQ(std::count(children.begin(), children.end(), popup), 1);

    ASSERT_TRUE(w.h().tap(eng::test::FindShownByName(w.h(), tab, "eventButton")));
    w.frame();
    EXPECT_EQ(tab->EventPanel(), popup) << "made once";
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isSwallowingTouches());
    // Hidden with its tab; the weekly time keeps following the world.
    frame->changeTab(IapShopPanel::TAB_RANDOM_BOX);
    EXPECT_FALSE(popup->isVisible());
    PacketBuilder reset(GameMessage::ContentsResetTimeNotify);
    for (int i = 0; i < 12; ++i) reset.i32(int32_t(eng::test::WorldFixture::net()->GetServerTime() + 100000 + i));
    rbt::deliver(reset);
    for (int i = 0; i < 130; ++i) w.frame();
    const World* world = World::GetInstance();
    EXPECT_EQ(popup->LeftTime()->text(), GameLogic::GetTimeInfo(world->GetResetCountdown(World::RESET_WEEKLY)));
    EXPECT_NE(popup->LeftTime()->text(), "00:00:00");
}

}  // namespace iap_random_box_test
