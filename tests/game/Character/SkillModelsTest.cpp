// The action-skill decks and the skill upgrade state: their messages as the
// server sends them, through the connection's rows and through the world,
// the deck queries and the upgrade rule with its cost, level, prerequisite
// and action-count limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableRows.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;

// ActionSkillSlotProperty: 20 int16, deck-major.
PacketBuilder& skillDecks(PacketBuilder& b, const std::vector<int16_t>& ids) {
    // Always writes twenty values: a short list is filled up with zeros, which mean empty slots,
    // and anything past twenty is dropped. Slot s of deck d is at d * 4 + s. The builder comes
    // back so that the deck byte can be chained on.
    for (size_t i = 0; i < 20; ++i) b.i16(i < ids.size() ? ids[i] : int16_t(0));
    return b;
}

// Only the 40 bytes of the decks, without the byte for the deck in use that ends the whole notify;
// the model takes that index separately in Load.
ActionSkillSlotProperty decksOf(const std::vector<int16_t>& ids) {
    PacketBuilder b(GameMessage::ActionSkillSlotNotify);
    skillDecks(b, ids);
    ActionSkillSlotProperty p;
    EXPECT_TRUE(p.Load(b.packet()));
    return p;
}

// One entry of the list, 8 bytes when sent: the id, the step and the number of uses.
struct SkillEntry {
    int16_t id, step;
    int32_t count;
};
// The count is taken from the entries, so it always fits the body; a body whose count does not fit
// has to be written out by hand.
PacketBuilder skillList(const std::vector<SkillEntry>& entries) {
    PacketBuilder b(GameMessage::SkillListNotify);
    b.i16(int16_t(entries.size()));
    for (const SkillEntry& e : entries) b.i16(e.id).i16(e.step).i32(e.count);
    return b;
}

// --- the rows ---

