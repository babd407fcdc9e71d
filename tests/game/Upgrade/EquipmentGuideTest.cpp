// The equipment guide in slot 5 on the logged-in world, over the guide's
// fixture tables (more than 42 listed pieces of one kind and grade): the
// lists by tab, kind and grade with their packing and marks, the tab and
// grade marks, the drop lists' events through the controller and back, the
// detail's three action states with their requests and the refresh on the
// answers, and the out-of-range values it ignores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/World.h"
#include "Classes/Upgrade/EquipmentGradeDropListPanel.h"
#include "Classes/Upgrade/EquipmentGuideDetailPanel.h"
#include "Classes/Upgrade/EquipmentGuidePanel.h"
#include "Classes/Upgrade/EquipmentTypeDropListPanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/game/Upgrade/GuideTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace equipment_guide_test {

using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;
using Ids = std::vector<int16_t>;
namespace gt = guide_tables;
namespace uf = upgrade_fixtures;

// The swords' model order: by falling damage, so from the last row back.
Ids swords(int from, int count) {
    // Counts down from the highest sword id, kFirstSword + kSwords - 1, which is 1049 in these
    // tables. swords(0, 3) gives 1049, 1048, 1047, and swords(0, 42) ends at 1008. Nothing checks
    // that from + count stays within kSwords.
    Ids out;
    for (int i = 0; i < count; ++i) out.push_back(int16_t(gt::kFirstSword + gt::kSwords - 1 - from - i));
    return out;
}

// 1049 collected with its reward open; 1048 taken and worn as the look;
// 1047 taken; the helmet taken; the shield worn; the body 2001 reward open.
std::vector<EquipmentGuideProperty> entries() {
    // Guide takes the equipment type, the id, whether the reward was taken and, if given, whether
    // the piece is worn as the look. A piece with no entry here counts as not collected, which is
    // the case of 1046.
    return {WorldPlayer::Guide(1, 1049, false), WorldPlayer::Guide(1, 1048, true, true),
            WorldPlayer::Guide(1, 1047, true),  WorldPlayer::Guide(2, gt::kHelmet, true),
            WorldPlayer::Guide(4, gt::kShield, true, true), WorldPlayer::Guide(3, gt::kBody, false)};
}

// The default player without guide entries, so that the entries a test sees are those loaded by
// the fixture's opener.
WorldPlayer noGuide() {
    WorldPlayer p = WorldPlayer::Default();
    p.guide.clear();
    return p;
}

