// The wardrobe tab on the world scene of a logged-in player over costume
// rows of its own: the cells by grade tab with held costumes first, the
// locked looks, the counts, the bonus total and a cell's two stat lines,
// and the wear and take-off requests with their answers.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include <memory>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Costume/CharacterCostumePanel.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/game/Costume/CostumeRows.h"
#include "tests/support/TableFixtures.h"

namespace wardrobe_tab_test {

using eng::test::SentRequests;
using eng::test::WorldFixture;
using eng::test::WorldPlayer;
using eng::test::WorldStage;
using costume_rows::costumeList;
using costume_rows::costumeRows;
using Ids = std::vector<int16_t>;
using List = std::vector<CharacterCostumePanel::ListTotalCostume>;

// Checks the wardrobe at three levels: the sort on plain lists, the grid on a bare tab with sixty
// rows, and the whole tab inside the character menu. For the last, WardrobeScreen loads the
// costume rows and the held list and then opens the tab, which lists what is held at that time.
// Taps go through the real buttons, requests are read from what was sent since a mark, and the
// answers are played in as packets. Cells are found by their place in the list and not by costume
// id, so a refill can put another costume in the same cell.
std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The character screen opened on its skin tab, as the game opens it.
struct WardrobeScreen {
    std::unique_ptr<WorldFixture> w = std::make_unique<WorldFixture>(WorldPlayer::Default(), WorldStage::InWorld);
    size_t sentMark = 0;

    WardrobeScreen() {
        // An ASSERT can't be used in a constructor, so a failed world just leaves the screen
        // unopened, and the fixture's SetUp reports it.
        if (!w->ready()) return;
        costumeRows();
        // Pairs of costume id and worn flag: 3 is held, 9 is held and worn. They must be in place
        // before the tab opens and fills its cells.
        costumeList({{3, 0}, {9, 1}});
        GameController::GetInstance()->ShowTutorialType(-1);
        const uint8_t body = uint8_t(CharacterTabMenuPanel::TAB_SKIN);
        // The event's body is a single byte, the number of the tab to open.
        PostClientEvent(ClientEvent::CharacterTabOpenEvent, &body, 1);
        // Opening takes effect over the following frames; SetUp then checks that the tab is really
        // on screen.
        frame(15);
    }
    CharacterTabMenuPanel* menu() const {
        // The scene, the HUD and the menu may each be missing, and null is passed on up to
        // panel(), where SetUp stops the test.
        UiWorld* hud = w->scene() ? w->scene()->GetUiWorld() : nullptr;
        return hud ? hud->characterTabMenuPanel() : nullptr;
    }
    CharacterCostumePanel* panel() const {
        return menu() ? dynamic_cast<CharacterCostumePanel*>(menu()->GetTabPanel(CharacterTabMenuPanel::TAB_SKIN))
                      : nullptr;
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) w->frame();
    }
    bool tap(eng::Node* n) {
        // Gives false for a missing, hidden or untappable node, so an ASSERT_TRUE around it stops
        // at the tap itself and not at a later, less clear check. The frame afterwards lets the
        // tap take effect.
        if (!n || !w->h().isShown(n) || !w->h().tap(n)) return false;
        frame();
        return true;
    }
    bool tap(const std::string& name) { return tap(FindNamed<eng::Node>(panel(), name)); }
    // Remembers how many requests have gone out, so that requests() leaves out those sent by the
    // login and by opening the screen.
    void mark() { sentMark = w->sent("game").size(); }
    std::vector<std::string> requests() const { return SentRequests(*w, "game", sentMark); }
    // As the game receiver hands a message on: the world, then the controller.
    void hear(const PacketBuilder& b) {
        GameController::GetInstance()->HideResponseWaiting();  // as the answer's row does
        PacketBase p = b.packet();
        w->world()->ProcessPacket(&p);
        GameController::GetInstance()->ProcessPacket(&p);
        frame();
    }
};

struct Wardrobe : ::testing::Test {
    WardrobeScreen t;