TEST(SkillRows, TheMessagesReachTheirReceiversAndShortOrLongBodiesNobody) {
    using namespace rowkit;
    // Each case is a body and what its arrival sets off, in order. The sizes follow the layouts:
    // 41 is twenty int16 and the deck byte, 6 is an int16 and an int32. A skill list needs its
    // 2-byte count and at least one entry of 8 bytes, so 9 bytes are too few. When the count does
    // not fit, the logged sizes leave out the count itself: two entries want 16 and one brings 8.
    struct Case {
        uint16_t id;
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        std::string line;  // the refusal, when refused
    } cases[] = {
        {GameMessage::ActionSkillSlotNotify, std::vector<uint8_t>(41, 1), {"world 431 " + hex(std::vector<uint8_t>(41, 1))}, ""},
        {GameMessage::ActionSkillSlotNotify, std::vector<uint8_t>(40), {}, "ERROR,invalid body, packetBodySize:41, receivedBodySize:40"},
        {GameMessage::ChangeActionSkillDeckRes, {3}, {"world 510 03", "controller 510 03", "unwait"}, ""},
        // A refused answer still ends the wait.
        {GameMessage::ChangeActionSkillDeckRes, {3, 0}, {"unwait"}, "ERROR,inalid body, packetBodySize:1, receivedBodySize:2"},
        {GameMessage::UpgradeSkillRes, {1, 0, 2, 0, 0, 0},
         {"world 290 010002000000", "controller 290 010002000000", "unwait", "hide panel 0"}, ""},
        // Refused, it still ends the wait and closes its confirmation.
        {GameMessage::UpgradeSkillRes, std::vector<uint8_t>(7), {"unwait", "hide panel 0"},
         "ERROR,invalid body, packetBodySize:6, receivedBodySize:7"},
        {GameMessage::SkillListNotify, bytesOf(skillList({{7, 2, 30}})),
         {"world 288 010007000200" "1e000000", "controller 288 010007000200" "1e000000"}, ""},
        // No entry at all: the shared line with its size unknown.
        {GameMessage::SkillListNotify, {0, 0}, {}, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"},
        {GameMessage::SkillListNotify, std::vector<uint8_t>(9), {}, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:9"},
        // Two entries announced, one sent.
        {GameMessage::SkillListNotify, {2, 0, 7, 0, 2, 0, 30, 0, 0, 0}, {},
         "ERROR,invalid body size, equipmentCount:2, expectedBodySize:16, bodySize:8"},
    };
    for (const Case& c : cases) {
        // Names the case by message id and body size, since several cases share an id.
        SCOPED_TRACE(std::to_string(c.id) + " of " + std::to_string(c.body.size()) + " bytes");
        expectArrival(c.id, c.body, c.calls, c.line);
    }
}

TEST(SkillRows, TheSkillListArrivalLogsAnEmptyLine) {
    using namespace rowkit;
    // Emptied first, so that the count below is about this one arrival.
    plat::state().platformLog.clear();
    Offline o(Conn::Game);
    o.deliver(GameMessage::SkillListNotify, bytesOf(skillList({{7, 2, 30}})));
    EXPECT_EQ(logCount("DEBUG,"), 1u);
}

// --- the decks ---

TEST(ActionSkillDecks, ANewModelHasEmptyDecksAndDeckZero) {
    ActionSkillSlot s;
    EXPECT_TRUE(s.Init());
    EXPECT_EQ(s.GetCurrentDeck(), 0);
    // Nothing was loaded, so the slots read zero and the first of them is already the free one.
    EXPECT_EQ(s.GetEmptySlotIndex(), 0);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(s.GetSkill(slot), 0);
}

TEST(ActionSkillDecks, TheEmptySlotIsTheFirstZeroOfTheDeckInUse) {
    // The expected index counts within the deck, from 0 to 3; -1 stands for a full deck.
    struct Case {
        std::vector<int16_t> deck;
        int empty;
    } cases[] = {{{12, 0, 7, 0}, 1}, {{12, 3, 7, 9}, -1}, {{0, 3, 7, 9}, 0}, {{12, 3, 7, 0}, 3}};
    for (const Case& c : cases) {
        // The same deck as deck 2; the others full, so only deck 2 decides.
        std::vector<int16_t> ids(20, 5);
        // Deck 2 starts at index 2 * 4 = 8 and ends at 11.
        for (int s = 0; s < 4; ++s) ids[size_t(8 + s)] = c.deck[size_t(s)];
        ActionSkillSlot slot;
        EXPECT_TRUE(slot.Load(2, decksOf(ids)));
        EXPECT_EQ(slot.GetEmptySlotIndex(), c.empty);
        // GetSkill takes no deck, so the value also proves that deck 2 is the one in use.
        EXPECT_EQ(slot.GetSkill(0), c.deck[0]);
    }
}

TEST(ActionSkillDecks, ChangeDeckTakesZeroToFourAndIgnoresTheRestSilently) {
    struct Case {
        // The edges of the range on both sides, and the lowest int8; the refused ones leave the
        // deck at 2.
        int8_t asked, current;
        size_t lines;
    } cases[] = {{4, 4, 1}, {0, 0, 1}, {5, 2, 0}, {-1, 2, 0}, {int8_t(-128), 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.asked));
        ActionSkillSlot s;
        // Starting from deck 2 tells a refused change, which stays at 2, from one that falls back
        // to 0.
        s.Load(2, decksOf({}));
        // Cleared after the load, so that the lines counted come from ChangeDeck alone.
        plat::state().platformLog.clear();
        s.ChangeDeck(c.asked);
        EXPECT_EQ(s.GetCurrentDeck(), c.current);
        // Counted by prefix, so a line with a wrong index would be noticed too; the next check
        // then fixes the index.
        EXPECT_EQ(logCount("DEBUG,currentDeckIndex:", eng::test::Match::Prefix), c.lines);
        if (c.lines) { EXPECT_EQ(logCount("DEBUG,currentDeckIndex:" + std::to_string(c.asked)), 1u); }
    }
}

// --- through the world ---

struct SkillWorld : ::testing::Test {
    // Starts a game with its tables for each test. The pointers below are borrowed from it and
    // from the game data, and are set in SetUp once the game is ready.
    eng::test::WorldTablesGame game;
    User* u = nullptr;
    CommonData* tables = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        u = game.user();
        tables = GameData::GetInstance()->GetCommonData();
        ASSERT_NE(tables, nullptr);
    }
    // Goes straight to the world and so passes by the connection's rows and their size checks,
    // which the row tests cover.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // The login answer with the values the upgrade rule reads.
    void login(int32_t level, int32_t skillPoints, int64_t gold, int8_t deck = 0) {
        // A whole login body of zeros in which just the four values below are filled in, so
        // whatever else the login reads is zero.
        std::vector<uint8_t> body(4607, 0);
        // Writes the low n bytes of v, lowest byte first: 1000 over 8 bytes becomes e8 03 and six
        // zeros. The cast to unsigned keeps the shift well defined for negative values.
        auto at = [&](size_t off, int64_t v, size_t n) {
            for (size_t i = 0; i < n; ++i) body[off + i] = uint8_t(uint64_t(v) >> (8 * i));
        };
        // Byte offsets in the login body. They must follow its layout: the skill points at 50 take
        // 4 bytes, and the gold begins right after them at 54.
        at(26, level, 4);
        at(50, skillPoints, 4);
        at(54, gold, 8);
        at(189, deck, 1);
        PacketBuilder b(GameMessage::ConnectServerRes);
        b.bytes(body.data(), body.size());
        send(b);
    }
    // ItemListNotify entries: the action, the item, the count gained.
    static constexpr int8_t kItemAdd = 0, kItemUpdate = 2;
    // Sends a list of one item. The int64 is 77 every time, so a later update with count 0 meets
    // the books that an earlier add brought.
    void books(int16_t dataId, int32_t count, int8_t action = kItemAdd) {
        PacketBuilder b(GameMessage::ItemListNotify);
        b.i16(1).i8(action).i64(77).i8(ITEM_TYPE_CONSUMABLE).i16(dataId).i32(count).i32(0).i32(0);
        send(b);
    }
    const SkillUpgradeManager& skills() const { return *u->GetSkillUpgradeManager(); }
    // Asked from the world, not from the skill manager, so it shows whether the rule's result has
    // reached the notification count.
    int badge() const { return game.world()->GetNotificationCount(NOTIFICATION_SKILL_UPGRADE); }
};

