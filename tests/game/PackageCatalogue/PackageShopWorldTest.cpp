// The package shop on the world scene of a logged-in player, over its own
// product, package and item rows (PackageShopTables.h): the paid shop's
// package tab, the tabs' scenery and figures, the marks, the refills the
// frame hands its tab, the back button with the premium detail open, the
// currency bar given back to what lies beneath, and the skeleton cache.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/PackageCatalogue/PackageListPanel.h"
#include "Classes/PackageCatalogue/PackageMonthlyPanel.h"
#include "Classes/PackageCatalogue/PackageShopPanel.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/ShopCatalogue/IapShopPanel.h"
#include "Classes/ShopCatalogue/MonthlyPreminumDetailPanel.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/PackageCatalogue/PackageShopTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace package_shop_world_test {

namespace s = package_shop_tables;
namespace t = package_tab_tables;
using eng::test::logCount;
using eng::test::Match;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;
using P = PackageShopPanel;

// Where each currency frame stands and whether it shows.
using Bar = std::map<int, std::pair<bool, eng::Vec2>>;

// Runs a real world scene and finds the shop through the PanelManager, as the game does. The
// helpers look the panel up again on each call, so a closed shop reads as null rather than as a
// stale pointer. Tests open the shop by its opener, a tap or a packet, then read its state through
// its accessors; the ones about the currency bar compare snapshots of it taken before and after.
struct PackageShop : ::testing::Test {
    // Members are initialised in this order, so the world stands before the panel manager is asked
    // for.
    WorldFixture w{WorldPlayer::Default(), WorldStage::InWorld};
    PanelManager* pm = PanelManager::GetInstance();

    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs against a world
        // that did not start.
        ASSERT_TRUE(w.ready()) << w.error();
        s::clearTables();
    }
    // Gives null when no panel is held and also when the held one is of another class, as
    // dynamic_cast passes null through.
    P* shop() const { return dynamic_cast<P*>(pm->GetPanel(PanelType::PackageShopPanel)); }
    PackageMonthlyPanel* monthly() const { return shop() ? shop()->MonthlyTab() : nullptr; }
    // Hands the packet to the panels alone; the player model does not see it. A test that needs
    // the player changed first must pass the packet to the user itself.
    void feed(uint16_t type, const std::vector<uint8_t>& body = {}) {
        PacketBase p(type, body.empty() ? nullptr : body.data(), body.size());
        pm->ProcessPacket(&p);
    }
    void feed(const t::Message& m) { feed(m.type, m.body); }
    // A kind without a frame gets no entry, so two bars are equal just when the same frames exist,
    // with the same visibility and the same place.
    Bar bar() const {
        Bar b;
        for (int kind = 0; kind < kCurrencyFramePlaces; ++kind)
            if (eng::Node* f = w.scene()->currencyFrame(kind)) b[kind] = {f->isVisible(), f->position()};
        return b;
    }
};

TEST_F(PackageShop, ThePaidShopsPackageTabOpensItOnTheMonthlyTab) {
    ShowIapShopPanel();
    auto* paid = dynamic_cast<IapShopPanel*>(pm->GetPanel(PanelType::IapShopPanel));
    ASSERT_NE(paid, nullptr);
    // Taken before the tap, while the paid shop is still on top; it is what the bar must return to
    // at the end.
    const Bar paidBar = bar();
    ASSERT_TRUE(w.h().tap(paid->TabButton(IapShopPanel::TAB_MOVE_TO_PACKAGE)));
    w.frame();
    ASSERT_NE(shop(), nullptr);
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_EQ(shop()->CurrentTab(), P::TAB_MONTHLY);
    ASSERT_NE(monthly(), nullptr);
    EXPECT_TRUE(monthly()->isVisible());
    // Closed by its back button over the paid shop: the paid shop's bar again.
    ASSERT_TRUE(w.h().tap(shop()->Named("back")));
    w.frame();
    EXPECT_EQ(shop(), nullptr);
    EXPECT_TRUE(paid->isVisible());
    EXPECT_EQ(bar(), paidBar);
}

