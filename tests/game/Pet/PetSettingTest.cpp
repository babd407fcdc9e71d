// The pet grid and the pet setting panel in the hall's setting tab, on a
// small pet table: the cells' order and texts by ownership, level and
// pieces; the setting panel's states; the accompany switch and the level-up
// dialog with the bodies they send; the answers' toasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/MyPetInventoryPanel.h"
#include "Classes/Pet/MyPetPanel.h"
#include "Classes/Pet/MyPetSettingPanel.h"
#include "Classes/Pet/MyPetTabMenuPanel.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Pet/PetBodies.h"
#include "tests/game/Pet/PetTables.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"
#include "tests/support/RowKit.h"

namespace pet_setting_test {

using eng::test::logCount;
using eng::test::Match;
using Lines = std::vector<std::string>;

// Pets of the fixture: data id, grade, the highest level with a row.
using pet_tables::PetKind;
using pet_tables::loadPets;
// Opens the hall on its setting tab with a small pet table, then changes the player's pets through
// list packets and compares the grid's cells and the setting panel's labels and buttons. Each list
// goes to the world first and then to the hall, which redraws from the stored pets; lists add up
// within a test. Requests are read back as text, and the answers are handed to the hall by the
// test itself. The ids are picked for their edge cases: kShort has no row for level 4, and kNoRows
// has no row at all.
constexpr int16_t kLegend = 11, kNormal = 12, kShort = 13, kUnique = 14, kNotOwned = 15, kNoRows = 99;
// Not in the grid's order: the legend comes first here and last among the grades on screen, so an
// unsorted grid would fail.
const PetKind kKinds[] = {
    {kLegend, "EQUIPMENT_GRADE_LEGEND", 10}, {kNormal, "EQUIPMENT_GRADE_NORMAL", 10},
    {kShort, "EQUIPMENT_GRADE_RARE", 3},     {kUnique, "EQUIPMENT_GRADE_UNIQUE", 10},
    {kNotOwned, "EQUIPMENT_GRADE_NORMAL", 10},
};

using Owned = pet_bodies::PetSpec;
using pet_bodies::petList;

std::string text(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }
std::string labelText(const eng::Label* l) { return l ? l->text() : "<none>"; }
// Null counts as hidden, so a cell whose icon was never made reads as not shown.
bool shown(const eng::Node* n) { return n && n->isVisible(); }

// Owns the hall through t; grid and setting are pointers into it and hold only while that hall
// stays open.
struct Setting : ::testing::Test {
    eng::test::PanelTest<MyPetPanel> t{PanelType::MyPetPanel, [](PanelManager&) {
                                           // The pet table has to be loaded before the hall opens,
                                           // because the grid makes its cells then and keeps that
                                           // number afterwards.
                                           loadPets({std::begin(kKinds), std::end(kKinds)});
                                           ShowMyPetPanel();
                                       }};
    MyPetInventoryPanel* grid = nullptr;
    MyPetSettingPanel* setting = nullptr;
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        // The menu is reached from the character's first entry, as a player would do it; only then
        // is the tab changed.
        t.panel()->TouchEntry(0);
        MyPetTabMenuPanel* menu = t.panel()->TabMenu();
        ASSERT_NE(menu, nullptr);
        menu->changeTab(MyPetTabMenuPanel::kSetting);
        grid = dynamic_cast<MyPetInventoryPanel*>(menu->TabPanel(MyPetTabMenuPanel::kSetting));
        ASSERT_NE(grid, nullptr);
        setting = grid->Setting();
        ASSERT_NE(setting, nullptr);
        // The world's table brings two rows of no grade; they count as
        // kinds and are never listed.
        ASSERT_EQ(grid->CellCount(), 7u);
    }
    // The list as the world takes it, then the hall.
    void own(const std::vector<Owned>& pets) {
        // Pets missing from the list keep their values, so a later call in the same test needs to
        // name only the pets that change.
        const PacketBuilder list = petList(pets);
        PacketBase p = list.packet();
        World::GetInstance()->ProcessPacket(&p);
        t.panel()->ProcessPacket(&p);
    }
    // Goes to the hall alone. The answer itself changes no pet, so a test that needs a new state
    // calls own() before it.
    void answer(uint16_t type) {
        const uint8_t body[2] = {0, 0};
        PacketBase p(type, body, sizeof body);
        t.panel()->ProcessPacket(&p);
    }
    // Searches below the setting panel only, so a label of the same name in the grid is not picked
    // up; total() searches the grid instead.
    eng::Label* label(const char* name) const { return FindNamed<eng::Label>(setting, name); }
    eng::ui::Button* button(const char* name) const { return FindNamed<eng::ui::Button>(setting, name); }
    std::string total() const { return labelText(FindNamed<eng::Label>(grid, "total")); }
};

