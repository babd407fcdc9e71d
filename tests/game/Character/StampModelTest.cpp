// The stamp collection: the list as the server sends it, before and in the
// lobby, the new marks, the bonus of a kind and the complete collection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/Character/StampManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/LogLines.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::logCount;

// One entry as it lies in the packet: two int16 values, four bytes together.
struct StampEntry {
    int16_t id, count;
};
// Writes an int16 count and then the entries, little-endian: {{3, 5}} becomes 01 00, 03 00, 05 00.
// The count is taken from the vector, so a body whose count does not match has to be written out
// by hand, as the cases below do.
PacketBuilder stampList(const std::vector<StampEntry>& entries) {
    PacketBuilder b(GameMessage::StampListNotify);
    b.i16(int16_t(entries.size()));
    for (const StampEntry& e : entries) b.i16(e.id).i16(e.count);
    return b;
}

TEST(StampRows, TheListIsCheckedAsACountedListBeforeAnyoneReadsIt) {
    using namespace rowkit;
    // The sizes in the last two lines leave out the two bytes of the count: a body of six bytes
    // has four for entries, while a count of 2 needs 2 x 4 = 8 and a count of -1 gives -4. A list
    // that fails has no calls, so neither the world nor the controller sees it. A count of zero
    // with nothing after it is refused as well.
    struct Case {
        std::vector<uint8_t> body;
        std::vector<std::string> calls;
        std::string line;
    } cases[] = {
        {bytesOf(stampList({{3, 5}})), {"world 394 010003000500", "controller 394 010003000500"}, ""},
        {{0, 0}, {}, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:2"},
        {{1, 0, 3, 0, 5}, {}, "ERROR,invalid body, packetBodySize:-4, receivedBodySize:5"},
        {{2, 0, 3, 0, 5, 0}, {}, "ERROR,invalid body size, count:2, expectedBodySize:8, bodySize:4"},
        {{0xff, 0xff, 3, 0, 5, 0}, {}, "ERROR,invalid body size, count:-1, expectedBodySize:-4, bodySize:4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.size());
        expectArrival(GameMessage::StampListNotify, c.body, c.calls, c.line);
    }
}

// Stamp 3: field_def 1 %; stamp 4: raid_atk 2 % and dungeon_pen 5 %;
// stamp 5: no bonus.
struct Stamps : ::testing::Test {
    // The game is a member, so each test starts with its own user and an empty collection.
    eng::test::WorldTablesGame game;
    User* u = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        u = game.user();
        fixtures::XmlTable t;
        t.record({{"data_id", "3"}, {"field_def", "1"}});
        t.record({{"data_id", "4"}, {"raid_atk", "2"}, {"dungeon_pen", "5"}});
        t.record({{"data_id", "5"}});
        table(t);
    }
    // Goes through the XML text and the game's own loader. The rows join those the fixture's table
    // already has, so a test must not take these three for the whole table.
    void table(const fixtures::XmlTable& t) {
        tinyxml2::XMLDocument doc;
        const std::string text = t.text();
        doc.Parse(text.c_str(), text.size());
        GameData::GetInstance()->GetCommonData()->LoadStamp(doc, false);
    }
    // The packet is a local and lives just for the call.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // Both the HUD and the game type are set before the lobby is checked. A failed assertion here
    // ends this helper alone, not the test that called it.
    void enterLobby() {
        World* w = game.world();
        w->SetLobbyHudReady();
        w->SetGameType(GameType::Region);
        ASSERT_TRUE(w->IsInLobby());
    }
    StampManager& stamps() const { return *u->GetStampManager(); }
};

TEST_F(Stamps, TheLoginListMarksNothingAndTheLobbyListsMarkEveryKindListed) {
    // The ids 0 and -2 are passed over, which leaves two of the four entries, 3 and 4.
    send(stampList({{3, 3}, {0, 9}, {-2, 9}, {4, 1}}));
    EXPECT_FALSE(u->IsStampListReceived());
    ASSERT_EQ(stamps().GetCount(), 2);
    EXPECT_EQ(stamps().FindStampByIndex(0)->GetDataId(), 3);
    EXPECT_EQ(stamps().FindStamp(0), nullptr);
    EXPECT_FALSE(stamps().FindStamp(3)->IsNewItem());
    EXPECT_FALSE(stamps().FindStamp(4)->IsNewItem());

    // Before the lobby an owned kind is still marked when it changes.
    send(stampList({{3, 4}}));
    // Asking also clears the mark, as the second question about stamp 5 shows below. So the mark
    // found on stamp 3 after the lobby list comes from that list and not from this one.
    EXPECT_TRUE(stamps().FindStamp(3)->IsNewItem());

    enterLobby();
    // Holds a new kind and an owned one, and leaves out stamp 4, which keeps its count of 1 and
    // gets no mark.
    send(stampList({{5, 2}, {3, 5}}));
    EXPECT_TRUE(u->IsStampListReceived());
    ASSERT_EQ(stamps().GetCount(), 3);
    EXPECT_EQ(stamps().FindStampByIndex(2)->GetDataId(), 5) << "added at the end";
    EXPECT_EQ(stamps().FindStamp(3)->GetCount(), 5) << "replaced, not added";
    EXPECT_TRUE(stamps().FindStamp(5)->IsNewItem());
    EXPECT_FALSE(stamps().FindStamp(5)->IsNewItem()) << "answered once";
    EXPECT_TRUE(stamps().FindStamp(3)->IsNewItem());
    EXPECT_FALSE(stamps().FindStamp(4)->IsNewItem()) << "not listed";
    EXPECT_EQ(stamps().GetTotalCount(), 5 + 1 + 2);
    // Valid indexes run from 0 to 2 here; one step outside at either end gives null.
    EXPECT_EQ(stamps().FindStampByIndex(-1), nullptr);
    EXPECT_EQ(stamps().FindStampByIndex(3), nullptr);
}

TEST_F(Stamps, AKindGivesItsFirstBonusTimesItsCount) {
    send(stampList({{3, 12}, {4, 3}, {5, 7}, {77, 2}}));
    // Percent times count as a fraction: stamp 3 gives 1 % x 12 = 0.12 and stamp 4 gives 2 % x 3 =
    // 0.06, its dungeon_pen being left out as the second bonus. Type -1 with value 0 stands both
    // for a row without a bonus and for a kind without a row.
    struct Case {
        int16_t id;
        int type;
        float value;
    } cases[] = {{3, 7, 0.12f}, {4, 0, 0.06f}, {5, -1, 0.0f}, {77, -1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Stamp* s = stamps().FindStamp(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetAbilityType(), c.type);
        EXPECT_FLOAT_EQ(s->GetAbilityValue(), c.value);
    }
}

TEST_F(Stamps, AKindWithoutARowIsKeptAfterItsLine) {
    // Cleared so that the counts below start from zero.
    plat::state().platformLog.clear();
    send(stampList({{77, 2}}));
    EXPECT_EQ(logCount("ERROR,stamp data is null, dataId:77"), 1u);
    ASSERT_NE(stamps().FindStamp(77), nullptr);
    EXPECT_EQ(stamps().FindStamp(77)->GetData(), nullptr);
    EXPECT_EQ(stamps().GetTotalCount(), 2);
    // A change of count keeps the entry and does not look for the row again, so the number of log
    // lines stays at one.
    send(stampList({{77, 3}}));
    EXPECT_EQ(logCount("ERROR,stamp data is null, dataId:77"), 1u) << "looked up once";
}

TEST_F(Stamps, TheCollectionIsCompleteWithEveryKindAtAHundred) {
    // Every kind of the table (the fixture's and the three above).
    std::vector<int16_t> kinds;
    for (int i = 0; const StampData* row = GetStampDataByIndex(*GameData::GetInstance()->GetCommonData(), i); ++i)
        kinds.push_back(row->dataId);
    ASSERT_GE(kinds.size(), 3u);
    constexpr int16_t kNoRow = 77;
    // With n rows in the table, completeness asks for at least n owned kinds and a count of 100 or
    // more on them. Dropping the last kind leaves n - 1; adding kNoRow brings the number back to
    // n.
    struct Case {
        const char* what;
        int16_t last;   // the count of the last kind
        bool dropLast;  // the last kind not owned
        bool extra;     // a kind without a row owned as well, at 100
        bool complete;
    } cases[] = {
        {"every kind at 100 or more", 100, false, false, true},
        {"one kind at 99", 99, false, false, false},
        {"a kind missing", 100, true, false, false},
        {"more kinds than rows", 100, false, true, true},
        {"a kind missing, made up by one without a row", 100, true, true, true},
    };
    StampManager none;
    EXPECT_FALSE(none.HasAllStamp()) << "nothing owned, rows in the table";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new manager per case, so no kind is carried over from the case before.
        StampManager m;
        // Loads a single stamp from its id and count, without the leading list count, and hands it
        // straight to the manager, with no world or user involved.
        auto own = [&](int16_t id, int16_t count) {
            PacketBuilder b(GameMessage::StampListNotify);
            b.i16(id).i16(count);
            StampProperty p;
            ASSERT_TRUE(p.Load(b.packet()));
            m.Update(p, true);
        };
        // Stops before the last kind, which the case decides. The counts rise 100, 101, 102 and so
        // on, so counts above a hundred are covered too.
        for (size_t i = 0; i + 1 < kinds.size(); ++i) own(kinds[i], int16_t(100 + i));
        if (!c.dropLast) own(kinds.back(), c.last);
        if (c.extra) own(kNoRow, 100);
        EXPECT_EQ(m.HasAllStamp(), c.complete);
    }
}

}  // namespace
