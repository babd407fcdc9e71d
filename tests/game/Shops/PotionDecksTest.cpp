// The potion decks: the deck messages as the server sends them, the deck in
// use kept with the player record, and the weight of the deck in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Shops/PotionBodies.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;

// Potion 601 weighs 10 and heals at once, the knight's skill 31 carries it;
// potion 602 weighs 4 with no skill of its effect, so it weighs nothing.
constexpr int16_t kHeal = 601, kBuff = 602, kNoRow = 699;

// Each test gets its own game with the healing rows added. What a test does goes in as packets
// through the world, and its results are read back from the user's PotionSlot, so message reading
// and model are tested together. u is valid only once SetUp has passed its ready check.
struct PotionDecks : ::testing::Test {
    eng::test::WorldTablesGame game;
    User* u = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        u = game.user();
        potion_bodies::addHealSkillTables();
    }
    // ProcessPacket takes a pointer to a packet it may change, so a local one is built from the
    // const builder for each call.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    using SlotEntry = potion_bodies::Slot;
    // PotionDeckNotify: five decks of five (id, count) slots.
    void decks(const std::vector<std::vector<SlotEntry>>& d) { send(potion_bodies::deckNotify(d)); }
    void skillStep(int16_t step) { send(potion_bodies::skillStep(31, step)); }
    const PotionSlot& slot() const { return *u->GetPotionSlot(); }
};

// Step 2 makes a healing potion weigh 10 + 2.5 = 12.5. Three give 37.5, cut to 37; one more gives
// 49.5, cut to 49. Cutting only the final sum would give 50.
TEST_F(PotionDecks, TheWeightAddsEachSlotTruncatedAfterEachOne) {
    struct Case {
        const char* what;
        std::vector<SlotEntry> deck;
        int16_t step;  // of skill 31; 0 none
        int32_t weight;
    } cases[] = {
        {"an empty deck", {}, 0, 0},
        {"no upgrade: the potion's own weight; no skill of the effect: nothing", {{kHeal, 3}, {kBuff, 2}}, 0, 30},
        {"3 and 1 at 12.5: 37 then 49", {{kHeal, 3}, {kHeal, 1}}, 2, 49},
        {"an upgrade without its row: the slot adds nothing", {{kHeal, 3}, {kHeal, 0}}, 5, 0},
    };
    // The cases share one game and a step of 0 sends nothing, so a skill step lasts into later
    // cases. The cases without an upgrade must therefore stand before those with one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.step) skillStep(c.step);
        decks({c.deck});
        EXPECT_EQ(slot().GetCurrentWeight(), c.weight);
    }
}

TEST_F(PotionDecks, ABadCountOrAnUnknownPotionIsLoggedAndTheRestStillCounts) {
    plat::state().platformLog.clear();
    // Only the third slot counts, 1 x 10. The log was cleared first, so the counts below belong to
    // this list alone.
    decks({{{kHeal, -1}, {kNoRow, 2}, {kHeal, 1}}});
    EXPECT_EQ(slot().GetCurrentWeight(), 10);
    EXPECT_EQ(logCount("ERROR,invalid potion count, deckIndex:0, potionId:601, potionCount:-1"), 1u);
    EXPECT_EQ(logCount("ERROR,invalid potion id, dataId:699"), 1u);
}