TEST_F(Setting, TheGridListsOwnedPetsByGradeThenTheOthersAndNoCellStaysStale) {
    // Nothing owned: the kinds by grade, each with its first row.
    const int16_t idsBefore[] = {kNormal, kNotOwned, kShort, kUnique, kLegend};
    // Five of the seven cells are filled, as the two rows without a grade are not listed. Without
    // ownership a cell measures 0 pieces against the 10 of the first row.
    for (size_t i = 0; i < 5; ++i) {
        const PetInventoryCell* c = grid->Cell(i);
        EXPECT_EQ(c->dataId, idsBefore[i]) << i;
        EXPECT_FALSE(shown(c->ownedIcon)) << i;
        EXPECT_TRUE(shown(c->offIcon)) << i;
        EXPECT_EQ(c->offIcon->frameName(), "pet_" + std::to_string(idsBefore[i]) + "_off.png") << i;
        EXPECT_EQ(labelText(c->pieces), "0/10") << i;
    }
    EXPECT_EQ(total(), "0/7");

    // 99 is listed without rows: it counts as owned but takes no cell.
    own({{kLegend, 10, 3, 1}, {kNoRows, 1, 0, 0}, {kNormal, 0, 10, 0}, {kUnique, 3, 40, 2}, {kShort, 3, 30, 0}});
    // Owned pets come first by grade, then the one not owned. Pieces are measured against the row
    // of the next level: pet 14 at level 3 has 40 of the 40 for level 4. Pet 13 has no such row,
    // so its status, pieces and percent are blank, while pet 11 at its top level shows MAX.
    const struct {
        int16_t id;
        bool owned;
        std::string name, status, pieces;
        int32_t percent;
        bool company;
    } cells[] = {
        {kNormal, true, "Lv.0 Pet12", text("MYPET_CALL_OK"), "10/10", 100, false},
        {kShort, true, "Lv.3 Pet13", "", "", 0, false},  // no level-4 row
        {kUnique, true, "Lv.3 Pet14", text("MYPET_LEVEL_UP"), "40/40", 100, false},  // flag 2 is not 1
        {kLegend, true, "Lv.10 Pet11", "", "MAX", 100, true},
        {kNotOwned, false, "Pet15", "", "0/10", 0, false},
    };
    for (size_t i = 0; i < 5; ++i) {
        const PetInventoryCell* c = grid->Cell(i);
        const auto& want = cells[i];
        EXPECT_EQ(c->dataId, want.id) << i;
        EXPECT_EQ(shown(c->ownedIcon), want.owned) << i;
        EXPECT_EQ(labelText(c->name), want.name) << i;
        // A hidden status compares as empty, since the label may still hold the text of an earlier
        // state.
        EXPECT_EQ(shown(c->status) ? labelText(c->status) : "", want.status) << i;
        EXPECT_EQ(labelText(c->pieces), want.pieces) << i;
        EXPECT_EQ(c->percent, want.percent) << i;
        EXPECT_EQ(shown(c->company), want.company) << i;
    }
    EXPECT_EQ(grid->Cell(0)->status->textColor(), eng::Color4B(255, 73, 73, 255)) << "ready to summon in red";
    EXPECT_EQ(grid->Cell(2)->name->textColor(), eng::Color4B(255, 204, 0, 255)) << "unique in gold";
    // The 5 includes pet 99, which has no cell; the 7 includes the two rows without a grade.
    EXPECT_EQ(total(), "5/7");
    EXPECT_EQ(logCount("ERROR,pet data is null, dataId: 13, level: 4"), 1u);

    // Pieces below the summoning row collect; one short of a level hides the status.
    own({{kNormal, 0, 9, 0}, {kUnique, 3, 39, 0}});
    EXPECT_EQ(labelText(grid->Cell(0)->status), text("TEXT_COLLECTING"));
    // 9 of 10 pieces is 90 percent. Below, 39 of 40 is 97.5 and is cut to 97.
    EXPECT_EQ(grid->Cell(0)->percent, 90);
    // This cell offered a level-up one list earlier, so the check also shows that the old status
    // does not stay on screen.
    EXPECT_FALSE(shown(grid->Cell(2)->status));
    EXPECT_EQ(grid->Cell(2)->percent, 97);
}