// Each tab lays its content over the frame's window: its root, of the
// window's size, stands on the window's centre, not on the centre of the
// tab's screen-sized layer, so the lists stay inside the frame.
TEST_F(PackageShop, EveryTabsContentStandsOnTheFramesWindow) {
    ShowPackageShopPanel(P::TAB_MONTHLY);
    P* f = shop();
    ASSERT_NE(f, nullptr);
    const eng::Node* window = f->Named("window");
    ASSERT_NE(window, nullptr);
    // Measured once before any change of tab, so all the tabs are held to the same rectangle.
    const eng::Rect frame = w.h().worldRect(window);
    for (int tab = 0; tab < P::kTabCount; ++tab) {
        f->changeTab(tab);
        PanelBase* page = f->TabPanel(tab);
        ASSERT_NE(page, nullptr) << tab;
        const eng::Node* root = page->Named("root");
        ASSERT_NE(root, nullptr) << tab;
        const eng::Rect r = w.h().worldRect(root);
        // Origin and size are both checked: a root of another size could share the window's
        // centre, and one of the right size could stand elsewhere. The small tolerance allows for
        // float rounding in world coordinates.
        EXPECT_NEAR(r.origin.x, frame.origin.x, 0.01f) << tab;
        EXPECT_NEAR(r.origin.y, frame.origin.y, 0.01f) << tab;
        EXPECT_NEAR(r.size.width, frame.size.width, 0.01f) << tab;
        EXPECT_NEAR(r.size.height, frame.size.height, 0.01f) << tab;
    }
}

TEST_F(PackageShop, EachTabShowsItsSceneryAndFigureAndTheChosenButtonIsMarked) {
    ShowPackageShopPanel(P::TAB_EQUIPMENT);
    P* f = shop();
    ASSERT_NE(f, nullptr);
    // One row per tab, in the order of the tab indices. The last pair is the figure's place as
    // fractions of its parent's size, so 0.22 on a parent 1000 wide means x = 220.
    const struct {
        const char* background;
        const char* skeleton;
        const char* idle;
        float scale;
        bool backboard, largeBest;
        eng::Vec2 at;
    } scenery[P::kTabCount] = {
        {"bg_packagestore_red.png", "npc_estera.skel", "npc_estera_idle", 1.0f, false, false, {0.22f, 0.043f}},
        {"bg_packagestore_blue.png", "palace.skel", "idle", 0.85f, true, true, {0.2f, 0.025f}},
        {"bg_packagestore_blue.png", "npc_estera.skel", "npc_estera_idle", 1.0f, false, false, {0.22f, 0.043f}},
        {"bg_packagestore_red.png", "npc_weapon.skel", "idle_normal", 0.95f, true, false, {0.15f, 0.015f}},
        {"bg_packagestore_blue.png", "guild.skel", "idle", 0.85f, false, false, {0.2f, 0.025f}},
        {"bg_packagestore_red.png", "elfury.skel", "idle", 0.8f, false, false, {0.22f, 0.015f}},
        {"bg_packagestore_red.png", "secretshop.skel", "idle", 0.8f, false, false, {0.2f, 0.025f}},
    };
    // Tab 3 comes first because the shop was opened on it: its scenery is checked as the opening
    // left it, with no changeTab. The others are then reached by changes from a tab already shown.
    for (int tab : {3, 0, 1, 2, 4, 5, 6}) {
        if (tab != P::TAB_EQUIPMENT) f->changeTab(tab);
        const auto& c = scenery[tab];
        EXPECT_EQ(f->CurrentTab(), tab);
        EXPECT_EQ(f->Background()->frameName(), c.background) << tab;
        skel::SkeletonNode* fig = f->NpcFigure();
        ASSERT_NE(fig, nullptr) << tab;
        EXPECT_EQ(fig->data()->skeletonFile(), c.skeleton) << tab;
        ASSERT_NE(fig->current(0), nullptr) << tab;
        EXPECT_EQ(fig->current(0)->name, c.idle) << tab;
        EXPECT_TRUE(fig->current(0)->loop) << tab;
        EXPECT_FLOAT_EQ(fig->scaleX(), c.scale) << tab;
        const eng::Size area = fig->parent()->contentSize();
        EXPECT_NEAR(fig->position().x / area.width, c.at.x, 1e-4) << tab;
        EXPECT_NEAR(fig->position().y / area.height, c.at.y, 1e-4) << tab;
        EXPECT_EQ(f->Backboard()->isVisible(), c.backboard) << tab;
        EXPECT_EQ(f->LargeBestMark()->isVisible(), c.largeBest) << tab;
        for (int k = 0; k < P::kTabCount; ++k) {
            // The button of the shown tab is disabled while the other six stay enabled, so the
            // loop also catches a button left disabled by an earlier change.
            EXPECT_EQ(f->TabButton(k)->isEnabled(), k != tab) << tab << " " << k;
            EXPECT_EQ(f->SelectImage(k)->isVisible(), k == tab) << tab << " " << k;
            EXPECT_EQ(f->TabLabel(k)->textColor(), k == tab ? eng::Color4B(255, 157, 51, 255) : eng::Color4B::WHITE);
            PanelBase* panel = f->TabPanel(k);
            // Tabs not visited yet have no panel, and a null panel counts as not shown.
            EXPECT_EQ(panel && panel->isVisible(), k == tab) << "only the chosen tab shows: " << tab << " " << k;
        }
    }
    // A tab out of range is logged and the shown one kept.
    ShowPackageShopPanel(9);
    EXPECT_EQ(logCount("ERROR,package shop has no tab 9", Match::Part), 1u);
    EXPECT_EQ(f->CurrentTab(), 6);
}

