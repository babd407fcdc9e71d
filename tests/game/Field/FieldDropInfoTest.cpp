// The field drop information on the logged-in player: the nine equipment
// cells from the field's shares, the grocery rows from its monsters' reward
// groups (each grocery once, twenty at most), the log lines of missing rows,
// the random quest's report and the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Field/FieldDropGroceryInfoPanel.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/CommonDataType.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Field/OfflineHuntingTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace field_drop_info_test {

using namespace offline_hunting_tables;
using eng::test::FindNode;
using eng::test::logCount;
using Drop = eng::test::PanelTest<FieldDropGroceryInfoPanel>;

FieldDropGroceryInfoPanel* open(int regionId) {
    ShowFieldDropGroceryInfoPanel(regionId);
    return dynamic_cast<FieldDropGroceryInfoPanel*>(
        PanelManager::GetInstance()->GetPanel(PanelType::FieldDropGroceryInfoPanel));
}

std::string cell(const FieldDropGroceryInfoPanel* p, const std::string& name) {
    const auto* l = FindNode<eng::Label>(p, name);
    return l ? l->text() : "(none)";
}

// The names of the rows, "" for an empty one, and each row's icon.
std::vector<std::string> rowNames(const FieldDropGroceryInfoPanel* p) {
    std::vector<std::string> out;
    for (const DropGroceryRow& r : p->Rows()) out.push_back(r.name ? r.name->text() : "(none)");
    return out;
}
std::vector<std::string> groceryNames(std::vector<int> ids, size_t rows = FieldDropGroceryInfoPanel::kRowCount) {
    std::vector<std::string> out;
    for (int id : ids) out.push_back("Grocery " + std::to_string(id));
    out.resize(rows);
    return out;
}

bool headingShown(Drop& t) { return t.h().isShown(FindNode(t.panel(), "groceryHeading")); }

// A field of three monsters, each with its own reward group (0: none).
void addField(int region, int field, std::array<std::vector<int>, 3> drops, std::array<bool, 3> groups = {true, true, true}) {
    FieldRow f;
    f.dataId = field;
    for (int m = 0; m < 3; ++m) {
        const int monster = field * 10 + m;
        const int group = groups[size_t(m)] ? field * 10 + m : 0;
        f.monsters[size_t(m)] = monster;
        AddMonster(monster, group);
        if (group && !drops[size_t(m)].empty()) AddRewardGroup(group, drops[size_t(m)]);
    }
    AddField(f);
    AddRegion(region, field);
}

