// The warehouse beside the inventory on the logged-in world: the capacity of
// the premium level, the stored count, locked cells, what a cell shows for a
// piece, the move back to the inventory with its bytes, the refusal past the
// capacity, the redraw on the answer and the close event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/App/GameController.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Classes/Upgrade/EquipmentWarehousePanel.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelTest.h"

namespace equipment_warehouse_test {

using eng::test::WorldPlayer;
using Lines = std::vector<std::string>;
namespace uf = upgrade_fixtures;

// Nothing stored: the default player's bow goes to the inventory.
WorldPlayer emptyStore() {
    WorldPlayer p = WorldPlayer::Default();
    // This list replaces the default equipment. The worn sword is given without the last argument
    // that the stored pieces below pass as 1, so the stored count starts at 0.
    p.equipment = {WorldPlayer::Piece(70001, 1, uf::kSword, 3, true)};
    return p;
}

// Each test gets a fresh panel over a world whose tables are loaded by the first lambda. Tests
// change the player's data directly, call redraw() and then read the cells by node name.
struct Warehouse : ::testing::Test {
    eng::test::PanelTest<EquipmentWarehousePanel> t{[] {
                                                       uf::loadAll();
                                                       uf::loadWarehouseRoom();
                                                   },
                                                   emptyStore()};
    std::vector<uint16_t> posted;
    void SetUp() override {
        ASSERT_TRUE(t.ready()) << t.error();
        // Keeps the types of packets sent to the scene, from CharacterTabOpenEvent upwards; lower
        // ids are dropped, so a test can compare the whole list with the client events it expects.
        GameController::GetInstance()->SetPacketObserver([this](GameController::PacketReceiver to, const PacketBase& p) {
            if (to == GameController::PacketReceiver::Scene && p.type() >= ClientEvent::CharacterTabOpenEvent)
                posted.push_back(p.type());
        });
    }
    // The observer captures this fixture, so it has to be gone from the GameController singleton
    // before the fixture is destroyed.
    void TearDown() override { GameController::GetInstance()->SetPacketObserver(nullptr); }

    // The level is the number of premium items held, so premium(3) leaves three items with ids
    // 900, 901 and 902, whatever was there before.
    void premium(int level) {
        Inventory* inv = t.world().user()->GetInventory();
        // The work is in the condition: items are deleted until none is left to delete, which also
        // makes premium(0) a plain reset.
        while (inv->DeleteItem(ITEM_TYPE_PREMIUM, 4000)) {
        }
        for (int i = 0; i < level; ++i) inv->Add(WorldPlayer::Item(900 + i, ITEM_TYPE_PREMIUM, 4000, 1));
    }
    // n stored swords 101 with ids 1..n.
    void store(int n) {
        // Ids start at 1 on each call, so call this once per test; a second call would hand out
        // the same ids again.
        std::vector<EquipmentProperty> pieces;
        for (int i = 1; i <= n; ++i) pieces.push_back(WorldPlayer::Piece(i, 1, uf::kSword, 0, false, 1));
        uf::addPieces(pieces);
    }
    eng::Node* cell(int i) { return FindNamed(t.panel(), "cell" + std::to_string(i)); }
    // The search starts at the cell because the child names, such as "lock" and "picture", repeat
    // in each cell.
    eng::Node* in(int i, const char* name) { return FindNamed(cell(i), name); }
    bool shown(int i, const char* name) { return t.h().isShown(in(i, name)); }
    // The cast is unchecked: the index must name an existing cell, and that cell must be a Button.
    bool enabled(int i) { return static_cast<eng::ui::Button*>(cell(i))->isEnabled(); }
    std::string count() { return FindNamed<eng::Label>(t.panel(), "count")->text(); }
    void redraw() {
        t.panel()->updateInventory();
        t.frame();
    }
};

TEST_F(Warehouse, CapacityFromThePremiumLevelLocksTheCellsAtAndPastIt) {
    struct Case {
        int level;
        int stored;
        int capacity;
        std::string count;
    } cases[] = {
        {0, 2, 0, "2 / 0"},     // no premium: every cell locked
        {1, 12, 10, "12 / 10"}, // cells 10 and 11 show their pieces locked
        {2, 0, 19, "0 / 19"},   // 19.9 cut to 19
        {3, 45, 40, "45 / 40"}, // only the first 40 shown, the count in full
    };
    // Carried from case to case so that just the difference is applied: 2 to 12 adds ids 3 to 12,
    // 12 to 0 removes 1 to 12, and 0 to 45 adds 1 to 45.
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        premium(c.level);
        if (c.stored > held) {
            std::vector<EquipmentProperty> more;
            for (int i = held + 1; i <= c.stored; ++i) more.push_back(WorldPlayer::Piece(i, 1, uf::kSword, 0, false, 1));
            uf::addPieces(more);
        } else {
            for (int i = c.stored + 1; i <= held; ++i) t.world().user()->GetEquipmentManager()->RemoveEquipment(i);
        }
        held = c.stored;
        redraw();
        EXPECT_EQ(EquipmentWarehousePanel::Capacity(), c.capacity);
        EXPECT_EQ(count(), c.count);
        for (int i = 0; i < EquipmentWarehousePanel::kCellCount; ++i) {
            SCOPED_TRACE(i);
            const bool piece = i < c.stored;
            // The lock follows the capacity alone and the picture the stored count alone. With 12
            // stored and room for 10, cell 10 has both, while cell 12 is locked and empty.
            EXPECT_EQ(shown(i, "lock"), i >= c.capacity);
            // A locked cell that holds a piece stays enabled, so a tap on it still arrives and can
            // be answered with the refusal toast.
            EXPECT_EQ(enabled(i), piece);
            EXPECT_EQ(shown(i, "empty"), !piece);
            EXPECT_EQ(shown(i, "picture"), piece);
        }
    }
}

