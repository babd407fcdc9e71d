// The duel battle records: the ten records of a notify as the server sends
// them, the empty ones skipped, the revenge deletion and the lookups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Arena/BattleRecord.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/WorldFixture.h"

namespace battle_record {

// One record as a test spells it out. Each field has a default, so `{11}` is a full record of
// opponent 11 and `{0}` or `{}` an empty one.
struct Entry {
    int64_t userNo = 0;  // 0: an empty record
    int8_t league = 0;
    std::string name = {};  // up to 26 bytes; 26 leaves no terminator
    int8_t won = 0;
    int32_t time = 0;
};

// BattleRecordNotify: ten 66-byte records, the unread bytes filled with a
// pattern so that they are seen to be kept.
PacketBuilder notify(const std::vector<Entry>& entries) {
    // Byte offsets within a record follow from the order of writes: user number 0-7, filler 8-25,
    // league 26, name 27-52, outcome 53, filler 54-61, time 62-65. Reordering or resizing a write
    // shifts everything behind it.
    PacketBuilder b(GameMessage::BattleRecordNotify);
    for (size_t i = 0; i < 10; ++i) {
        // Slots past the given entries become empty records, so ten always go out. Their filler is
        // still written, so only the zero user number marks them as empty, not a run of zero
        // bytes.
        Entry e = i < entries.size() ? entries[i] : Entry{0, 0, "", 0, 0};
        b.i64(e.userNo);
        for (int k = 0; k < 18; ++k) b.i8(int8_t(0x40 + k));
        b.i8(e.league);
        // Cut to 26 bytes and zero-padded below, so a name of any length leaves the outcome at
        // byte 53.
        std::string name = e.name.substr(0, 26);
        for (char c : name) b.i8(int8_t(c));
        for (size_t k = name.size(); k < 26; ++k) b.i8(0);
        b.i8(e.won);
        for (int k = 0; k < 8; ++k) b.i8(int8_t(0x70 + k));
        b.i32(e.time);
    }
    return b;
}

struct BattleRecords : ::testing::Test {
    eng::test::WorldTablesGame game;
    BattleRecord* records = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        records = game.user()->GetBattleRecord();
    }
    // Goes through the world's packet handling rather than to the records directly, so the routing
    // of the message is tested too.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // User numbers in list order, oldest first, since a notify appends at the end.
    std::vector<int64_t> opponents() const {
        std::vector<int64_t> out;
        for (int i = 0; i < records->GetCount(); ++i) out.push_back(records->GetPropByIndex(i)->opponentUserNo());
        return out;
    }
};

TEST_F(BattleRecords, TheRecordsAsTheServerSendsThem) {
    send(notify({{7001, 12, "Mike", 0, 1700000000}, {7002, 3, "Tama", 1, 1700000100}}));
    // Fatal on a mismatch, because the lines below dereference records 0 and 1.
    ASSERT_EQ(records->GetCount(), 2);
    const BattleRecordProperty* lost = records->GetPropByIndex(0);
    EXPECT_EQ(lost->opponentUserNo(), 7001);
    EXPECT_EQ(lost->opponentLeague(), 12);
    EXPECT_EQ(lost->opponentName(), "Mike");
    EXPECT_FALSE(lost->won());
    EXPECT_EQ(lost->battleTime(), 1700000000);
    EXPECT_TRUE(records->GetPropByIndex(1)->won());
    // The bytes the client does not read are kept.
    EXPECT_EQ(lost->data()[8], 0x40);
    // Last byte of the first filler run: k = 17 lands at 8 + 17 = 25.
    EXPECT_EQ(lost->data()[25], 0x40 + 17);
    EXPECT_EQ(lost->data()[54], 0x70);
    EXPECT_EQ(lost->data()[61], 0x77);
}

TEST_F(BattleRecords, EmptyRecordsAnywhereAreSkippedAndANotifyAppends) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        std::vector<int64_t> after;
    } cases[] = {
        {"all ten empty", {}, {}},
        {"records 0 and 5", {{11}, {0}, {0}, {0}, {0}, {16}}, {11, 16}},
        {"a second notify appends, the same opponent again too", {{0}, {0}, {0}, {11}, {0}, {0}, {0}, {0}, {0}, {20}},
         {11, 16, 11, 20}},
    };
    // The cases share one list and build on each other: the third expects 11, 16 from the second
    // ahead of its own 11, 20, so their order matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        send(notify(c.entries));
        EXPECT_EQ(opponents(), c.after);
    }
    EXPECT_EQ(records->GetPropByIndex(records->GetCount() - 1)->opponentUserNo(), 20) << "the newest";
    EXPECT_EQ(records->GetPropByIndex(records->GetCount()), nullptr);
    EXPECT_EQ(records->GetPropByIndex(-1), nullptr);
}

TEST_F(BattleRecords, ARevengeRemovesTheOldestRecordOfThatOpponentOnly) {
    send(notify({{11}, {16}, {11}, {20}}));
    struct Step {
        int64_t userNo;
        std::vector<int64_t> after;
    } steps[] = {
        {11, {16, 11, 20}},  // the older of the two
        {99, {16, 11, 20}},  // nobody of that number
        {20, {16, 11}},
        {16, {11}},
        {11, {}},
        {11, {}},            // an empty list
    };
    // Each step deletes from what the previous one left.
    for (const Step& s : steps) {
        records->DeleteProp(s.userNo);
        EXPECT_EQ(opponents(), s.after) << s.userNo;
    }
}

TEST_F(BattleRecords, ANameWithoutItsTerminatorStopsAtItsField) {
    const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";  // 26 bytes
    // The outcome is 1 on purpose: it directly follows the full name, so a read running past the
    // field would pick up a nonzero byte and the name would come out longer than 26.
    send(notify({{31, 1, full, 1, 5}}));
    ASSERT_EQ(records->GetCount(), 1);
    EXPECT_EQ(records->GetPropByIndex(0)->opponentName(), full);
    EXPECT_TRUE(records->GetPropByIndex(0)->won()) << "the outcome after the name is read as itself";
}

}  // namespace battle_record