// An opening builds the tab it shows (and the first tab, where a new frame
// starts); every other tab is built on its first showing, filled and shown
// at once, and kept for the next.
TEST_F(PackageShop, ATabIsBuiltOnItsFirstShowingAndKept) {
    // The rows are laid before the shop opens, so they are there whenever the tab is built and
    // filled. With ids 51 and 52 the list has two rows, and Row(1) is the second product.
    for (int16_t id : {51, 52}) t::addOnSale({"IAP_DISPLAY_ENHANCE", id});
    ShowPackageShopPanel(P::TAB_LEVEL_UP);
    P* f = shop();
    ASSERT_NE(f, nullptr);
    for (int k = 0; k < P::kTabCount; ++k)
        EXPECT_EQ(f->TabPanel(k) != nullptr, k == P::TAB_MONTHLY || k == P::TAB_LEVEL_UP) << k;
    EXPECT_TRUE(f->TabPanel(P::TAB_LEVEL_UP)->isVisible());
    // No frame is run after this tap, so the tab must be built, filled and shown inside the touch
    // itself.
    ASSERT_TRUE(w.h().tap(f->TabButton(P::TAB_ENHANCE)));
    auto* enhance = dynamic_cast<PackageEnhancePanel*>(f->TabPanel(P::TAB_ENHANCE));
    ASSERT_NE(enhance, nullptr);
    EXPECT_TRUE(enhance->isVisible()) << "shown in the touch that asked for it";
    ASSERT_EQ(enhance->RowCount(), 2u);
    EXPECT_EQ(t::rowLabel(enhance->Row(1), "name")->text(), "Pack 52");
    EXPECT_FALSE(f->TabPanel(P::TAB_LEVEL_UP)->isVisible());
    f->changeTab(P::TAB_LEVEL_UP);
    f->changeTab(P::TAB_ENHANCE);
    EXPECT_EQ(f->TabPanel(P::TAB_ENHANCE), enhance) << "built once";
    EXPECT_TRUE(enhance->isVisible());
    // Hiding the frame hides the tabs built late too.
    pm->HidePanel(PanelType::PackageShopPanel);
    EXPECT_FALSE(enhance->isVisible());
}

