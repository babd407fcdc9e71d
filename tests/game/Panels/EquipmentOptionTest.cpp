// The option list: which slots a step opens for weapons, armor and
// accessories, the open condition on the closed ones, the option texts of
// the open ones and the blank open slot.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/EquipmentOption.h"
#include "Classes/Player/GameLogic.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
namespace rows = fixtures::world_rows;

// Checks which option slots are open for a piece and what each slot says. The fixture registers
// its own text formats, then builds a list of three slots under a retained root, and the tests
// give it pieces through UpdateProp. A closed slot shows its off bar with the step that opens it,
// an open one shows the option line of the same index or stays blank. The counting rule behind
// this, OpenSlots, is also tested by itself without the fixture.
struct OptionFixture : ::testing::Test {
    WorldTablesGame game;
    eng::Node* root = nullptr;
    EquipmentOption list;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        TextManager* tm = TextManager::GetInstance();
        // These formats are set by the test so that the expected strings below are fixed. They are
        // printf formats: the doubled percent sign prints a single one.
        tm->Add({"EQUIPMENT_OPTION_OPEN_CONDITION", "Opens at +%d"});
        tm->Add({"VALUE_UP", "UP"});
        tm->Add({"COMMON_ADD_VALUE", "+%.0f"});
        tm->Add({"COMMON_ADD_PERCENT", "+%.2f%%"});
        root = eng::create<eng::Node>();
        root->retain();
        list.Init(root, eng::Vec2(0, 0));
        ASSERT_NE(list.SlotAt(2).offLabel, nullptr);
    }
    void TearDown() override {
        if (root) root->release();
    }
    bool closed(int i) const { return list.SlotAt(i).offBar->isVisible(); }
    std::string condition(int i) const { return list.SlotAt(i).offLabel->text(); }
};

TEST(OptionSlots, OpenCountsForEachKindAndStep) {
    const int16_t rules[EquipmentOption::kSlots] = {5, 10, 15};
    // For types 0 to 4 the count is the number of rules reached, the exact step included: step 14
    // reaches 5 and 10 and opens two. The accessory types 5 to 8 get one slot more, up to the
    // limit of three: step 10 gives 2 + 1 = 3, and step 20 stays at 3.
    const struct {
        int type, step, open;
    } cases[] = {{1, 0, 0}, {1, 4, 0}, {1, 5, 1}, {1, 10, 2}, {3, 14, 2}, {4, 15, 3}, {0, 25, 3},
                 {5, 0, 1}, {5, 4, 1}, {5, 5, 2}, {8, 9, 2},  {6, 10, 3}, {7, 20, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(EquipmentOption::OpenSlots(c.type, c.step, rules), c.open) << c.type << " at " << c.step;
}

TEST_F(OptionFixture, ClosedSlotsNameTheirOpeningStep) {
    list.UpdateProp(WorldPlayer::Piece(1, 1, rows::kSword, 4));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(closed(i)) << i;
    EXPECT_EQ(condition(0), "Opens at +5");
    EXPECT_EQ(condition(1), "Opens at +10");
    EXPECT_EQ(condition(2), "Opens at +15");
    // Step 10 meets the second rule exactly, so slots 0 and 1 open and slot 2 still names step 15.
    list.UpdateProp(WorldPlayer::Piece(1, 1, rows::kSword, 10));
    EXPECT_FALSE(closed(0));
    EXPECT_FALSE(closed(1));
    EXPECT_TRUE(closed(2));
    EXPECT_EQ(condition(2), "Opens at +15");
}

TEST_F(OptionFixture, AccessorySlotsOpenOneRuleEarlier) {
    list.UpdateProp(WorldPlayer::Piece(1, 5, rows::kRing, 0));
    EXPECT_FALSE(closed(0));
    EXPECT_TRUE(closed(1));
    EXPECT_TRUE(closed(2));
    // With slot 0 open from the start, the conditions move up by one slot: slot 1 takes the first
    // rule and slot 2 the second, so +15 is not named for a ring.
    EXPECT_EQ(condition(1), "Opens at +5");
    EXPECT_EQ(condition(2), "Opens at +10");
    list.UpdateProp(WorldPlayer::Piece(1, 5, rows::kRing, 5));
    EXPECT_FALSE(closed(1));
    EXPECT_TRUE(closed(2));
}

TEST_F(OptionFixture, OpenSlotsShowTheirOptionOrStayBlank) {
    // Step 25 is past all three rules, so the option lines alone decide what the slots show.
    EquipmentProperty piece = WorldPlayer::Piece(1, 1, rows::kSword, 25);
    EquipmentOptionInfo options;
    const int hp = 57, other = 1;
    options.setLine(0, int8_t(hp), 120.0f);
    // A line with an option but a value of 0 counts as blank. The next line still appears in slot
    // 2, so lines keep their index and do not move up.
    options.setLine(1, int8_t(other), 0.0f);
    options.setLine(2, int8_t(other), 12.5f);
    piece.setOptions(options);
    list.UpdateProp(piece);
    TextManager* tm = TextManager::GetInstance();
    // The format depends on the option: one is a plain amount without decimals, 120 as "+120", the
    // other a percentage with two, 12.5 as "+12.50%". The expected strings below rest on this.
    ASSERT_EQ(GameLogic::GetOptionFormat(hp), "COMMON_ADD_VALUE");
    ASSERT_EQ(GameLogic::GetOptionFormat(other), "COMMON_ADD_PERCENT");
    EXPECT_EQ(list.SlotAt(0).onLabel->text(), tm->GetTextData(GameLogic::GetOptionName(hp)) + " +120 UP");
    EXPECT_EQ(list.SlotAt(1).onLabel->text(), "");
    EXPECT_EQ(list.SlotAt(2).onLabel->text(), tm->GetTextData(GameLogic::GetOptionName(other)) + " +12.50% UP");
    // No option on a line: blank, not closed.
    list.UpdateProp(WorldPlayer::Piece(1, 1, rows::kSword, 25));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(closed(i)) << i;
        EXPECT_EQ(list.SlotAt(i).onLabel->text(), "") << i;
    }
}

}  // namespace
