// The equipment package tab over fixture rows: the choice and the drop
// list through the state table, the package each choice shows with its
// kind mark, rewards, purchases left and the sold-out state that a later
// refill takes back, the refills the messages cause, and the countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackageEquipmentPanel.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/game/PackageCatalogue/PackageShopTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/WorldFixture.h"

namespace package_equipment_tab_test {

namespace s = package_shop_tables;
namespace t = package_tab_tables;
using eng::test::logCount;
using eng::test::Match;
using t::rowLabel;
using Choice = PackageEquipmentPanel::Choice;

// The tabs' window in English, with the equipment tab's twelve packages.
struct EquipmentTab : t::TabWindow {
    // Null until build() is called. SetUp does not build it, so a test can first change the
    // products, packages or texts the tab will read.
    PackageEquipmentPanel* tab = nullptr;

    void SetUp() override {
        t::TabWindow::SetUp();
        language(TEXT_LANGUAGE_ENGLISH);
        s::clearTables();
        TextManager* tm = TextManager::GetInstance();
        // Each of these texts becomes its own alias in angle brackets, so a label such as
        // <WEAPON_BOW> shows which text was chosen. They are added after the language is set.
        for (const char* a : {"WEAPON_ONE_HAND_SWORD", "WEAPON_BOW", "WEAPON_WAND", "EQUIPMENT_BODY",
                              "SELECT_EQUIPMENT"})
            tm->Add({a, std::string("<") + a + ">"});
        // The gold amount equals the product id, so a reward label such as "Gold x601" also tells
        // which package filled the row. The 3 is the purchase limit behind "Left 3".
        for (int16_t id = 601; id <= 612; ++id) s::addEquipmentPackage(id, 3, {{"REWARD_ATTACHMENT_GOLD", 0, id}});
    }
    // Builds the tab without showing it; the first package is filled in when a test calls
    // ShowPanel().
    void build() {
        tab = eng::create<PackageEquipmentPanel>();
        tab->Init(window);
    }
    // The tab shows a single package at a time, in row 0. The reference is fetched at each call
    // and needs build() to have run.
    const PackageListRow& row() const { return *tab->Row(0); }
    template <class T = eng::Node>
    T* node(const char* name) const {
        return eng::test::FindNode<T>(tab, name);
    }
    std::string shownName() const { return rowLabel(&row(), "name")->text(); }
};

TEST_F(EquipmentTab, TheFirstShowingIsTheDaggerPackageUnderTheOneHandedSword) {
    build();
    EXPECT_FALSE(tab->isVisible()) << "built hidden";
    EXPECT_EQ(node<eng::Sprite>("kindMark")->frameName(), "enhance_bonus_1_on.png") << "the placeholder until shown";
    tab->ShowPanel();
    EXPECT_TRUE(tab->isVisible());
    EXPECT_FALSE(tab->isSwallowingTouches()) << "touches reach the host";
    EXPECT_EQ(shownName(), "Pack 601");
    EXPECT_EQ(row().dataId, s::kDagger);
    EXPECT_EQ(row().iapType, IAP_MONTHLY_PACKAGE);
    EXPECT_TRUE(node<eng::Sprite>("kindMark")->isVisible());
    // The frame name changes from the placeholder's _on to _off, which shows that the first
    // showing really set the mark.
    EXPECT_EQ(node<eng::Sprite>("kindMark")->frameName(), "enhance_bonus_1_off.png");
    EXPECT_FLOAT_EQ(node<eng::Sprite>("kindMark")->scaleX(), 0.5f);
    EXPECT_EQ(node<eng::Label>("selectorLabel")->text(), TextManager::GetInstance()->GetTextData("WEAPON_ONE_HAND_SWORD"));
    EXPECT_EQ(rowLabel(&row(), "rewardLabel0")->text(), "Gold x601");
}

TEST_F(EquipmentTab, TheTitleIsBoldAndItalicTheDescriptionItalic) {
    build();
    t::expectTextStyles(tab, {{"title", "fs=60 bold italic"}, {"desc", "fs=30 italic"}});
}

TEST_F(EquipmentTab, EachEntryShowsItsPackageWithItsKindMark) {
    build();
    tab->ShowPanel();
    const struct {
        int entry;
        int16_t product;
        const char* mark;
        float scale;
        const char* label;
        // In the weapon cases the second number is the entry plus one: entry 5 gives 6 and entry 7
        // gives 8. The body entry leaves it 0 and sets the third number instead.
        Choice choice;
    } cases[] = {
        {5, s::kBow, "enhance_bonus_8_off.png", 0.5f, "<WEAPON_BOW>", {0, 6, 0}},
        {7, s::kWand, "enhance_bonus_10_off.png", 0.5f, "<WEAPON_WAND>", {0, 8, 0}},
        {9, s::kBody, "icon_armor.png", 0.4f, "<EQUIPMENT_BODY>", {0, 0, 3}},
    };
    for (const auto& c : cases) {
        // The selector is pressed in each round because choosing an entry closes the list. It also
        // drops the previous choice, so what is read after onEntry comes from this entry alone.
        tab->onSelector();
        ASSERT_TRUE(tab->DropListOpen()) << c.entry;
        EXPECT_EQ(tab->CurrentChoice(), (Choice{0, 0, 0})) << "opening clears the choice";
        tab->onEntry(c.entry);
        EXPECT_FALSE(tab->DropListOpen()) << c.entry;
        EXPECT_TRUE(node("closedArrow")->isVisible());
        EXPECT_FALSE(node("openArrow")->isVisible());
        EXPECT_EQ(tab->CurrentChoice(), c.choice) << c.entry;
        EXPECT_EQ(row().dataId, c.product) << c.entry;
        EXPECT_EQ(node<eng::Sprite>("kindMark")->frameName(), c.mark) << c.entry;
        EXPECT_FLOAT_EQ(node<eng::Sprite>("kindMark")->scaleX(), c.scale) << c.entry;
        EXPECT_EQ(node<eng::Label>("selectorLabel")->text(), c.label);
    }
}

TEST_F(EquipmentTab, TheTransformButtonHidesTheMarkAndLeavesTheArrowsAsTheyWere) {
    build();
    tab->ShowPanel();
    tab->onSelector();
    // Chosen while the list is open: the list closes and the first number becomes 1, but the
    // arrows are not switched as they are by an entry.
    tab->onTransform();
    EXPECT_EQ(tab->CurrentChoice(), (Choice{1, 0, 0}));
    EXPECT_EQ(row().dataId, s::kTransform);
    EXPECT_FALSE(node<eng::Sprite>("kindMark")->isVisible());
    EXPECT_EQ(node<eng::Label>("selectorLabel")->text(), "<SELECT_EQUIPMENT>");
    EXPECT_FALSE(tab->DropListOpen());
    EXPECT_TRUE(node("openArrow")->isVisible()) << "the open arrow still shows";
    EXPECT_FALSE(node("closedArrow")->isVisible());
    // The list is hidden, so the selector opens it again and clears the choice.
    tab->onSelector();
    EXPECT_TRUE(tab->DropListOpen());
    EXPECT_EQ(tab->CurrentChoice(), (Choice{0, 0, 0}));
}

TEST_F(EquipmentTab, OpeningAndClosingWithoutAChoiceLeavesTheRowAndARefillIsLoggedAndChangesNothing) {
    build();
    tab->ShowPanel();
    tab->onSelector();
    // The second press closes the list without choosing. The choice cleared by the first press
    // stays cleared, yet the row keeps the dagger because closing alone does not refill it.
    tab->onSelector();
    EXPECT_FALSE(tab->DropListOpen());
    EXPECT_EQ(tab->CurrentChoice(), (Choice{0, 0, 0}));
    EXPECT_EQ(row().dataId, s::kDagger);
    tab->HidePanel(false);
    // Showing the tab again refills it, this time with the all-zero choice. No equipment type
    // matches that, so one error line is logged and the row keeps its package and mark.
    tab->ShowPanel();
    EXPECT_EQ(logCount("ERROR,equipment type invalid, 0", Match::Part), 1u);
    EXPECT_EQ(shownName(), "Pack 601");
    EXPECT_EQ(row().dataId, s::kDagger);
    EXPECT_EQ(node<eng::Sprite>("kindMark")->frameName(), "enhance_bonus_1_off.png");
}

TEST_F(EquipmentTab, MissingProductsAndPackagesLeaveTheRowAsItWas) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // Drops the twelve packages from SetUp, leaving the dagger complete, the bow as a product
    // without a package, and the wand with neither.
    data->ClearData(COMMON_DATA_TYPE_IAP);
    data->ClearData(COMMON_DATA_TYPE_PACKAGE);
    s::addEquipmentPackage(s::kDagger, 3);
    t::Product noPackage;
    noPackage.display = "IAP_DISPLAY_NONE";
    noPackage.id = s::kBow;
    t::addProduct(noPackage, "IAP_MONTHLY_PACKAGE");
    build();
    tab->ShowPanel();
    ASSERT_EQ(row().dataId, s::kDagger);
    tab->onSelector();
    tab->onEntry(5);  // a product without its package
    // The bow's product is found but its package is not, so the refill logs one line and stops
    // before touching the row.
    EXPECT_EQ(logCount("ERROR,invalid package, dataId:606", Match::Part), 1u);
    EXPECT_EQ(row().dataId, s::kDagger);
    tab->onSelector();
    tab->onEntry(7);  // no product at all: nothing logged
    EXPECT_EQ(logCount("dataId:608", Match::Part), 0u);
    EXPECT_EQ(shownName(), "Pack 601");
}

