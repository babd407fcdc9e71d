// The pet shop tab on a small shop table: each card's price by premium
// level and quota uses, the sold-out state, a fill that stops at a row it
// cannot price, the 138 a confirmed dialog sends, and where the purchase
// answer leads (the card draw or the acquired-result popup).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetShopPanel.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Pet/PetShopTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/OpenerRecorder.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace pet_shop_test {

using eng::test::logCount;
using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;

using pet_shop_tables::addShop;
using pet_shop_tables::kRows;
using pet_shop_tables::Row;

// The shop rows, the gold quota (11, 3) of at most `most` uses with `left`
// remaining, the pet coin item, the pet-store benefit 7 at premium level 1
// and 10 at level 2, one probability row for data id 1, and `premium`
// premium items held.
void loadTables(const std::vector<Row>& rows, int16_t most, int16_t left, int premium) {
    // Frames go in first, under the picture names that the shop rows and the grocery row below
    // refer to.
    for (const char* f : {"ingame_ruby.png", "ingame_gold.png"})
        eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // Only the shop table is emptied, so its pet rows are exactly `rows` and card i stands for
    // rows[i]. The other tables keep what they hold and gain rows.
    data->ClearData(COMMON_DATA_TYPE_SHOP);
    for (const Row& r : rows) addShop(r);
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA, {{"content_type", "CONTENT_QUOTA_SHOP_PURCHASE"},
                                                            {"sub_type", "3"},
                                                            {"quota", std::to_string(most)}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", "1300"}, {"icon_img", "ingame_gold.png"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_PREMIUM_BENEFITS,
                           {{"type", "PREMIUM_BENEFITS_PET_STORE_DISCOUNT"}, {"level", "1"}, {"value", "7"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_PREMIUM_BENEFITS,
                           {{"type", "PREMIUM_BENEFITS_PET_STORE_DISCOUNT"}, {"level", "2"}, {"value", "10"}});
    eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_PROB_INFO,
                           {{"scene", "pet"}, {"dataid", "1"}, {"item_alias", "PET_SHOP_1"}, {"item_prob", "1"}});
    PacketBuilder quota(GameMessage::ContentQuotaNotify);
    // 11 and 3 name the quota and `left` is what remains of it. The uses consumed are `most` less
    // `left`: 5 and 3 give two, which is what drives the gold price up.
    quota.i8(1).i16(1).i8(11).i8(3).i16(left).i32(0);
    PacketBase q = quota.packet();
    World::GetInstance()->ProcessPacket(&q);
    Inventory* inv = World::GetInstance()->GetUser()->GetInventory();
    // Each item gets its own id (900, 901, ...). In the price cases one held item gives the 7
    // percent benefit and two give the 10 percent one.
    for (int i = 0; i < premium; ++i) inv->Add(WorldPlayer::Item(900 + i, ITEM_TYPE_PREMIUM, 4000, 1));
}

std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }
std::string labelText(const eng::Node* card, const char* name) {
    const auto* l = FindNamed<eng::Label>(card, name);
    return l ? l->text() : "<none>";
}
// Null counts as not shown, so a false result alone does not prove that the node exists. Where
// that matters the tests assert the pointer first.
bool shown(const eng::Node* n) { return n && n->isVisible(); }

// Filled by position as {rows, most, left, premium}. The defaults are an untouched quota of five
// and no premium item; {kRows, 5, 3, 2} means two uses consumed and two premium items held.
struct ShopTab {
    std::vector<Row> rows = kRows;
    int16_t most = 5, left = 5;
    int premium = 0;
};

// Puts the shop panel on the test world with the tables of one ShopTab. The loader lambda copies
// the tab, as callers pass a temporary. Check t.ready() before anything else: card() copes with a
// missing panel, but answer() uses the panel unchecked.
struct Shop {
    explicit Shop(const ShopTab& tab)
        : t([tab] { loadTables(tab.rows, tab.most, tab.left, tab.premium); }) {}
    eng::test::PanelTest<MyPetShopPanel> t;
    MyPetShopPanel* shop() const { return t.panel(); }
    eng::Node* card(size_t i) const { return shop() ? shop()->Strip().Card(i) : nullptr; }
    // Hands the body straight to the panel as a purchase answer, with no purchase before it. The
    // bytes are the shop (15 for the pet shop), then the row's data id, low byte first.
    void answer(const std::vector<uint8_t>& body) {
        PacketBase p(GameMessage::BuyShopItemRes, body.data(), body.size());
        shop()->ProcessPacket(&p);
    }
};