    void SetUp() override {
        // Checked from the outside in: the world, the tab, then its place on screen. The helpers
        // below use panel() without a null check and rely on this.
        ASSERT_TRUE(t.w->ready()) << t.w->error();
        ASSERT_NE(t.panel(), nullptr);
        ASSERT_TRUE(t.w->h().isShown(t.panel()));
    }
    eng::Node* cell(int i) const { return FindNamed<eng::Node>(t.panel(), "cell" + std::to_string(i)); }
    template <class T>
    T* in(int i, const char* name) const {
        // The cells share their child names, so the search starts at the cell and not at the
        // panel.
        eng::Node* c = cell(i);
        return c ? FindNamed<T>(c, name) : nullptr;
    }
    std::string wearLabel(int i) const {
        auto* l = in<eng::Label>(i, "wearLabel");
        return l ? l->text() : "";
    }
    bool shown(int i, const char* name) const {
        eng::Node* n = in<eng::Node>(i, name);
        return n && n->isVisible();
    }
    int visibleCells() const {
        int n = 0;
        // Goes over all cells, listed or not, without a null check. That holds here because the
        // five cells fit in the two rows the view shows, so all of them are built.
        for (size_t i = 0; i < t.panel()->CellCount(); ++i) n += cell(int(i))->isVisible() ? 1 : 0;
        return n;
    }
    std::string label(const std::string& name) const {
        auto* l = FindNamed<eng::Label>(t.panel(), name);
        return l ? l->text() : "<none>";
    }
    void answer(int16_t id, int8_t worn) {
        PacketBuilder b(GameMessage::ChangeCostumeRes);
        // The answer's body is the costume id in two bytes and then the worn flag in one: 1 for
        // put on, 0 for taken off.
        b.i16(id).i8(worn);
        t.hear(b);
    }
};

TEST(WardrobeSort, HeldFirstThenGradeThenIdAndByGradeDescending) {
    // Each entry is position, data id, grade and held.
    const List base = {{0, 9, 1, true}, {1, 5, 3, false}, {2, 3, 2, true}, {3, 1, 1, false}, {4, 2, 4, false}};
    const struct {
        int type;
        Ids order;
    } cases[] = {
        {CharacterCostumePanel::LIST_BY_EXISTS, {9, 3, 1, 5, 2}},
        {CharacterCostumePanel::LIST_BY_GRADE, {2, 5, 3, 1, 9}},
        {7, {9, 5, 3, 1, 2}},  // no sort
    };
    // By held, 9 and 3 come first with their grades 1 and 2 rising, then 1, 5 and 2 with grades 1,
    // 3 and 4. By grade the order falls from 4 to 1 and held no longer counts; 1 and 9 share grade
    // 1, so the lower id goes first.
    for (const auto& c : cases) {
        List l = base;
        CharacterCostumePanel::sortAllCostumeList(l, c.type);
        Ids ids;
        for (const auto& e : l) ids.push_back(e.dataId);
        EXPECT_EQ(ids, c.order) << "type " << c.type;
        if (c.type == 7) continue;
        // A sort also renumbers position to the new index: by held, costume 3 moves from 2 to 1
        // and costume 1 from 3 to 2.
        for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].position, int16_t(i));
    }
}