TEST_F(Setting, MoreKindsThanCellsFillOnlyTheCells) {
    // A table downloaded again with two more kinds: the grid keeps its cells.
    loadPets({{21, "EQUIPMENT_GRADE_NORMAL", 1}, {22, "EQUIPMENT_GRADE_NORMAL", 1}});
    // Six owned pets and the one not owned make seven, just enough for the seven cells. The total
    // counts kinds and not cells, so it rises to 6 of 9.
    own({{21, 1, 0, 0}, {22, 1, 0, 0}, {kLegend, 1, 0, 0}, {kNormal, 1, 0, 0}, {kUnique, 1, 0, 0}, {kShort, 1, 0, 0}});
    ASSERT_EQ(grid->CellCount(), 7u);
    // Pets 21 and 22 come first in the list but stand after 12 here, so pets of one grade do not
    // follow the order of arrival.
    const int16_t ids[] = {kNormal, 21, 22, kShort, kUnique, kLegend, kNotOwned};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(grid->Cell(i)->dataId, ids[i]) << i;
    EXPECT_EQ(total(), "6/9");
}

TEST_F(Setting, TheSettingStatesByLevelAndPieces) {
    // Gold and pieces come from the row of the next level: level 0 shows level 1's 1,000 gold and
    // 10 pieces, level 3 shows level 4's 4,000 and 40. Levelling up needs that row and enough
    // pieces, accompanying needs a level of at least 1. At the top level the percent is 100, but
    // with a missing row it is 0.
    const struct {
        const char* what;
        std::vector<Owned> pets;
        int16_t chosen;
        std::string name, pieces, gold, levelUpText;
        bool levelUp, accompany;
        int32_t percent;
    } cases[] = {
        {"not owned", {}, kNotOwned, "Lv.0 Pet15", "0/10", "1,000", text("MYPET_SUMMONS"), false, false, 0},
        {"pieces short of summoning", {{kNormal, 0, 9, 0}}, kNormal, "Lv.0 Pet12", "9/10", "1,000",
         text("MYPET_SUMMONS"), false, false, 90},
        {"ready to summon", {{kNormal, 0, 12, 0}}, kNormal, "Lv.0 Pet12", "12/10", "1,000", text("MYPET_SUMMONS"),
         true, false, 100},
        {"one short of level 4", {{kNormal, 3, 39, 0}}, kNormal, "Lv.3 Pet12", "39/40", "4,000", text("TEXT_LEVELUP"),
         false, true, 97},
        {"ready for level 4", {{kNormal, 3, 40, 0}}, kNormal, "Lv.3 Pet12", "40/40", "4,000", text("TEXT_LEVELUP"),
         true, true, 100},
        {"top level", {{kNormal, 10, 500, 0}}, kNormal, "Lv.10 Pet12", "MAX", "", text("TEXT_LEVELUP"), false, true,
         100},
        {"no next row", {{kShort, 3, 500, 0}}, kShort, "Lv.3 Pet13", "", "", text("TEXT_LEVELUP"), false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty list stands for sending nothing; pet 15 is never owned in this test, so its
        // state does not depend on the other cases.
        if (!c.pets.empty()) own(c.pets);
        setting->UpdatePanelByDataId(c.chosen);
        EXPECT_EQ(setting->SelectedPet(), c.chosen);
        EXPECT_EQ(labelText(label("name")), c.name);
        EXPECT_EQ(labelText(label("pieces")), c.pieces);
        EXPECT_EQ(labelText(label("gold")), c.gold);
        EXPECT_EQ(labelText(label("levelUpLabel")), c.levelUpText);
        EXPECT_EQ(button("levelUp")->isEnabled(), c.levelUp);
        EXPECT_EQ(button("accompany")->isEnabled(), c.accompany);
        EXPECT_EQ(setting->ShownPercent(), c.percent);
    }
    // The setting panel writes "data id:" where the grid writes "dataId:", so this counts only the
    // setting panel's own lookup.
    EXPECT_EQ(logCount("ERROR,pet data is null, data id: 13, level: 4"), 1u);
    // The abilities above 0 in table order, three at most: level 3's hp,
    // max damage, hp recovery (min damage is 0, attack speed comes fourth).
    own({{kNormal, 3, 0, 0}});
    setting->UpdatePanelByDataId(kNormal);
    EXPECT_EQ(labelText(label("abilityValue0")), "+ 150");
    EXPECT_EQ(labelText(label("abilityValue1")), "+ 1.5%");
    EXPECT_EQ(labelText(label("abilityValue2")), "+ 3/sec");
    EXPECT_EQ(labelText(label("abilityName2")), text("SKILL_UPGRADE_ABILITY_HP_RECOVERY"));
    EXPECT_EQ(labelText(label("potionCount")), "x3");
}

TEST_F(Setting, TheAccompanySwitchReleasesTheOtherPetFirstAndAStaleSwitchDoesNotReverseARelease) {
    own({{kNormal, 2, 0, 0}, {kUnique, 4, 0, 1}});
    setting->UpdatePanelByDataId(kNormal);
    // From here requests() holds only what is sent after the mark.
    t.mark();
    setting->accompanyTouched();
    t.frame();
    EXPECT_TRUE(setting->SwitchPending());
    // A request is 236 with the pet's id, then 00 to release or 01 to accompany. Only the release
    // goes out now; pet 12 waits behind the pending flag.
    EXPECT_EQ(t.requests(), Lines{"236 " + rowkit::h16(kUnique) + "00"}) << "the other pet released first";
    // The list that clears pet 14's flag arrives before the answer, so the panel handles the
    // answer with no pet accompanying and sends the second half of the switch.
    own({{kUnique, 4, 0, 0}});
    answer(GameMessage::ChangePetRes);
    t.frame();
    EXPECT_FALSE(setting->SwitchPending());
    EXPECT_EQ(t.requests(), (Lines{"236 " + rowkit::h16(kUnique) + "00", "236 " + rowkit::h16(kNormal) + "01"}));
    own({{kNormal, 2, 0, 1}});
    answer(GameMessage::ChangePetRes);
    EXPECT_EQ(labelText(label("accompanyLabel")), text("MYPET_DECOMPANY"));

    // A switch whose release failed (238) leaves the flag; the next press
    // on an accompanying pet clears it and only releases.
    own({{kNormal, 2, 0, 0}, {kUnique, 4, 0, 1}});
    // Starts another switch from pet 14 to pet 12, but this time no answer follows, so the flag
    // stays set.
    setting->accompanyTouched();
    t.frame();
    ASSERT_TRUE(setting->SwitchPending());
    // Now pet 12 accompanies while the old switch is still pending, which is the state the next
    // press has to cope with.
    own({{kNormal, 2, 0, 1}, {kUnique, 4, 0, 0}});
    t.mark();
    // The press has to drop the flag before it releases pet 12. If the flag stayed, the answer
    // below would complete the old switch and send 01 for pet 12 right after its release.
    setting->accompanyTouched();
    EXPECT_FALSE(setting->SwitchPending());
    own({{kNormal, 2, 0, 0}});
    answer(GameMessage::ChangePetRes);
    t.frame();
    EXPECT_EQ(t.requests(), Lines{"236 " + rowkit::h16(kNormal) + "00"}) << "released, not taken back";
    EXPECT_EQ(labelText(label("accompanyLabel")), text("MYPET_COMPANY"));
}

TEST_F(Setting, LevelUpGoesThroughTheDialogAndTheAnswersOfAnUnownedPetOnlyRedraw) {
    own({{kNormal, 3, 40, 0}});
    setting->UpdatePanelByDataId(kNormal);
    t.mark();
    // Only opens the dialog; the request 239 goes out when its confirm button is tapped.
    setting->levelUpTouched();
    t.frame();
    PanelBase* dialog = PanelManager::GetInstance()->GetPanel(PanelType::ConfirmPetLevelUpPanel);
    ASSERT_NE(dialog, nullptr);
    // Looks for a button that is on screen and taps it, so a hidden or unconnected confirm button
    // fails the test.
    eng::Node* confirm = FindShownByName(t.world().h(), dialog, "confirm");
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(t.world().h().tap(confirm));
    t.frame();
    EXPECT_EQ(t.requests(), Lines{"239 " + rowkit::h16(kNormal)});

    // Choosing a pet not owned, then answers: no toast, no crash, one line each.
    setting->UpdatePanelByDataId(kNotOwned);
    // Both answers refer to the selected pet, which the player does not own, so each one logs a
    // line and then redraws.
    answer(GameMessage::ChangePetRes);
    answer(GameMessage::UpgradePetRes);
    EXPECT_EQ(logCount("ERROR,selected pet is not owned, data id: 15"), 2u);
    setting->levelUpTouched();
    t.frame();
    // The slot still holds the dialog from before, so the check is that the pointer is unchanged,
    // not that the slot is empty.
    EXPECT_EQ(PanelManager::GetInstance()->GetPanel(PanelType::ConfirmPetLevelUpPanel), dialog)
        << "an unowned pet opens nothing new";
}

}  // namespace pet_setting_test