TEST_F(SkillWorld, TheDeckNotifyLoadsTheDecksAndTheDeckInUse) {
    PacketBuilder b(GameMessage::ActionSkillSlotNotify);
    std::vector<int16_t> ids(20, 0);
    // Index 12 is 3 * 4 + 0, the first slot of deck 3, and 13 its second; the first free slot
    // there is then 2.
    ids[12] = 21;
    ids[13] = 22;
    skillDecks(b, ids).i8(3);
    send(b);
    const ActionSkillSlot& s = *u->GetActionSkillSlot();
    EXPECT_EQ(s.GetCurrentDeck(), 3);
    EXPECT_EQ(s.GetSkill(0), 21);
    EXPECT_EQ(s.GetProp().skill(3, 1), 22);
    EXPECT_EQ(s.GetEmptySlotIndex(), 2);
}

TEST_F(SkillWorld, ADeckNotifyOutsideTheDecksKeepsTheDeckInUse) {
    // One past the last deck, one below the first and the highest int8.
    for (int8_t bad : {int8_t(5), int8_t(-1), int8_t(127)}) {
        SCOPED_TRACE(int(bad));
        PacketBuilder first(GameMessage::ActionSkillSlotNotify);
        // Deck 1 is set anew for each bad value, so that every pass starts from a known deck other
        // than 0.
        skillDecks(first, {}).i8(1);
        send(first);
        plat::state().platformLog.clear();
        PacketBuilder b(GameMessage::ActionSkillSlotNotify);
        // The fifth id is the first slot of deck 1. Deck 0 is full, so a fall back to deck 0 would
        // show as -1 where 1 is expected below.
        skillDecks(b, {9, 9, 9, 9, 8}).i8(bad);
        send(b);
        const ActionSkillSlot& s = *u->GetActionSkillSlot();
        EXPECT_EQ(s.GetCurrentDeck(), 1);
        EXPECT_EQ(s.GetProp().skill(1, 0), 8) << "the decks are still taken";
        EXPECT_EQ(s.GetEmptySlotIndex(), 1);
        EXPECT_EQ(logCount("ERROR,invalid action skill deck, deckIndex:" + std::to_string(bad)), 1u);
    }
}