TEST(PetShop, EachCardShowsItsPriceByPremiumLevelAndQuotaUses) {
    // The discount applies to all three prices and fractions are dropped: 50 x 0.93 is 46.5 and
    // shows 46. Only gold follows the quota, doubling with each use consumed. In the sold-out case
    // the empty gold text is not compared, because the label then holds the quota message.
    const struct {
        int premium;
        int16_t left;
        std::string ruby, gold, item;
        bool soldOut;
    } cases[] = {
        {0, 5, "1,000", "1,000", "50", false},
        {1, 5, "929", "929", "46", false},  // 1,000 x 0.93 is 929.999...
        {2, 3, "900", "3,600", "45", false},  // two uses consumed: 900 x 2^2
        {2, 0, "900", "", "45", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "premium " << c.premium << ", left " << c.left);
        // Built anew in each pass and destroyed at its end, so every case loads its own tables,
        // quota notice and premium items.
        Shop s({kRows, 5, c.left, c.premium});
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        ASSERT_EQ(s.shop()->ShownCards(), 3u);
        EXPECT_EQ(labelText(s.card(0), "price"), c.ruby);
        EXPECT_EQ(labelText(s.card(0), "title"), "Goods1");
        // addShop sets event_enable to "y" for id 1 alone, so the mark belongs to the ruby card.
        EXPECT_TRUE(shown(FindNamed(s.card(0), "mark")));
        EXPECT_FALSE(shown(FindNamed(s.card(1), "mark")));
        EXPECT_TRUE(shown(FindNamed(s.card(0), "info")));
        EXPECT_FALSE(shown(FindNamed(s.card(1), "info"))) << "no probability row for 2";
        EXPECT_EQ(labelText(s.card(1), "price"), c.soldOut ? text("COMMON_TEXT_QUOTA_NO_REMAINED_DAILY") : c.gold);
        auto* buy = FindNamed<eng::ui::Button>(s.card(1), "buy");
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->isEnabled(), !c.soldOut);
        EXPECT_EQ(shown(FindNamed(s.card(1), "currency")), !c.soldOut);
        EXPECT_EQ(labelText(s.card(2), "price"), c.item);
        EXPECT_TRUE(FindNamed<eng::ui::Button>(s.card(0), "buy")->isEnabled()) << "rubies are never sold out";
    }
}

TEST(PetShop, ALargeConsumedCountSaturatesTheGoldPrice) {
    // Doubling from 1,000, the price still fits 64 bits after 53 uses (about 9.007e18) and no
    // longer after 54, so 31,900 uses are far past the limit.
    Shop s({kRows, 32000, 100, 0});  // 31,900 uses consumed
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    // Saturated, not wrapped to a negative price; the currency text has no
    // room for all 19 digits and their commas.
    EXPECT_EQ(labelText(s.card(1), "price"), Util::numberToCurrency(std::numeric_limits<int64_t>::max()));
    std::vector<std::string> calls;
    // The recorder writes into the local `calls`, so the observer is taken off again before that
    // vector goes out of scope.
    eng::test::RecordOpeners(calls, {"ShowConfirmAction("});
    s.shop()->buyTouched(1);
    PanelManager::GetInstance()->SetOpenerObserver(nullptr);
    // buyTouched takes the card's index, so 1 is the row with id 2. The dialog gets the saturated
    // price as a number, then the shop (15), the row id and the title.
    EXPECT_EQ(calls, Lines{"ShowConfirmAction(14, 9223372036854775807, 15, 2, Goods2)"});
}

TEST(PetShop, AFillEndsAtARowItCannotPriceAndHidesTheRowsAfterIt) {
    const struct {
        Row bad;
        const char* line;  // "" none
    } cases[] = {
        {{7, "PRICE_FREE", 10}, "ERROR,invalid price type, priceType:1"},
        {{7, "PRICE_GROCERY", 10, 4444}, ""},  // an item the grocery table lacks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad.priceType);
        // The bad row stands between two good ones. The gold row after it could be priced, so its
        // hidden card shows that the fill stops there and does not just skip one row.
        std::vector<Row> rows = {kRows[0], c.bad, kRows[1]};
        Shop s({rows, 5, 5, 0});
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        // Counted once the panel is up, so that lines logged while it opened are left out and the
        // one UpdateUi below must add exactly one.
        const size_t before = *c.line ? logCount(c.line) : 0;
        s.shop()->UpdateUi(0);
        // The strip still has a card for each of the three rows; those from the bad row on are
        // hidden, not removed.
        ASSERT_EQ(s.shop()->Strip().Size(), 3u);
        EXPECT_EQ(s.shop()->ShownCards(), 1u);
        EXPECT_TRUE(shown(s.card(0)));
        EXPECT_FALSE(shown(s.card(1)));
        EXPECT_FALSE(shown(s.card(2)));
        if (*c.line) {
            EXPECT_EQ(logCount(c.line), before + 1);
        }
    }
}

