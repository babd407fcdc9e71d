// The game and arena catalogues: every id once, within its connection's
// numbering, and the opening handshake in clear (as the protocol's table
// of clear ids gives them).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/Net/Messages/MessageCatalogue.h"
#include "framework/Network/MessageTable.h"
#include "platform/app/Platform.h"
#include "tests/support/LogLines.h"

using eng::test::logCount;
using eng::test::Match;

namespace {

// Counts the error lines written since the log was last cleared, so a caller has to clear it
// before the step it wants to check.
size_t errorLines() { return logCount("ERROR,", Match::Prefix); }

// What one connection's catalogue must look like. The id bounds are inclusive, and the two sets
// list exactly the ids that travel in clear, split by direction as the client sees them.
struct Connection {
    const char* name;
    bool (*fill)(MessageTable&);
    uint16_t acceptFail;
    int lowest, highest;
    std::set<int> clearReceived, clearSent;
};

TEST(MessageCatalogue, EveryIdOnceWithinItsRangeAndTheHandshakeInClear) {
    const Connection connections[] = {
        {"GamePacketHandler", AddGameMessages, kGameAcceptFailId, 2, 561, {5, 6, 8, 9}, {7}},
        {"ArenaPacketHandler", AddArenaMessages, kArenaAcceptFailId, 2000, 2059, {2003, 2004, 2006, 2007}, {2005}},
    };
    for (auto& c : connections) {
        plat::state().platformLog.clear();
        MessageTable t(c.name, c.acceptFail);
        EXPECT_TRUE(c.fill(t)) << c.name;
        EXPECT_EQ(errorLines(), 0u) << c.name;
        std::set<std::string> names;
        std::set<int> clearReceived, clearSent;
        // The counter is an int because a uint16_t would wrap to 0 after 65535 and the loop would
        // never end. Ids without a row are skipped, as the numbering has gaps: the two ranges span
        // 560 + 60 = 620 ids for 550 rows.
        for (int id = 0; id < 65536; ++id) {
            const MessageRow* r = t.Find(uint16_t(id));
            if (!r) continue;
            EXPECT_GE(id, c.lowest) << r->name;
            EXPECT_LE(id, c.highest) << r->name;
            // Names must be unique only within one connection, which is why the set is made anew
            // for each. LevelUpNotify, for example, is 73 in the game and 2047 in the arena.
            EXPECT_TRUE(names.insert(r->name).second) << "name twice: " << r->name;
            EXPECT_EQ(std::string(t.HandlerName(uint16_t(id))), std::string("Handle") + r->name);
            if (r->clear) (r->dir == MessageDir::ToClient ? clearReceived : clearSent).insert(id);
        }
        // Each row found by id added one name, so a row that the table counts but Find cannot
        // reach would show up here.
        EXPECT_EQ(names.size(), t.RowCount()) << c.name;
        // Whole sets are compared, so an extra clear row fails just as a missing one does.
        EXPECT_EQ(clearReceived, c.clearReceived) << c.name;
        EXPECT_EQ(clearSent, c.clearSent) << c.name;
        ASSERT_NE(t.Find(c.acceptFail), nullptr);
        EXPECT_STREQ(t.Find(c.acceptFail)->name, "AcceptFail");
    }
}

TEST(MessageCatalogue, RowsKeepTheirDirectionAndName) {
    MessageTable game("GamePacketHandler", kGameAcceptFailId), arena("ArenaPacketHandler", kArenaAcceptFailId);
    AddGameMessages(game);
    AddArenaMessages(arena);
    struct Case {
        // A reference, so each case looks into the tables filled above without copying them.
        const MessageTable& t;
        uint16_t id;
        const char* name;
        MessageDir dir;
    } cases[] = {
        {game, 21, "BuyPotionReq", MessageDir::ToServer},   {game, 22, "BuyPotionRes", MessageDir::ToClient},
        {game, 73, "LevelUpNotify", MessageDir::ToClient},  {game, 3, "PingReq", MessageDir::ToServer},
        {arena, 2011, "EnterRegionBattleNotify", MessageDir::ToClient},
        {arena, 2047, "LevelUpNotify", MessageDir::ToClient}, {arena, 2037, "MoveReq", MessageDir::ToServer},
        // The catalogue's own spellings are kept as they are.
        {game, 30, "CancelWatingReq", MessageDir::ToServer}, {game, 152, "RequestDeulRes", MessageDir::ToClient},
        {game, 154, "RequestDeulOk", MessageDir::ToServer},  {arena, 2018, "StartDuelOk", MessageDir::ToServer},
    };
    for (auto& c : cases) {
        const MessageRow* r = c.t.Find(c.id);
        ASSERT_NE(r, nullptr) << c.id;
        EXPECT_STREQ(r->name, c.name);
        EXPECT_EQ(r->dir, c.dir) << c.name;
    }
    // The total over both tables catches a row added or dropped that the samples above would miss.
    // It has to change along with the catalogue.
    EXPECT_EQ(game.RowCount() + arena.RowCount(), 550u);
}

}  // namespace