TEST_F(SkillWorld, TheDeckAnswerMovesTheRecordAndTheModelTogether) {
    // The login puts the record on deck 1, so the 4 seen afterwards must come from the answer.
    login(10, 0, 0, 1);
    ASSERT_EQ(u->GetRecord().actionSkillDeck(), 1);
    PacketBuilder change(GameMessage::ChangeActionSkillDeckRes);
    change.i8(4);
    send(change);
    EXPECT_EQ(u->GetRecord().actionSkillDeck(), 4);
    EXPECT_EQ(u->GetActionSkillSlot()->GetCurrentDeck(), 4);

    // Both are still at 4 from the accepted answer: a refused index must move neither the record
    // nor the model, or the two would disagree.
    for (int8_t bad : {int8_t(5), int8_t(-2)}) {
        plat::state().platformLog.clear();
        PacketBuilder b(GameMessage::ChangeActionSkillDeckRes);
        b.i8(bad);
        send(b);
        EXPECT_EQ(u->GetRecord().actionSkillDeck(), 4);
        EXPECT_EQ(u->GetActionSkillSlot()->GetCurrentDeck(), 4);
        EXPECT_EQ(logCount("ERROR,invalid action skill deck, deckIndex:" + std::to_string(bad)), 1u);
    }
}

TEST_F(SkillWorld, TheSkillListStoresPositiveIdsAndOverwritesByIdInArrivalOrder) {
    // Skill 7 is stored first, 0 and -3 are passed over, 9 comes second, and the second 7
    // overwrites step and uses in place. That leaves two records, with 7 still at index 0.
    send(skillList({{7, 2, 30}, {0, 5, 5}, {-3, 1, 1}, {9, 1, 4}, {7, 3, 2}}));
    ASSERT_EQ(skills().GetCount(), 2);
    EXPECT_EQ(skills().GetByIndex(0)->GetSkillId(), 7);
    EXPECT_EQ(skills().GetByIndex(0)->GetStep(), 3);
    EXPECT_EQ(skills().GetByIndex(0)->GetActionCount(), 2);
    EXPECT_EQ(skills().GetByIndex(1)->GetSkillId(), 9);
    // An index outside the records gives null on either side, and so does an id that was not
    // stored.
    EXPECT_EQ(skills().GetByIndex(2), nullptr);
    EXPECT_EQ(skills().GetByIndex(-1), nullptr);
    EXPECT_EQ(skills().GetByDataId(0), nullptr);
    EXPECT_EQ(skills().GetByDataId(-3), nullptr);
    EXPECT_FALSE(skills().SkillBookIsNeeded());
    // A later list is merged, not taken as a replacement: skill 7 stays and the count remains 2.
    // Skill 9 at step 20 is what makes books needed, as from there on they are the price instead
    // of gold.
    send(skillList({{9, 20, 0}}));
    EXPECT_EQ(skills().GetCount(), 2);
    EXPECT_TRUE(skills().SkillBookIsNeeded());
}

