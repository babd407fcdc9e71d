// The counter dialogs on the logged-in player's world: the energy purchase
// (counts, enabled states and prices against the energy limit and the
// rubies; the purchase at the peer, its slot closed, the overlay lowered by
// the answer) and the consumable sale (counts, enabled states, totals in 64
// bits, the check and the sale at the peer); a missing shop or grocery row
// offers nothing and sends nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/OwnedDialog.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/DialogTexts.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;
using Requests = std::vector<std::string>;
using dialog_fixtures::frameButton;
using dialog_fixtures::frameLabel;

// Enabled: confirm, then the steps minus large, minus small, plus small, plus large.
struct Enabled {
    // Each flag is read from a different button, in the order the case tables list them, so a new
    // field has to be added to the comparison, the printing and enabledOf together.
    bool confirm, minusLarge, minusSmall, plusSmall, plusLarge;
    bool operator==(const Enabled& o) const {
        return confirm == o.confirm && minusLarge == o.minusLarge && minusSmall == o.minusSmall &&
               plusSmall == o.plusSmall && plusLarge == o.plusLarge;
    }
};
// A failed EXPECT_EQ prints its operands through this, as five digits in field order: the energy
// dialog as first opened reads 10110.
std::ostream& operator<<(std::ostream& os, const Enabled& e) {
    return os << e.confirm << e.minusLarge << e.minusSmall << e.plusSmall << e.plusLarge;
}

template <class P>
Enabled enabledOf(const P* d) {
    // A step button that is not found reads as disabled, so false alone does not prove that the
    // button exists. The confirm button is dereferenced directly and has to be there.
    auto on = [&](const char* name) {
        auto* b = dynamic_cast<eng::ui::Button*>(eng::test::FindNode(d, name));
        return b && b->isEnabled();
    };
    return Enabled{frameButton(d, "confirm")->isEnabled(), on("minusLarge"), on("minusSmall"), on("plusSmall"), on("plusLarge")};
}

std::string labelOf(const eng::Node* d, const char* name) {
    auto* l = dynamic_cast<eng::Label*>(eng::test::FindNode(d, name));
    return l ? l->text() : "<none>";
}

// The steps a player taps, by name, each while enabled.
void tapSteps(eng::test::Headless& h, const eng::Node* d, const std::vector<std::string>& taps) {
    // A failed ASSERT leaves this helper but not the test that called it, so the remaining taps
    // are skipped while the caller's own expectations still run.
    for (const std::string& name : taps) ASSERT_TRUE(h.tap(eng::test::FindNode(d, name))) << name;
}

// Writes through this reference change the user's own record, so they have to come before the
// dialog is shown if its opening state is to reflect them.
PlayerBaseRecord& recordOf(User* user) {
    // The test stands the player's energy and rubies where a case wants them.
    return const_cast<PlayerBaseRecord&>(user->GetRecord());
}

eng::test::WorldPlayer energyBuyer() {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    // The peer meets request 138 with message 139; the purchase test waits for that answer to
    // lower the overlay.
    p.afterLists = "answer game 138 139 zeros:147\n";
    return p;
}

// Texts and shops go in before the dialog opens, because a missing shop good is already reported
// while it opens.
void openEnergy(PanelManager&) {
    dialog_fixtures::AddTexts();
    dialog_fixtures::LoadShops();
    ShowBuyEnergyConfirmAction();
}

// The panel is built together with the fixture, and its readiness is checked in SetUp, where a
// fatal assertion can stop the test before its body runs.
struct EnergyPurchase : ::testing::Test {
    PanelTest<BuyEnergyPanel> t{PanelType::BuyEnergyPanel, &openEnergy, energyBuyer()};
    void SetUp() override { ASSERT_TRUE(t.ready()) << t.error(); }
    // Hides the open dialog, runs a frame, then sets the limit, energy and rubies before showing
    // it again, so that the new opening starts from these values. Use the returned pointer from
    // then on, not one from an earlier opening.
    BuyEnergyPanel* reopen(int32_t maxEnergy, int32_t energy, int64_t rubies) {
        PanelManager::GetInstance()->HidePanel(PanelType::BuyEnergyPanel);
        t.frame();
        dialog_fixtures::LoadRules({{"max_energy", maxEnergy}});
        recordOf(t.world().user()).setEnergy(energy, 0);
        recordOf(t.world().user()).setDiamonds(rubies);
        ShowBuyEnergyConfirmAction();
        return t.panel();
    }
};