TEST_F(PackageShop, TheOpeningEventLeavesTheShopOnTheLevelUpTab) {
    // The event carries no body; the packet is built with a null pointer and length 0, and the tab
    // is not named in it.
    feed(ClientEvent::PackageShopOpenEvent);
    ASSERT_NE(shop(), nullptr);
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_EQ(shop()->CurrentTab(), P::TAB_LEVEL_UP);
    EXPECT_EQ(shop()->NpcFigure()->data()->skeletonFile(), "guild.skel");
}

TEST_F(PackageShop, EachFigureFileIsReadOnceAcrossTabChanges) {
    ShowPackageShopPanel(P::TAB_MONTHLY);
    P* f = shop();
    ASSERT_NE(f, nullptr);
    // Holds the skeleton data met on the first walk through the tabs. The second walk must meet
    // the same pointers, which shows that the data was shared and not merely equal.
    std::array<const skel::SkeletonData*, P::kTabCount> first{};
    for (int tab = 0; tab < P::kTabCount; ++tab) {
        f->changeTab(tab);
        first[size_t(tab)] = f->NpcFigure()->data();
    }
    // Draining the pool first lets go of objects that only await release; otherwise the count
    // taken here and the one at the end could differ for reasons other than a file being read.
    w.h().runtime().pool().drain();
    const int loaded = w.h().liveObjects()["SkeletonData"];
    const skel::SkeletonNode* before = f->NpcFigure();
    // Starts from tab 6, where the first walk ended. No tab follows itself, so each step is a real
    // change, and all seven tabs come up again, tab 0 twice.
    for (int tab : {2, 0, 5, 1, 3, 6, 4, 0}) {
        f->changeTab(tab);
        EXPECT_EQ(f->NpcFigure()->data(), first[size_t(tab)]) << "tab " << tab << " shares what it read";
    }
    EXPECT_NE(f->NpcFigure(), before) << "a new node each time";
    EXPECT_EQ(first[0], first[2]) << "tabs 0 and 2 share the one file";
    // Seven tabs but six files, since tabs 0 and 2 use the same one: the set drops the repeated
    // pointer.
    std::set<const skel::SkeletonData*> distinct(first.begin(), first.end());
    EXPECT_EQ(distinct.size(), 6u);
    w.h().runtime().pool().drain();
    EXPECT_EQ(w.h().liveObjects()["SkeletonData"], loaded) << "no file read again";
}

TEST_F(PackageShop, TheEsteraFigureAnswersATouchForItsLengthThenStandsIdleAgain) {
    ShowPackageShopPanel(P::TAB_GROWTH);
    P* f = shop();
    ASSERT_NE(f, nullptr);
    // The touch is sent straight to the handler, so the refusal is the panel's own and does not
    // depend on where a tap would land.
    f->onNpcTouched();
    EXPECT_EQ(f->NpcTouchTimer(), 0.f) << "tab 1's figure takes no touch";
    f->changeTab(P::TAB_MONTHLY);
    f->onNpcTouched();
    const float length = f->NpcFigure()->duration("npc_estera_touch");
    ASSERT_GT(length, 0.f);
    EXPECT_FLOAT_EQ(f->NpcTouchTimer(), length);
    EXPECT_EQ(f->NpcFigure()->current(0)->name, "npc_estera_touch");
    EXPECT_FALSE(f->NpcFigure()->current(0)->loop);
    // Half the length has to pass first, or a restart could not be told from a touch that was
    // ignored. With a length of 2 the timer is down to 1 here, and the second touch puts it back
    // to 2.
    f->UpdateUi(length / 2);
    f->onNpcTouched();
    EXPECT_FLOAT_EQ(f->NpcTouchTimer(), length) << "a second touch starts it again";
    // Kept to compare with the node after the timer runs out; a figure merely switched back to its
    // idle animation would still be this one.
    const skel::SkeletonNode* touched = f->NpcFigure();
    f->UpdateUi(length);
    EXPECT_EQ(f->NpcTouchTimer(), 0.f);
    EXPECT_NE(f->NpcFigure(), touched) << "the figure is made again";
    EXPECT_EQ(f->NpcFigure()->current(0)->name, "npc_estera_idle");
}

