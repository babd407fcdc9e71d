// The ability table: values and formats of weapons, armor and accessories,
// the comparison with the worn piece, the next step and the base step, the
// step limits, arrows and colours, the names by language.
#include <gtest/gtest.h>

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Panels/EquipmentAbility.h"
#include "Classes/Player/GameLogic.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldFixture;
using eng::test::WorldPlayer;
namespace rows = fixtures::world_rows;

// Checks the ability table cell by cell, without drawing a screen. A test builds a table for one
// compare target with built(), feeds it pieces through UpdateProp, then reads the value texts,
// difference labels, arrows, colours and value fractions back from the cells. The tables come from
// WorldFixture, which has to be ready before anything is built, and they share one root node held
// for the length of the test. A null node counts as hidden here, so a missing arrow and a hidden
// one read the same. The listed difference text is checked last, without the fixture.
bool abilityShown(const eng::Node* n) { return n && n->isVisible(); }

struct AbilityFixture : ::testing::Test {
    WorldFixture w;
    eng::Node* root = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.ready()) << w.error();
        root = eng::create<eng::Node>();
        root->retain();
    }
    // gtest calls this even when SetUp stopped at its ready check, and the root is still null
    // then.
    void TearDown() override {
        if (root) root->release();
    }
    EquipmentAbility built(EquipmentAbility::CompareTarget target) {
        EquipmentAbility a;
        a.Init(target, root, eng::Vec2(10, 20));
        return a;
    }
    // Whether a cell is compared is judged by the visibility of its difference label, not by the
    // label's text.
    static bool marked(const EquipmentAbility& a, int cell) { return abilityShown(a.CellAt(cell).compare.difference); }
    static std::string value(const EquipmentAbility& a, int cell) { return a.CellAt(cell).value->text(); }
    // Dereferences the label without a null check, so call it for a cell where marked() has
    // already been asserted.
    static std::string difference(const EquipmentAbility& a, int cell) {
        return a.CellAt(cell).compare.difference->text();
    }
};

TEST_F(AbilityFixture, WeaponValuesAndNamesWithNothingToCompare) {
    EquipmentAbility a = built(EquipmentAbility::COMPARE_BASE_STEP);
    ASSERT_NE(a.Box(), nullptr);
    EXPECT_EQ(a.Box()->position(), eng::Vec2(10, 20));
    // Step 0 is the base step itself, so a table that compares with the base step has nothing to
    // mark for this piece.
    a.UpdateProp(WorldPlayer::Piece(5, 1, rows::kSword, 0));
    // 80-100 damage, 1.25/sec, 0.5 crit, x1.5 crit damage, 0.25 balance, 0.75 accuracy.
    const char* want[] = {"80~100", "1.2/sec", "0.5%", "150%", "0.2%", "0.8%", "", ""};
    // The expected texts follow rounding to one decimal with ties going to the even digit: 1.25
    // gives 1.2, 0.25 gives 0.2 and 0.75 gives 0.8. A weapon fills cells 0 to 5, so the last two
    // must be empty strings.
    for (int i = 0; i < EquipmentAbility::kCells; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(value(a, i), want[i]);
        EXPECT_FALSE(marked(a, i));
        EXPECT_FALSE(abilityShown(a.CellAt(i).compare.up));
        // The fraction depends on the comparison: 0.44 for these unmarked cells, 0.32 for the
        // marked one in the worn-piece test.
        EXPECT_FLOAT_EQ(a.ValueFraction(i), 0.44f);
    }
    TextManager* tm = TextManager::GetInstance();
    // The GLOBAL names belong to the languages other than Korean, so the checks below hold only if
    // the run did not start in Korean.
    ASSERT_NE(tm->GetLanguageType(), TEXT_LANGUAGE_KOREAN);
    EXPECT_EQ(a.CellAt(0).name->text(), tm->GetTextData("BATTLE_PARAMETER_GLOBAL_3"));
    EXPECT_EQ(a.CellAt(5).name->text(), tm->GetTextData("BATTLE_PARAMETER_GLOBAL_8"));
    EXPECT_EQ(a.CellAt(6).name->text(), "");
}

TEST_F(AbilityFixture, KoreanUsesTheLocalNames) {
    TextManager* tm = TextManager::GetInstance();
    // The language is switched before the table is built and updated, so both steps already see
    // Korean; a switch under a table that is already filled is not covered.
    eng::test::TextLanguage korean(TEXT_LANGUAGE_KOREAN);
    EquipmentAbility a = built(EquipmentAbility::COMPARE_BASE_STEP);
    a.UpdateProp(WorldPlayer::Piece(5, 1, rows::kSword, 0));
    EXPECT_EQ(a.CellAt(0).name->text(), tm->GetTextData("BATTLE_PARAMETER_3"));
}

