// The equipment sheet: the icon, the ability table and the options at the
// window's places, the table's compare target, and one record drawn by all
// three.
#include <gtest/gtest.h>

#include "Classes/Panels/EquipmentSheet.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldPlayer;
namespace rows = fixtures::world_rows;

// Checks that the sheet puts its three parts under the given window and hands one record to all of
// them. Init must come first, since it creates the nodes and passes the compare target on to the
// ability table. The places are fractions of the window size, so the window gets its size before
// Init. A single UpdateProp on the sheet then has to reach the icon, the table and the option
// list.
TEST(EquipmentSheetParts, StandAtTheWindowsPlacesAndDrawTheSameRecord) {
    eng::test::WorldTablesGame game;
    ASSERT_TRUE(game.ready());
    eng::Node* window = eng::create<eng::Node>();
    window->retain();
    window->setContentSize(eng::Size(500, 600));
    EquipmentSheet sheet;
    sheet.Init(window, EquipmentAbility::COMPARE_BASE_STEP);
    ASSERT_NE(sheet.icon.Frame(), nullptr);
    ASSERT_NE(sheet.ability.Box(), nullptr);
    ASSERT_NE(sheet.option.SlotAt(0).onBar, nullptr);
    // The option list's box is reached as the parent of its first slot bar.
    const eng::Node* optionBox = sheet.option.SlotAt(0).onBar->parent();
    EXPECT_EQ(sheet.icon.Frame()->parent(), window);
    // For this 500 by 600 window the centre is x = 250, and the heights come to about 458.4 for
    // the icon, 309 for the table and 151.8 for the options.
    EXPECT_EQ(sheet.icon.Frame()->position(), eng::Vec2(250, 0.764f * 600));
    EXPECT_EQ(sheet.icon.Frame()->frameName(), "public_equipbox1.png");
    EXPECT_EQ(sheet.ability.Box()->position(), eng::Vec2(250, 0.515f * 600));
    EXPECT_EQ(sheet.ability.Target(), EquipmentAbility::COMPARE_BASE_STEP);
    EXPECT_EQ(optionBox->parent(), window);
    EXPECT_EQ(optionBox->position(), eng::Vec2(250, 0.253f * 600));

    const EquipmentProperty piece = WorldPlayer::Piece(7, 1, rows::kSword, 3);
    sheet.UpdateProp(piece);
    EXPECT_EQ(sheet.icon.Shown(), piece);
    EXPECT_EQ(sheet.ability.Shown(), piece);
    EXPECT_EQ(sheet.option.Shown(), piece);
    window->release();
}

}  // namespace