TEST_F(SkillWorld, TheUpgradeAnswerSetsTheSkillPoints) {
    // Starting at 50 shows that the answer carries the new balance: taking 12 away would leave 38.
    login(10, 50, 0);
    PacketBuilder b(GameMessage::UpgradeSkillRes);
    b.i16(7).i32(12);
    send(b);
    EXPECT_EQ(u->GetRecord().skillPoint(), 12);
}

// Skill 7 (the knight's, rows 1, 20, 21, 25 and 26), skill 8 (a monster's,
// free at level 1), skill 9 (the knight's, needs skill 7 at step 2), skill
// 10 (the knight's, needs skill 11 at step 0).
constexpr int16_t kBook = 2100;
// Adds small skill and upgrade tables to the world, built so that each limit of the rule can be
// made to decide alone.
struct Upgrades : SkillWorld {
    void SetUp() override {
        SkillWorld::SetUp();
        fixtures::XmlTable s;
        s.record({{"data_id", "7"}, {"group_id", "7"}, {"creature_type", "CREATURE_KNIGHT"}});
        s.record({{"data_id", "8"}, {"group_id", "8"}, {"creature_type", "CREATURE_GREEN_SLIME"}});
        s.record({{"data_id", "9"}, {"group_id", "9"}, {"creature_type", "CREATURE_KNIGHT"}});
        s.record({{"data_id", "10"}, {"group_id", "10"}, {"creature_type", "CREATURE_KNIGHT"}});
        eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, s);
        fixtures::XmlTable t;
        // One upgrade row, with the arguments in the order of the columns; the book is the same in
        // every row, also where none are asked for.
        auto row = [&](int group, int level, int userLevel, int pre, int preStep, int sp, long long gold,
                       long long bookCount, int uses) {
            t.record({{"skill_group_id", std::to_string(group)},
                      {"level", std::to_string(level)},
                      {"user_level_cond", std::to_string(userLevel)},
                      {"pre_skill_id", std::to_string(pre)},
                      {"pre_skill_step", std::to_string(preStep)},
                      {"required_sp", std::to_string(sp)},
                      {"required_gold", std::to_string(gold)},
                      {"required_grocery", std::to_string(kBook)},
                      {"required_g_count", std::to_string(bookCount)},
                      {"required_count", std::to_string(uses)}});
        };
        row(7, 1, 10, 0, 0, 5, 1000, 0, 0);
        // Asks for 99 books although gold decides at this level; a player with no books must still
        // pass.
        row(7, 20, 30, 0, 0, 5, 1000, 99, 40);
        // The other way round: a price of 999999 gold that must not matter, since from step 20 on
        // the books decide.
        row(7, 21, 30, 0, 0, 5, 999999, 3, 40);
        row(7, 25, 30, 0, 0, 5, 1000, 3, 40);
        // A row that asks for nothing, so a refusal at step 25 can come only from the cap on the
        // step.
        row(7, 26, 0, 0, 0, 0, 0, 0, 0);
        row(8, 1, 0, 0, 0, 0, 0, 0, 0);
        row(9, 1, 0, 7, 2, 0, 0, 0, 0);
        row(10, 1, 0, 11, 0, 0, 0, 0, 0);
        eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>, t);
    }
};