TEST_F(EquipmentTab, RewardPlacesFillUpToSixAndEmptyWithoutRewards) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_IAP);
    data->ClearData(COMMON_DATA_TYPE_PACKAGE);
    s::addEquipmentPackage(s::kDagger, 3);
    std::vector<t::Reward> six;
    // The amounts run from 100 to 600, all different, so a reward in the wrong place would show.
    for (int j = 0; j < 6; ++j) six.push_back({"REWARD_ATTACHMENT_GOLD", 0, 100 * (j + 1)});
    s::addEquipmentPackage(s::kBow, 3, six);
    build();
    tab->ShowPanel();
    // The dagger was added without rewards, so the places must be hidden and blank here; the bow
    // then fills all six.
    for (int j = 0; j < 6; ++j) {
        EXPECT_FALSE(row().rewardIcons[size_t(j)]->isVisible()) << j;
        EXPECT_EQ(rowLabel(&row(), "rewardLabel" + std::to_string(j))->text(), "") << j;
    }
    tab->onSelector();
    tab->onEntry(5);
    for (int j = 0; j < 6; ++j) {
        EXPECT_TRUE(row().rewardIcons[size_t(j)]->isVisible()) << j;
        EXPECT_EQ(rowLabel(&row(), "rewardLabel" + std::to_string(j))->text(),
                  "Gold x" + std::to_string(100 * (j + 1)))
            << j;
    }
    EXPECT_LT(rowLabel(&row(), "rewardLabel5")->position().y, 0.f) << "the sixth sits just below the frame";
}