TEST(PetShop, AShopWithNoCardToShowHasNoSoldOutNote) {
    // With the bad row first, the fill ends before any card is shown, though the ruby row behind
    // it is fine. No cards through a failed fill must not read as sold out.
    Shop s({{{7, "PRICE_FREE", 10}, kRows[0]}, 5, 5, 0});
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    s.shop()->UpdateUi(0);
    EXPECT_EQ(s.shop()->ShownCards(), 0u);
    const eng::Node* note = eng::test::FindNode(s.shop(), "soldOut");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
}

TEST(PetShop, AConfirmedGoldPurchaseSends138WithCountZero) {
    Shop s({kRows, 5, 3, 2});
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    s.t.mark();
    ASSERT_TRUE(s.t.world().h().tap(FindShownByName(s.t.world().h(), s.card(1), "buy")));
    s.t.frame(30);  // the dialog pops in before its button takes touches
    PanelBase* dialog = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel);
    ASSERT_NE(dialog, nullptr);
    eng::Node* confirm = FindShownByName(s.t.world().h(), dialog, "confirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(s.t.world().h().tap(confirm));
    s.t.frame();
    // The request carries the shop (15), the row id (2) and a count of 0. The price shown to the
    // player is not sent. Comparing the whole list also rules out a second request.
    EXPECT_EQ(s.t.requests(), Lines{"138 " + rowkit::h8(15) + rowkit::h16(2) + rowkit::h32(0)});
}

TEST(PetShop, ThePurchaseAnswerOpensTheCardDrawOrThePopup) {
    Shop s({kRows, 5, 5, 0});
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    PanelManager* pm = PanelManager::GetInstance();
    // Not the pet shop, or too short to name a row: nothing opens.
    for (const std::vector<uint8_t>& body : {std::vector<uint8_t>{14, 1, 0}, {15, 1}, {}}) {
        s.answer(body);
        EXPECT_EQ(pm->GetPanel(PanelType::MyPetShopCardPanel), nullptr);
        EXPECT_FALSE(shown(s.shop()->AcquiredFrame()));
    }
    s.answer({15, 1, 0});  // rubies: the card draw of kind 1
    s.t.frame();
    EXPECT_NE(pm->GetPanel(PanelType::MyPetShopCardPanel), nullptr);
    EXPECT_FALSE(shown(s.shop()->AcquiredFrame()));
    // The draw is closed and a frame run before the gold answer, otherwise the last check would
    // find the panel the ruby answer opened.
    pm->GetPanel(PanelType::MyPetShopCardPanel)->CloseSlot();
    s.t.frame();
    s.answer({15, 2, 0});  // gold: the popup
    EXPECT_TRUE(shown(s.shop()->AcquiredFrame()));
    EXPECT_EQ(pm->GetPanel(PanelType::MyPetShopCardPanel), nullptr);
}

