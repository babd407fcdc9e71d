// The guild ledger as the ledger notices fill it: the first notice from the
// top, later ones on top with the oldest rows dropping off, counts past the
// table, names past their area, and the notice's length checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Guild/GuildAccountBook.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/support/RowKit.h"
#include "tests/support/WorldFixture.h"

namespace {

using eng::test::WorldTablesGame;

// One ledger row as a test writes it. Only the expenditure is required, so {7} is a full entry
// whose name and length are derived in putEntry. The marker -100 is kept apart from the negative
// lengths that tests send on purpose, such as -5.
struct Entry {
    int64_t expenditure;
    int8_t nameLength = -100;  // -100: the length of the name
    std::string name = "";
    int64_t balance = 0;
    int32_t time = 1457344800;
};

// One 46-byte row: expenditure, balance, time, name length, 25-byte name.
void putEntry(PacketBuilder& b, const Entry& e) {
    // An entry without a name gets one from its expenditure, so 12 becomes "m12". Its length is
    // then above 0 and the row does not count as empty.
    std::string name = e.name.empty() ? "m" + std::to_string(e.expenditure) : e.name;
    // Taken before the resize below, after which every name would measure 25.
    const int8_t length = e.nameLength == -100 ? int8_t(name.size()) : e.nameLength;
    name.resize(25, '\0');
    b.i64(e.expenditure).i64(e.balance).i32(e.time).i8(length).bytes(name.data(), 25);
}

// The body is a 1-byte kind, a 2-byte count and the rows. The count is that of the entries given,
// so a test that wants the two to differ has to cut the bytes afterwards.
PacketBuilder notice(const std::vector<Entry>& entries, int8_t kind = 2) {
    PacketBuilder b(GameMessage::GuildAccountBookNotify);
    b.i8(kind).i16(int16_t(entries.size()));
    for (const Entry& e : entries) putEntry(b, e);
    return b;
}

// numbered(10, 2) gives the expenditures 10 and 11, in that order.
std::vector<Entry> numbered(int from, int count) {
    std::vector<Entry> out;
    for (int i = 0; i < count; ++i) out.push_back({from + i});
    return out;
}

// A game with its tables and a user, whose ledger the tests read through book. The pointer belongs
// to the user and is valid as long as game is.
struct Ledger : ::testing::Test {
    WorldTablesGame game;
    const GuildAccountBook* book = nullptr;
    void SetUp() override {
        ASSERT_TRUE(game.ready());
        book = game.user()->GetGuildAccountBook();
        ASSERT_NE(book, nullptr);
    }
    // Goes to World alone, with no controller behind it, since these tests read the model and no
    // panel.
    void send(const PacketBuilder& b) {
        PacketBase p = b.packet();
        game.world()->ProcessPacket(&p);
    }
    // The expenditures of the rows, 0 for an empty row.
    std::vector<int64_t> column() const {
        std::vector<int64_t> out;
        for (int i = 0; i < GuildAccountBook::kRows; ++i)
            out.push_back(book->GetRow(i)->IsEmpty() ? 0 : book->GetRow(i)->expenditure);
        return out;
    }
};

// The whole column from a few filled rows: those not named are 0, the value column() gives for an
// empty row. Tests therefore use expenditures from 1 up.
std::vector<int64_t> expect(std::initializer_list<std::pair<int, int64_t>> filled) {
    std::vector<int64_t> out(GuildAccountBook::kRows, 0);
    for (auto [row, v] : filled) out[size_t(row)] = v;
    return out;
}

TEST_F(Ledger, TheFirstNoticeFillsFromTheTopAndLaterOnesGoOnTop) {
    // The pending flag is up until the first notice arrives and down after it.
    ASSERT_TRUE(game.user()->IsGuildAccountBookPending());
    send(notice(numbered(1, 3), 0));
    EXPECT_FALSE(game.user()->IsGuildAccountBookPending());
    EXPECT_EQ(column(), expect({{0, 1}, {1, 2}, {2, 3}}));

    send(notice(numbered(10, 2)));
    EXPECT_EQ(column(), expect({{0, 10}, {1, 11}, {2, 1}, {3, 2}, {4, 3}}));

    // A full table: the two oldest rows drop off.
    send(notice(numbered(100, 50)));
    send(notice(numbered(200, 2)));
    std::vector<int64_t> full = {200, 201};
    // Rows 0 and 1 hold the new entries and 100 to 147 move down by two. 148 and 149 stood at the
    // bottom and are gone.
    for (int i = 0; i < 48; ++i) full.push_back(100 + i);
    EXPECT_EQ(column(), full);

    // 49 on top keep only the old row 0, now at row 49.
    send(notice(numbered(300, 49)));
    // The new entries 300 to 348 fill rows 0 to 48, which leaves one place for the 200 that stood
    // on top.
    EXPECT_EQ(column()[48], 348);
    EXPECT_EQ(column()[49], 200);
    send(notice(numbered(400, 50)));
    EXPECT_EQ(column().front(), 400);
    EXPECT_EQ(column().back(), 449);
}

TEST_F(Ledger, ARowKeepsItsFieldsAndTheNameItsLengthGives) {
    // The first entry sends a length shorter than its name and the second a length of 0 with a
    // balance. The balance is still stored although the row counts as empty.
    send(notice({{1234567, 3, "Alice", 0, 1457344800}, {5, 0, "Bob", 77, 1}}));
    const GuildAccountBook::Row* r = book->GetRow(0);
    EXPECT_EQ(r->expenditure, 1234567);
    EXPECT_EQ(r->balance, 0);
    EXPECT_EQ(r->time, 1457344800);
    EXPECT_EQ(r->nameLength, 3);
    EXPECT_EQ(r->name(), "Ali");
    EXPECT_TRUE(book->GetRow(1)->IsEmpty()) << "a row named with length 0 is empty";
    EXPECT_EQ(book->GetRow(1)->balance, 77);
    EXPECT_EQ(book->GetRow(-1), nullptr);
    EXPECT_EQ(book->GetRow(GuildAccountBook::kRows), nullptr);
}

// Lengths past the name area are cut to it and the name stays terminated.
TEST_F(Ledger, NamesLongerThanTheAreaAreCut) {
    const std::string full(25, 'z');
    struct Case {
        // kept is the number of characters name() gives and stored is the length the row keeps. A
        // length above 24 is stored as 24, leaving the last of the 25 bytes for the terminator. A
        // negative one is stored as it came and gives an empty name.
        int8_t length;
        size_t kept;
        int8_t stored;
    } cases[] = {{24, 24, 24}, {25, 24, 24}, {127, 24, 24}, {-5, 0, -5}};
    std::vector<Entry> entries;
    for (const Case& c : cases) entries.push_back({1, c.length, full});
    send(notice(entries));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(int(cases[i].length));
        const GuildAccountBook::Row* r = book->GetRow(int(i));
        EXPECT_EQ(r->name().size(), cases[i].kept);
        // The packet has a 'z' in this byte, so the 0 can only come from the model.
        EXPECT_EQ(r->nameArea[24], 0);
        EXPECT_EQ(r->nameLength, cases[i].stored);
    }
}