// The price of 100 energy, which is one small step: 900 energy costs 9 * U and 1100 costs 11 * U.
constexpr int64_t U = dialog_fixtures::kEnergyPrice;

// A plus step is enabled only if the whole step fits: the energy already held plus the new amount
// may not pass max_energy, and the new price may not pass the rubies. Meeting either bound exactly
// is allowed. The opening amount of 100 is offered even where the limit leaves less room.
TEST_F(EnergyPurchase, TheAmountRisesOnlyWithinTheEnergyLimitAndTheRubies) {
    struct Case {
        const char* what;
        int32_t maxEnergy, energy;
        int64_t rubies;
        std::vector<std::string> taps;
        int32_t amount;
        Enabled enabled;
        int64_t price;
    };
    // Small steps are 100 and large ones 1000. With 950 of 1000 held, the opening 100 stays but
    // both plus steps are off. Eight small steps from 100 give 900 for 9 * U, and a tenth hundred
    // would cost 10 * U. From 0, a large step to 1000 meets the limit and 10 * U exactly, so it is
    // on. With 11 * U - 1 rubies, 1100 is one ruby short, so the large step is off while 200 is
    // still affordable.
    const Case cases[] = {
        {"opened", 1000, 0, 10 * U, {}, 100, {true, false, true, true, false}, U},
        {"no room for more", 1000, 950, 100000, {}, 100, {true, false, true, false, false}, U},
        {"rubies for nine steps", 1000, 0, 9 * U,
         {"plusSmall", "plusSmall", "plusSmall", "plusSmall", "plusSmall", "plusSmall", "plusSmall", "plusSmall"}, 900,
         {true, false, true, false, false}, 9 * U},
        {"down to nothing", 1000, 0, 10 * U, {"minusSmall"}, 0, {false, false, false, true, true}, 0},
        {"a large step and back", 5000, 0, 100000, {"plusLarge"}, 1100, {true, true, true, true, true}, 11 * U},
        {"back down", 5000, 0, 100000, {"plusLarge", "minusLarge"}, 100, {true, false, true, true, true}, U},
        {"rubies for less than ten steps more", 5000, 0, 11 * U - 1, {}, 100, {true, false, true, true, false}, U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuyEnergyPanel* d = reopen(c.maxEnergy, c.energy, c.rubies);
        ASSERT_NE(d, nullptr);
        tapSteps(t.h(), d, c.taps);
        EXPECT_EQ(d->Count(), c.amount);
        // The count and its label are checked separately, so a label that was not refreshed after
        // a step shows up.
        EXPECT_EQ(labelOf(d, "count"), std::to_string(c.amount));
        EXPECT_EQ(enabledOf(d), c.enabled);
        EXPECT_EQ(labelOf(d, "total"), "Buy for " + std::to_string(c.price) + " rubies?");
    }
}

TEST_F(EnergyPurchase, ConfirmingSendsTheAmountClosesTheDialogAndTheAnswerLowersTheOverlay) {
    BuyEnergyPanel* d = reopen(5000, 0, 100000);
    ASSERT_NE(d, nullptr);
    tapSteps(t.h(), d, {"plusLarge", "plusSmall"});
    // Read while the dialog is open, so that one less afterwards shows that closing gave back its
    // single level.
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    // Marked after the steps, so that the list below holds what the confirm button sends.
    t.mark();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.panel(), nullptr) << "closed by its own button";
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z - 1);
    // One byte 02, then 0200 and b0040000 with the low byte first: 100 + 1000 + 100 = 1200, which
    // is 0x4b0.
    EXPECT_EQ(t.requests(), Requests{"138 020200b0040000"}) << "shop type 2, data id 2, 1200";
    GameController* gc = GameController::GetInstance();
    EXPECT_TRUE(t.world().until([&] { return !gc->responseWaitingPanel()->isVisible(); }, 30))
        << "the purchase's answer lowers the overlay";
}