// The row's data id is the draw's kind in all 16 bits: 258 is no "normal"
// egg (its low byte 2), and shows the random one.
TEST(PetShop, TheCardDrawTakesTheWholeDataIdOfTheRowBoughtAsItsKind) {
    // Every id here is on a ruby row, so it is the price type that leads to the draw, even for id
    // 3, which kRows prices in pet coins. 258 is 0x0102 and -254 is 0xFF02: both have the low byte
    // 2 and differ only in the high one.
    const struct {
        int16_t id;
        const char* egg;
    } cases[] = {{3, "idle_rare"}, {258, "idle_random"}, {-254, "idle_random"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Shop s({{{c.id, "PRICE_DIAMOND", 100}}, 5, 5, 0});
        ASSERT_TRUE(s.t.ready()) << s.t.error();
        PanelManager* pm = PanelManager::GetInstance();
        Lines calls;
        eng::test::RecordOpeners(calls, {"ShowMyPetShopCardPanel("});
        // Splits the id low byte first: 258 goes out as 2, 1 and -254 as 2, 255, which must be
        // read back as a signed 16-bit value.
        s.answer({15, uint8_t(c.id & 0xff), uint8_t((c.id >> 8) & 0xff)});
        pm->SetOpenerObserver(nullptr);
        s.t.frame();
        EXPECT_EQ(calls, Lines{"ShowMyPetShopCardPanel(" + std::to_string(c.id) + ")"});
        // The observer only notes the opener's call; the panel still opens, so its egg can be
        // checked too.
        PanelBase* draw = pm->GetPanel(PanelType::MyPetShopCardPanel);
        ASSERT_NE(draw, nullptr);
        auto* egg = FindNamed<skel::SkeletonNode>(draw, "egg");
        ASSERT_NE(egg, nullptr);
        ASSERT_NE(egg->current(0), nullptr);
        EXPECT_EQ(egg->current(0)->name, c.egg);
    }
}

TEST(PetShop, ThePopupHidesEveryEntryFirstSoNoStaleRewardStays) {
    Shop s({kRows, 5, 5, 0});
    ASSERT_TRUE(s.t.ready()) << s.t.error();
    // The title alias is borrowed from shop row 3, whose text addShop has set to "Goods3"; that is
    // the name expected in the entries below.
    eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY,
                           {{"data_id", "1301"}, {"icon_img", "ingame_ruby.png"}, {"title_alias", "PET_SHOP_3"}});
    PetManager* pets = World::GetInstance()->GetUser()->GetPetManager();
    using R = ClientGamePacket::RewardAttachmentInfo;
    // Stands in for one purchase: the old rewards are cleared, slot i takes slots[i], and the
    // popup is filled. Slots past the end of a shorter list stay empty after the reset.
    auto draw = [&](std::vector<R> slots) {
        pets->ResetRewardInfo();
        for (size_t i = 0; i < slots.size(); ++i) pets->UpdateRewardInfo(slots[i], int(i));
        s.shop()->updateAcquiredList();
    };
    // Entry i shows slot i; the empty slot keeps its place in the list, hidden.
    draw({R(7, 0, 1301, 3), R(0, 0, 0, 0), R(7, 0, 1301, 5), R(7, 0, 1301, 7)});
    // Both arrays are indexed up to kAcquiredSlots and need an element for each entry.
    const bool want[] = {true, false, true, true};
    const char* counts[] = {"x3", "", "x5", "x7"};
    for (int i = 0; i < MyPetShopPanel::kAcquiredSlots; ++i) {
        SCOPED_TRACE(i);
        eng::ui::Widget* entry = s.shop()->AcquiredEntry(i);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->parent(), nullptr) << "every entry stands in the list";
        EXPECT_EQ(shown(entry), want[i]);
        if (want[i]) {
            EXPECT_EQ(labelText(entry, "count"), counts[i]);
            EXPECT_EQ(labelText(entry, "name"), "Goods3");
        }
    }
    // A frame runs before the positions are read, so that the list has laid out its entries.
    s.t.frame();
    const eng::Rect first = s.t.h().worldRect(s.shop()->AcquiredEntry(0));
    const eng::Rect third = s.t.h().worldRect(s.shop()->AcquiredEntry(2));
    // A row is 105 high with a gap of 5, so two rows make 220. Had the hidden entry given up its
    // place, the distance would be 110.
    EXPECT_NEAR(first.midY() - third.midY(), 2 * (105 + 5), 1.0f) << "two rows down, past the empty one";

    // An equipment sub-type the popup does not show stops the fill there.
    const size_t before = logCount("ERROR,icon img is null, attach type: 5, data id: 9");
    // Slot 2 holds a good reward but comes after the one that stops the fill. Entries 2 and 3
    // showed x5 and x7 a moment ago, so they stay hidden only if the popup clears all entries
    // before filling.
    draw({R(7, 0, 1301, 2), R(5, 9, 9, 1), R(7, 0, 1301, 4)});
    EXPECT_EQ(logCount("ERROR,icon img is null, attach type: 5, data id: 9"), before + 1);
    EXPECT_TRUE(shown(s.shop()->AcquiredEntry(0)));
    EXPECT_EQ(labelText(s.shop()->AcquiredEntry(0), "count"), "x2");
    for (int i = 1; i < MyPetShopPanel::kAcquiredSlots; ++i)
        EXPECT_FALSE(shown(s.shop()->AcquiredEntry(i))) << "entry " << i << " keeps no earlier reward";

    s.shop()->checkTouched();
    EXPECT_FALSE(shown(s.shop()->AcquiredFrame()));
}

}  // namespace pet_shop_test
