// The stamp machine on the world scene of a logged-in player: the draws
// left, the price with the premium discount, the hints, the draw through
// the action confirmation to the purchase at the peer and the won stamp's
// detail, and the tables it cannot find.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/StampDetailPanel.h"
#include "Classes/Character/StampMachinePanel.h"
#include "Classes/Dialogs/ConfirmActionPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Character/StampWorld.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace stamp_machine_test {

using eng::test::logCount;
using eng::test::WorldFixture;
using Lines = std::vector<std::string>;

// What the tables and the player hold.
struct MachineSetup {
    int16_t left = 3;              // draws left of the quota's 3; -1: no quota
    int premiumItems = 0;          // the premium level
    std::vector<int> discountAt;   // levels with a 10 % stamp discount
    const char* priceType = "PRICE_DIAMOND";
    long long price = 300;
    bool good = true;              // the stamp good is in the shop table

    // The parameters follow the order of the fields, so a case can be a bare brace list: {2, 1,
    // {1}, "PRICE_DIAMOND", 299} means two draws, premium level 1, a discount at level 1 and a
    // price of 299. The constructor sets all the fields, so a new default has to go into these
    // arguments, not into the initialisers above.
    MachineSetup(int16_t draws, int premium = 0, std::vector<int> discounts = {},
                 const char* currency = "PRICE_DIAMOND", long long cost = 300, bool inShop = true)
        : left(draws), premiumItems(premium), discountAt(std::move(discounts)), priceType(currency), price(cost),
          good(inShop) {}
};

// A record added to a fixture table's text.
std::string withRecord(std::string table, const std::string& record) {
    // Goes in before the last closing root tag, so the new record follows the table's own. The
    // text must hold that tag: without it rfind gives npos and insert throws.
    table.insert(table.rfind("</root>"), "  <data>" + record + "</data>\n");
    return table;
}

// A logged-in world whose quota, premium and shop tables come from one setup, with helpers that
// find the machine's nodes by name. Check ready() before the other helpers: a world that did not
// start gets neither the hints nor the good's name.
struct Machine {
    std::unique_ptr<WorldFixture> w;

    explicit Machine(const MachineSetup& s) {
        eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
        // Sub type 5 ties the player's count to the quota record stored below. A negative count
        // adds no entry, which makes the missing quota case.
        if (s.left >= 0) p.quotas.push_back(eng::test::WorldPlayer::Quota(11, 5, s.left));
        // One item per premium level: level 2 gives the player items 900 and 901.
        for (int i = 0; i < s.premiumItems; ++i) p.items.push_back({0, eng::test::WorldPlayer::Item(900 + i, 1, 1, 1)});
        eng::test::WorldOptions o;
        // Captures the setup by value, so the callback does not depend on the constructor's
        // reference.
        o.beforeLaunch = [s](eng::test::Headless& h) {
            stamp_world::StoreTable(h, COMMON_DATA_TYPE_CONTENT_QUOTA,
                                    withRecord(fixtures::WorldContentQuotaTable(),
                                               "<content_type>CONTENT_QUOTA_SHOP_PURCHASE</content_type>"
                                               "<sub_type>5</sub_type><quota>3</quota>"));
            std::string premium = fixtures::WorldPremiumTable();
            // One discount row per listed level. A level left out has no row at all, which differs
            // from a row with a discount of 0.
            for (int level : s.discountAt)
                premium = withRecord(premium, "<type>PREMIUM_BENEFITS_STAMP_DISCOUNT</type><level>" +
                                                  std::to_string(level) + "</level><value>10</value>");
            stamp_world::StoreTable(h, COMMON_DATA_TYPE_PREMIUM_BENEFITS, premium);
            fixtures::XmlTable shop;
            // Without the good the record is still written, but under SHOP_GOLD: the shop table is
            // not empty, and just the lookup of the stamp good fails.
            shop.record({{"shop_type", s.good ? "SHOP_STAMP" : "SHOP_GOLD"}, {"data_id", "1"},
                         {"price_type", s.priceType}, {"price", std::to_string(s.price)}, {"on_off_setting", "y"},
                         {"name_alias", "SHOP_STAMP_NAME"}});
            shop.version(fixtures::kWorldTableVersion);
            stamp_world::StoreTable(h, COMMON_DATA_TYPE_SHOP, shop.text());
        };
        w = std::make_unique<WorldFixture>(p, eng::test::WorldStage::InWorld, o);
        if (!w->ready()) return;
        TextManager* tm = TextManager::GetInstance();
        // The hint test relies on this form: "hint " and one digit, six characters in all.
        for (int i = 1; i <= 4; ++i)
            tm->Add({"TEXT_STAMP_MACHINE_ADV_MSG" + std::to_string(i), "hint " + std::to_string(i)});
        tm->Add({"SHOP_STAMP_NAME", "Stamp draw"});
    }
    bool ready() const { return w->ready(); }
    void open() {
        ShowStampMachine();
        settle();
    }
    // Panels open, close and refresh over frames, so a check right after an action needs a few of
    // them to pass first.
    void settle(int frames = 3) {
        for (int i = 0; i < frames; ++i) w->frame();
    }
    // Looked up anew on each call, so a closed machine gives null here instead of a stale pointer.
    // Keep no copy of the result across a tap or a hide.
    StampMachinePanel* panel() const {
        return dynamic_cast<StampMachinePanel*>(PanelManager::GetInstance()->GetPanel(PanelType::StampMachinePanel));
    }
    std::string label(const std::string& name) const {
        auto* l = eng::test::FindNode<eng::Label>(panel(), name);
        return l ? l->text() : "<none>";
    }
    // A missing button also reads as not enabled, so a check for false means something only once
    // the panel is known to be open.
    bool drawEnabled() const {
        auto* b = eng::test::FindNode<eng::ui::Button>(panel(), "draw");
        return b && b->isEnabled();
    }
    // False when no shown node has the name or the tap does not land; frames run only after a tap
    // that did.
    bool tap(const eng::Node* under, const std::string& name) {
        eng::Node* n = eng::test::FindShownByName(w->h(), under, name);
        if (!n || !w->h().tap(n)) return false;
        settle();
        return true;
    }
};