TEST_F(EnergyPurchase, CloseSendsNothing) {
    ASSERT_NE(reopen(1000, 0, 1000), nullptr);
    t.mark();
    ASSERT_TRUE(t.tap("close"));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_EQ(t.sounds(), std::vector<std::string>{t.sound("SOUND_EFFECT_BUTTON")});
    // A few more frames give a late request the chance to appear before the list is checked.
    t.frame(3);
    EXPECT_TRUE(t.requests().empty());
}

// Stands outside the fixture because that one loads the shops, and here they have to be absent
// when the dialog opens.
TEST(EnergyPurchaseWithoutItsGood, OneErrorLineEveryButtonOffNothingSent) {
    // Counted before the panel is built, since opening it writes the line; comparing with the
    // earlier count keeps lines from other tests out.
    const size_t errors = eng::test::logCount("ERROR,invalid shop data, shopType:2, dataId:2");
    PanelTest<BuyEnergyPanel> t(PanelType::BuyEnergyPanel, [](PanelManager&) {
        dialog_fixtures::AddTexts();
        ShowBuyEnergyConfirmAction();
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(eng::test::logCount("ERROR,invalid shop data, shopType:2, dataId:2"), errors + 1);
    EXPECT_EQ(enabledOf(t.panel()), (Enabled{false, false, false, false, false}));
    EXPECT_EQ(labelOf(t.panel(), "total"), "");
    t.mark();
    // The tap's result is left unchecked because the button is off; what matters is that no
    // request follows and the dialog stays.
    t.h().tap(frameButton(t.panel(), "confirm"));
    t.frame(3);
    EXPECT_TRUE(t.requests().empty());
    EXPECT_NE(t.panel(), nullptr);
}

using dialog_fixtures::SaleOwner;

// Held: 5 of a consumable sold at 7, 1500 soul stones (10), 120000 of one sold at 50000.
constexpr int16_t kFew = 3001, kSome = fixtures::world_rows::kSoulStone, kMany = 3002;

eng::test::WorldPlayer seller() {
    eng::test::WorldPlayer p = eng::test::WorldPlayer::Default();
    // The sale request carries the item id, here 9101 to 9103, while the dialog is opened by the
    // data id that follows it.
    p.items.push_back({0, eng::test::WorldPlayer::Item(9101, 3, kFew, 5)});
    p.items.push_back({0, eng::test::WorldPlayer::Item(9102, 3, kSome, 1500)});
    p.items.push_back({0, eng::test::WorldPlayer::Item(9103, 3, kMany, 120000)});
    // The peer meets the sale request 209 with message 210, which closes the check dialog.
    p.afterLists = "answer game 209 210 zeros:12\n";
    return p;
}

struct GrocerySale : ::testing::Test {
    PanelTest<SaleOwner> t{seller()};
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        dialog_fixtures::AddTexts();
        // Only two rows are added here. The cases also expect a name and a price of 10 for the
        // soul stone, so those have to be present from elsewhere in the setup.
        ASSERT_TRUE(dialog_fixtures::LoadGroceries({{kFew, 7}, {kMany, 50000}}));
        TextManager::GetInstance()->Add({"GROCERY_NAME_3001", "Powder pouch"});
        TextManager::GetInstance()->Add({"GROCERY_NAME_3002", "Guild coin"});
    }
    // The owner's slot hands back the same dialog on each call, so it is hidden first and given
    // its data id before it is shown; showing is what restarts the count.
    SellGroceryPanel* open(int16_t dataId) {
        SellGroceryPanel* d = t.panel()->sale.Get(t.panel(), t.world().scene());
        if (!d) return nullptr;
        d->HidePanel();
        d->SetData(dataId);
        d->ShowPanel();
        return d;
    }
};

// Small steps are 1000 and large ones 50000. A minus step needs its full size in the count, but a
// plus step is on while anything is left and stops at the held count, unlike in the energy dialog.
TEST_F(GrocerySale, TheCountStartsAtTheHeldCountAtMostAThousandAndStepsWithinIt) {
    struct Case {
        const char* what;
        int16_t dataId;
        std::vector<std::string> taps;
        int32_t count;
        Enabled enabled;
        std::string total;
    };
    // With 5 held no step fits: 5 is below 1000 and nothing is left to add. From 1000 of 1500, a
    // small step up stops at 1500. For the largest stack, 1000 - 1000 + 50000 + 50000 = 100000,
    // worth 5,000,000,000, more than 32 bits hold; the third large step is cut from 150000 to the
    // 120000 held.
    const Case cases[] = {
        {"five held", kFew, {}, 5, {true, false, false, false, false}, "35 gold"},
        {"1500 held", kSome, {}, 1000, {true, false, true, true, true}, "10,000 gold"},
        {"down to nothing", kSome, {"minusSmall"}, 0, {false, false, false, true, true}, "0 gold"},
        {"up to what is held", kSome, {"plusSmall"}, 1500, {true, false, true, false, false}, "15,000 gold"},
        {"many held", kMany, {}, 1000, {true, false, true, true, true}, "50,000,000 gold"},
        {"large steps past the 32 bits", kMany, {"minusSmall", "plusLarge", "plusLarge"}, 100000,
         {true, true, true, true, true}, "5,000,000,000 gold"},
        {"the last large step reaches what is held", kMany, {"minusSmall", "plusLarge", "plusLarge", "plusLarge"},
         120000, {true, true, true, false, false}, "6,000,000,000 gold"},
        {"a large step down", kMany, {"minusSmall", "plusLarge", "minusLarge"}, 0, {false, false, false, true, true},
         "0 gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SellGroceryPanel* d = open(c.dataId);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(labelOf(d, "name"), c.dataId == kSome ? "Soul stone" : c.dataId == kFew ? "Powder pouch" : "Guild coin");
        tapSteps(t.h(), d, c.taps);
        EXPECT_EQ(d->Count(), c.count);
        EXPECT_EQ(labelOf(d, "count"), std::to_string(c.count));
        EXPECT_EQ(enabledOf(d), c.enabled);
        EXPECT_EQ(labelOf(d, "total"), c.total);
    }
}

TEST_F(GrocerySale, TheCheckSendsTheSaleAndTheAnswerClosesIt) {
    SellGroceryPanel* d = open(kSome);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(t.h().tap(eng::test::FindNode(d, "plusSmall")));
    // This first confirm only brings up the check dialog; the sale itself waits for the confirm in
    // there.
    ASSERT_TRUE(t.h().tap(frameButton(d, "confirm")));
    t.frame();
    PanelManager* pm = PanelManager::GetInstance();
    auto* check = dynamic_cast<SellGroceryCheckPanel*>(pm->GetPanel(PanelType::SellGroceryCheckPanel));
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_GT(check->localZOrder(), d->localZOrder()) << "the check above the count";
    EXPECT_TRUE(d->isVisible()) << "the count stays open under the check";
    EXPECT_EQ(frameLabel(check, "title")->text(), "Sale");
    // The message box is 0.85 of 469 wide and 0.39 of 279 high, about 398.65 by 108.81.
    EXPECT_EQ(frameLabel(check, "message")->box(), eng::Size(0.85f * 469, 0.39f * 279));
    t.mark();
    ASSERT_TRUE(t.h().tap(frameButton(check, "confirm")));
    t.frame();
    // Eight bytes of item id and four of count, low byte first: 0x238e is 9102 and 0x5dc is 1500.
    EXPECT_EQ(t.requests(), Requests{"209 8e23000000000000dc050000"}) << "item 9102, 1500";
    EXPECT_TRUE(t.world().until([&] { return pm->GetPanel(PanelType::SellGroceryCheckPanel) == nullptr; }, 30))
        << "the sale's answer closes the check";
}

TEST_F(GrocerySale, CloseOnlyHidesTheSaleAndItsNextShowStartsAgainFromTheHeldCount) {
    SellGroceryPanel* d = open(kSome);
    ASSERT_NE(d, nullptr);
    // Moves the count to 1500, so that the 1000 after the next show proves a restart and not a
    // leftover.
    ASSERT_TRUE(t.h().tap(eng::test::FindNode(d, "plusSmall")));
    const int32_t z = PanelManager::GetInstance()->GetZOrder();
    t.mark();
    ASSERT_TRUE(t.h().tap(frameButton(d, "close")));
    t.frame();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(t.panel()->sale.Peek(), d) << "kept by its owner, not freed";
    EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z - 1);
    EXPECT_EQ(t.sounds(), std::vector<std::string>{t.sound("SOUND_EFFECT_BUTTON")});
    EXPECT_TRUE(t.requests().empty());
    // Shown again without SetData: the name is still right, so the dialog keeps its data id while
    // hidden.
    d->ShowPanel();
    EXPECT_EQ(d->Count(), 1000);
    EXPECT_EQ(labelOf(d, "name"), "Soul stone");
}

TEST_F(GrocerySale, WithoutItsRowTheSaleOffersNothingAndSendsNothing) {
    const size_t errors = eng::test::logCount("ERROR,invalid grocery data, dataId:9999");
    SellGroceryPanel* d = open(9999);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(eng::test::logCount("ERROR,invalid grocery data, dataId:9999"), errors + 1) << "one line";
    EXPECT_EQ(enabledOf(d), (Enabled{false, false, false, false, false}));
    EXPECT_EQ(labelOf(d, "total"), "");
    // A working confirm would open the check dialog, so its absence shows that this tap led
    // nowhere.
    t.h().tap(frameButton(d, "confirm"));
    t.frame(2);
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::SellGroceryCheckPanel), nullptr);
}