// Sixty costume rows, 3 and 57 held, 57 worn: the grid builds the cells its
// view shows when it first shows, and each other cell as a scroll brings it
// in, filled with what the last refill gave its place.
TEST(WardrobeGrid, CellsAreBuiltAsTheGridBringsThemIntoView) {
    WorldFixture w(WorldPlayer::Default(), WorldStage::InWorld);
    ASSERT_TRUE(w.ready()) << w.error();
    fixtures::XmlTable rows;
    for (int id = 1; id <= 60; ++id)
        rows.record({{"data_id", std::to_string(id)}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
                     {"on_off_setting", "y"}, {"name_alias", "COSTUME_NAME_" + std::to_string(id)},
                     {"icon_img", "costume_" + std::to_string(id) + ".png"}});
    costume_rows::loadInto(COMMON_DATA_TYPE_COSTUME, &CommonData::LoadCostume, rows);
    costumeList({{3, 0}, {57, 1}});
    // The RefPtr keeps the tab alive until the test ends, even after it is taken off the scene.
    // Being declared after the world, it is let go first.
    eng::RefPtr<CharacterCostumePanel> tab(eng::create<CharacterCostumePanel>());
    tab->Init(w.scene());
    EXPECT_EQ(tab->CellCount(), 60u);
    EXPECT_EQ(tab->BuiltCells(), 0u) << "nothing shown yet";
    tab->ShowPanel();
    auto cell = [&](int i) { return FindNamed<eng::Node>(tab.get(), "cell" + std::to_string(i)); };
    auto in = [&](int i, const char* name) { return cell(i) ? FindNamed<eng::Node>(cell(i), name) : nullptr; };
    // The view shows two rows of three; a row beyond it is ready too.
    EXPECT_EQ(tab->BuiltCells(), 9u);
    // The nine built cells are places 0 to 8, so place 9, the first of the fourth row, doesn't
    // exist yet. A lookup by name gives null until a scroll builds it.
    EXPECT_EQ(cell(9), nullptr);
    // The rows share one grade, so ids decide: held 3 and 57 take places 0 and 1, and costume 1,
    // the first one not held, is locked at place 2.
    EXPECT_EQ(dynamic_cast<eng::Label*>(in(1, "name"))->text(), text("COSTUME_NAME_57"));
    EXPECT_TRUE(in(1, "worn")->isVisible());
    EXPECT_TRUE(in(2, "lockMask")->isVisible());
    // Costume 60 held now: the refill moves it up to the third place, built.
    costumeList({{3, 0}, {57, 1}, {60, 0}});
    // The refill writes into the cell already built at place 2, which must lose the lock that
    // costume 1 had there.
    tab->UpdateUi(0);
    EXPECT_EQ(dynamic_cast<eng::ui::Button*>(in(2, "wear"))->tag(), 60);
    EXPECT_FALSE(in(2, "lockMask")->isVisible());
    auto* grid = FindNamed<eng::ui::ScrollView>(tab.get(), "grid");
    ASSERT_NE(grid, nullptr);
    grid->jumpToBottom();
    ASSERT_NE(cell(59), nullptr) << "built as it came into view";
    EXPECT_LT(tab->BuiltCells(), 30u) << "the rows between were never shown";
    EXPECT_TRUE(cell(59)->isVisible());
    // With 3, 57 and 60 in front, the other 57 costumes follow by id and end with 59. A cell built
    // now but filled from the list before the refill would carry 60.
    EXPECT_EQ(dynamic_cast<eng::ui::Button*>(in(59, "wear"))->tag(), 59) << "the last place after the refill";
    EXPECT_TRUE(in(59, "lockMask")->isVisible());
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(in(59, "lockedIcon"))->frameName(), "costume_59_off.png");
    EXPECT_FALSE(in(59, "worn")->isVisible());
    tab->removeFromParent();
}