// Opens the guide on its first tab and gives the tests their way in: events posted as the drop
// lists would send them, taps on named nodes, and packets handed to the world and the panels.
struct Guide : ::testing::Test {
    eng::test::PanelTest<EquipmentGuidePanel> t{PanelType::EquipmentGuidePanel,
                                                [](PanelManager&) {
                                                    // The tables and entries must be in place before the
                                                    // panel opens, because the first list and the marks
                                                    // are checked as they stand after opening.
                                                    gt::loadGuide(entries());
                                                    ShowEquipmentGuide(0);
                                                },
                                                noGuide()};
    // Borrowed from the panel test and null until SetUp. It must not be used once a test has
    // closed the guide.
    EquipmentGuidePanel* g = nullptr;
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        g = t.panel();
    }
    // Sends the value as two bytes, low byte first, so 4 goes out as 04 00 and -1 as FF FF. The
    // cast to uint16_t comes before the shift so that a negative value gives its plain high byte.
    // The frame runs before the caller looks at the result.
    void post(uint16_t type, int16_t value) {
        const uint8_t body[2] = {uint8_t(value), uint8_t(uint16_t(value) >> 8)};
        PostClientEvent(type, body, 2);
        t.frame();
    }
    eng::Node* slot(int i) { return FindNamed(g, "slot" + std::to_string(i)); }
    // The search starts at the slot because the same child names occur in each cell checked.
    // Searching from the panel could find another cell's node.
    bool shownIn(int i, const char* name) { return t.h().isShown(FindNamed(slot(i), name)); }
    std::string kindHeader() { return FindNamed<eng::Label>(g->KindList(), "headerLabel")->text(); }
    std::string gradeHeader() { return FindNamed<eng::Label>(g->GradeList(), "headerLabel")->text(); }
    bool headerEnabled(PanelBase* list) { return FindNamed<eng::ui::Button>(list, "header")->isEnabled(); }
    // Fails when the node is not shown or does not take the tap, and runs a frame only after a tap
    // that landed. Callers assert the result, so a hidden button stops the test there.
    bool tapIn(PanelBase* p, const std::string& name) {
        eng::Node* n = eng::test::FindShownByName(t.h(), p, name);
        if (!n || !t.h().tap(n)) return false;
        t.frame();
        return true;
    }
    // The entries are transparent (opacity 0): tapped by their node.
    bool tapEntry(PanelBase* list, int i) {
        if (!t.h().tap(FindNamed(list, "entry" + std::to_string(i)))) return false;
        t.frame();
        return true;
    }
    // Reads the mark's own visible flag instead of asking whether it is shown on screen, so the
    // marks can be checked while the drop list is closed. A missing mark counts as not set.
    bool markSet(PanelBase* list, int i) {
        eng::Node* mark = FindNamed(list, "entryMark" + std::to_string(i));
        return mark && mark->isVisible();
    }
    // The world gets the packet first, then the panels, so a panel that refreshes on the answer
    // finds the state already updated. An empty body is allowed.
    void deliver(uint16_t type, const std::vector<uint8_t>& body) {
        uf::toWorld(type, body);
        PacketBase p(type, body.data(), body.size());
        PanelManager::GetInstance()->ProcessPacket(&p);
        t.frame();
    }
};

// With 50 swords for 42 cells, the list is cut after 1008. Leaving the tab and coming back lists
// the same swords again, and the count of 1 shows that the error line is not repeated.
TEST_F(Guide, OpensOnUniqueOneHandedSwordsFillingAllCellsAndLogsTheRestOnce) {
    EXPECT_EQ(g->CurrentTab(), 0);
    EXPECT_EQ(kindHeader(), uf::text("WEAPON_ONE_HAND_SWORD"));
    EXPECT_EQ(gradeHeader(), uf::text("EQUIPMENT_GRADE_UNIQUE"));
    EXPECT_EQ(g->ListedIds(), swords(0, 42)) << "42 of the 50, in the model's order, the transcended one left out";
    EXPECT_EQ(eng::test::logCount("ERROR,guide list longer than its cells", eng::test::Match::Part), 1u);
    g->changeTab(1);
    g->changeTab(0);
    EXPECT_EQ(eng::test::logCount("ERROR,guide list longer than its cells", eng::test::Match::Part), 1u);
}