TEST_F(GrocerySale, TheOwnersGoingTakesTheDialogAndItsZOrderWithIt) {
    PanelManager* pm = PanelManager::GetInstance();
    const int32_t z = pm->GetZOrder();
    const int before = t.h().liveObjects()["SellGroceryPanel"];
    eng::Node* scene = t.world().scene();
    // A second owner, apart from the fixture's, can be removed here while the panel under test
    // stays in place.
    SaleOwner* owner = eng::create<SaleOwner>();
    ASSERT_NE(owner, nullptr);
    owner->Init(scene);
    owner->ShowPanel();
    SellGroceryPanel* d = owner->sale.Get(owner, scene);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->parent(), scene) << "on the owner's parent, not under the owner";
    EXPECT_EQ(owner->sale.Get(owner, scene), d) << "built once";
    d->SetData(kSome);
    d->ShowPanel();
    t.frame();
    // Owner and sale are both shown, yet the order rose by one: only the sale takes a level.
    EXPECT_EQ(pm->GetZOrder(), z + 1);
    EXPECT_EQ(t.h().liveObjects()["SellGroceryPanel"], before + 1);
    // The owner hides it with itself, and takes it along when it goes.
    owner->HidePanel(false);
    // The dialog is the owner's sibling in the scene, so hiding the owner does not cover it by
    // itself; it has to be hidden through the slot.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(pm->GetZOrder(), z);
    // From here on neither the owner nor the dialog may be touched, as both go within the next
    // frames.
    owner->removeFromParent();
    t.frame(2);
    EXPECT_EQ(t.h().liveObjects()["SellGroceryPanel"], before);
    // The level was already returned by the hide, so the removal must not lower the order a second
    // time.
    EXPECT_EQ(pm->GetZOrder(), z);
}

}  // namespace