TEST_F(AbilityFixture, WornPieceAndOwnSlotComparison) {
    EquipmentAbility a = built(EquipmentAbility::COMPARE_EQUIPPED);
    // The worn sword itself: no comparison.
    a.UpdateProp(WorldPlayer::Piece(70001, 1, rows::kSword, 3, true));
    for (int i = 0; i < EquipmentAbility::kCells; ++i) EXPECT_FALSE(marked(a, i)) << i;
    // A dagger is worse than the worn sword at step 3: red, down, no sign.
    a.UpdateProp(WorldPlayer::Piece(9, 1, rows::kDagger, 0));
    const EquipmentAbilityValues worn = GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_WEAPON, rows::kSword, 3);
    const EquipmentAbilityValues dagger = GameLogic::GetEquipmentAbility(EQUIPMENT_TYPE_WEAPON, rows::kDagger, 0);
    // Guards the table data: if the dagger were not weaker here, the red colour and the down arrow
    // expected below would be wrong.
    ASSERT_LT(dagger.max_damage, worn.max_damage);
    ASSERT_TRUE(marked(a, 0));
    EXPECT_TRUE(abilityShown(a.CellAt(0).compare.down));
    EXPECT_FALSE(abilityShown(a.CellAt(0).compare.up));
    EXPECT_EQ(a.CellAt(0).compare.difference->textColor(), eng::Color4B(224, 56, 65, 255));
    char buf[32];
    // The expected text is worn minus dagger, a positive amount without decimals. The direction is
    // told by the arrow and the colour alone, hence the check for a missing minus sign.
    std::snprintf(buf, sizeof buf, "%.0f", double(worn.max_damage - dagger.max_damage));
    EXPECT_EQ(difference(a, 0), buf);
    EXPECT_EQ(difference(a, 0).find('-'), std::string::npos);
    EXPECT_FLOAT_EQ(a.ValueFraction(0), 0.32f);
    // An armor piece with no helmet worn: nothing to compare, three cells.
    a.UpdateProp(WorldPlayer::Piece(9, 2, rows::kHelmet, 0));
    // Comparing empty() with i >= 3 checks both sides at once: cells 0 to 2 must hold a text and
    // the later ones must not. The same table showed a marked dagger just before, so old marks
    // have to be cleared too.
    for (int i = 0; i < EquipmentAbility::kCells; ++i) {
        EXPECT_EQ(value(a, i).empty(), i >= 3) << i;
        EXPECT_FALSE(marked(a, i)) << i;
    }
}

TEST_F(AbilityFixture, NextStepStopsAtTheTopStepOfEachKind) {
    // Each kind is tried one step below its top and at the top: 24 and 25 for weapons and armor,
    // 19 and 20 for the ring. At the top there is no next step, so no cell may be marked.
    const struct {
        const char* what;
        int8_t type;
        int16_t id;
        int8_t step;
        bool compares;
    } cases[] = {
        {"weapon at 24", 1, rows::kSword, 24, true},  {"weapon at 25", 1, rows::kSword, 25, false},
        {"armor at 24", 3, rows::kBody, 24, true},     {"armor at 25", 3, rows::kBody, 25, false},
        {"ring at 19", 5, rows::kRing, 19, true},      {"ring at 20", 5, rows::kRing, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EquipmentAbility a = built(EquipmentAbility::COMPARE_NEXT_STEP);
        a.UpdateProp(WorldPlayer::Piece(9, c.type, c.id, c.step));
        // At least one marked cell is enough for a comparison, but each marked cell must show the
        // up arrow and the gain colour.
        bool any = false;
        for (int i = 0; i < EquipmentAbility::kCells; ++i) {
            if (!marked(a, i)) continue;
            any = true;
            EXPECT_TRUE(abilityShown(a.CellAt(i).compare.up)) << i;
            EXPECT_EQ(a.CellAt(i).compare.difference->textColor(), eng::Color4B(255, 215, 81, 255));
        }
        EXPECT_EQ(any, c.compares);
        // Without comparison the same values, nothing marked.
        a.UpdateProp2(WorldPlayer::Piece(9, c.type, c.id, c.step));
        for (int i = 0; i < EquipmentAbility::kCells; ++i) EXPECT_FALSE(marked(a, i)) << i;
    }
}

TEST(AbilityTexts, ListedDifferenceKeepsFractionsOnlyWhenThereAreAny) {
    // With the hp flag the fraction is dropped, so 12.4 gives 12. Without it a fraction is written
    // with two decimals, 1.5 as 1.50, while a whole 2.0 stays 2. The sign is lost in both cases:
    // -0.25 gives 0.25.
    const struct {
        bool hp;
        float d;
        const char* want;
    } cases[] = {{true, 12.4f, "12"}, {true, -12.4f, "12"}, {false, 1.5f, "1.50"}, {false, 2.0f, "2"},
                 {false, -0.25f, "0.25"}, {false, 1234.0f, "1234"}};
    for (const auto& c : cases) EXPECT_EQ(EquipmentAbility::ListedDifferenceText(c.hp, c.d), c.want) << c.d;
}

}  // namespace