TEST_F(Guide, KindAndGradeEventsListTheirPiecesPackedFromTheFirstCell) {
    // The value is a position in the drop list, counted from 0, not a type or grade number: grade
    // position 2 is grade 3, unique. The rows depend on their order, since each starts from the
    // kind and grade left by the rows before it. The bow stays chosen when the grade becomes
    // legend, and the next row finds the legend sword without setting the grade again.
    struct Case {
        int tab;
        uint16_t event;
        int16_t value;
        Ids listed;
        const char* kindAlias;
    } cases[] = {
        {0, ClientEvent::EquipmentTypeChosenEvent, 1, {gt::kTwoHand}, "WEAPON_TWO_HAND_SWORD"},
        {0, ClientEvent::EquipmentTypeChosenEvent, 4, {gt::kSpear, gt::kSpear2}, "WEAPON_SPEAR"},
        {0, ClientEvent::EquipmentTypeChosenEvent, 5, {}, "WEAPON_BOW"},
        {0, ClientEvent::EquipmentGradeChosenEvent, 3, {}, "WEAPON_BOW"},
        {0, ClientEvent::EquipmentTypeChosenEvent, 0, {gt::kLegend}, "WEAPON_ONE_HAND_SWORD"},
        {1, ClientEvent::EquipmentGradeChosenEvent, 2, {gt::kHelmet}, "EQUIPMENT_HELMET"},
        {1, ClientEvent::EquipmentTypeChosenEvent, 1, {gt::kBody2, gt::kBody}, "EQUIPMENT_BODY"},
        {2, ClientEvent::EquipmentTypeChosenEvent, 3, {gt::kBelt}, "EQUIPMENT_BELT"},
        {2, ClientEvent::EquipmentTypeChosenEvent, 0, {gt::kRing}, "EQUIPMENT_RING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.event) + " " + std::to_string(c.value));
        // The tab is changed only when it differs, so consecutive rows on one tab also show that
        // an event alone is enough to refresh the list.
        if (g->CurrentTab() != c.tab) g->changeTab(c.tab);
        post(c.event, c.value);
        EXPECT_EQ(g->ListedIds(), c.listed);
        EXPECT_EQ(kindHeader(), uf::text(c.kindAlias));
    }
    // In the armor tab position 0 is type 2, the helmet, and position 1 is type 3, the body. The
    // last rows changed kinds in tab 2, and that must not reach the armor tab's choice.
    EXPECT_EQ(g->TabEquipmentType(1), 3) << "armor stays on body";
    g->changeTab(1);
    EXPECT_EQ(kindHeader(), uf::text("EQUIPMENT_BODY")) << "each tab keeps its kind";
    EXPECT_EQ(gradeHeader(), uf::text("EQUIPMENT_GRADE_UNIQUE")) << "the grade is shared";
}

// Cells 0 to 3 hold 1049 down to 1046, one for each state in the entries above. The cover stands
// for not collected, the tag for worn and the mark for a reward still open.
TEST_F(Guide, CellsMarkUncollectedUnclaimedAndWornPieces) {
    struct Case {
        int cell;
        bool cover, tag, mark;
    } cases[] = {
        {0, false, false, true},   // 1049: reward open
        {1, false, true, false},   // 1048: taken, worn
        {2, false, false, false},  // 1047: taken
        {3, true, false, false},   // 1046: not collected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_TRUE(shownIn(c.cell, "icon"));
        EXPECT_EQ(shownIn(c.cell, "cover"), c.cover);
        EXPECT_EQ(shownIn(c.cell, "equippedTag"), c.tag);
        EXPECT_EQ(shownIn(c.cell, "rewardMark"), c.mark);
    }
    EXPECT_TRUE(t.h().isShown(FindNamed(g, "tabMark0"))) << "badge 49 counts 1049";
    EXPECT_TRUE(t.h().isShown(FindNamed(g, "tabMark1"))) << "badge 58 counts the body";
    EXPECT_FALSE(t.h().isShown(FindNamed(g, "tabMark2")));
    // The index is the grade minus 1, so the single mark falls on grade 3, unique, the grade of
    // both pieces with an open reward.
    const bool grades[] = {false, false, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(markSet(g->GradeList(), i), grades[i]) << i;
}

TEST_F(Guide, OutOfRangeTabsKindsAndGradesAreIgnoredWithAnErrorLine) {
    post(ClientEvent::EquipmentTypeChosenEvent, 8);
    // One-handed swords are weapon type 2 although they stand at position 0 of the list, so this
    // is the opening choice left unchanged.
    EXPECT_EQ(g->WeaponType(), 2);
    g->changeTab(1);
    post(ClientEvent::EquipmentTypeChosenEvent, 3);
    EXPECT_EQ(g->TabEquipmentType(1), 2);
    post(ClientEvent::EquipmentGradeChosenEvent, 4);
    post(ClientEvent::EquipmentGradeChosenEvent, -1);
    EXPECT_EQ(g->Grade(), 3);
    // An event with no body at all has no position to read. It must be reported and must not be
    // taken as position 0.
    PostClientEvent(ClientEvent::EquipmentTypeChosenEvent);
    t.frame();
    EXPECT_EQ(g->TabEquipmentType(1), 2);
    // The armor tab was current before this call, so 0 proves a fall back to the first tab and not
    // a tab left as it was.
    ShowEquipmentGuide(3);
    t.frame();
    EXPECT_EQ(g->CurrentTab(), 0);
    for (const char* line : {"ERROR,invalid guide kind, tab:0, position:8", "ERROR,invalid guide kind, tab:1, position:3",
                             "ERROR,invalid guide grade, position:4", "ERROR,invalid guide grade, position:-1",
                             "ERROR,guide event without a position, type:10025", "ERROR,invalid guide tab, tab:3"})
        EXPECT_TRUE(eng::test::logged(line, eng::test::Match::Part)) << line;
    // Type 1 is set first so that the list is in its weapon state. The short box seen afterwards
    // can then come only from the call with 9, while the header keeps the weapon's text.
    g->KindList()->SetData(1);
    g->KindList()->SetData(9);
    EXPECT_TRUE(eng::test::logged("ERROR,invalid equipment type, type:9", eng::test::Match::Part));
    EXPECT_EQ(kindHeader(), uf::text("WEAPON_ONE_HAND_SWORD"));
    // The box follows the type before it is checked: not a weapon, the short one.
    EXPECT_TRUE(eng::test::FindNode<eng::Node>(g->KindList(), "shortBox")->isVisible());
    EXPECT_FALSE(eng::test::FindNode<eng::Node>(g->KindList(), "tallBox")->isVisible());
}

TEST_F(Guide, EachDropListDisablesTheOtherHeaderWhileInUse) {
    EquipmentTypeDropListPanel* kind = g->KindList();
    EquipmentGradeDropListPanel* grade = g->GradeList();
    ASSERT_TRUE(tapIn(kind, "header"));
    EXPECT_TRUE(kind->IsOpen());
    EXPECT_FALSE(headerEnabled(grade));
    EXPECT_TRUE(headerEnabled(kind));
    // Entry 6 is the gun, weapon type 7. Choosing an entry closes the list as well, which is what
    // enables the grade header again.
    ASSERT_TRUE(tapEntry(kind, 6));
    EXPECT_FALSE(kind->IsOpen());
    EXPECT_TRUE(headerEnabled(grade));
    EXPECT_EQ(g->WeaponType(), 7);
    EXPECT_EQ(kindHeader(), uf::text("WEAPON_GUN"));

    ASSERT_TRUE(tapIn(grade, "header"));
    EXPECT_TRUE(grade->IsOpen());
    EXPECT_FALSE(headerEnabled(kind));
    ASSERT_TRUE(tapIn(grade, "header"));
    EXPECT_FALSE(grade->IsOpen()) << "a second press closes";
    EXPECT_TRUE(headerEnabled(kind));

    ASSERT_TRUE(tapIn(grade, "header"));
    ASSERT_TRUE(tapEntry(grade, 3));
    EXPECT_EQ(g->Grade(), 4);
    EXPECT_EQ(gradeHeader(), uf::text("EQUIPMENT_GRADE_LEGEND"));
    EXPECT_FALSE(grade->IsOpen());
}

TEST_F(Guide, AnUnlabelledKindEntryOrTheCatcherChangeNoChoice) {
    g->changeTab(1);
    EquipmentTypeDropListPanel* kind = g->KindList();
    ASSERT_TRUE(tapIn(kind, "header"));
    t.mark();
    // The armor tab has three kinds, so entry 5 carries no label. The tap plays the button sound,
    // but the list stays open and the kind stays 2.
    ASSERT_TRUE(tapEntry(kind, 5));
    EXPECT_TRUE(kind->IsOpen());
    EXPECT_EQ(g->TabEquipmentType(1), 2);
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    // Entry 1 is the body, the one armor piece whose reward is open. The helmet at entry 0 has had
    // its reward taken and gets no mark.
    for (int i = 0; i < EquipmentTypeDropListPanel::kEntries; ++i)
        EXPECT_EQ(markSet(kind, i), i == 1) << "badge 58 only, " << i;
    t.h().tap(eng::Vec2(900, 700));  // below the window, on the catcher only
    t.frame();
    EXPECT_FALSE(kind->IsOpen());
    EXPECT_EQ(g->TabEquipmentType(1), 2);
    EXPECT_TRUE(headerEnabled(g->GradeList()));
}

TEST_F(Guide, DetailOffersTheActionOfTheEntryAndSendsItsRequests) {
    // 1046 is not collected: the reward shown, its button disabled.
    ASSERT_TRUE(t.h().tap(slot(3)));
    t.frame();
    EquipmentGuideDetailPanel* d = g->Detail();
    ASSERT_TRUE(d->isVisible());
    // A piece that was not collected has no entry in the guide, so the detail holds an empty one
    // with type 0 and the title shows +0.
    EXPECT_EQ(d->Entry().equipmentType(), 0);
    EXPECT_EQ(FindNamed<eng::Label>(d, "title")->text(), "+0 " + uf::text("WEAPON_NAME_1046"));
    EXPECT_EQ(FindNamed<eng::Label>(d, "reward")->text(), "50");
    EXPECT_FALSE(FindNamed<eng::ui::Button>(d, "rewardButton")->isEnabled());
    EXPECT_FALSE(t.h().isShown(FindNamed(d, "look")));
    t.mark();
    // The result of the tap is left unchecked because the button is disabled; what counts is that
    // no request goes out.
    t.h().tap(FindNamed(d, "rewardButton"));
    t.frame();
    EXPECT_EQ(t.requests(), Lines{});
    ASSERT_TRUE(tapIn(d, "close"));
    EXPECT_FALSE(d->isVisible());

    // 1049, reward open: claimed, then 398 and 400 turn it to the look.
    ASSERT_TRUE(t.h().tap(slot(0)));
    t.frame();
    ASSERT_TRUE(FindNamed<eng::ui::Button>(d, "rewardButton")->isEnabled());
    t.mark();
    ASSERT_TRUE(tapIn(d, "rewardButton"));
    // The two literals join into one request, 399 with the body 01 19 04: the type byte 1 for a
    // weapon, then the id 1049, which is 0x0419, low byte first. The look request 405 has the same
    // layout.
    EXPECT_EQ(t.requests(), Lines({"399 01" "1904"}));
    // The answers below go to the world and the panels directly, so the wait that the request
    // began is ended by hand before the next tap.
    GameController::GetInstance()->HideResponseWaiting();
    // The new list reaches the world only, and the panels learn of it with the answer that
    // follows. That answer has an empty body, so the detail and the list must read the taken
    // reward from the player's guide.
    uf::toWorld(GameMessage::EquipmentGuideListNotify, gt::guideList({WorldPlayer::Guide(1, 1049, true)}));
    deliver(GameMessage::ReceiveEquipmentGuideRewardRes, {});
    EXPECT_FALSE(t.h().isShown(FindNamed(d, "rewardButton")));
    EXPECT_FALSE(t.h().isShown(FindNamed(d, "ruby")));
    ASSERT_TRUE(t.h().isShown(FindNamed(d, "look")));
    EXPECT_EQ(FindNamed<eng::Label>(d, "lookLabel")->text(), uf::text("EQUIP_EQUIPMENT_SKIN_ON"));
    EXPECT_FALSE(shownIn(0, "rewardMark")) << "the list refreshed too";
    EXPECT_FALSE(t.h().isShown(FindNamed(g, "tabMark0"))) << "and the tab marks";
    t.mark();
    ASSERT_TRUE(tapIn(d, "look"));
    EXPECT_EQ(t.requests(), Lines({"405 01" "1904"}));
    GameController::GetInstance()->HideResponseWaiting();
}

// The detail is shown directly, without going through a cell. Get is used without a null check, so
// the helmet and the shield must be among the loaded entries. The helmet's reward is taken, yet it
// offers neither a look nor a reward.
TEST_F(Guide, DetailStatesOfArmorAndTheRewardOfEachGrade) {
    EquipmentGuideDetailPanel* d = g->Detail();
    const EquipmentGuideManager* book = World::GetInstance()->GetUser()->GetEquipmentGuideManager();
    d->Show(2, gt::kHelmet, book->Get(2, gt::kHelmet)->GetProp());
    t.frame();
    EXPECT_TRUE(t.h().isShown(FindNamed(d, "unavailable")));
    EXPECT_FALSE(t.h().isShown(FindNamed(d, "look")));
    EXPECT_FALSE(t.h().isShown(FindNamed(d, "rewardButton")));
    d->HidePanel(false);
    d->Show(4, gt::kShield, book->Get(4, gt::kShield)->GetProp());
    t.frame();
    EXPECT_EQ(FindNamed<eng::Label>(d, "lookLabel")->text(), uf::text("EQUIP_EQUIPMENT_SKIN_OFF"));
    t.mark();
    ASSERT_TRUE(tapIn(d, "look"));
    // Taking the look off sends the same request 405 as putting it on; here the type byte is 4,
    // the shield. Only the label tells the two actions apart.
    EXPECT_EQ(t.requests(), Lines({"405 04" "d307"}));
    GameController::GetInstance()->HideResponseWaiting();
    d->HidePanel(false);
    // An empty entry is enough to show the reward of a grade. The legend reward of 4000000000 is
    // above 2147483647, the largest signed 32-bit value, so a narrower signed amount would show a
    // wrong number.
    d->Show(1, gt::kLegend, EquipmentGuideProperty());
    t.frame();
    EXPECT_EQ(FindNamed<eng::Label>(d, "reward")->text(), "4000000000");
    // Grades run from 1 to 4, so these are the values just outside both ends, and each gives a
    // reward of 0.
    for (int grade : {0, 5}) EXPECT_EQ(EquipmentGuideDetailPanel::RewardOf(grade), 0) << grade;
    EXPECT_TRUE(eng::test::logged("ERROR,invalid equipment grade, grade:5", eng::test::Match::Part));
}

TEST_F(Guide, ALongTitleIsDrawnSmaller) {
    // The names are put in before Show, which builds the title from them. The short name keeps the
    // full scale of 1.0 and the long one is drawn at 0.8.
    TextManager::GetInstance()->Add({"WEAPON_NAME_1040", "A blade whose name runs on and on across the window"});
    TextManager::GetInstance()->Add({"WEAPON_NAME_1041", "Edge"});
    EquipmentGuideDetailPanel* d = g->Detail();
    const std::pair<int16_t, float> cases[] = {{1041, 1.0f}, {1040, 0.8f}};
    for (auto [id, scale] : cases) {
        d->HidePanel(false);
        d->Show(1, id, EquipmentGuideProperty());
        t.frame();
        EXPECT_FLOAT_EQ(FindNamed<eng::Label>(d, "title")->scale(), scale) << id;
    }
}

TEST_F(Guide, ClosingReleasesItAndTheNextOpeningHasTheDefaults) {
    // Moves the kind and the grade away from their defaults, so that values kept from this opening
    // would be seen in the next one.
    g->changeTab(1);
    post(ClientEvent::EquipmentTypeChosenEvent, 2);
    post(ClientEvent::EquipmentGradeChosenEvent, 0);
    ASSERT_TRUE(t.tap("close"));
    EXPECT_EQ(t.panel(), nullptr);
    ShowEquipmentGuide(1);
    t.frame();
    // The guide is a new panel now, so it is fetched again and g is left alone. It opens on the
    // armor tab asked for, with the helmet, type 2, and the unique grade, 3.
    EquipmentGuidePanel* again = t.panel();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TabEquipmentType(1), 2);
    EXPECT_EQ(again->Grade(), 3);
    EXPECT_EQ(again->ListedIds(), Ids({gt::kHelmet}));
}

}  // namespace equipment_guide_test