TEST(FieldDropInfo, EachCellIsTheKindsShareTimesTheGradesInTenThousandths) {
    struct Case {
        int kinds[3], grades[3];
        std::vector<std::pair<std::string, std::string>> cells;
    };
    const Case cases[] = {
        // The example: 20 x 45 = 900, 0.09, shown with one decimal.
        {{20, 30, 50}, {45, 40, 15},
         {{"weapon1", "0.1%"}, {"weapon2", "0.1%"}, {"weapon3", "0.0%"}, {"armor1", "0.1%"}, {"armor2", "0.1%"},
          {"armor3", "0.0%"}, {"acc1", "0.2%"}, {"acc2", "0.2%"}, {"acc3", "0.1%"}}},
        // The product is taken at 32 bits: two 16-bit maxima do not wrap.
        {{5000, 32767, 0}, {7000, 32767, 0},
         {{"weapon1", "3500.0%"}, {"weapon2", "16383.5%"}, {"armor2", "107367.6%"}, {"acc1", "0.0%"},
          {"armor3", "0.0%"}}},
        {{0, 0, 0}, {0, 0, 0},
         {{"weapon1", "0.0%"}, {"weapon2", "0.0%"}, {"weapon3", "0.0%"}, {"armor1", "0.0%"}, {"armor2", "0.0%"},
          {"armor3", "0.0%"}, {"acc1", "0.0%"}, {"acc2", "0.0%"}, {"acc3", "0.0%"}}},
    };
    Drop t(PanelType::FieldDropGroceryInfoPanel, [](PanelManager&) {
        AddRegion(9100, 9100);
        AddField(FieldRow{9100});
        ShowFieldDropGroceryInfoPanel(9100);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    int region = 9101;
    for (const Case& c : cases) {
        PanelManager::GetInstance()->HidePanel(PanelType::FieldDropGroceryInfoPanel);
        FieldRow f;
        f.dataId = region;
        for (int i = 0; i < 3; ++i) {
            f.kinds[i] = c.kinds[i];
            f.grades[i] = c.grades[i];
        }
        AddField(f);
        AddRegion(region, region);
        const FieldDropGroceryInfoPanel* p = open(region++);
        ASSERT_NE(p, nullptr);
        for (const auto& [name, want] : c.cells) EXPECT_EQ(cell(p, name), want) << name << " of field " << f.dataId;
    }
}

TEST(FieldDropInfo, AGroceryManyMonstersDropIsListedOnceInTheRowOfItsFirst) {
    Drop t(PanelType::FieldDropGroceryInfoPanel, [](PanelManager&) {
        for (int g : {9301, 9302, 9303}) AddGrocery(g);
        addField(9200, 920, {{{9301, 9302}, {9302, 9303, 9301}, {}}}, {true, true, false});
        ShowFieldDropGroceryInfoPanel(9200);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    const FieldDropGroceryInfoPanel* p = t.panel();
    EXPECT_EQ(rowNames(p), groceryNames({9301, 9302, 9303}));
    EXPECT_EQ(p->Rows()[1].icon->frameName(), "grocery_9302.png");
    // A row past the count keeps the fresh panel's look.
    EXPECT_EQ(p->Rows()[3].icon->frameName(), "transparent_10x10.png");
    EXPECT_TRUE(headingShown(t));
}

TEST(FieldDropInfo, TwentyGroceriesAtMostTheLimitLoggedForEachMonsterThatBringsAnotherNewOne) {
    std::vector<int> first;
    for (int g = 9400; g < 9418; ++g) first.push_back(g);
    Drop t(PanelType::FieldDropGroceryInfoPanel, [&](PanelManager&) {
        for (int g = 9400; g < 9425; ++g) AddGrocery(g);
        // 18 from the first, a repeat and three new from the second, one new
        // and a repeat from the third.
        addField(9210, 921, {{first, {9400, 9418, 9419, 9420}, {9421, 9401}}});
        ShowFieldDropGroceryInfoPanel(9210);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    std::vector<int> shown = first;
    shown.push_back(9418);
    shown.push_back(9419);
    EXPECT_EQ(rowNames(t.panel()), groceryNames(shown));
    EXPECT_EQ(logCount("ERROR,drop item count exceeded, monsterId:9211, index : 1"), 1u);
    EXPECT_EQ(logCount("ERROR,drop item count exceeded, monsterId:9212, index : 2"), 1u);
    EXPECT_TRUE(headingShown(t));
}

TEST(FieldDropInfo, MonstersWithoutARewardGroupAddNothingAndLeaveTheHeadingHidden) {
    Drop t(PanelType::FieldDropGroceryInfoPanel, [](PanelManager&) {
        addField(9220, 922, {}, {false, false, false});
        ShowFieldDropGroceryInfoPanel(9220);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(rowNames(t.panel()), groceryNames({}));
    EXPECT_FALSE(headingShown(t));
}

// Each missing row is logged; what was filled before stays, the panel shows
// and its close button takes it down.
TEST(FieldDropInfo, AMissingRowIsLoggedAndThePanelStillShowsAndCloses) {
    struct Case {
        const char* what;
        std::function<int()> setUp;  // the region to open
        std::string line;
        std::vector<int> listed;
        bool heading;
    };
    // Before the field's rows are read the heading stands as built.
    const Case cases[] = {
        {"region", [] { return 9390; }, "ERROR,invaild region map data, dataId:9390", {}, true},
        {"field", [] { AddRegion(9391, 9391); return 9391; }, "ERROR,invalid field data, fieldId:9391", {}, true},
        {"third monster",
         [] {
             AddGrocery(9501);
             AddGrocery(9502);
             FieldRow f;
             f.dataId = 930;
             f.monsters = {9301, 9302, 0};
             AddMonster(9301, 9311);
             AddMonster(9302, 9312);
             AddRewardGroup(9311, {9501});
             AddRewardGroup(9312, {9502});
             AddField(f);
             AddRegion(9392, 930);
             return 9392;
         },
         "ERROR,invalid monster data, fieldId:930, monsterId:0, index : 2", {9501, 9502}, true},
        {"reward group",
         [] {
             AddGrocery(9503);
             addField(9393, 931, {{{}, {9503}, {}}}, {true, true, false});
             return 9393;
         },
         "ERROR,invalid reward group data, groupId:9310, index : 0", {9503}, true},
        {"grocery",
         [] {
             AddGrocery(9504);
             AddGrocery(9505);
             addField(9394, 932, {{{9504, 9599, 9505}, {9505}, {}}}, {true, true, false});
             return 9394;
         },
         "ERROR,invalid grocery data, monsterId:9320, groceryId:9599, index : 0", {9504}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int region = 0;
        Drop t(PanelType::FieldDropGroceryInfoPanel, [&](PanelManager&) {
            region = c.setUp();
            ShowFieldDropGroceryInfoPanel(region);
        });
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(logCount(c.line), 1u);
        EXPECT_EQ(rowNames(t.panel()), groceryNames(c.listed));
        EXPECT_EQ(headingShown(t), c.heading);
        EXPECT_EQ(t.panel()->RegionId(), region);
        ASSERT_TRUE(t.tap("close"));
        EXPECT_EQ(t.sounds(), std::vector<std::string>{}) << "the close button plays no sound";
        EXPECT_EQ(t.panel(), nullptr);
    }
}

// The random quest that asks to look at a field's drops is reported on
// each showing, not on a second show of the open panel.
TEST(FieldDropInfo, ShowingReportsTheRandomQuestsDropInformationActionOncePerShowing) {
    constexpr int kQuest = 77;
    Drop t(PanelType::FieldDropGroceryInfoPanel, [](PanelManager&) {
        eng::test::HoldClientQuest(kQuest, "RANDOM_QUEST_CHECK_FIELD_DROP_INFO");
        addField(9230, 923, {}, {false, false, false});
        ShowFieldDropGroceryInfoPanel(9230);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    const std::vector<std::string> once = {"545 4d00"};
    EXPECT_EQ(t.requests(), once);
    t.panel()->ShowPanel();
    t.frame();
    EXPECT_EQ(t.requests(), once);
}

}  // namespace field_drop_info_test

namespace field_drop_info_test {

// English-like display and Japanese take the wide window; the rows pair up
// from 0.485 of the inner container down by 0.065, the last pairs below it.
TEST(FieldDropInfo, TheWindowsFormByLanguageAndTheRowsPlaces) {
    struct Case {
        int8_t language;
        float windowW, scrollW;
        eng::Size inner;
        float nameSize;
    };
    const Case cases[] = {{TEXT_LANGUAGE_ENGLISH, 745, 725, {725, 840}, 22},
                          {TEXT_LANGUAGE_MALAY, 745, 725, {725, 840}, 22},
                          {TEXT_LANGUAGE_JAPANESE, 745, 725, {725, 840}, 20},
                          {TEXT_LANGUAGE_KOREAN, 590, 580, {580, 1040}, 22},
                          {TEXT_LANGUAGE_CHINESE, 590, 580, {580, 1040}, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.language));
        Drop t(PanelType::FieldDropGroceryInfoPanel, [&](PanelManager&) {
            TextManager::GetInstance()->Init(c.language);
            addField(9240, 924, {}, {false, false, false});
            ShowFieldDropGroceryInfoPanel(9240);
        });
        ASSERT_TRUE(t.ready()) << t.error();
        const FieldDropGroceryInfoPanel* p = t.panel();
        EXPECT_EQ(FindNode(p, "window")->contentSize(), eng::Size(c.windowW, 574));
        EXPECT_EQ(FindNode(p, "scroll")->contentSize(), eng::Size(c.scrollW, 555));
        // The inner container is never narrower than its view.
        EXPECT_EQ(FindNode<eng::ui::ScrollView>(p, "scroll")->innerSize(), c.inner);
        const float h = c.inner.height, w = c.inner.width;
        const float ys[] = {0.485f, 0.42f, 0.355f, 0.29f, 0.225f, 0.16f, 0.095f, 0.03f, -0.035f, -0.1f};
        for (int j = 0; j < FieldDropGroceryInfoPanel::kRowCount; ++j) {
            const DropGroceryRow& r = p->Rows()[size_t(j)];
            EXPECT_NEAR(r.layout->position().y, h * ys[j / 2], 0.01f) << "row " << j;
            EXPECT_NEAR(r.layout->position().x, w * (j % 2 ? 0.51f : 0.01f), 0.01f) << "row " << j;
            EXPECT_EQ(r.layout->contentSize(), eng::Size(c.scrollW * 0.5f, 112));
            EXPECT_EQ(r.name->fontSize(), c.nameSize);
        }
    }
}

}  // namespace field_drop_info_test