TEST_F(PackageShop, AFigureOrBackgroundThatCannotBeMadeKeepsTheOneShownAndIsLogged) {
    ShowPackageShopPanel(P::TAB_MONTHLY);
    P* f = shop();
    ASSERT_NE(f, nullptr);
    skel::SkeletonNode* shown = f->NpcFigure();
    ASSERT_NE(shown, nullptr);
    // From here on a missing file is missing, as in a strict run, and so are
    // the frames of the sheets (the shipped ones hold the backgrounds).
    eng::SpriteFrameCache::get().clear();
    // A reference into the running configuration, so writing to it takes effect at once; the copy
    // below is what puts it back.
    eng::AssetPolicy& policy = w.h().runtime().mutableConfig().assets;
    const eng::AssetPolicy was = policy;
    policy = eng::AssetPolicy::Strict;
    f->changeTab(P::TAB_LEVEL_UP);
    // Restored straight after the one change that has to fail, since the later change to the
    // enhance tab must find its skeleton file.
    policy = was;
    EXPECT_EQ(f->CurrentTab(), P::TAB_LEVEL_UP);
    EXPECT_EQ(f->NpcFigure(), shown) << "the figure shown before stays";
    // The old figure must still hang in the scene; the equal pointer above would not show that it
    // had been taken off its parent.
    EXPECT_NE(shown->parent(), nullptr);
    EXPECT_EQ(logCount("ERROR,package shop figure missing, file:guild.skel", Match::Part), 1u);
    // Red is the monthly tab's background. The level-up tab asks for the blue one, so the name
    // shows that the old frame was kept although the tab changed.
    EXPECT_EQ(f->Background()->frameName(), "bg_packagestore_red.png");
    EXPECT_EQ(logCount("ERROR,package shop background missing, frame:bg_packagestore_blue.png", Match::Part), 1u);
    // With the files back the next change makes the figure again.
    f->changeTab(P::TAB_ENHANCE);
    EXPECT_EQ(f->NpcFigure()->data()->skeletonFile(), "elfury.skel");
    size_t figures = 0;
    for (const eng::Node* n : f->NpcFigure()->parent()->children())
        figures += dynamic_cast<const skel::SkeletonNode*>(n) != nullptr;
    EXPECT_EQ(figures, 1u) << "the old figure left the window";
}

TEST_F(PackageShop, TabMarksComeFromTheProductRowsOfTheStoreNewBeforeOnePlusBeforeBest) {
    // The equipment row is both new and best and gives "new" on tab 3. The level-up row belongs to
    // another store, so tab 4 stays without a mark. The enhance row is best and 1+1 and gives
    // "1+1" on tab 5.
    t::Product newAndBest{"IAP_DISPLAY_EQUIPMENT", 40, true, true};
    t::Product otherStore{"IAP_DISPLAY_LEVEL_UP", 41, true, false, false, "MARKET_IOS"};
    t::Product otherType{"IAP_DISPLAY_EVENT", 42, true};
    t::Product offButCounted{"IAP_DISPLAY_ENHANCE", 43, false, true, true};
    // A product switched off still counts for the mark: tab 5 shows "1+1" from this row.
    offButCounted.on = false;
    t::Product best{"IAP_DISPLAY_RESOURCE", 44, false, true};
    for (const auto& p : {newAndBest, otherStore, otherType, offButCounted, best}) t::addProduct(p);
    ShowPackageShopPanel(P::TAB_MONTHLY);
    ASSERT_NE(shop(), nullptr);
    const char* want[P::kTabCount] = {"best", "best", "new", "new", "", "1+1", "best"};
    for (int tab = 0; tab < P::kTabCount; ++tab) EXPECT_STREQ(shop()->TabMark(tab), want[tab]) << tab;
    EXPECT_FALSE(shop()->LargeBestMark()->isVisible()) << "the monthly tab never shows the large mark";
}