TEST_F(Warehouse, ACellShowsThePiecesPictureStepHandAndTranscendMarks) {
    premium(3);
    struct Case {
        int8_t type;
        int16_t dataId;
        int8_t step;
        std::string picture, stepText;
        bool oneHand, twoHand, breakLimit;
        std::string level;
    } cases[] = {
        {1, uf::kSword, 0, "weapon_101.png", "", true, false, false, ""},
        {1, uf::kUniqueTwoHand, 7, "weapon_116.png", "+7", false, true, false, ""},
        {1, uf::kUnique4, 12, "weapon_111.png", "+12", true, false, true, "4"},
        {3, uf::kUniqueBody1, 2, "armor_212.png", "+2", false, false, true, "1"},
        {2, uf::kHelmet, 0, "armor_201.png", "", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Id 5 is reused, so the piece of the case before must go first; on the first pass there
        // is none to remove. The new piece is then the sole one stored and lands in cell 0.
        t.world().user()->GetEquipmentManager()->RemoveEquipment(5);
        uf::addPieces({WorldPlayer::Piece(5, c.type, c.dataId, c.step, false, 1)});
        redraw();
        EXPECT_EQ(FindNamed<eng::Sprite>(cell(0), "picture")->frameName(), c.picture);
        EXPECT_EQ(FindNamed<eng::Label>(cell(0), "step")->text(), c.stepText);
        EXPECT_EQ(shown(0, "oneHand"), c.oneHand);
        EXPECT_EQ(shown(0, "twoHand"), c.twoHand);
        EXPECT_EQ(shown(0, "breakLimit"), c.breakLimit);
        // The level text is compared just when its mark shows; what a hidden label holds is left
        // open.
        if (c.breakLimit) {
            EXPECT_EQ(FindNamed<eng::Label>(cell(0), "breakLimitLevel")->text(), c.level);
        }
        EXPECT_FALSE(shown(0, "lock"));
    }
}

TEST_F(Warehouse, APieceWithoutItsRowIsLoggedAndKeepsTheRestOfItsCell) {
    premium(1);
    // Draws a valid one-handed sword first, so cell 0 already has content when the piece without a
    // row takes it over.
    uf::addPieces({WorldPlayer::Piece(5, 1, uf::kSword, 4, false, 1)});
    redraw();
    ASSERT_EQ(FindNamed<eng::Label>(cell(0), "step")->text(), "+4");
    t.world().user()->GetEquipmentManager()->RemoveEquipment(5);
    // Neither 4444 nor 4445 has a row. Types 1 and 6 take the weapon and the accessory lookup,
    // each with its own log line.
    uf::addPieces({WorldPlayer::Piece(6, 1, 4444, 9, false, 1), WorldPlayer::Piece(7, 6, 4445, 1, false, 1)});
    redraw();
    EXPECT_TRUE(eng::test::logged("ERROR,weapon data is null, dataId:4444", eng::test::Match::Part));
    EXPECT_TRUE(eng::test::logged("ERROR,accessory data is null, dataId:4445", eng::test::Match::Part));
    EXPECT_TRUE(enabled(0));
    // The sword drawn before had the one-hand mark, so this also proves that the redraw hides a
    // mark left from the previous piece.
    EXPECT_FALSE(shown(0, "oneHand"));
    EXPECT_FALSE(shown(0, "twoHand"));
}

TEST_F(Warehouse, ATouchTakesAStoredPieceBackAndTheAnswerMovesTheRestUp) {
    premium(1);
    // The id has five different bytes and does not fit in 32 bits, so a wrong byte order or a cut
    // to 32 bits would show in the request.
    uf::addPieces({WorldPlayer::Piece(0x0102030405LL, 1, uf::kUnique, 5, false, 1),
                   WorldPlayer::Piece(9, 1, uf::kSword, 0, false, 1)});
    redraw();
    ASSERT_EQ(count(), "2 / 10");
    ASSERT_EQ(FindNamed<eng::Sprite>(cell(0), "picture")->frameName(), "weapon_110.png");
    t.mark();
    ASSERT_TRUE(t.h().tap(cell(0)));
    t.frame();
    // The id goes out as eight bytes, lowest first, followed by a 00 byte for the move to the
    // inventory.
    EXPECT_EQ(t.requests(), Lines({"530 0504030201000000" "00"}));
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
    // The test delivers the answer by hand below, so it also ends the wait that the request began.
    GameController::GetInstance()->HideResponseWaiting();

    std::vector<uint8_t> body;
    uf::put64(body, 0x0102030405LL);
    body.push_back(0);
    // The world gets the answer before the panel does: the piece must already have left the store
    // when the panel redraws from the player's data.
    uf::toWorld(GameMessage::WarehouseEquipmentRes, body);
    PacketBase answer(GameMessage::WarehouseEquipmentRes, body.data(), body.size());
    t.panel()->ProcessPacket(&answer);
    t.frame();
    EXPECT_EQ(count(), "1 / 10");
    EXPECT_EQ(FindNamed<eng::Sprite>(cell(0), "picture")->frameName(), "weapon_101.png");
    EXPECT_FALSE(enabled(1));
}

TEST_F(Warehouse, ATouchPastTheCapacityIsRefusedWithoutARequest) {
    premium(1);
    store(12);
    redraw();
    premium(0);  // the level dropped while open: every stored piece refused
    // Cells 10 and 11 are past both the old capacity of 10 and the new one of 0; cell 0 is past
    // the new one alone, so it is tapped after a redraw.
    for (int i : {10, 11, 0}) {
        SCOPED_TRACE(i);
        if (i == 0) redraw();
        // Marked anew for each cell, so the empty request list below speaks for this tap alone.
        t.mark();
        ASSERT_TRUE(t.h().tap(cell(i)));
        EXPECT_EQ(uf::queuedToasts().back(), uf::text("SYSTEM_MSG_NOT_AVAILABLE"));
        t.frame();
        EXPECT_EQ(t.requests(), Lines{});
    }
    // The refused taps moved nothing: all 12 pieces are still stored, now against a capacity of 0.
    EXPECT_EQ(count(), "12 / 0");
}

TEST_F(Warehouse, CloseBeingTouchedPostsTheWarehouseEventAndLeavesHidingToTheHost) {
    ASSERT_TRUE(t.tap("close"));
    // The whole list is compared, so a second client event from the same touch would fail here
    // too.
    EXPECT_EQ(posted, std::vector<uint16_t>({ClientEvent::WarehouseEquipmentEvent}));
    EXPECT_EQ(t.sounds(), Lines({t.sound("SOUND_EFFECT_BUTTON")}));
}

}  // namespace equipment_warehouse_test