TEST_F(PotionDecks, TheDeckAnswerMovesTheRecordAndTheModelTogether) {
    // Deck 0 holds only the weightless 602, so the weight of 20 can come from nowhere but deck 2
    // (2 x 10).
    decks({{{kBuff, 1}}, {}, {{kHeal, 2}}});
    PacketBuilder change(GameMessage::ChangePotionDeckRes);
    change.i8(2);
    send(change);
    EXPECT_EQ(u->GetRecord().potionDeck(), 2);
    EXPECT_EQ(slot().GetCurrentDeck(), 2);
    EXPECT_EQ(slot().GetCurrentWeight(), 20) << "weighed from deck 2";
    // 5 is one past the last deck and -1 is below the first. A refused answer leaves both record
    // and model on deck 2, and logs the error but no change of deck.
    for (int8_t bad : {int8_t(5), int8_t(-1)}) {
        plat::state().platformLog.clear();
        PacketBuilder b(GameMessage::ChangePotionDeckRes);
        b.i8(bad);
        send(b);
        EXPECT_EQ(u->GetRecord().potionDeck(), 2);
        EXPECT_EQ(slot().GetCurrentDeck(), 2);
        EXPECT_EQ(logCount("ERROR,invalid potion deck, deckIndex:" + std::to_string(bad)), 1u);
        EXPECT_EQ(logCount("DEBUG,currentDeckIndex:", eng::test::Match::Prefix), 0u);
    }
    // A later deck list keeps the deck in use of the record.
    decks({{}, {}, {{kHeal, 3}}});
    // The deck list itself carries no index of the deck in use, so 2 has to survive from the
    // earlier answer; deck 2 now weighs 3 x 10.
    EXPECT_EQ(slot().GetCurrentDeck(), 2);
    EXPECT_EQ(slot().GetCurrentWeight(), 30);
}

TEST_F(PotionDecks, BuyingSellingAndClearingChangeTheDeckInUse) {
    decks({{{kBuff, 1}, {kBuff, 1}}});
    PacketBuilder buy(GameMessage::BuyPotionRes);
    buy.i8(1).i16(kHeal).i16(4);
    send(buy);
    // The bought potion replaces the 602 that slot 1 held, and 4 x 10 is then the whole weight.
    EXPECT_EQ(slot().GetDeck(0).slot(1).potionId(), kHeal);
    EXPECT_EQ(slot().GetCurrentWeight(), 40);
    PacketBuilder sell(GameMessage::SellPotionRes);
    // The count in the sell answer is what remains in the slot, not what was sold: 4 becomes 1 and
    // the weight 10, not 30.
    sell.i8(1).i16(kHeal).i16(1);
    send(sell);
    EXPECT_EQ(slot().GetCurrentWeight(), 10);
    for (int8_t bad : {int8_t(5), int8_t(-1)}) {
        PacketBuilder b(GameMessage::BuyPotionRes);
        b.i8(bad).i16(kHeal).i16(9);
        send(b);
        EXPECT_EQ(slot().GetCurrentWeight(), 10) << int(bad);
    }
    send(PacketBuilder(GameMessage::ClearPotionDeckRes));
    EXPECT_EQ(slot().GetCurrentWeight(), 0);
    EXPECT_EQ(slot().GetDeck(0).slot(0).potionId(), 0);
}

TEST(PotionSlotModel, ADeckOutsideTheDecksIsRefusedEverywhere) {
    PotionSlot s;
    PotionSlotProperty five[PotionSlot::kDecks];
    plat::state().platformLog.clear();
    // Loading with an index outside the decks falls back to deck 0 and logs the error.
    s.Load(7, five);
    EXPECT_EQ(s.GetCurrentDeck(), 0);
    EXPECT_EQ(logCount("ERROR,invalid potion deck, deckIndex:7"), 1u);
    s.ChangeDeck(4);
    EXPECT_EQ(s.GetCurrentDeck(), 4);
    EXPECT_EQ(logCount("DEBUG,currentDeckIndex:4"), 1u);
    s.ChangeDeck(5);
    s.ChangeDeck(-1);
    s.ClearDeck(9);
    EXPECT_EQ(s.GetCurrentDeck(), 4);
    // The log was last cleared before Load, so the single line is that of ChangeDeck(4); the
    // refused calls added none.
    EXPECT_EQ(logCount("DEBUG,currentDeckIndex:", eng::test::Match::Prefix), 1u);
    // The weighing made the game data without a game; the next test starts clean.
    eng::test::resetProcess();
}

}  // namespace