TEST_F(Wardrobe, ShowingListsHeldFirstWithTheWornOneMarkedAndTheOthersLocked) {
    CharacterCostumePanel* p = t.panel();
    EXPECT_EQ(p->CellCount(), 5u) << "one cell per costume row, switched on or not";
    // One of the five rows is switched off: it keeps a cell but isn't listed, and that cell stays
    // hidden.
    EXPECT_EQ(p->ListedCount(), 4);
    Ids order;
    for (const auto& e : p->CostumeList()) order.push_back(e.dataId);
    // The held ones lead, 9 of the first grade before 3 of the second, then the locked 1 and 5 by
    // grade.
    EXPECT_EQ(order, (Ids{9, 3, 1, 5}));
    EXPECT_EQ(p->WornCostumeId(), 9);
    EXPECT_EQ(visibleCells(), 4);

    EXPECT_EQ(wearLabel(0), text("COMMON_UNEQUIP_BUTTON"));
    EXPECT_TRUE(shown(0, "worn"));
    EXPECT_TRUE(shown(0, "wearOff"));
    EXPECT_EQ(in<eng::Label>(0, "name")->text(), text("COSTUME_NAME_9"));
    EXPECT_EQ(wearLabel(1), text("TEXT_EQUIP"));
    EXPECT_FALSE(shown(1, "worn"));
    EXPECT_TRUE(in<eng::ui::Button>(1, "wear")->isEnabled());

    const struct {
        int cell;
        const char* lockedIcon;
    } locked[] = {{2, "costume_1_off.png"}, {3, "ab_off.png"}};
    for (const auto& l : locked) {
        SCOPED_TRACE(l.cell);
        EXPECT_TRUE(shown(l.cell, "lockMask"));
        EXPECT_TRUE(shown(l.cell, "lockedIcon"));
        EXPECT_FALSE(shown(l.cell, "icon"));
        EXPECT_FALSE(shown(l.cell, "name"));
        EXPECT_FALSE(shown(l.cell, "worn"));
        EXPECT_FALSE(in<eng::ui::Button>(l.cell, "wear")->isEnabled());
        EXPECT_EQ(in<eng::Sprite>(l.cell, "lockedIcon")->frameName(), l.lockedIcon);
        // The two buttons carry different tags: "detail" holds the cell's place, "wear" the
        // costume's id.
        EXPECT_EQ(in<eng::ui::Button>(l.cell, "detail")->tag(), l.cell);
    }
    // Two held out of the four listed; the row that is switched off doesn't count.
    EXPECT_EQ(label("ownedCount"), "2/4");
    EXPECT_EQ(label("coinCount"), "0");
    t.w->h().panelScreenshot("CharacterCostumePanel-screen");
}

TEST_F(Wardrobe, EachGradeTabShowsOnlyItsCostumes) {
    const struct {
        int tab;
        Ids shown;
    } cases[] = {{0, {9, 3, 1, 5}}, {1, {9, 1}}, {2, {3}}, {3, {5}}};
    // Tab 0 lists all grades. The others refill from cell 0 without gaps, so costume 5, in the
    // fourth cell on tab 0, is in the first on tab 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(t.tap("gradeTab" + std::to_string(c.tab)));
        EXPECT_EQ(t.panel()->GradeTab(), c.tab);
        EXPECT_EQ(visibleCells(), int(c.shown.size()));
        for (size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(in<eng::ui::Button>(int(i), "wear")->tag(), c.shown[i]) << "cell " << i;
    }
}

TEST_F(Wardrobe, TheBonusBoxTotalsTheHeldCostumesAndACellShowsItsFirstTwoStats) {
    // Held 3 and 9: hp 120, hp recovery 15, critical probability 2.5, dodge 1.5, weight 3.
    const char* const names[] = {"SKILL_UPGRADE_ABILITY_HP", "SKILL_UPGRADE_ABILITY_HP_RECOVERY",
                                 "SKILL_UPGRADE_ABILITY_CRITICAL_PROB", "SKILL_UPGRADE_ABILITY_DODGE",
                                 "SKILL_UPGRADE_ABILITY_WEIGHT"};
    const char* const values[] = {"+120", "+15/sec", "+2.5%", "+1.5%", "+3"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(label("bonusName" + std::to_string(i)), text(names[i]));
        EXPECT_EQ(label("bonusValue" + std::to_string(i)), values[i]);
        EXPECT_TRUE(FindNamed<eng::Node>(t.panel(), "bonusName" + std::to_string(i))->isVisible());
    }
    EXPECT_FALSE(FindNamed<eng::Node>(t.panel(), "bonusName5")->isVisible());

    // Cell 1 holds costume 3: hp and dodge, the first two in table order; not weight.
    ASSERT_TRUE(t.tap(in<eng::Node>(1, "detail")));
    EXPECT_EQ(t.panel()->OpenAbilityCell(), 1);
    EXPECT_TRUE(shown(1, "ability"));
    EXPECT_EQ(in<eng::Label>(1, "ability0")->text(), text("SKILL_UPGRADE_ABILITY_HP") + "\n+120");
    EXPECT_EQ(in<eng::Label>(1, "ability1")->text(), text("SKILL_UPGRADE_ABILITY_DODGE") + "\n+1.5%");
    // The catcher can be tapped only while the stat lines are open. It has to hide again with
    // them, as the last check makes sure.
    ASSERT_TRUE(t.tap("closeCatcher"));
    EXPECT_EQ(t.panel()->OpenAbilityCell(), -1);
    EXPECT_FALSE(shown(1, "ability"));
    EXPECT_FALSE(FindNamed<eng::Node>(t.panel(), "closeCatcher")->isVisible());
}

