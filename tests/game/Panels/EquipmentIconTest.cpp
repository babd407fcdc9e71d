// The equipment icon: what it shows for a table of pieces (step label, hand
// marks, break-limit badge), a piece with no table row, the empty piece
// after a shown one and the lock copy that draws nothing.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Panels/EquipmentIcon.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/support/LogLines.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace {

using eng::test::WorldPlayer;
using eng::test::WorldTablesGame;
namespace rows = fixtures::world_rows;

// Checks which parts of the equipment icon are visible, and with what text, after it is given a
// piece. The fixture builds one icon under a root node, and the tests pass it records through
// UpdateProp, often several in a row, so that leftovers of the previous piece would be noticed.
// UpdateLockState is the exception among the inputs: it stores a record that is drawn only by a
// later update(). A null node counts as hidden, so a part that was not created passes as not
// shown.
bool iconShown(const eng::Node* n) { return n && n->isVisible(); }

// The root is released in TearDown, before the members are destroyed, so the icon object outlives
// the fixture's hold on its parent node.
struct IconFixture : ::testing::Test {
    WorldTablesGame game;
    eng::Node* root = nullptr;
    EquipmentIcon icon;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        root = eng::create<eng::Node>();
        root->retain();
        root->setContentSize(eng::Size(400, 400));
        icon.Init(root, "public_equipbox1.png", eng::Vec2(120, 80), 0.8f);
        ASSERT_NE(icon.Frame(), nullptr);
    }
    void TearDown() override {
        if (root) root->release();
    }
};