TEST(StampMachine, ShowsTheDrawsLeftAndThePriceLessThePremiumDiscount) {
    // The discount row is for level 1, so level 0 pays the full 300 and level 1 pays 300 - 30 =
    // 270. At 299 the discounted price is 269.1, shown as 269 without the fraction.
    const struct {
        MachineSetup s;
        const char *quota, *price;
        bool enabled;
    } cases[] = {
        {{3, 0, {1}}, "(3/3)", "300", true},
        {{0, 0, {1}}, "(0/3)", "300", false},
        {{2, 1, {1}}, "(2/3)", "270", true},
        {{2, 1, {1}, "PRICE_DIAMOND", 299}, "(2/3)", "269", true},
        // A level without its discount row pays the table's price.
        {{1, 2, {1}, "PRICE_DIAMOND", 299}, "(1/3)", "299", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.quota) + " " + c.price);
        Machine m(c.s);
        ASSERT_TRUE(m.ready()) << m.w->error();
        m.open();
        ASSERT_NE(m.panel(), nullptr);
        EXPECT_TRUE(m.w->h().isShown(m.panel()));
        EXPECT_EQ(m.label("quota"), c.quota);
        EXPECT_EQ(m.label("price"), c.price);
        EXPECT_EQ(m.drawEnabled(), c.enabled);
    }
}

TEST(StampMachine, ACompleteCollectionDisablesTheDrawWhateverTheQuota) {
    Machine m(MachineSetup(3));
    ASSERT_TRUE(m.ready()) << m.w->error();
    stamp_world::LoadStamps(stamp_world::StampKinds(2));
    // Every kind of the table (the fixture's small table's too), the last at 99.
    std::vector<stamp_world::Owned> all;
    const CommonData& tables = *GameData::GetInstance()->GetCommonData();
    // The index runs until the table has no row left. Counts start at 100, the number a kind needs
    // to be complete.
    for (int i = 0; const StampData* row = GetStampDataByIndex(tables, i); ++i) all.push_back({row->dataId, 100});
    ASSERT_GE(all.size(), 2u);
    all.back().count = 99;
    stamp_world::GiveStamps(all);
    m.open();
    EXPECT_TRUE(m.drawEnabled()) << "99 of one kind is not complete";
    // Hidden first, so that the next open is a new show and reads the collection again.
    PanelManager::GetInstance()->HidePanel(PanelType::StampMachinePanel);
    // Lists the last kind alone; the others keep their 100 from the first list.
    stamp_world::GiveStamps({{all.back().id, 100}});
    m.open();
    // Three draws are still left, so the disabled button below comes from the collection and not
    // from the quota.
    EXPECT_EQ(m.label("quota"), "(3/3)");
    EXPECT_FALSE(m.drawEnabled());
}

