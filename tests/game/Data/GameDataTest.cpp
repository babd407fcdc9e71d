// The data store's road: versions from the hello answer, the download series
// one table at a time, the cache in the key-value store, and what survives a
// damaged entry, a stray answer or a table that stays stale.
#include <gtest/gtest.h>
#include <zlib.h>

#include <stdlib.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonDataCatalog.h"
#include "Server/CommonData/SkillTables.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/SyntheticCache.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/TableServer.h"

using fixtures::TableServer;
using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

namespace {

// Drives a GameData store through whole update series: a test fills a TableServer with tables and
// versions, connects it, loads the store, delivers a hello and then answers the requests singly or
// through serveAll. Load comes before the hello, because the versions found in the cache decide
// which tables are stale. Outcomes are read from the server's record of requests, notices and full
// loads, from the store's counters and from the log. Launch stands for one run of the game, and
// Dir carries its folder over to the next run. Two further tests call the inflation directly and
// hold it to its size limit.
eng::test::HeadlessConfig storeConfig(const std::string& dir = "", bool testKey = true) {
    eng::test::HeadlessConfig c;
    c.writablePath = dir;
    // Without this setting the store scrambles with its default key, which StoreDefaultKey depends
    // on.
    if (testKey) c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
    return c;
}

// Both ends are included, so typesFrom(1, 81, {7, 50}) yields 81 - 2 = 79 types. The elements are
// int16_t so that the result compares directly with the server's list of requests.
std::vector<int16_t> typesFrom(int first, int last, const std::vector<int>& skip = {}) {
    std::vector<int16_t> v;
    for (int t = first; t <= last; ++t)
        if (std::find(skip.begin(), skip.end(), t) == skip.end()) v.push_back(static_cast<int16_t>(t));
    return v;
}

// Every table at `version`, except the ones listed, which the server
// announces as 0 and does not hold.
void fillServer(TableServer& s, int16_t version, const std::vector<int>& none = {}) {
    // The version goes both into the announcement and into the table's own data. The two have to
    // agree, or the table stays stale after its download and the series stops.
    for (int t = 1; t <= 81; ++t) {
        if (std::find(none.begin(), none.end(), t) != none.end())
            s.setVersion(t, 0);
        else
            s.setTable(t, version, fixtures::SmallTable(t, version));
    }
}

// A temporary writable folder that outlives one launch.
struct Dir {
    std::string path;
    Dir() {
        // mkdtemp writes the generated name over the X's, so the template has to be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/tables-relaunch-XXXXXX";
        path = mkdtemp(tmpl);
        path += "/";
    }
    ~Dir() {
        // The overload taking an error code reports a failed removal there instead of throwing,
        // since an exception leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// One launch: the engine, the store loaded from the cache, a server.
struct Launch {
    // Keep h declared before gd: members are initialised in declaration order, and the engine has
    // to be up when GetInstance is called.
    eng::test::Headless h;
    GameData& gd;
    explicit Launch(const std::string& dir = "", bool testKey = true)
        : h(storeConfig(dir, testKey)), gd(*GameData::GetInstance()) {}
    // GetCommonDataInfo gives null once the store has been released, so this helper and the next
    // need a loaded store. A version of 0 means that no usable table is held.
    int16_t stored(int type) const { return gd.GetCommonDataInfo(type)->storedVersion; }
    int16_t announced(int type) const { return gd.GetCommonDataInfo(type)->serverVersion; }
};

struct Store : ::testing::Test, Launch {
    TableServer server;
    void SetUp() override {
        server.connect(gd);
        // A fatal failure in SetUp keeps the test body from running, so the tests of this fixture
        // can count on a loaded store.
        ASSERT_TRUE(gd.Load());
    }
};

TEST_F(Store, AFreshInstallAsksForEachStaleTypeInOrderOneAnswerAtATime) {
    fillServer(server, 3, {7, 50});
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(stored(t), 0);
    ASSERT_EQ(server.deliverHello(gd, server.helloBody()), TableServer::Hello::Downloading);
    EXPECT_EQ(gd.GetStaleTableCount(), 79u);
    std::vector<int16_t> asked;
    // The condition is a check as well: were two requests ever open at once, the loop would end
    // early and the comparison of asked with the full list would fail.
    while (server.pending() == 1) {
        const int16_t t = server.requests().back();
        asked.push_back(t);
        // The full load is set off by the last answer, so the count is looked at before each
        // answer is given.
        ASSERT_EQ(server.fullLoads(), 0) << "loaded before the last answer";
        const auto result = server.answerNext(gd);
        // The finishing answer leaves before the per-table checks; its version and the final count
        // of 79 are checked after the loop.
        if (result == TableServer::Download::Finished) break;
        ASSERT_EQ(result, TableServer::Download::Continuing) << t;
        // The answer was stored before the next type was asked for.
        EXPECT_EQ(stored(t), 3);
        EXPECT_EQ(gd.GetDownloadedTableCount(), asked.size());
    }
    // Types 7 and 50 are announced with version 0 and never asked for.
    EXPECT_EQ(asked, typesFrom(1, 81, {7, 50}));
    // Equality with the server's own record shows that no type was asked for twice or out of turn.
    EXPECT_EQ(server.requests(), asked);
    EXPECT_EQ(server.fullLoads(), 1);
    EXPECT_EQ(gd.GetDownloadedTableCount(), 79u);
    // For types 7 and 50 the server's version is 0, and the store has to show 0 too.
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(stored(t), server.version(t)) << t;
    EXPECT_TRUE(logged("DEBUG,dataType:1, fileSize:" + std::to_string(server.answerData(1).size())));
    // A table whose fields are not read yet says so once, in the full load.
    size_t versionOnly = 0;
    // The expected number is worked out from the type descriptions, so it follows by itself when
    // another table becomes fully parsed.
    for (int t = 1; t <= 81; ++t)
        if (t != 7 && t != 50 && !GetCommonDataTypeInfo(t)->fullyParsed) ++versionOnly;
    EXPECT_EQ(logCount("DEBUG,read for its version only, dataType:", Match::Prefix), versionOnly);
    // The comma after the 8 keeps the partial match from also hitting types 80 and 81.
    EXPECT_FALSE(logCount("read for its version only, dataType:8,", Match::Part));
}

// Each table of a series is on the disk as soon as it is stored: a kill in
// the middle keeps the tables stored so far, whole, and the next start asks
// only for the rest, from the lowest stale type.
TEST(StoreBurst, AKillInTheMiddleOfASeriesKeepsTheTablesStoredSoFar) {
    // The second folder receives a copy while the launch is still alive, so anything written by an
    // orderly shutdown cannot help the test pass.
    Dir dir, killed;
    {
        // The cache of an earlier series: every table at version 2.
        Launch earlier(dir.path);
        TableServer server;
        server.connect(earlier.gd);
        ASSERT_TRUE(earlier.gd.Load());
        fillServer(server, 2);
        server.deliverHello(earlier.gd, server.helloBody());
        server.serveAll(earlier.gd);
        ASSERT_EQ(server.fullLoads(), 1);
    }
    {
        Launch first(dir.path);
        TableServer server;
        server.connect(first.gd);
        ASSERT_TRUE(first.gd.Load());
        fillServer(server, 3);
        eng::KeyValueStore& kv = first.h.kv();
        ASSERT_EQ(server.deliverHello(first.gd, server.helloBody()), TableServer::Hello::Downloading);
        for (int i = 0; i < 30; ++i) {
            // Comparing the counter around each single answer shows that the sync happens per
            // table and not once at the end of the series.
            const uint64_t syncs = kv.syncs();
            ASSERT_EQ(server.answerNext(first.gd), TableServer::Download::Continuing);
            EXPECT_GT(kv.syncs(), syncs) << "table " << i + 1 << " not made durable";
        }
        // Killed here, with the 31st table asked for and not answered.
        std::filesystem::copy(dir.path, killed.path, std::filesystem::copy_options::recursive);
    }
    Launch after(killed.path);
    TableServer server;
    server.connect(after.gd);
    ASSERT_TRUE(after.gd.Load());
    // Thirty answers brought types 1 to 30 to version 3; type 31 was asked for but not answered,
    // so from there on the entries of the earlier series still count.
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(after.stored(t), t <= 30 ? 3 : 2) << t;
    EXPECT_FALSE(logged("ERROR", Match::Part));
    for (auto& f : std::filesystem::directory_iterator(after.h.kv().directory()))
        EXPECT_NE(f.path().extension(), ".tmp") << f.path();
    fillServer(server, 3);
    ASSERT_EQ(server.deliverHello(after.gd, server.helloBody()), TableServer::Hello::Downloading);
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().front(), 31);
    // 81 - 30 = 51 answers remain, the first of them for type 31, which the hello has already
    // asked for.
    EXPECT_EQ(server.serveAll(after.gd), 51);
    EXPECT_EQ(server.fullLoads(), 1);
}

TEST_F(Store, AStoredEntryIsTheReceivedStreamScrambledAndRoundTrips) {
    const std::string table = fixtures::SmallTable(8, 4);
    const std::string stream = fixtures::Deflate(table);
    // UpdateCommonData takes a writable pointer, so it gets a copy and stream stays intact for the
    // comparisons below.
    std::string received = stream;
    ASSERT_TRUE(gd.UpdateCommonData(8, static_cast<int>(received.size()), &received[0]));
    const std::vector<uint8_t>* raw = h.kv().raw("data_19_4");
    ASSERT_NE(raw, nullptr);
    const std::string entry(raw->begin(), raw->end());
    EXPECT_EQ(entry, fixtures::Scramble(stream, fixtures::kTestCacheKey));
    // A result of -1 means that no byte differs after unscrambling.
    EXPECT_EQ(fixtures::FirstUnscrambledMismatch(entry, stream), -1);
    EXPECT_EQ(gd.getCommonData("data_19_4"), table);
    // No hello was delivered here, so the 4 can only come from the table's own data.
    EXPECT_EQ(stored(8), 4);
}

TEST(StoreDefaultKey, BytesAtTheKeysZeroStayAsReceivedAndTheRestAreScrambled) {
    Launch l("", false);
    ASSERT_TRUE(l.gd.Load());
    std::string table;
    // The versions differ from table to table so that the text does not shrink too far: the stream
    // has to reach index 68 for the checks below.
    for (int i = 0; i < 300; ++i) table += fixtures::SmallTable(13, static_cast<int16_t>(i));
    const std::string stream = fixtures::Deflate(table);
    ASSERT_GT(stream.size(), 69u);
    std::string received = stream;
    ASSERT_TRUE(l.gd.UpdateCommonData(13, static_cast<int>(received.size()), &received[0]));
    const std::vector<uint8_t>& entry = *l.h.kv().raw("data_24_4");
    ASSERT_EQ(entry.size(), stream.size());
    // The key repeats every 23 bytes, its 22 characters and the closing zero. The zero therefore
    // falls on indexes 22, 22 + 23 = 45 and 45 + 23 = 68, and the bytes there stay unchanged.
    for (size_t i : {size_t(22), size_t(45), size_t(68)}) EXPECT_EQ(entry[i], uint8_t(stream[i])) << i;
    size_t changed = 0;
    for (size_t i = 0; i < 22; ++i) changed += entry[i] != uint8_t(stream[i]);
    EXPECT_EQ(changed, 22u);  // the key is 22 letters and digits, none of them 0
    EXPECT_EQ(l.gd.getCommonData("data_24_4"), table);
}

TEST(StoreRelaunch, ARelaunchReadsTheStoredVersionsAndAsksForNothingCurrent) {
    Dir dir;
    TableServer server;
    fillServer(server, 6, {40});
    {
        // The inner block ends the first launch before the second one opens the same folder.
        Launch first(dir.path);
        server.connect(first.gd);
        ASSERT_TRUE(first.gd.Load());
        server.deliverHello(first.gd, server.helloBody());
        server.serveAll(first.gd);
        ASSERT_EQ(server.fullLoads(), 1);
    }
    Launch second(dir.path);
    // A new server starts with an empty record of requests, which lets the check below prove that
    // the second run asked for nothing.
    TableServer again;
    fillServer(again, 6, {40});
    again.connect(second.gd);
    ASSERT_TRUE(second.gd.Load());
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(second.stored(t), t == 40 ? 0 : 6) << t;
    // Ready needs every stored version to match the announced one: 6 equals 6 for eighty tables,
    // and for type 40 the stored 0 equals the announced 0.
    EXPECT_EQ(again.deliverHello(second.gd, again.helloBody()), TableServer::Hello::Ready);
    EXPECT_TRUE(again.requests().empty());
    EXPECT_EQ(second.gd.GetStaleTableCount(), 0u);
}

// A binary table whose header is sound but whose records do not load: the
// mission table (type 2, 37-byte records) announcing two records and
// holding one.
std::string missionShortOfARecord(int16_t version) {
    // The header carries the version and the count 2; the i16 and the 35 zero bytes then make 2 +
    // 35 = 37 bytes, exactly one record, so the loader runs out of data at the second.
    return fixtures::Bytes::table(version, 2).i16(2).zeros(35).str();
}

// An entry damaged between two starts is stale at the next one: fetched
// again, alone, and healed, whatever the form of the table.
TEST(StoreRelaunch, AnEntryDamagedBetweenTwoStartsLeadsToOneNewDownload) {
    struct Case {
        const char* what;
        int type;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // store and type as arguments.
        void (*damage)(eng::KeyValueStore& kv, int type);
        const char* line;
    } cases[] = {
        {"a flipped byte inside the deflate data of the weapon entry", 8,
         [](eng::KeyValueStore& kv, int type) {
             std::vector<uint8_t> entry = *kv.raw(fixtures::StoredKeyOf(type));
             // Halfway into the entry the flipped bit lands behind the zlib header and before the
             // trailing checksum. The expected line leaves the return code open, since it depends
             // on what the altered bits happen to mean.
             entry[entry.size() / 2] ^= 0x40;
             kv.setData(fixtures::StoredKeyOf(type), entry);
         },
         "ERROR,Exception during zlib decompression, ret:"},
        {"a binary table whose records do not load", 2,
         [](eng::KeyValueStore& kv, int type) {
             // This entry is scrambled and deflated correctly and carries the announced version 2,
             // so a check of stream and version alone would take it as current. Only loading the
             // records shows that it is unusable.
             const std::string entry = fixtures::CacheEntry(missionShortOfARecord(2), fixtures::kTestCacheKey);
             kv.setData(fixtures::StoredKeyOf(type), entry.data(), entry.size());
         },
         "ERROR,cached common data does not load, dataType:2, version:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dir dir;
        TableServer server;
        fillServer(server, 2);
        {
            Launch first(dir.path);
            server.connect(first.gd);
            ASSERT_TRUE(first.gd.Load());
            server.deliverHello(first.gd, server.helloBody());
            server.serveAll(first.gd);
            c.damage(first.h.kv(), c.type);
            // The altered entry has to be on the disk before this launch ends, because the second
            // one reads it from there.
            first.h.kv().flush();
        }
        Launch second(dir.path);
        TableServer again;
        fillServer(again, 2);
        again.connect(second.gd);
        ASSERT_TRUE(second.gd.Load());
        EXPECT_GT(logCount(c.line, Match::Prefix), 0u);
        EXPECT_EQ(second.stored(c.type), 0);
        // A neighbouring table must keep its version. The choice avoids the damaged type itself;
        // for types 8 and 2 it is type 1.
        EXPECT_EQ(second.stored(c.type == 1 ? 3 : 1), 2);
        EXPECT_EQ(again.deliverHello(second.gd, again.helloBody()), TableServer::Hello::Downloading);
        // The list holds one element, so the other eighty tables are not fetched again.
        EXPECT_EQ(again.requests(), std::vector<int16_t>{int16_t(c.type)});
        EXPECT_EQ(again.serveAll(second.gd), 1);
        EXPECT_EQ(again.requests().size(), 1u);
        EXPECT_EQ(again.fullLoads(), 1);
        EXPECT_EQ(second.stored(c.type), 2);
    }
}

TEST_F(Store, AHelloWithAnotherTableCountChangesNothing) {
    fillServer(server, 3);
    server.deliverHello(gd, server.helloBody());
    ASSERT_EQ(server.requests().size(), 1u);
    server.answerNext(gd);
    const uint32_t stale = gd.GetStaleTableCount(), downloaded = gd.GetDownloadedTableCount();
    const size_t asked = server.requests().size();

    // This server only supplies the body of the hello and is never connected, so requests and
    // notices still arrive at the first one.
    TableServer other;
    fillServer(other, 9);
    // The body states 80 tables against the client's 81. The result is still Downloading, as the
    // series begun by the earlier hello has not ended.
    EXPECT_EQ(other.deliverHello(gd, other.helloBody(80)), TableServer::Hello::Downloading);
    EXPECT_TRUE(logged("ERROR,common data count not matched, server:80, client:81"));
    // The versions of 9 in the refused hello must not replace the announced 3, not even for the
    // tables both sides know.
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(announced(t), 3) << t;
    EXPECT_EQ(gd.GetStaleTableCount(), stale);
    EXPECT_EQ(gd.GetDownloadedTableCount(), downloaded);
    EXPECT_EQ(server.requests().size(), asked);  // nothing more is asked for
    // The flag stays up until a hello with the matching count arrives; meanwhile the version check
    // answers false and does not repeat the notice.
    EXPECT_TRUE(gd.IsCommonDataUpdateRequired());
    EXPECT_EQ(server.updateNotices(), 1);
    EXPECT_FALSE(gd.CheckCommonDataVersions());
    EXPECT_EQ(server.updateNotices(), 1);  // shown once
    // A hello with the right count goes on as usual.
    EXPECT_EQ(server.deliverHello(gd, server.helloBody()), TableServer::Hello::Downloading);
    EXPECT_FALSE(gd.IsCommonDataUpdateRequired());
    EXPECT_EQ(server.requests().back(), 2);
}

// Such an answer is the answer to the table asked for: that one is asked
// again within its tries, then the series stops with the notice and the
// overlay goes; nothing is stored or counted on the way.
TEST_F(Store, AnAnswerForATypeOutside1To81ChangesNothingAndAsksForTheTableAgain) {
    fillServer(server, 3);
    server.deliverHello(gd, server.helloBody());
    server.answerNext(gd);
    const std::vector<std::string> keysBefore = h.kv().keys();
    // The data is a sound table for type 2, so the type number in the answer is the only thing
    // wrong with it.
    const std::string stream = fixtures::Deflate(fixtures::SmallTable(2, 3));
    // The values lie just below the range, just above it, below zero, and at the largest int16_t.
    const int16_t bad[] = {0, 82, -1, 32767};
    EXPECT_EQ(server.answerNextWith(gd, fixtures::DownloadDataResBody(bad[0], stream)),
              TableServer::Download::UpdateFailed);
    // Type 1 was answered properly; the first bad answer uses up the first try for type 2 and
    // leads to the second request for it.
    EXPECT_EQ(server.requests(), (std::vector<int16_t>{1, 2, 2}));
    EXPECT_EQ(server.maintenanceNotices(), 0);
    EXPECT_EQ(server.overlayHides(), 0) << "the series goes on under the overlay";
    EXPECT_EQ(server.answerNextWith(gd, fixtures::DownloadDataResBody(bad[1], stream)),
              TableServer::Download::UpdateFailed);
    EXPECT_EQ(server.requests(), (std::vector<int16_t>{1, 2, 2})) << "past its tries";
    EXPECT_EQ(server.maintenanceNotices(), 1);
    EXPECT_EQ(server.overlayHides(), 1);
    // These two arrive after the series has stopped and without an open request, so they are
    // delivered directly instead of as the answer to one.
    for (int16_t late : {bad[2], bad[3]})
        EXPECT_EQ(server.deliverDownload(gd, fixtures::DownloadDataResBody(late, stream)),
                  TableServer::Download::UpdateFailed);
    EXPECT_EQ(server.requests().size(), 3u) << "a stopped series asks for nothing";
    EXPECT_EQ(server.maintenanceNotices(), 1);
    for (int16_t t : bad)
        EXPECT_TRUE(logged("CRASH,invalid common data type, type:" + std::to_string(t) +
                           ", dataSize:" + std::to_string(stream.size())));
    // Comparing the complete key list shows that no entry was written under any name, not just
    // that type 2 is absent.
    EXPECT_EQ(h.kv().keys(), keysBefore);
    EXPECT_EQ(gd.GetDownloadedTableCount(), 1u);
    EXPECT_EQ(stored(1), 3);
    EXPECT_EQ(server.fullLoads(), 0);
}

TEST_F(Store, OneAnswerOfAnotherTypeThenTheTableItselfGoesOnWithTheSeries) {
    fillServer(server, 3);
    server.deliverHello(gd, server.helloBody());
    server.answerNext(gd);
    server.answerNextWith(gd, fixtures::DownloadDataResBody(0, fixtures::Deflate(fixtures::SmallTable(2, 3))));
    // Types 2 to 81 make 80 answers. The requests come to 82, the 81 tables and the one repeat for
    // type 2, while the download count stays at 81 because the stray answer does not count.
    EXPECT_EQ(server.serveAll(gd), 80);
    EXPECT_EQ(server.requests().size(), 82u);
    EXPECT_EQ(server.fullLoads(), 1);
    EXPECT_EQ(gd.GetDownloadedTableCount(), 81u);
    EXPECT_EQ(server.maintenanceNotices(), 0);
}

// A store that was never loaded has no versions to go on with: the answer
// ends the wait with the notice instead of leaving the overlay up.
TEST(StoreNotLoaded, ADownloadAnswerEndsTheWaitWithTheNotice) {
    // Load is left out on purpose; the body below is a sound answer, so the unloaded store is the
    // only reason for the refusal.
    Launch fresh;
    TableServer s;
    s.connect(fresh.gd);
    const std::string body = fixtures::DownloadDataResBody(2, fixtures::Deflate(fixtures::SmallTable(2, 3)));
    EXPECT_EQ(s.deliverDownload(fresh.gd, body), TableServer::Download::UpdateFailed);
    EXPECT_TRUE(logged("ERROR,common data not loaded"));
    EXPECT_EQ(s.maintenanceNotices(), 1);
    EXPECT_EQ(s.overlayHides(), 1);
    EXPECT_TRUE(s.requests().empty());
    EXPECT_EQ(s.deliverDownload(fresh.gd, body), TableServer::Download::UpdateFailed);
    EXPECT_EQ(s.maintenanceNotices(), 1) << "once";
}

TEST_F(Store, ATableThatStaysStaleAfterItsRetryStopsTheSeries) {
    fillServer(server, 3);
    // The server announces 5 for type 4 but keeps sending its version 4.
    server.setTable(4, 5, fixtures::SmallTable(4, 4));
    server.deliverHello(gd, server.helloBody());
    server.serveAll(gd);
    // The store judges by the version inside the data: 4 is still below the announced 5 after the
    // first answer, so type 4 is asked for once more, and after the second the series ends before
    // type 5.
    EXPECT_EQ(server.requests(), (std::vector<int16_t>{1, 2, 3, 4, 4}));
    EXPECT_EQ(server.pending(), 0u);
    EXPECT_EQ(server.fullLoads(), 0);
    EXPECT_EQ(server.maintenanceNotices(), 1);
    EXPECT_EQ(server.overlayHides(), 1);
    EXPECT_TRUE(logged("ERROR,common data still not current after download, dataType:4, version:4, "
                       "serverVersion:5"));
    EXPECT_EQ(gd.GetDownloadedTableCount(), 4u);  // type 4 counts once
    EXPECT_FALSE(gd.CheckCommonDataVersions());
    EXPECT_EQ(server.requests().size(), 5u);  // stopped: no more requests
    // The next hello answer starts a new series.
    server.setTable(4, 5, fixtures::SmallTable(4, 5));
    server.deliverHello(gd, server.helloBody());
    server.serveAll(gd);
    EXPECT_EQ(server.fullLoads(), 1);
    EXPECT_EQ(stored(4), 5);
}

TEST(StoreDamagedAnswer, AnUnreadableAnswerIsFetchedOnceMoreThenStopsTheSeries) {
    const std::string stream = fixtures::Deflate(fixtures::SmallTable(3, 3));
    // Five bytes take away the four-byte checksum and the last byte of the compressed data, so
    // zlib runs out of input and gives -5.
    std::string truncated = stream.substr(0, stream.size() - 5);
    std::string flipped = stream;
    // Damage in the middle can show up in several ways, so the expected line for this case names
    // no return code.
    flipped[flipped.size() / 2] ^= 0x11;
    struct Case {
        const char* what;
        std::string data;
        // Each line is matched as a prefix, so it may end where the wording begins to depend on
        // the library or the data.
        const char* line;
    } cases[] = {
        {"truncated stream", truncated, "ERROR,Exception during zlib decompression, ret:-5, msg:"},
        {"damaged stream", flipped, "ERROR,Exception during zlib decompression, ret:"},
        {"not a zlib stream", std::string(40, 'x'), "ERROR,Exception during zlib decompression, ret:-3, msg:incorrect header check"},
        {"unterminated XML", fixtures::Deflate("<root><data><version>3</version>"),
         "ERROR,failed to parse common data, dataType:3, error:"},
    };
    for (const Case& c : cases) {
        // Each case needs its own launch: the exact count of two below would not hold if messages
        // of an earlier case were still in the log.
        Launch fresh;
        TableServer s;
        s.connect(fresh.gd);
        ASSERT_TRUE(fresh.gd.Load());
        fillServer(s, 3);
        s.setAnswerData(3, c.data);
        s.deliverHello(fresh.gd, s.helloBody());
        s.serveAll(fresh.gd);
        EXPECT_EQ(s.requests(), (std::vector<int16_t>{1, 2, 3, 3})) << c.what;
        // The reason has to appear at least once for each of the two tries, while the failed load
        // is logged exactly once per try.
        EXPECT_GE(logCount(c.line, Match::Prefix), 2u) << c.what;
        EXPECT_EQ(logCount("ERROR,failed to load common data, dataType:3", Match::Prefix), 2u) << c.what;
        EXPECT_EQ(fresh.stored(3), 0) << c.what;
        EXPECT_EQ(s.maintenanceNotices(), 1) << c.what;
        EXPECT_EQ(s.overlayHides(), 1) << c.what;
        // Only types 1 and 2 count; an answer that could not be read does not.
        EXPECT_EQ(fresh.gd.GetDownloadedTableCount(), 2u) << c.what;
        EXPECT_EQ(s.fullLoads(), 0) << c.what;
    }
}


TEST(StoreDamagedAnswer, ABinaryTableWhoseRecordsDoNotLoadIsFetchedOnceMoreThenStopsTheSeries) {
    Launch fresh;
    TableServer s;
    s.connect(fresh.gd);
    ASSERT_TRUE(fresh.gd.Load());
    fillServer(s, 3);
    // The header carries the announced version 3, so the version alone would pass; the answer
    // fails because its second record is missing.
    s.setAnswerData(2, fixtures::Deflate(missionShortOfARecord(3)));
    s.deliverHello(fresh.gd, s.helloBody());
    s.serveAll(fresh.gd);
    EXPECT_EQ(s.requests(), (std::vector<int16_t>{1, 2, 2}));
    // An answer is held to the same record check as a stored entry at start-up, and logs the same
    // line, once for each try.
    EXPECT_EQ(logCount("ERROR,cached common data does not load, dataType:2, version:3", Match::Prefix), 2u);
    EXPECT_EQ(fresh.stored(2), 0);
    EXPECT_EQ(s.maintenanceNotices(), 1);
    EXPECT_EQ(s.overlayHides(), 1);
}

TEST_F(Store, ProgressCountsDownloadsOfTheLatestHello) {
    for (int t = 1; t <= 81; ++t) server.setVersion(t, 0);
    for (int t : {5, 9, 60}) server.setTable(t, 2, fixtures::SmallTable(t, 2));
    server.deliverHello(gd, server.helloBody());
    EXPECT_EQ(gd.GetStaleTableCount(), 3u);
    // The limit of two answers covers types 5 and 9; type 60 has been asked for and is left open.
    server.serveAll(gd, 2);
    EXPECT_EQ(gd.GetDownloadedTableCount(), 2u);
    // The stale count is the total found at the hello, not what remains: it stays 3 with two
    // tables downloaded. Only the next hello brings it down to 1.
    EXPECT_EQ(gd.GetStaleTableCount(), 3u);
    // A new hello answer restarts the downloaded count.
    server.deliverHello(gd, server.helloBody());
    EXPECT_EQ(gd.GetDownloadedTableCount(), 0u);
    EXPECT_EQ(gd.GetStaleTableCount(), 1u);
    EXPECT_EQ(server.requests().back(), 60);
}

TEST_F(Store, AFullLoadOverAnEmptyCacheSucceedsAndLoadsNothing) {
    // Absent entries are not an error here: the load returns true and logs no failure.
    EXPECT_TRUE(gd.LoadAllCommonData());
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(stored(t), 0);
    EXPECT_EQ(logCount("read for its version only", Match::Part), 0u);
    EXPECT_EQ(logCount("failed to load common data", Match::Part), 0u);
}

TEST_F(Store, ClearingContentsReleaseMakesThoseThreeTablesStale) {
    fillServer(server, 3);
    server.deliverHello(gd, server.helloBody());
    server.serveAll(gd);
    ASSERT_EQ(server.fullLoads(), 1);
    gd.ClearContentsRelease();
    // An entry that is gone reads as an empty string.
    EXPECT_EQ(gd.getCommonData("data_a6_1"), "");
    EXPECT_EQ(stored(69), 0);
    EXPECT_EQ(stored(46), 0);
    EXPECT_EQ(stored(60), 0);
    // No new hello is needed: the announced versions are still known, so this check finds the
    // three tables stale and asks for the lowest, 46, at once.
    EXPECT_FALSE(gd.CheckCommonDataVersions());
    EXPECT_EQ(server.requests().back(), 46);
    server.serveAll(gd);
    EXPECT_EQ(server.fullLoads(), 2);
    // The last three requests show that only the cleared tables were fetched again, in rising
    // order.
    EXPECT_EQ(std::vector<int16_t>(server.requests().end() - 3, server.requests().end()),
              (std::vector<int16_t>{46, 60, 69}));
}

TEST_F(Store, ReleaseLeavesTheCacheForTheNextStartUp) {
    fillServer(server, 4);
    server.deliverHello(gd, server.helloBody());
    server.serveAll(gd);
    gd.Release();
    // Release drops the tables and the version records from memory; the entries in the key-value
    // store stay, and the Load below reads version 4 from them.
    EXPECT_EQ(gd.GetCommonData(), nullptr);
    EXPECT_EQ(gd.GetCommonDataInfo(1), nullptr);
    EXPECT_FALSE(gd.CheckCommonDataVersions());  // logs, does not crash
    ASSERT_TRUE(gd.Load());
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(stored(t), 4);
}

TEST(StoreFullSize, ASyntheticFullSizeCacheDownloadsAndLoads) {
    const auto tables = fixtures::MakeSyntheticTables(1.0, 12);
    // 25 << 20 is 26,214,400 bytes; the check makes sure that the generated set is large enough
    // for the test to mean something.
    ASSERT_GT(fixtures::InflatedSize(tables), size_t(25) << 20);
    Launch l;
    TableServer server;
    // The streams are already compressed, so data and version are set separately; setTable takes
    // the plain table.
    for (const auto& t : tables) server.setAnswerData(t.type, t.stream), server.setVersion(t.type, t.version);
    server.connect(l.gd);
    ASSERT_TRUE(l.gd.Load());
    ASSERT_EQ(server.deliverHello(l.gd, server.helloBody()), TableServer::Hello::Downloading);
    EXPECT_EQ(server.serveAll(l.gd), 81);
    EXPECT_EQ(server.fullLoads(), 1);
    for (int t = 1; t <= 81; ++t) EXPECT_EQ(l.stored(t), 12) << t;
    // Comparing with the uncompressed original covers the whole way through storing, unscrambling
    // and inflating.
    EXPECT_EQ(l.gd.getCommonData("data_map_a_3"), tables[34].raw);
}

}  // namespace

namespace {

TEST(StoreInflate, AStreamThatGrowsPastTheLimitIsRefused) {
    eng::test::HeadlessConfig c;
    c.settings["table_inflate_limit_mb"] = "1";
    eng::test::Headless h(c);
    struct Case {
        size_t inflated;
        // With the limit at 1 MB, 512 KB passes, while 1 MB and 128 KB (1,179,648 bytes) and 8 MB
        // do not. The repeated letter packs very small, so the size of the input gives no hint of
        // the result.
        bool accepted;
    } cases[] = {{512u << 10, true}, {(1u << 20) + (128u << 10), false}, {8u << 20, false}};
    for (const auto& k : cases) {
        std::string plain(k.inflated, 'x');
        // packedSize goes in as the room available and comes back from compress as the length
        // used; the inflation below must get that length, not the size of the vector.
        uLongf packedSize = compressBound(uLong(plain.size()));
        std::vector<unsigned char> packed(packedSize);
        ASSERT_EQ(compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(plain.data()), uLong(plain.size())),
                  Z_OK);
        std::string out = GameData::decompressString(packed.data(), long(packedSize));
        // A refused stream gives an empty string and not the part inflated so far.
        EXPECT_EQ(out.size(), k.accepted ? plain.size() : 0u) << k.inflated;
    }
}

// The most memory the process held at one time, in bytes.
size_t peakResident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The kernel states the value in kB, hence the shift: "VmHWM: 2048 kB" gives 2048 << 10 =
    // 2,097,152 bytes. The 6 skips the label, and strtoull skips the blanks after it.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return size_t(std::strtoull(line.c_str() + 6, nullptr, 10)) << 10;
    return 0;
}

// A stream that inflates to that many megabytes of zeros, made one at a time.
std::vector<unsigned char> zeroBomb(size_t megabytes) {
    // The braces zero the structure, which makes zlib use its own allocation functions.
    z_stream zs{};
    std::vector<unsigned char> packed;
    if (deflateInit(&zs, Z_BEST_COMPRESSION) != Z_OK) return packed;
    std::vector<unsigned char> zeros(1u << 20, 0), chunk(1u << 16);
    // One pass more than there are megabytes: the extra one brings no input and only finishes the
    // stream, so 300 megabytes take 301 passes.
    for (size_t i = 0; i <= megabytes; ++i) {
        const bool last = i == megabytes;
        zs.next_in = zeros.data();
        zs.avail_in = last ? 0 : uInt(zeros.size());
        // A completely filled chunk means that deflate may hold more output, so it is called again
        // until room is left over. With 65,000 of the 65,536 bytes still free, 536 bytes are
        // appended.
        do {
            zs.next_out = chunk.data();
            zs.avail_out = uInt(chunk.size());
            deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
            packed.insert(packed.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    return packed;
}

// A table that would inflate past the limit stops there: the memory it takes
// on the way stays near the limit, never the stream's whole size or twice the
// buffer. Measured in a child, whose peak starts from its own size.
TEST(StoreInflate, AStreamFarPastTheLimitHoldsNoMoreThanTheLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer keeps freed memory";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps freed memory";
#endif
#endif
    eng::test::Headless h{eng::test::HeadlessConfig{}};
    // The configuration sets no limit, so the default applies, taken here as 256 MB; the 300 MB
    // stream goes beyond it.
    const size_t limit = size_t(256) << 20;
    const std::vector<unsigned char> bomb = zeroBomb(300);
    ASSERT_FALSE(bomb.empty());
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Writing 5 resets the kernel's peak to the present size. The temporary stream closes at
        // the end of this statement, so the reset has happened before the first measurement.
        std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here on
        const size_t before = peakResident();
        const std::string out = GameData::decompressString(bomb.data(), long(bomb.size()));
        const long long grew[2] = {(long long)(peakResident() - before), (long long)out.size()};
        // The child works on its own copy of the memory, so the figures reach the parent only
        // through the pipe.
        ssize_t written = write(pipeFds[1], grew, sizeof grew);
        // _exit skips the exit handlers and static destructors that the child inherited, and keeps
        // it from running on into the remaining tests.
        _exit(written == sizeof grew ? 0 : 1);
    }
    // The parent has to close its writing end before reading; otherwise a child that died without
    // writing would leave the read waiting forever.
    close(pipeFds[1]);
    long long grew[2] = {-1, -1};
    const ssize_t got = read(pipeFds[0], grew, sizeof grew);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(got, ssize_t(sizeof grew));
    EXPECT_EQ(grew[1], 0) << "refused";
    // The bound is 256 + 16 = 272 MB. Holding all 300 MB, or doubling a buffer to 512 MB, would go
    // past it.
    EXPECT_LE(grew[0], (long long)(limit + (size_t(16) << 20))) << "peak growth in bytes";
}

// The skill-upgrade confirmation takes 11 for the paladin's upgrade: a
// character skill keyed so is said at the full load, and the tables load.
TEST_F(Store, AFullLoadLogsACharacterSkillKeyedAsThePaladinUpgrade) {
    fillServer(server, 6);
    fixtures::XmlTable skills;
    // The version stands in the first record and has to equal the announced 6; otherwise type 24
    // would stay stale and the full load would not be reached.
    skills.record({{"version", "6"}, {"data_id", "11"}, {"group_id", "11"}, {"creature_type", "CREATURE_KNIGHT"}});
    skills.record({{"data_id", "12"}, {"group_id", "12"}, {"creature_type", "CREATURE_KNIGHT"}});
    server.setTable(24, 6, skills.text());
    server.deliverHello(gd, server.helloBody());
    server.serveAll(gd);
    ASSERT_GE(server.fullLoads(), 1);
    // The line is expected once per full load, so the count is tied to the number of loads; row 12
    // serves as the counterpart that must not be mentioned.
    EXPECT_EQ(logCount("ERROR,skill taken for the paladin upgrade, dataId:11, groupId:11"), size_t(server.fullLoads()));
    EXPECT_EQ(logCount("dataId:12, groupId:12", Match::Part), 0u);
    EXPECT_NE(GetSkillData(*gd.GetCommonData(), 11), nullptr) << "the row stays";
}

}  // namespace
