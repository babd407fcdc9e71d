// The newbie growth-support package dialog on the logged-in player: its six
// reward rows from package 500 (amounts grouped by commas, an entry without
// a kind left empty), the wide layout, a missing record, and its buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/NewbieGrowthSupportPackagePanel.h"
#include "Classes/Panels/PanelManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelTest.h"

namespace {

using eng::test::PanelTest;

struct Package {
    PanelTest<NewbieGrowthSupportPackagePanel> t;
    explicit Package(bool withRecord = true, int32_t language = -1)
        : t(PanelType::NewbieGrowthSupportPackagePanel, [=](PanelManager&) {
              // A language of -1 leaves the current one alone. Any other is set before the dialog
              // opens, because the layout is chosen while it is built.
              if (language >= 0) TextManager::GetInstance()->Init(int8_t(language));
              if (withRecord) eng::test::AddNewbiePackage();
              ShowNewbieGrowthSupportPackage();
          }) {}
    eng::Label* label(const std::string& name) const { return eng::test::FindNode<eng::Label>(t.panel(), name); }
    std::string text(const std::string& name) const {
        const eng::Label* l = label(name);
        // The marker tells a label that is missing from one that is there with an empty text.
        return l ? l->text() : "<none>";
    }
};

TEST(NewbiePackage, SixRowsOfTheRecordsRewardsInItsOrder) {
    Package p;
    ASSERT_TRUE(p.t.ready()) << p.t.error();
    // Expected in row order, so row k reads entry k - 1. An amount of zero is still written, as
    // "x0"; the third entry has no kind, so its row has no amount label at all.
    const char* amounts[] = {"x1,000", "x0", "<none>", "x300", "x25", "x1,234,567"};
    const NewbieGrowthSupportPackagePanel* panel = p.t.panel();
    const eng::Size in = eng::test::FindNode(panel, "inner")->contentSize();
    for (int k = 1; k <= NewbieGrowthSupportPackagePanel::kRewardRows; ++k) {
        SCOPED_TRACE(k);
        const std::string row = "reward" + std::to_string(k);
        const eng::Node* container = eng::test::FindNode(panel, row);
        ASSERT_NE(container, nullptr) << "every row is built";
        // The rows step down by 35 from 0.837 of the inner height: the first lies 35 below that
        // line and the sixth 210 below it.
        EXPECT_EQ(container->position(), eng::Vec2(0.42f * in.width, 0.837f * in.height - 35.0f * k));
        EXPECT_EQ(p.text(row + "Amount"), amounts[k - 1]);
        // Row 3 is left out because it has no amount label to read a position from.
        if (const eng::Label* name = p.label(row + "Name"); name && k != 3) {
            // The amount starts at 0.27 * 315 = 85.05 plus the name's width with 2.5 percent
            // added. A name 100 wide puts it at 85.05 + 102.5 = 187.55, so a longer name pushes it
            // further right.
            EXPECT_FLOAT_EQ(p.label(row + "Amount")->position().x, 0.27f * 315 + 1.025f * name->contentSize().width)
                << "the amount follows its name";
        }
    }
    EXPECT_EQ(p.text("reward1Name"), "Soul stone");
    // The row's container exists all the same, as checked in the loop, so the rows after it keep
    // their places.
    EXPECT_EQ(eng::test::FindNode(panel, "reward3Icon"), nullptr) << "an entry without a kind shows nothing";
    EXPECT_FLOAT_EQ(eng::test::FindNode<eng::Sprite>(panel, "reward1Icon")->scaleX(), 0.43f);
}

TEST(NewbiePackage, TheWideLayoutIsLargerWithASmallerTitle) {
    struct Case {
        int32_t language;
        eng::Size window;
        float title;
        float titleX;  // of the inner window's width
    } cases[] = {
        {TEXT_LANGUAGE_ENGLISH, {705, 450}, 30, 0.533f},
        {TEXT_LANGUAGE_JAPANESE, {705, 450}, 30, 0.533f},
        {TEXT_LANGUAGE_KOREAN, {674, 430}, 42, 0.5f},
        {TEXT_LANGUAGE_CHINESE_TRADITIONAL, {674, 430}, 42, 0.5f},
    };
    // English and Japanese stand for the wide layout, Korean and traditional Chinese for the
    // normal one. Each case opens a new dialog, since the layout is fixed when it is built.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Package p(true, c.language);
        ASSERT_TRUE(p.t.ready()) << p.t.error();
        const NewbieGrowthSupportPackagePanel* panel = p.t.panel();
        EXPECT_EQ(eng::test::FindNode(panel, "window")->contentSize(), c.window);
        EXPECT_EQ(eng::test::FindNode<eng::Label>(panel, "title")->fontSize(), c.title);
        const eng::Size in = eng::test::FindNode(panel, "inner")->contentSize();
        // A height of 1.137 lies above the inner window's top edge, so the title stands outside
        // it. The wide layout also moves it right of the centre, from 0.5 to 0.533 of the width.
        EXPECT_EQ(eng::test::FindNode<eng::Label>(panel, "title")->position(), eng::Vec2(c.titleX * in.width, 1.137f * in.height));
    }
}

TEST(NewbiePackage, WithoutTheRecordTheDialogShowsWithNoRewardAndSaysWhy) {
    Package p(false);
    ASSERT_TRUE(p.t.ready()) << p.t.error();
    EXPECT_TRUE(eng::test::logged("ERROR,package data is null, dataId:500"));
    // Here even the row container is missing, unlike an entry without a kind, which keeps its
    // empty row.
    EXPECT_EQ(eng::test::FindNode(p.t.panel(), "reward1"), nullptr);
    EXPECT_NE(p.t.node("description"), nullptr);
}

TEST(NewbiePackage, CloseEndsItConfirmTakesThePlayerToThePackageShop) {
    for (const char* button : {"close", "confirm"}) {
        SCOPED_TRACE(button);
        Package p;
        ASSERT_TRUE(p.t.ready()) << p.t.error();
        const int32_t z = PanelManager::GetInstance()->GetZOrder();
        // Called before the observer is set, so the record below holds nothing but what the button
        // itself opens.
        ShowNewbieGrowthSupportPackage();
        EXPECT_EQ(PanelManager::GetInstance()->GetZOrder(), z) << "a second opening changes nothing";
        std::vector<std::string> calls;
        PanelManager::GetInstance()->SetOpenerObserver([&](const std::string& c) { calls.push_back(c); });
        ASSERT_TRUE(p.t.tap(button));
        // An empty function takes the observer away, as it refers to the list of this round.
        PanelManager::GetInstance()->SetOpenerObserver({});
        EXPECT_EQ(p.t.panel(), nullptr);
        // Confirm closes the dialog and opens the shop with 0, while close opens nothing. Neither
        // sends a request.
        EXPECT_EQ(calls, std::string(button) == "confirm" ? std::vector<std::string>({"ShowPackageShopPanel(0)"})
                                                          : std::vector<std::string>());
        EXPECT_TRUE(p.t.requests().empty());
    }
}

}  // namespace