TEST(StampMachine, EachShowPicksOneOfTheFourHints) {
    Machine m(MachineSetup(3));
    ASSERT_TRUE(m.ready()) << m.w->error();
    // A fixed seed makes std::rand repeat its sequence from run to run. With four equally likely
    // hints, twelve shows giving the same one would be a chance of 1 in 4^11, about one in four
    // million.
    std::srand(7);
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        m.open();
        seen.insert(m.label("advice"));
        PanelManager::GetInstance()->HidePanel(PanelType::StampMachinePanel);
        m.settle();
    }
    // The size check allows a single character after the prefix, so a bare text key or an empty
    // label fails here.
    for (const std::string& hint : seen) EXPECT_TRUE(hint.rfind("hint ", 0) == 0 && hint.size() == 6) << hint;
    EXPECT_GT(seen.size(), 1u);
}

// The road of a draw: the machine closes as the confirmation opens, whose
// button sends the stamp good's purchase; the won stamp's list opens its
// detail.
TEST(StampMachine, ADrawIsConfirmedBoughtAndItsStampShown) {
    Machine m(MachineSetup(3, 1, {1}));
    ASSERT_TRUE(m.ready()) << m.w->error();
    stamp_world::LoadStamps(stamp_world::StampKinds(3));
    m.open();
    m.w->h().panelScreenshot("StampMachinePanel-discounted");
    // Remembers how much was sent before the draw, so the login's own requests stay out of the
    // comparisons below.
    const size_t mark = m.w->sent("game").size();
    ASSERT_TRUE(m.tap(m.panel(), "draw"));
    EXPECT_EQ(m.panel(), nullptr) << "closed at once";
    auto* confirm = dynamic_cast<ConfirmActionPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(m.w->h().isShown(confirm));
    EXPECT_TRUE(eng::test::SentRequests(*m.w, "game", mark).empty()) << "nothing bought before the confirmation";
    ASSERT_TRUE(m.tap(confirm, "confirm"));
    // Shop type 17, good 1, int32 0.
    EXPECT_EQ(eng::test::SentRequests(*m.w, "game", mark), Lines{"138 11010000000000"});
    // The test delivers the won stamp itself. StampKinds(3) makes kinds 101 to 103, so 103 has a
    // row and with it the name checked below.
    stamp_world::GiveStamps({{103, 1}}, true);
    m.settle();
    auto* detail = dynamic_cast<StampDetailPanel*>(PanelManager::GetInstance()->GetPanel(PanelType::StampDetailPanel));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetStampDataId(), 103);
    auto* name = eng::test::FindNode<eng::Label>(detail, "stampName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Stamp 103");
}

// The good is found here, so the draw closes the machine even though no confirmation follows. With
// no good at all, as in the next test, the machine stays open.
TEST(StampMachine, AGoodPricedInAnotherCurrencyClosesWithoutADialog) {
    Machine m(MachineSetup(3, 0, {}, "PRICE_GOLD"));
    ASSERT_TRUE(m.ready()) << m.w->error();
    m.open();
    ASSERT_TRUE(m.tap(m.panel(), "draw"));
    EXPECT_EQ(m.panel(), nullptr);
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), nullptr);
}

TEST(StampMachine, WithoutItsQuotaOrItsGoodTheMachineSaysSoAndKeepsItsState) {
    {
        // Each machine has its own block, so the first world is gone before the second one is
        // built.
        Machine m(MachineSetup(-1));
        ASSERT_TRUE(m.ready()) << m.w->error();
        m.open();
        EXPECT_EQ(logCount("ERROR,quota data is null, subtype:5"), 1u);
        // The refresh stops at the missing quota, before it writes a label or sets the button.
        // What is read here and below is the state the panel was built with.
        EXPECT_EQ(m.label("quota"), ": (3/3)");
        EXPECT_EQ(m.label("price"), "0") << "price and hint are not refreshed either";
        EXPECT_TRUE(m.drawEnabled());
    }
    {
        Machine m(MachineSetup(2, 0, {}, "PRICE_DIAMOND", 300, false));
        ASSERT_TRUE(m.ready()) << m.w->error();
        m.open();
        // The quota is written before the good is looked up, so it is up to date while the price
        // keeps its initial 0.
        EXPECT_EQ(m.label("quota"), "(2/3)");
        EXPECT_EQ(m.label("price"), "0");
        ASSERT_TRUE(m.tap(m.panel(), "draw"));
        EXPECT_EQ(logCount("ERROR,invalid shop stamp data"), 2u) << "the refresh and the draw";
        EXPECT_NE(m.panel(), nullptr) << "the machine stays open";
        EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmActionPanel), nullptr);
    }
}

}  // namespace stamp_machine_test