TEST_F(EquipmentTab, PurchasesLeftThenBoughtUpThenBackOnSale) {
    build();
    tab->ShowPanel();
    const struct {
        int8_t change;  // of the purchase record; -1 none
        int32_t bought;
        bool soldOut;
        const char* quota;
    } steps[] = {{-1, 0, false, "Left 3"}, {0, 3, true, "Left 3"}, {2, 5, true, "Left 3"}, {2, 1, false, "Left 2"}};
    for (const auto& c : steps) {
        if (c.change >= 0) deliver(tab, t::itemList({{c.change, 2, s::kDagger, c.bought}}));
        // Called directly because a change of kind 0 updates the purchase record without making
        // the tab refill, and the first step delivers nothing at all.
        tab->updateList();
        EXPECT_EQ(row().quotaFrame->isVisible(), !c.soldOut) << c.bought;
        EXPECT_EQ(row().buyButton->isEnabled(), !c.soldOut) << c.bought;
        EXPECT_EQ(row().purchasedOverlay->isVisible(), c.soldOut) << c.bought;
        EXPECT_EQ(rowLabel(&row(), "quota")->text(), c.quota) << c.bought << ": the last text stays while sold out";
    }
}

TEST_F(EquipmentTab, PurchaseAnswersAndPackageChangesRefillTheRowOthersDoNot) {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    // With no package to find, a refill leaves a log line, so counting the lines counts the
    // refills.
    data->ClearData(COMMON_DATA_TYPE_PACKAGE);  // every refill logs the missing package
    build();
    tab->ShowPanel();
    s::ExpectRefillsByLogLine(tab, "ERROR,invalid package, dataId:601", {
        {"purchase answer", {GameMessage::BuyShopItemRes, {0}}, 1},
        {"three package changes", t::itemList({{1, 2, 601, 1}, {2, 2, 602, 1}, {3, 2, 603, 0}}), 3},
        {"kind 0 and other item types", t::itemList({{0, 2, 604, 1}, {1, 1, 21, 1}, {1, 3, t::kGrocery, 1}}), 0},
        {"a count past its entries", {GameMessage::ItemListNotify, {9, 0}}, 0},
        {"another message", {GameMessage::UpdateMoneyNotify, {}}, 0},
    });
    // A null packet must be ignored; the test passes by returning from this call.
    tab->ProcessPacket(nullptr);
}

TEST_F(EquipmentTab, TheCountdownIsWrittenOncePerWholeSecondAndAtOnceAfterARefill) {
    TextManager::GetInstance()->Add({"LEFT_TIME", "Reset"});
    build();
    // Quarters and halves add up exactly in a float: three updates gather 0.75 and write nothing,
    // and the fourth reaches 1.0 and writes.
    for (int i = 0; i < 3; ++i) tab->UpdateUi(0.25f);
    EXPECT_EQ(node<eng::Label>("leftTime")->text(), "") << "three quarters gathered";
    tab->UpdateUi(0.25f);
    const std::string first = node<eng::Label>("leftTime")->text();
    EXPECT_EQ(first.rfind("Reset ", 0), 0u) << first;
    // Emptied so that the next write can be seen, since the same text written again would look
    // unchanged.
    node<eng::Label>("leftTime")->setText("");
    tab->UpdateUi(0.5f);
    EXPECT_EQ(node<eng::Label>("leftTime")->text(), "");
    tab->updateList();
    EXPECT_EQ(node<eng::Label>("leftTime")->text(), first) << "a refill writes it at once";
    node<eng::Label>("leftTime")->setText("");
    // Half a second was gathered before the refill. This half makes it a whole one and writes
    // again, which would not happen if the refill had started the count from zero.
    tab->UpdateUi(0.5f);
    EXPECT_EQ(node<eng::Label>("leftTime")->text(), first) << "the gathered half second was kept";
}

}  // namespace package_equipment_tab_test
