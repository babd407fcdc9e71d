// The equipment dialogs on the logged-in player: the information dialog in
// both forms (the player's piece, another record), and the disassembly and
// sale twins with the list request they send and their owner's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/EquipmentDialogs.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/WorldScene.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/PanelTest.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::PanelTest;
using eng::test::WorldPlayer;
namespace rows = fixtures::world_rows;

void equipmentTexts() {
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"WEAPON_NAME_101", "Sword"});
    tm->Add({"ARMOR_NAME_201", "Helmet"});
    tm->Add({"ACCESSORY_NAME_301", "Ring"});
    tm->Add({"EQUIP_DECOMPOSE_RESULT", "Break it down?"});
    tm->Add({"EQUIP_SELL_POPUP", "Sell for %s gold?"});
}

// The dialogs' own log lines about table rows.
std::vector<std::string> dialogLines() { return eng::test::logLinesOf("EquipmentDialogs.cpp", "pieceRow"); }

std::string nameOf(const PanelTest<ShowEquipmentPanel>& t) {
    const eng::Label* name = t.node<eng::Label>("name");
    return name ? name->text() : "<no name label>";
}

TEST(EquipmentInfo, ThePlayersPieceShowsItsStepAndItsOwnTablesName) {
    struct Case {
        long long id;
        int type;
        int16_t dataId;
        const char* name;
    } cases[] = {
        {70001, 1, rows::kSword, "+3 Sword"},
        {70002, 2, rows::kHelmet, "+0 Helmet"},  // step 0 keeps the sign and the blank
        {70003, 5, rows::kRing, "+2 Ring"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [&](PanelManager&) {
            equipmentTexts();
            ShowEquipmentInfo(c.id);
        });
        ASSERT_TRUE(t.ready()) << t.error();
        EXPECT_EQ(nameOf(t), c.name);
        const ShowEquipmentPanel* p = t.panel();
        EXPECT_EQ(p->Shown().instanceId(), c.id);
        EXPECT_EQ(p->Icon().Shown().dataId(), c.dataId) << "the icon, abilities and options draw the same piece";
        EXPECT_EQ(p->Ability().Shown().dataId(), c.dataId);
        EXPECT_EQ(p->Option().Shown().dataId(), c.dataId);
        EXPECT_TRUE(p->IsOneButton());
        EXPECT_FALSE(p->edge()->isVisible());
        EXPECT_EQ(p->window()->contentSize(), eng::Size(529, 586));
    }
}

TEST(EquipmentInfo, ARecordOfAnotherPlayerIsShownAsNoneOfThePlayers) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) {
        equipmentTexts();
        ShowEquipmentInfo(WorldPlayer::Piece(70001, 5, rows::kRing, 7));
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->Shown().instanceId(), -1) << "whatever id it carried";
    EXPECT_EQ(nameOf(t), "+7 Ring");
}

TEST(EquipmentInfo, AnIdNotOwnedKeepsTheRecordHeldBefore) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) {
        equipmentTexts();
        ShowEquipmentInfo(123456789LL);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    EXPECT_EQ(t.panel()->Shown().instanceId(), 0) << "a new dialog's all-zero record";
    EXPECT_EQ(nameOf(t), "+0 ") << "no table for type 0: an empty name";

    t.panel()->HidePanel();
    ShowEquipmentInfo(70003LL);
    ShowEquipmentInfo(999LL);
    EXPECT_EQ(t.panel()->Shown().instanceId(), 70003);
}

TEST(EquipmentInfo, OpeningWhileShownStoresTheRecordButRedrawsNothing) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) {
        equipmentTexts();
        ShowEquipmentInfo(70001LL);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    ShowEquipmentInfo(70002LL);
    t.frame();
    EXPECT_EQ(t.panel()->Shown().instanceId(), 70002);
    EXPECT_EQ(nameOf(t), "+3 Sword");
    t.panel()->HidePanel();
    t.panel()->ShowPanel();
    EXPECT_EQ(nameOf(t), "+0 Helmet") << "the next show draws it";
}

TEST(EquipmentInfo, AMissingRowIsLoggedAndLeavesTheNameWhileTheWidgetsRedraw) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) {
        equipmentTexts();
        ShowEquipmentInfo(70001LL);
    });
    ASSERT_TRUE(t.ready()) << t.error();
    struct Case {
        int type;
        const char* line;
    } cases[] = {
        {1, "ERROR,weapon data is null, dataId:9999"},
        {3, "ERROR,armor data is null, dataId:9999"},
        {8, "ERROR,accessory data is null, dataId:9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        t.panel()->HidePanel();
        const size_t before = dialogLines().size();
        ShowEquipmentInfo(WorldPlayer::Piece(1, int8_t(c.type), 9999, 4));
        const std::vector<std::string> lines = dialogLines();
        ASSERT_EQ(lines.size(), before + 1) << "one line of the dialog's own (the widgets log theirs)";
        EXPECT_EQ(lines.back(), c.line);
        EXPECT_EQ(nameOf(t), "+3 Sword");
        EXPECT_EQ(t.panel()->Icon().Shown().dataId(), 9999);
        EXPECT_EQ(t.panel()->Option().Shown().equipmentType(), c.type);
    }
}

TEST(EquipmentInfo, ConfirmClosesTheSlotWithTheClick) {
    PanelTest<ShowEquipmentPanel> t(PanelType::ShowEquipmentPanel, [](PanelManager&) { ShowEquipmentInfo(70001LL); });
    ASSERT_TRUE(t.ready()) << t.error();
    ASSERT_TRUE(t.tap("confirm"));
    EXPECT_EQ(t.sounds(), std::vector<std::string>({t.sound("SOUND_EFFECT_BUTTON")}));
    EXPECT_EQ(t.panel(), nullptr);
    EXPECT_TRUE(t.requests().empty());
}

}  // namespace