TEST_F(PackageShop, PurchaseAnswersAndItemListsReachTheMonthlyTab) {
    s::addPass(21, 300, 50);
    ShowPackageShopPanel(P::TAB_MONTHLY);
    ASSERT_NE(monthly(), nullptr);
    // The row is fetched once and read again after both refills, so a refill has to update the row
    // in place rather than replace it.
    const auto* row = monthly()->Row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(eng::test::FindNode(row->background, "applied")->isVisible());
    // The item list the server sends with the pass: the player takes it
    // first, then the frame hands it to its tab.
    PacketBuilder b(GameMessage::ItemListNotify);
    // One entry: change kind 1, instance 9021, ItemType 1, data id 21 as in the pass row, count 1,
    // and a time 600 seconds ahead on the server clock.
    b.i16(1).i8(1).i64(9021).i8(1).i16(21).i32(1).i32(int32_t(CurrentServerTime() + 600)).i32(0);
    const PacketBase list = b.packet();
    // The order matters: the tab refills from what the player holds, so with the panels first it
    // would still find no pass and leave the mark hidden.
    w.user()->ProcessPacket(&list);
    pm->ProcessPacket(&list);
    EXPECT_TRUE(eng::test::FindNode(row->background, "applied")->isVisible()) << "the 141 refill";
    // The pass is gone and only the purchase answer comes.
    s::holdPass(21, 0, 3);
    feed(GameMessage::BuyShopItemRes, {0});
    EXPECT_FALSE(eng::test::FindNode(row->background, "applied")->isVisible()) << "the 139 refill";
}

TEST_F(PackageShop, BackWithThePremiumDetailOpenClosesOnlyTheDetail) {
    ShowPackageShopPanel(P::TAB_MONTHLY);
    ASSERT_NE(monthly(), nullptr);
    // Taken with the shop open and the detail closed; closing the detail must bring back this bar,
    // visibility and places alike.
    const Bar shopBar = bar();
    ASSERT_TRUE(w.h().tap(monthly()->Named("vipInfo")));
    w.frame();
    ASSERT_TRUE(monthly()->IsPreminumDetailPanelVisible());
    for (const auto& [kind, frame] : bar()) EXPECT_FALSE(frame.first) << "only the mask: " << kind;
    // The same call is made twice with different results: while the detail is open it is used up
    // on the detail, and the shop closes on the next one.
    shop()->onBack();
    ASSERT_NE(shop(), nullptr);
    EXPECT_TRUE(shop()->isVisible());
    EXPECT_FALSE(monthly()->IsPreminumDetailPanelVisible());
    EXPECT_EQ(bar(), shopBar) << "the shop's bar again";
    shop()->onBack();
    EXPECT_EQ(shop(), nullptr) << "the second back closes the shop";
}

TEST_F(PackageShop, ClosedWithTheDetailOpenTheBarIsTheOneBeneath) {
    const Bar lobby = bar();
    ShowPackageShopPanel(P::TAB_MONTHLY);
    ASSERT_NE(monthly(), nullptr);
    const Bar shopBar = bar();
    // Without this difference the last check would prove nothing, as the shop's bar and the
    // lobby's would look the same.
    ASSERT_NE(shopBar, lobby);
    monthly()->showPreminumDetailPanel();
    ASSERT_TRUE(monthly()->IsPreminumDetailPanelVisible());
    // Two layers close in one call. The detail gives back the shop's bar and the shop gives back
    // the lobby's, so the final bar has to come from the layer beneath both.
    pm->HideAllPanel();  // as a battle start does
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(bar(), lobby) << "the lobby's bar, not the shop's";
}

}  // namespace package_shop_world_test