TEST_F(IconFixture, BuiltUnderTheParentAtThePointAndScale) {
    EXPECT_EQ(icon.Frame()->parent(), root);
    EXPECT_EQ(icon.Frame()->position(), eng::Vec2(120, 80));
    EXPECT_FLOAT_EQ(icon.Frame()->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(icon.Scale(), 0.8f);
    EXPECT_EQ(icon.Frame()->localZOrder(), 100);
    // The number is a child of the badge, so hiding the badge takes the number with it. The badge
    // has to be hidden straight after Init, before any piece is given.
    EXPECT_EQ(icon.BadgeNumber()->parent(), icon.Badge());
    EXPECT_FALSE(iconShown(icon.Badge()));
}

struct IconCase {
    const char* what;
    int8_t type;
    int16_t dataId;
    int8_t step;
    const char* stepText;  // null: no step label
    bool oneHand, twoHand;
    const char* badge;  // null: no badge
};

// One icon goes through the whole table, so the order of the cases matters: the transcended sword
// turns the badge on and the helmet after it must turn it off again, and the step label has to
// vanish between "+2" for the ring and step 0 for the belt.
TEST_F(IconFixture, ShowsStepHandAndBadgeForEachPiece) {
    const IconCase cases[] = {
        {"one-handed sword at step 0", 1, rows::kSword, 0, nullptr, true, false, nullptr},
        {"one-handed sword at step 7", 1, rows::kSword, 7, "+7", true, false, nullptr},
        {"two-handed sword", 1, rows::kTwoHandSword, 12, "+12", false, true, nullptr},
        {"bow", 1, rows::kBow, 1, "+1", false, true, nullptr},
        {"transcended sword", 1, rows::kTranscendedSword, 0, nullptr, true, false, "1"},
        {"helmet", 2, rows::kHelmet, 3, "+3", false, false, nullptr},
        {"shield", 4, rows::kShield, 0, nullptr, false, false, nullptr},
        {"ring", 5, rows::kRing, 2, "+2", false, false, nullptr},
        {"belt", 8, rows::kBelt, 0, nullptr, false, false, nullptr},
    };
    for (const IconCase& c : cases) {
        SCOPED_TRACE(c.what);
        icon.UpdateProp(WorldPlayer::Piece(1, c.type, c.dataId, c.step));
        EXPECT_TRUE(iconShown(icon.Picture()));
        // Step 0 shows no label at all rather than "+0". The text is compared only where a label
        // is expected.
        EXPECT_EQ(iconShown(icon.StepLabel()), c.stepText != nullptr);
        if (c.stepText) {
            EXPECT_EQ(icon.StepLabel()->text(), c.stepText);
        }
        EXPECT_EQ(iconShown(icon.OneHandMark()), c.oneHand);
        EXPECT_EQ(iconShown(icon.TwoHandMark()), c.twoHand);
        EXPECT_EQ(iconShown(icon.Badge()), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(icon.BadgeNumber()->text(), c.badge);
        }
    }
}

TEST_F(IconFixture, EmptyPieceLeavesOnlyTheFrame) {
    // A transcended sword with a step is used so that the badge, the step label and a hand mark
    // are on first and the empty piece really has something to hide.
    icon.UpdateProp(WorldPlayer::Piece(1, 1, rows::kTranscendedSword, 5));
    ASSERT_TRUE(iconShown(icon.Badge()));
    icon.UpdateProp(WorldPlayer::Piece(0, 0, 0, 0));
    EXPECT_TRUE(iconShown(icon.Frame()));
    // The casts bring the different node types to one common base, which the braced list needs to
    // deduce its element type.
    for (const eng::Node* n : {(const eng::Node*)icon.Picture(), (const eng::Node*)icon.StepLabel(),
                               (const eng::Node*)icon.OneHandMark(), (const eng::Node*)icon.TwoHandMark(),
                               (const eng::Node*)icon.Badge()})
        EXPECT_FALSE(iconShown(n));
}

TEST_F(IconFixture, MissingRowIsLoggedAndKeepsTheRestButHidesTheMarks) {
    icon.UpdateProp(WorldPlayer::Piece(1, 1, rows::kSword, 4));
    ASSERT_TRUE(iconShown(icon.OneHandMark()));
    // Types 1, 3 and 6 reach the weapon, armor and accessory tables in turn, each with an id that
    // has no row, so each message names its own table.
    const struct {
        int8_t type;
        const char* line;
    } missing[] = {{1, "weapon data is null, dataId:999"},
                   {3, "armor data is null, dataId:999"},
                   {6, "accessory data is null, dataId:999"}};
    for (const auto& m : missing) {
        SCOPED_TRACE(m.line);
        // The count is taken before the update because the log may already hold such lines;
        // exactly one more must appear.
        const size_t before = eng::test::logCount(m.line, eng::test::Match::Part);
        icon.UpdateProp(WorldPlayer::Piece(1, m.type, 999, 9));
        EXPECT_EQ(eng::test::logCount(m.line, eng::test::Match::Part), before + 1);
        EXPECT_FALSE(iconShown(icon.OneHandMark()));
        // The missing piece has step 9, yet the label still reads "+4" from the sword: without a
        // row the step is not drawn.
        EXPECT_EQ(icon.StepLabel()->text(), "+4");
    }
}

TEST_F(IconFixture, LockCopyDrawsNothingUntilTheNextUpdate) {
    icon.UpdateProp(WorldPlayer::Piece(1, 1, rows::kSword, 2));
    // Step 9 differs from the drawn step 2 on purpose, so the label tells whether the new record
    // has been drawn.
    EquipmentProperty locked = WorldPlayer::Piece(1, 1, rows::kSword, 9);
    locked.setLocked(1);
    icon.UpdateLockState(locked);
    EXPECT_EQ(icon.StepLabel()->text(), "+2");
    // The whole record is stored, not just the lock flag, which is why update() then draws "+9"
    // without being given a piece again.
    EXPECT_TRUE(icon.Shown().locked());
    icon.update();
    EXPECT_EQ(icon.StepLabel()->text(), "+9");
}

TEST_F(IconFixture, SetVisibleHidesTheWholeIcon) {
    icon.SetVisible(false);
    EXPECT_FALSE(iconShown(icon.Frame()));
    icon.SetVisible(true);
    EXPECT_TRUE(iconShown(icon.Frame()));
}

}  // namespace