TEST_F(Ledger, CountsPastTheTableKeepTheirFirstFiftyRows) {
    // Sixty go in as the first notice and seventy on top of a full table, so the limit is checked
    // for both ways of filling.
    send(notice(numbered(1, 60)));
    EXPECT_EQ(column().front(), 1);
    EXPECT_EQ(column().back(), 50);
    send(notice(numbered(100, 70)));
    EXPECT_EQ(column().front(), 100);
    EXPECT_EQ(column().back(), 149);
}

TEST_F(Ledger, AModelOnItsOwnIgnoresCountsOfZeroAndBelow) {
    GuildAccountBook b;
    ASSERT_TRUE(b.Init());
    // Load and UpdateGuildAccountBookProp take the count as an argument and the packet as bare
    // rows, so no kind or count is written here.
    PacketBuilder rows(0);
    putEntry(rows, {9});
    // One record is there to be read in both calls. Row 0 must stay empty because of the count,
    // not for want of data.
    b.Load(0, rows.packet());
    b.UpdateGuildAccountBookProp(-3, rows.packet());
    EXPECT_TRUE(b.GetRow(0)->IsEmpty());
    // A count the records do not hold is cut to them.
    b.UpdateGuildAccountBookProp(4, rows.packet());
    // The count says 4 and the packet holds one row, so row 0 is filled and row 1 stays empty.
    EXPECT_EQ(b.GetRow(0)->expenditure, 9);
    EXPECT_TRUE(b.GetRow(1)->IsEmpty());
}

TEST(GuildAccountBookRows, TheNoticeIsCheckedAgainstItsCount) {
    using namespace rowkit;
    // A body and the log line it must produce. The first is 48 bytes, one short of the 3 leading
    // bytes and a 46-byte row.
    struct Case {
        std::vector<uint8_t> body;
        const char* line;
    } cases[] = {
        {std::vector<uint8_t>(48, 0), "ERROR,invalid"},
        {[] {
             // Two rows are announced and one is cut off. The sizes in the log line leave out the
             // 3 leading bytes: 2 * 46 = 92 expected, 46 there.
             auto b = bytesOf(notice(numbered(1, 2)));
             b.resize(b.size() - 46);
             return b;
         }(),
         "ERROR,invalid body size, propCount:2, expectedBodySize:92, bodySize:46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        rowkit::expectHandedOnToNobody(GameMessage::GuildAccountBookNotify, c.body, c.line);
    }
    Offline o(Conn::Game);
    // The counterpart to the cases above: a notice whose size fits its count is handed on, to two
    // receivers.
    o.deliver(GameMessage::GuildAccountBookNotify, bytesOf(notice(numbered(1, 1))));
    EXPECT_EQ(o.rx.handOns().size(), 2u) << "world, then controller";
}

}  // namespace