TEST_F(Wardrobe, WearAndTakeOffSendTheirRequestsAndTheAnswersMoveTheMark) {
    // This tab leaves costume 3 alone in cell 0. A tab other than the first is needed to tell a
    // kept tab from one that was reset.
    ASSERT_TRUE(t.tap("gradeTab2"));
    t.mark();
    ASSERT_TRUE(t.tap(in<eng::Node>(0, "wear")));  // costume 3, held and not worn
    answer(3, 1);
    EXPECT_EQ(t.panel()->WornCostumeId(), 3);
    EXPECT_EQ(t.panel()->GradeTab(), 2) << "the answer keeps the tab";
    EXPECT_EQ(wearLabel(0), text("COMMON_UNEQUIP_BUTTON"));

    ASSERT_TRUE(t.tap(in<eng::Node>(0, "wear")));  // the worn 3 again: take it off
    answer(3, 0);
    // An id of 0 means that no costume is worn.
    EXPECT_EQ(t.panel()->WornCostumeId(), 0);
    EXPECT_EQ(wearLabel(0), text("TEXT_EQUIP"));
    // After the message number comes the body in hex: id 3 in two bytes, low byte first (0300),
    // then 01 to wear or 00 to take off.
    EXPECT_EQ(t.requests(), (std::vector<std::string>{"254 030001", "254 030000"}));

    // A locked cell sends nothing; a short answer is logged and changes nothing.
    ASSERT_TRUE(t.tap("gradeTab0"));
    t.mark();
    // Cell 2 on this tab is costume 1, which isn't held. The tap's own result is ignored, since
    // only the absence of a request matters.
    t.w->h().tap(in<eng::Node>(2, "wear"));
    t.frame();
    EXPECT_TRUE(t.requests().empty());
    PacketBuilder b(GameMessage::ChangeCostumeRes);
    // The id alone makes two bytes and the worn flag is missing. Costume 9 is held, so if the
    // answer were applied anyway the worn id could no longer be 0.
    b.i16(9);
    PacketBase p = b.packet();
    t.panel()->ProcessPacket(&p);  // the message layer refuses it first; the tab guards itself too
    EXPECT_EQ(t.panel()->WornCostumeId(), 0);
    EXPECT_EQ(eng::test::logCount("ERROR,short change costume answer, size:2"), 1u);
}

}  // namespace wardrobe_tab_test

namespace wardrobe_tab_test {

// The node itself counts too, so a leaf gives 1.
int nodesUnder(const eng::Node* n) {
    int count = 1;
    for (const eng::Node* child : n->children()) count += nodesUnder(child);
    return count;
}

TEST_F(Wardrobe, ShowsTabsAndAnswersRefillTheCellsWithoutMakingNodes) {
    // Taken after SetUp has shown the tab, so the cells are already built and the first filling
    // isn't counted.
    const int before = nodesUnder(t.panel());
    // Three rounds of each way to refill: tab changes, both answers, and hiding and showing again.
    // Even one node made per refill would add up to a difference.
    for (int round = 0; round < 3; ++round) {
        for (int tab = 0; tab < CharacterCostumePanel::kGradeTabCount; ++tab) t.panel()->changeTab(tab);
        answer(3, 1);
        answer(3, 0);
        t.panel()->HidePanel(false);
        t.panel()->ShowPanel();
        t.frame();
    }
    // Equality also catches nodes that were dropped, not only extra ones.
    EXPECT_EQ(nodesUnder(t.panel()), before);
}

}  // namespace wardrobe_tab_test