TEST_F(Upgrades, EachLimitDecidesInTurn) {
    // The row looked up is the one after the held step, or level 1 without a record: step 19 with
    // 40 uses reads row 20, which wants level 30, 5 points, 1000 gold and 40 uses. The order of
    // the cases matters: the one where skill 11 was never touched must run before the one that
    // sends it, because a record stays once it is stored.
    struct Case {
        const char* what;
        int32_t level, sp;
        int64_t gold;
        int32_t books;
        std::vector<SkillEntry> held;
        int16_t skill;
        bool available;
    } cases[] = {
        {"no record: level 1 decides", 10, 5, 1000, 0, {}, 7, true},
        {"level below", 9, 5, 1000, 0, {}, 7, false},
        {"skill points below", 10, 4, 1000, 0, {}, 7, false},
        {"gold below", 10, 5, 999, 0, {}, 7, false},
        {"step 19: gold decides without books", 30, 5, 1000, 0, {{7, 19, 40}}, 7, true},
        {"uses one short", 30, 5, 1000, 0, {{7, 19, 39}}, 7, false},
        {"step 20: books decide, not gold", 30, 5, 0, 3, {{7, 20, 40}}, 7, true},
        {"step 20: a book short", 30, 5, 999999, 2, {{7, 20, 40}}, 7, false},
        {"step 24: level 25 offered", 30, 5, 0, 3, {{7, 24, 40}}, 7, true},
        {"step 25: never, even with a row 26", 99, 99, 999999, 99, {{7, 25, 99}}, 7, false},
        {"no row for the next level", 30, 5, 1000, 0, {{7, 2, 40}}, 7, false},
        {"prerequisite of step 0 never touched", 30, 5, 1000, 0, {}, 10, false},
        {"prerequisite at step 0 is enough for step 0", 30, 5, 1000, 0, {{11, 0, 0}}, 10, true},
        {"prerequisite one step short", 30, 5, 1000, 0, {{7, 1, 0}}, 9, false},
        {"prerequisite reached", 30, 5, 1000, 0, {{7, 2, 0}}, 9, true},
        {"a skill without rows", 30, 5, 1000, 0, {}, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new login for each case overwrites level, points and gold, so these three need no
        // undoing.
        login(c.level, c.sp, c.gold);
        if (c.books) books(kBook, c.books);
        if (!c.held.empty()) send(skillList(c.held));
        EXPECT_EQ(skills().IsSkillUpgradeAvailable(c.skill), c.available);
        // Undo what this case added: step 0 again and no books.
        if (c.books) books(kBook, 0, kItemUpdate);
        // A record cannot be taken away by a list, so it goes back to step 0 with no uses, from
        // which the next level is 1 again, as without a record.
        for (const SkillEntry& e : c.held) send(skillList({{e.id, 0, 0}}));
    }
}

TEST_F(Upgrades, AnyUpgradeAsksTheKnightsSkillsOnlyAndDrivesTheBadge) {
    // At level 1 skill 7 is out of reach, since its first row wants level 10, and skills 9 and 10
    // lack their prerequisites. That leaves the monster's skill 8 as the one that could be
    // upgraded.
    login(1, 0, 0);
    ASSERT_TRUE(skills().IsSkillUpgradeAvailable(8)) << "the monster skill could be upgraded";
    EXPECT_FALSE(skills().IsAnySkillUpgradeAvailable());
    // Sent so that the world handles a skill message before the badge is read; the free skill 8
    // must not light it.
    send(skillList({{8, 0, 0}}));
    EXPECT_EQ(badge(), 0);

    // Exactly what the first row of skill 7 asks for: level 10, 5 points and 1000 gold.
    login(10, 5, 1000);
    EXPECT_TRUE(skills().IsAnySkillUpgradeAvailable());
    PacketBuilder answer(GameMessage::UpgradeSkillRes);
    // The answer sets the points to 5, still enough for that row, and the badge lights; the 4 in
    // the next answer is one short and clears it.
    answer.i16(7).i32(5);
    send(answer);
    EXPECT_EQ(badge(), 1);
    // A fresh builder, because further fields would be appended to the body that was already sent.
    answer = PacketBuilder(GameMessage::UpgradeSkillRes);
    answer.i16(7).i32(4);
    send(answer);
    EXPECT_EQ(badge(), 0);

    eng::test::AddTableRows(&CommonData::LoadRows<COMMON_DATA_TYPE_SKILL>, fixtures::XmlTable());
    EXPECT_FALSE(skills().IsAnySkillUpgradeAvailable()) << "an empty skill table";
}

}  // namespace
