// The settings kept on the phone. Expected bytes are written here from the
// stored layout (offsets of the settings record, the account record and the
// block list), never taken from the code under test.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <uuid/uuid.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/Data/GameData.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "framework/Base/Singleton.h"
#include "framework/Main/GameManager.h"
#include "platform/app/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using eng::test::Headless;
using eng::test::HeadlessConfig;
using Bytes = std::vector<uint8_t>;
using eng::test::logCount;
using eng::test::logged;
using eng::test::Match;

namespace {

// Keys of the three values this code keeps in the key-value store. The settings and the accounts
// are each stored as 512 bytes and the block list as 1300, and a value of another length is
// refused when StoredData::Init loads it.
const char* const kSettings = "option_setting";
const char* const kAccounts = "client_data";
const char* const kBlockList = "chatting_block_list";

// A settings blob: int32 version, then the 384-byte record at offset 4.
struct Blob {
    // The version and the record fill 4 + 384 = 388 bytes, and the remaining 124 stay zero. Tests
    // compare all 512 bytes, so a stray write into that tail fails them as well.
    Bytes b = Bytes(512, 0);
    // Little-endian, low byte first. The cast to uint32_t comes before the shift so that negative
    // versions work: version(-1) gives four 0xff bytes. Like the other setters it returns the
    // blob, so calls can be chained on one line.
    Blob& version(int32_t v) {
        for (int i = 0; i < 4; ++i) b[size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
        return *this;
    }
    // The offset counts from the start of the record, so i8(0x10, 1) changes byte 0x14 of the
    // blob. The value is cut to its low 8 bits: -1 is stored as 0xff and -128 as 0x80. Nothing
    // checks the offset; callers stay below 384.
    Blob& i8(size_t off, int v) {
        b[4 + off] = uint8_t(v);
        return *this;
    }
    // Low byte first as well: i16(0x8e, 0x1234) puts 0x34 at record offset 0x8e and 0x12 at 0x8f.
    Blob& i16(size_t off, int v) {
        b[4 + off] = uint8_t(v);
        b[5 + off] = uint8_t(unsigned(v) >> 8);
        return *this;
    }
    Blob& i32(size_t off, int32_t v) {
        for (int i = 0; i < 4; ++i) b[4 + off + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
        return *this;
    }
    // Tutorial type t (1 to 50) has its done flag at 0x13 + t.
    Blob& tutorial(int t) { return i8(0x13 + size_t(t), 1); }
    // Takes a record offset like the setters, not an index into the blob. The byte comes back
    // unsigned, so 0x80 compares as 128 and counts as above one.
    uint8_t at(size_t off) const { return b[4 + off]; }
};

// What a first run writes.
Blob firstRun(int language) {
    // A byte not set below is zero on a first run, so these few lines are the whole list of
    // settings that start switched on. A new default in the settings has to be added here too, or
    // the byte-for-byte comparisons fail.
    Blob e;
    e.version(19).i8(0x11, 1).i8(0x12, 1).i8(0x74, 1).i8(0x75, 1).i8(0x77, 1).i8(0x89, language);
    e.i16(0x8e, 1).i8(0x9a, 1).i8(0x9b, 1).i8(0xa9, 1).i8(0xaa, 1);
    // The notify flags at 0xb8 to 0x11b all start at 1. The hundred deleted flags right behind
    // them, 0x11c to 0x17f, start at 0 and end with the last byte of the 384-byte record.
    for (size_t i = 0; i < 100; ++i) e.i8(0xb8 + i, 1);
    return e;
}

// Sixteen consecutive values from the seed, so an id can be recognised by its first byte. Seed
// 0x40 gives 0x40 to 0x4f, the same bytes oldRecord puts at the start of its record, and that is
// how the migration test finds the moved id again.
Bytes uuidBytes(uint8_t seed) {
    Bytes id(16);
    for (size_t i = 0; i < 16; ++i) id[i] = uint8_t(seed + i);
    return id;
}

// An account record: int32 version, then ten 16-byte ids.
Bytes accountRecord(int32_t version, const std::vector<std::pair<int, uint8_t>>& slots) {
    // 4 + 10 * 16 = 164 bytes. The stored value is longer, so tests that compare with the store
    // resize the result to 512, while the cloud backups embed the 164 bytes as they are.
    Bytes r(164, 0);
    for (int i = 0; i < 4; ++i) r[size_t(i)] = uint8_t(uint32_t(version) >> (8 * i));
    for (auto [slot, seed] : slots) {
        Bytes id = uuidBytes(seed);
        // Slot 3 begins at 4 + 16 * 3 = 52. The slot must be 0 to 9, since nothing here stops a
        // copy past the end of the record.
        std::copy(id.begin(), id.end(), r.begin() + 4 + 16 * slot);
    }
    return r;
}

// A block list of 50 entries of 26 bytes: int8 length, char[25] name.
Bytes blockList(const std::vector<std::string>& names) {
    // 50 * 26 = 1300. Starting from zeros supplies the terminator and the padding behind each
    // name, and an empty string in the list leaves its entry all zero, which is how the tests make
    // a gap.
    Bytes l(1300, 0);
    for (size_t i = 0; i < names.size(); ++i) {
        l[26 * i] = uint8_t(names[i].size());
        // Copies the characters without a terminator. A name of up to 24 bytes keeps the zero
        // already in its field; a longer one than 25 would run into the next entry.
        std::memcpy(&l[26 * i + 1], names[i].data(), names[i].size());
    }
    return l;
}

// Unlike Blob::i32 this takes an absolute offset into any buffer, so put32(b, 0, v) overwrites a
// version field.
void put32(Bytes& b, size_t off, int32_t v) {
    for (int i = 0; i < 4; ++i) b[off + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
}

using eng::test::TempDir;

// The rule file holds the single key these tests vary. It must be on disk before GameData::Init
// runs, which is why start calls this first.
void writeRule(const std::string& dir, int initialLanguage) {
    std::ofstream f(dir + "/rule_client.xml");
    f << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<rule_client><rule><key>initial_language</key><value>"
      << initialLanguage << "</value></rule></rule_client>\n";
}

// Gives the engine the phone's language without launching the game.
struct Phone : eng::Application {
    // Returning true lets the launch count as successful without creating any game object, so the
    // tests alone decide when a StoredData appears.
    bool onLaunch() override { return true; }
};

// A runtime with the client rule loaded and a StoredData not yet started, so
// a test can put values in the store first.
struct StoredDataTest : ::testing::Test {
    // Members are destroyed in reverse order, so the asset directory outlives the runtime that
    // reads from it, and the runtime outlives the StoredData.
    TempDir assets;
    std::unique_ptr<Headless> h;
    std::unique_ptr<StoredData> sd;

    // The order matters: rule file, runtime, application, game data, then StoredData. Init is left
    // to the test, because values put in the store after Init would not be seen by the load. The
    // function returns void because ASSERT_TRUE needs that.
    void start(int initialLanguage = 0, const std::string& phone = "en") {
        writeRule(assets.path, initialLanguage);
        HeadlessConfig c;
        c.assetRoot = assets.path + "/";
        c.phoneLanguage = phone;
        h = std::make_unique<Headless>(c);
        new Phone();  // the harness's teardown deletes it
        ASSERT_TRUE(GameData::GetInstance()->Init());
        sd = std::make_unique<StoredData>();
    }
    void SetUp() override { start(); }
    void TearDown() override {
        // The StoredData goes before the runtime whose store it works on; restartWith keeps the
        // same order.
        sd.reset();
        h.reset();
    }
    // Returns a copy, so a snapshot taken before an action does not change with the store. A
    // missing key and an empty value both give an empty vector; a test that has to tell them apart
    // asks the store for the pointer itself.
    Bytes raw(const char* key) {
        const Bytes* v = h->kv().raw(key);
        return v ? *v : Bytes();
    }
    // Gives a table-driven test a new runtime for each case. Tests rely on both the store and the
    // log starting afresh: one case expects a single error line that an earlier case logged too,
    // and others expect none at all.
    void restartWith(int initialLanguage = 0, const std::string& phone = "en") {
        sd.reset();
        h.reset();
        start(initialLanguage, phone);
    }
};

// --- first run ---

HeadlessConfig launchConfig(const std::string& phone, const std::string& writable = "") {
    HeadlessConfig c;
    c.assetRoot = "assets/";
    c.phoneLanguage = phone;
    c.writablePath = writable;
    return c;
}

// Asks the manager each time instead of keeping a pointer, because a restart after a cloud restore
// can replace the object. Tests call it again after h.step(1).
StoredData* launchedStoredData() { return GameManager::GetInstance()->GetStoredData(); }

TEST(StoredDataLaunch, FirstRunWritesTheOptionSettingBlobByteForByte) {
    Headless h{launchConfig("ko")};
    h.launch(&AppInitEntry);
    eng::KeyValueStore::Type type;
    // The type is checked apart from the bytes, since the load treats a string under this key as
    // no blob at all.
    ASSERT_TRUE(h.kv().typeOf(kSettings, type));
    EXPECT_EQ(type, eng::KeyValueStore::Type::Data);
    ASSERT_NE(h.kv().raw(kSettings), nullptr);
    EXPECT_EQ(*h.kv().raw(kSettings), firstRun(1).b);
    // Compared with nullptr rather than an empty vector, so that a value of no bytes written under
    // the key would fail too.
    EXPECT_EQ(h.kv().raw(kAccounts), nullptr) << "no account is written before there is one";
    EXPECT_EQ(h.kv().raw(kBlockList), nullptr);
    EXPECT_TRUE(logged("DEBUG,version:0, pushEnable:1", Match::Prefix));
    // 388 is the version plus the record, 4 + 384, not the 512 bytes that are stored.
    EXPECT_TRUE(logged("DEBUG,storedDataSize:388", Match::Prefix));
    EXPECT_TRUE(logged("DEBUG,languageType:1", Match::Prefix)) << "texts start in the stored language";
    EXPECT_FALSE(launchedStoredData()->HasUserId());
}

TEST_F(StoredDataTest, FirstRunLanguageComesFromThePhone) {
    // Both Chinese codes give 4, and a phone language without an entry of its own, such as "fr",
    // falls back to 0. The rule says 2 in each case, so the 0 expected for "en" could not have
    // come from the rule.
    struct Case {
        const char* phone;
        int language;
    } cases[] = {{"ko", 1}, {"ja", 2}, {"zh", 4}, {"zh-TW", 4}, {"en", 0}, {"th", 0}, {"fr", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phone);
        // The client rule's language is overruled by the phone's on a first run.
        restartWith(2, c.phone);
        sd->Init();
        EXPECT_EQ(sd->GetLanguageType(), c.language);
        EXPECT_EQ(raw(kSettings), firstRun(c.language).b);
    }
}

// --- migration ---

// A record of an older client with every migrated field away from its target.
Blob oldRecord(int32_t version) {
    Blob o;
    o.version(version);
    // The bytes 0x40 to 0x4f are equal to uuidBytes(0x40), the id expected in slot 1 once a record
    // of version 10 or lower in the table has been migrated.
    for (size_t i = 0; i < 16; ++i) o.i8(i, 0x40 + int(i));  // old account id
    o.i8(0x10, 1).i8(0x11, 3).i8(0x12, 1);
    // Tutorials 1 to 5 only, at 0x14 to 0x18. The migration steps mark 6, 12, 16 and 11 to 50, so
    // each of them leaves a visible change.
    for (int t = 1; t <= 5; ++t) o.tutorial(t);
    o.i8(0x46, 4).i32(0x4c, 1000).i32(0x70, 55).i8(0x75, 0).i8(0x76, 1).i8(0x77, 0).i8(0x79, 1);
    o.i32(0x7c, 321).i32(0x84, 1234).i8(0x89, 3).i8(0x8a, 1).i8(0x8b, 1).i8(0x8c, 2).i8(0x8d, 0).i16(0x8e, 7);
    o.i8(0x90, 1).i8(0x91, 4).i8(0x92, 5).i8(0x93, 1).i8(0x94, 1);
    // Five different percentages, 10 to 50 at 0x95 to 0x99, so that a shifted or swapped field
    // shows and the Korean reset has something to clear.
    for (size_t k = 0; k < 5; ++k) o.i8(0x95 + k, 10 * int(k + 1));
    o.i8(0x9a, 0).i8(0x9c, 2).i8(0x9d, 3).i32(0xa0, 999).i32(0xa4, 77).i8(0xa9, 0).i8(0xaa, 1).i32(0xb4, 5000);
    // Every third notify flag is on, from 0 to 99. A step that set or cleared the whole range
    // would be noticed, as the pattern has to come back unchanged.
    for (size_t i = 0; i < 100; i += 3) o.i8(0xb8 + i, 1);
    o.i8(0x11c + 7, 1);
    return o;
}

TEST_F(StoredDataTest, OlderRecordsAreMigratedAndRewrittenAsVersion19) {
    // Every case: version 19, automatic entrance and keep-the-id on,
    // tutorials 6 and 12 done.
    auto always = [](Blob& e) { e.version(19).i8(0x74, 1).i8(0x9b, 1).tutorial(6).tutorial(12); };
    // Expected for version 16 and lower but not for 17. oldRecord holds the opposite values, ads
    // boost 1 and party invitation 0, so a skipped step fails the comparison.
    auto adsAndParty = [](Blob& e) { e.i8(0xaa, 0).i8(0xa9, 1); };
    // Needs both a version of 14 or lower and an initial language of 1. The table shows each
    // condition alone changing nothing: version 14 with language 0, and version 17 with language
    // 1. It also sets the tower prologue flag at 0x8d while it clears the fields around it.
    auto koreanReset = [](Blob& e) {
        e.i8(0x89, 1).i16(0x8e, 1).i8(0x9a, 1).i32(0x84, 0).i8(0x8a, 0).i8(0x8b, 0).i8(0x8c, 0).i8(0x8d, 1);
        e.i8(0x90, 0).i8(0x91, 0).i8(0x92, 0).i8(0x93, 0).i8(0x94, 0).i8(0x9c, 0).i8(0x9d, 0).i32(0xa0, 0);
        for (size_t k = 0; k < 5; ++k) e.i8(0x95 + k, 0);
    };
    // Expected from version 9 down, while version 10 gets tutorial 16 alone. Starting at 11 leaves
    // tutorials 7 to 10 undone in these records.
    auto lateTutorials = [](Blob& e) {
        for (int t = 11; t <= 50; ++t) e.tutorial(t);
    };
    // Each expectation is a list of edits to the old record, so a field that no edit names must
    // survive the migration. The versions sit on both sides of a step, such as 17 and 16, 16 and
    // 15, or 10 and 9; when a step moves, the row next to it has to move too.
    struct Case {
        int32_t version;
        int initialLanguage;
        std::function<void(Blob&)> expect;
        bool movesOldAccount;
    } cases[] = {
        {19, 0, [&](Blob& e) { always(e); }, false},
        {17, 1, [&](Blob& e) { always(e); }, false},
        {16, 0, [&](Blob& e) { always(e); adsAndParty(e); }, false},
        {15, 0, [&](Blob& e) { always(e); adsAndParty(e); e.tutorial(16); }, false},
        {14, 0, [&](Blob& e) { always(e); adsAndParty(e); e.tutorial(16); }, false},
        {14, 1, [&](Blob& e) { always(e); adsAndParty(e); e.tutorial(16); koreanReset(e); }, false},
        {10, 0, [&](Blob& e) { always(e); adsAndParty(e); e.tutorial(16); }, true},
        {9, 0, [&](Blob& e) { always(e); adsAndParty(e); e.tutorial(16); lateTutorials(e); }, true},
        {7, 0, [&](Blob& e) { always(e); adsAndParty(e); e.tutorial(16); lateTutorials(e); e.i8(0x89, 1); }, true},
        {1, 1,
         [&](Blob& e) {
             // The steps add up for the oldest record. Their order matters where they touch the
             // same byte: lateTutorials covers 12 and 16 again with the same value, and
             // koreanReset writes the language last.
             always(e);
             adsAndParty(e);
             e.tutorial(16);
             lateTutorials(e);
             koreanReset(e);
             // Push and auto potion are switched on for version 1 but not for 7, where the old
             // zeros stay.
             e.i8(0x75, 1).i8(0x77, 1);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", initial language " << c.initialLanguage);
        restartWith(c.initialLanguage);
        // The value has to be in the store before Init, which loads, migrates and writes back in
        // one go.
        h->kv().setData(kSettings, oldRecord(c.version).b);
        sd->Init();
        // Built again from the version instead of read from the store. The id at offset 0 stays in
        // the expected settings even when the account is moved, so the migration copies it and
        // does not clear it.
        Blob expected = oldRecord(c.version);
        c.expect(expected);
        EXPECT_EQ(raw(kSettings), expected.b);
        EXPECT_TRUE(logged("DEBUG,version:" + std::to_string(c.version) + ", pushEnable:", Match::Prefix));
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
        if (c.movesOldAccount) {
            EXPECT_EQ(raw(kAccounts), [] {
                // The id is written in a new account value whose version is 19, whatever the
                // version of the settings it came from.
                Bytes b = accountRecord(19, {{1, 0x40}});
                b.resize(512, 0);
                return b;
            }()) << "the old record's account id moves to slot 1";
            uuid_t id;
            ASSERT_TRUE(sd->GetUserId(1, id));
            EXPECT_EQ(Bytes(id, id + 16), uuidBytes(0x40));
        } else {
            EXPECT_TRUE(raw(kAccounts).empty());
        }
    }
}

TEST_F(StoredDataTest, NewerRecordsAreTakenAsTheyStandApartFromTheClamps) {
    // A phone that ran a newer client and then this one keeps its settings:
    // no migration step, only automatic entrance, keep-the-id and the clamps
    // of the three mode flags; the record is rewritten as version 19.
    std::mt19937 rng(23);
    Blob random;
    // Fills the 384 bytes of the record and leaves the tail of the blob zero. Nearly every field
    // then holds a value no client would choose, and still has to come back unchanged.
    for (size_t off = 0; off < 384; ++off) random.i8(off, int(rng() & 0xff));
    // The flags are forced above one so the clamp surely acts. 0xff and 0x80 would be negative as
    // signed bytes, and they must become 1 just like the 2.
    random.i8(0x10, 2).i8(0x77, 0xff).i8(0xa8, 0x80);
    random.i8(0x89, 6);  // a language of the eight: the others have their own test
    struct Case {
        int32_t version;
        int initialLanguage;
        Blob record;
    } cases[] = {
        {20, 0, oldRecord(20)},
        {20, 1, oldRecord(20)},  // the Korean reset is for records up to 14 only
        {20, 0, Blob(random).version(20)},
        {0x5A17C3E1, 0, Blob(random).version(0x5A17C3E1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << ", initial language " << c.initialLanguage);
        restartWith(c.initialLanguage);
        h->kv().setData(kSettings, c.record.b);
        sd->Init();
        Blob expected = c.record;
        expected.version(19).i8(0x74, 1).i8(0x9b, 1);
        // A flag that is already 0 or 1 keeps its value. oldRecord(20) has 1 at 0x10 and 0 at 0x77
        // and 0xa8, so its rows show that the clamp does not turn a zero into a one.
        for (size_t flag : {0x10, 0x77, 0xa8})
            if (c.record.at(flag) > 1) expected.i8(flag, 1);
        EXPECT_EQ(raw(kSettings), expected.b);
        EXPECT_TRUE(logged("DEBUG,version:" + std::to_string(c.version) + ", pushEnable:", Match::Prefix));
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
        EXPECT_TRUE(raw(kAccounts).empty()) << "the old account id is not migrated";
    }
}

TEST_F(StoredDataTest, ModeFlagsAboveOneReadBackAsOne) {
    Blob stored = firstRun(0);
    // Tutorials 6 and 12 are set beforehand because loading a version 19 record marks them done.
    // That leaves the three clamps and the two switches at 0x74 and 0x9b as the only expected
    // changes.
    stored.i8(0x10, 2).i8(0x77, 0xff).i8(0xa8, 7).i8(0x74, 0).i8(0x9b, 0).tutorial(6).tutorial(12);
    h->kv().setData(kSettings, stored.b);
    sd->Init();
    EXPECT_EQ(sd->GetSettings().attackMode, 1);
    EXPECT_EQ(sd->GetSettings().autoPotionEnable, 1);
    EXPECT_EQ(sd->GetSettings().autoSkillEnable, 1);
    Blob expected = stored;
    expected.i8(0x10, 1).i8(0x77, 1).i8(0xa8, 1).i8(0x74, 1).i8(0x9b, 1);
    EXPECT_EQ(raw(kSettings), expected.b);
}

// --- damaged values ---

TEST_F(StoredDataTest, DamagedOptionSettingGivesFirstRunValuesWithAnError) {
    Blob valid = oldRecord(19);
    Bytes garbage(512);
    std::mt19937 rng(7);
    for (auto& b : garbage) b = uint8_t(rng());
    // Sets the top bit of the version: 0xDA17C3E1 reads as -635976735 and is refused as unknown.
    // With that bit clear, 0x5A17C3E1 is positive and is taken as a newer client's record in the
    // test above.
    put32(garbage, 0, int32_t(0xDA17C3E1u));
    Bytes truncated(valid.b.begin(), valid.b.begin() + 100);
    Bytes longer = valid.b;
    longer.resize(600, 0);
    struct Case {
        const char* name;
        Bytes bytes;
        const char* line;
    } cases[] = {
        {"truncated", truncated, "ERROR,invalid stored data size:100, key:option_setting"},
        {"one byte short", Bytes(valid.b.begin(), valid.b.end() - 1), "ERROR,invalid stored data size:511"},
        {"longer than the format", longer, "ERROR,invalid stored data size:600"},
        {"empty", Bytes(), "ERROR,invalid stored data size:0"},
        {"garbage", garbage, "ERROR,unknown stored data version:-635976735, key:option_setting"},
        {"negative version", Blob(valid).version(-1).b, "ERROR,unknown stored data version:-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith();
        h->kv().setData(kSettings, c.bytes);
        sd->Init();
        EXPECT_EQ(logCount(c.line, Match::Prefix), 1u);
        EXPECT_EQ(raw(kSettings), firstRun(0).b) << "rebuilt whole, nothing of the damaged value kept";
        // The valid record behind several of these cases has attack mode 1 and tutorial 1 done, so
        // 0 and false here show that none of it was used.
        EXPECT_EQ(sd->GetSettings().attackMode, 0);
        EXPECT_FALSE(sd->IsTutorialDone(1));
    }
    // A value of another type is no settings blob either.
    restartWith();
    // The store has no data bytes to give for a string, so the load reports size 0, the same line
    // as for an empty value.
    h->kv().setString(kSettings, "not a blob");
    sd->Init();
    EXPECT_EQ(logCount("ERROR,invalid stored data size:0, key:option_setting", Match::Prefix), 1u);
    EXPECT_EQ(raw(kSettings), firstRun(0).b);
}

// A stored language outside the eight, behind a good checksum and version,
// would start a game without any text: it takes the first run's language.
TEST_F(StoredDataTest, AStoredLanguageOutsideTheEightTakesTheFirstRunLanguage) {
    // The language is a signed byte: -1 is stored as 0xff and has to be logged as -1, not 255. The
    // phone's language gives the replacement, so 99 on a "ko" phone becomes 1.
    struct Case {
        int stored;
        const char* phone;
        int expected;
    } cases[] = {{8, "en", 0}, {99, "ko", 1}, {-1, "ja", 2}, {-128, "en", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        restartWith(0, c.phone);
        Blob stored = firstRun(1);
        // Tutorial 1 marks the record. A first run would not have it set, so finding it done later
        // proves that only the language was replaced.
        stored.i8(0x89, c.stored).tutorial(1);
        h->kv().setData(kSettings, stored.b);
        sd->Init();
        EXPECT_EQ(logCount("ERROR,invalid stored language:" + std::to_string(c.stored) +
                               ", first-run language used", Match::Prefix),
                  1u);
        EXPECT_EQ(sd->GetSettings().languageType, c.expected);
        EXPECT_TRUE(sd->IsTutorialDone(1)) << "the rest of the record is kept";
        EXPECT_EQ(raw(kSettings)[4 + 0x89], uint8_t(c.expected)) << "and stored so";
    }
    // Each of the eight is kept.
    for (int language = 0; language <= 7; ++language) {
        restartWith();
        h->kv().setData(kSettings, firstRun(language).b);
        sd->Init();
        EXPECT_EQ(sd->GetSettings().languageType, language);
        EXPECT_EQ(logCount("ERROR,invalid stored language", Match::Part), 0u);
    }
}

TEST_F(StoredDataTest, VersionZeroIsAFirstRunWhateverTheRecordHolds) {
    // Everything but the version looks like a used record, with an account id at its start. Were
    // it migrated like version 1, that id would turn up in slot 1 of the account value.
    Blob stored = oldRecord(0);
    h->kv().setData(kSettings, stored.b);
    sd->Init();
    EXPECT_EQ(raw(kSettings), firstRun(0).b);
    EXPECT_TRUE(raw(kAccounts).empty()) << "no migration runs on a first run";
}

TEST_F(StoredDataTest, DamagedClientDataLeavesTheSlotsEmpty) {
    // All ten slots are present in these 164 bytes, but the stored value must be exactly 512 bytes
    // long, so the id in slot 1 is not used.
    Bytes shortRecord = accountRecord(19, {{1, 0x10}});
    h->kv().setData(kAccounts, shortRecord);  // 164 bytes of a 512-byte value
    sd->Init();
    EXPECT_EQ(logCount("ERROR,invalid stored data size:164, key:client_data", Match::Prefix), 1u);
    EXPECT_FALSE(sd->HasUserId());

    // Any version is read: the slots do not depend on it, and refusing them
    // would lose the player's accounts.
    restartWith();
    // Version 23 is newer than the 19 written by this client, and the ids in slots 0 and 3 are
    // taken all the same.
    Bytes stored = accountRecord(23, {{0, 0x10}, {3, 0x30}});
    stored.resize(512, 0);
    h->kv().setData(kAccounts, stored);
    sd->Init();
    uuid_t id;
    EXPECT_TRUE(sd->HasUserId());
    ASSERT_TRUE(sd->GetUserId(3, id));
    EXPECT_EQ(Bytes(id, id + 16), uuidBytes(0x30));
    // Slots run from 0 to 9. For an index outside them the call returns false and clears the
    // caller's id, so the id read from slot 3 just before does not linger in it.
    EXPECT_FALSE(sd->GetUserId(10, id));
    EXPECT_TRUE(uuid_is_null(id));
    EXPECT_FALSE(sd->GetUserId(-1, id));

    // Behind a version that means nothing the slots are not ids: none is
    // kept, so none is ever sent to a server.
    restartWith();
    // 0xC0FFEE01 is negative as an int32, -1056969215, which makes the version unknown. The 0x5A
    // filler behind the record keeps the tail from being mistaken for a normal zero-padded value.
    Bytes garbage = accountRecord(int32_t(0xC0FFEE01u), {{0, 0x10}, {1, 0x20}});
    garbage.resize(512, 0x5A);
    h->kv().setData(kAccounts, garbage);
    sd->Init();
    EXPECT_EQ(logCount("ERROR,unknown stored data version:-1056969215, key:client_data", Match::Prefix), 1u);
    EXPECT_FALSE(sd->HasUserId());
    for (int slot = 0; slot < 10; ++slot) {
        sd->GetUserId(slot, id);
        EXPECT_TRUE(uuid_is_null(id)) << slot;
    }
}

TEST_F(StoredDataTest, ABlockListOfAnotherSizeIsEmptiedWithAnError) {
    Bytes two = blockList({"alice", "bob"});
    struct Case {
        const char* name;
        Bytes bytes;
        // The short value drops one whole entry, 1300 - 26 = 1274. Its first entry still reads
        // "alice" correctly, yet the value is refused by its length and the name is not blocked.
        const char* line;
    } cases[] = {
        {"short", Bytes(two.begin(), two.end() - 26), "ERROR,invalid stored data size:1274, key:chatting_block_list"},
        {"longer", Bytes(1400, 0), "ERROR,invalid stored data size:1400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith();
        h->kv().setData(kBlockList, c.bytes);
        sd->Init();
        EXPECT_EQ(logCount(c.line, Match::Prefix), 1u);
        EXPECT_EQ(sd->GetChattingBlockCount(), 0);
        EXPECT_FALSE(sd->GetBlockUserExist("alice"));
        // The next add starts a clean list.
        EXPECT_TRUE(sd->AddChattingBlockUserList(3, "eve"));
        EXPECT_EQ(raw(kBlockList), blockList({"eve"}));
    }
}

// The count is the number of leading entries whose length byte is 1 or
// more; an entry out of place is logged, and the record is kept as stored.
TEST_F(StoredDataTest, AStoredBlockListCountsItsLeadingUsedEntries) {
    // Takes the list by value, so each case damages its own copy of the two-name list. Byte 26 * i
    // is the length of entry i, and 26 * i + 1 the first character of its name.
    auto withByte = [](Bytes l, size_t at, uint8_t v) {
        l[at] = v;
        return l;
    };
    Bytes two = blockList({"alice", "bob"});
    // Length byte 24 followed by 25 times 'z', which fills the name field and leaves no zero.
    // Reading stops at the end of the field, so the counted name has 25 characters although the
    // length says 24.
    Bytes unterminated = blockList({std::string(24, 'z')});
    unterminated[25] = 'z';
    std::vector<std::string> fifty;
    for (int i = 0; i < 50; ++i) fifty.push_back("name" + std::to_string(i));
    // Entry numbers in the log start at 0. A wrong but positive length still counts, so 25 for
    // "bob" keeps both names, while 0x80 is negative and ends the count at 1. For a gap the log
    // names the entry behind it, entry 2 for "carol", and not the empty entry 1.
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<std::string> counted;
        const char* line;  // "" when nothing is out of place
    } cases[] = {
        {"two names", two, {"alice", "bob"}, ""},
        {"fifty names", blockList(fifty), fifty, ""},
        {"length past the field", withByte(two, 26, 25), {"alice", "bob"}, "entry:1, key:chatting_block_list, count:2"},
        {"length shorter than the name", withByte(two, 0, 3), {"alice", "bob"}, "entry:0, key:chatting_block_list, count:2"},
        {"length longer than the name", withByte(two, 26, 5), {"alice", "bob"}, "entry:1, key:chatting_block_list, count:2"},
        {"negative length", withByte(two, 26, 0x80), {"alice"}, "entry:1, key:chatting_block_list, count:1"},
        {"a gap", blockList({"alice", "", "carol"}), {"alice"}, "entry:2, key:chatting_block_list, count:1"},
        {"the first entry empty", blockList({"", "bob"}), {}, "entry:1, key:chatting_block_list, count:0"},
        {"an entry after the last", withByte(two, 26 * 3 + 1, 'x'), {"alice", "bob"}, "entry:3, key:chatting_block_list, count:2"},
        {"a name in the padding of the last entry", withByte(two, 26 * 49 + 25, 'x'), {"alice", "bob"},
         "entry:49, key:chatting_block_list, count:2"},
        // Read up to the end of its field, never into the next entry.
        {"a name without its zero byte", unterminated, {std::string(25, 'z')}, "entry:0, key:chatting_block_list, count:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restartWith();
        h->kv().setData(kBlockList, c.bytes);
        sd->Init();
        // For an intact list the prefix is cut back to "entry:", so any such line would be found
        // and zero are allowed. For a damaged one exactly one line must name the entry and the
        // count.
        EXPECT_EQ(logCount(std::string("ERROR,invalid block user ") + (*c.line ? c.line : "entry:"), Match::Prefix),
                  *c.line ? 1u : 0u);
        ASSERT_EQ(sd->GetChattingBlockCount(), int32_t(c.counted.size()));
        for (size_t i = 0; i < c.counted.size(); ++i) {
            EXPECT_EQ(sd->GetChattingBlockUserName(int32_t(i)), c.counted[i]) << i;
            EXPECT_TRUE(sd->GetBlockUserExist(c.counted[i].c_str())) << i;
        }
        // In the unterminated case the blocked name has 25 characters, so the 24-character one
        // must not match: names are compared whole, not up to the stored length.
        EXPECT_FALSE(sd->GetBlockUserExist(std::string(24, 'z').c_str()));
        EXPECT_EQ(raw(kBlockList), c.bytes) << "loading writes nothing";
    }
}

// A removal moves each later entry up as its length and name; stray bytes
// behind a name's zero byte are not carried along.
TEST_F(StoredDataTest, ARemovalMovesTheLengthAndTheNameOnly) {
    Bytes stored = blockList({"alice", "bob"});
    // Entry 1 begins at 26 with its length; "bob" takes 27 to 29, its zero is at 30 and the stray
    // byte lands at 31. After the removal neither entry 0 nor the emptied entry 1 may contain it.
    stored[26 + 1 + 3 + 1] = 'x';  // behind "bob" and its zero byte
    h->kv().setData(kBlockList, stored);
    sd->Init();
    ASSERT_EQ(sd->GetChattingBlockCount(), 2);
    sd->DeleteChattingBlockUserList(0);
    EXPECT_EQ(raw(kBlockList), blockList({"bob"}));
    EXPECT_TRUE(sd->GetBlockUserExist("bob"));
}

// Behind a gap a name is not blocked, yet adding it is refused, since an
// add compares all 50 entries; the next add fills the gap.
TEST_F(StoredDataTest, ANameBehindAGapIsNotBlockedButCannotBeAddedAgain) {
    h->kv().setData(kBlockList, blockList({"alice", "", "carol"}));
    sd->Init();
    ASSERT_EQ(sd->GetChattingBlockCount(), 1);
    EXPECT_FALSE(sd->GetBlockUserExist("carol"));
    EXPECT_FALSE(sd->AddChattingBlockUserList(5, "carol"));
    EXPECT_TRUE(sd->AddChattingBlockUserList(3, "eve"));
    // "carol" now follows directly, yet the count only goes from 1 to 2: adding raises it by one
    // and does not scan again. Loading the same bytes afterwards counts 3, which the second half
    // of the test checks.
    EXPECT_EQ(sd->GetChattingBlockCount(), 2);
    EXPECT_EQ(raw(kBlockList), blockList({"alice", "eve", "carol"}));
    restartWith();
    h->kv().setData(kBlockList, blockList({"alice", "eve", "carol"}));
    sd->Init();
    EXPECT_EQ(sd->GetChattingBlockCount(), 3);
    EXPECT_TRUE(sd->GetBlockUserExist("carol"));
}

// --- block list ---

TEST_F(StoredDataTest, BlockListAddsDeletesAndStoresEntriesInOrder) {
    sd->Init();
    EXPECT_TRUE(sd->AddChattingBlockUserList(5, "alice"));
    EXPECT_TRUE(sd->AddChattingBlockUserList(3, "bob"));
    EXPECT_TRUE(sd->AddChattingBlockUserList(5, "carol"));
    EXPECT_EQ(logCount("DEBUG,block count : 3", Match::Prefix), 1u);
    EXPECT_EQ(raw(kBlockList), blockList({"alice", "bob", "carol"}));
    EXPECT_TRUE(sd->GetBlockUserExist("bob"));
    // The whole name must match, with its case. The empty string matches nothing either, although
    // the 47 unused entries hold empty names.
    EXPECT_FALSE(sd->GetBlockUserExist("bo"));
    EXPECT_FALSE(sd->GetBlockUserExist("Bob"));
    EXPECT_FALSE(sd->GetBlockUserExist(""));

    // Removing the first entry moves the later ones up, so an index a caller kept from before now
    // points at another name: "carol" goes from 2 to 1.
    sd->DeleteChattingBlockUserList(0);
    EXPECT_EQ(logCount("DEBUG,delete block userName: alice", Match::Prefix), 1u);
    EXPECT_EQ(sd->GetChattingBlockCount(), 2);
    EXPECT_EQ(raw(kBlockList), blockList({"bob", "carol"}));
    EXPECT_FALSE(sd->GetBlockUserExist("alice"));
    EXPECT_EQ(sd->GetChattingBlockUserName(1), "carol");

    // Index 1 is the last used entry, so nothing moves up and its 26 bytes are just cleared.
    sd->DeleteChattingBlockUserList(1);
    EXPECT_EQ(raw(kBlockList), blockList({"bob"}));
    // Only the first length bytes of a longer name are taken.
    EXPECT_TRUE(sd->AddChattingBlockUserList(4, "dave-and-more"));
    EXPECT_EQ(raw(kBlockList), blockList({"bob", "dave"}));
}

TEST_F(StoredDataTest, BlockListRefusesBadLengthsIndicesAndRepeats) {
    sd->Init();
    ASSERT_TRUE(sd->AddChattingBlockUserList(3, "bob"));
    Bytes before = raw(kBlockList);
    struct Add {
        // The accepted lengths are 1 to 24, because the 25-byte field also needs a terminator. A
        // length larger than the text, as 5 for "ab", is refused so that no bytes behind the
        // caller's string are read, and a null name is reported with the same line.
        int8_t length;
        const char* name;
    } bad[] = {{0, "x"}, {-1, "bob2"}, {25, "abcdefghijklmnopqrstuvwxy"}, {127, "long"}, {5, "ab"}, {3, nullptr}};
    for (const auto& a : bad) {
        SCOPED_TRACE(testing::Message() << "length " << int(a.length));
        EXPECT_FALSE(sd->AddChattingBlockUserList(a.length, a.name));
        EXPECT_EQ(logCount("ERROR,invalid block user name length:" + std::to_string(a.length), Match::Prefix), 1u);
    }
    EXPECT_FALSE(sd->AddChattingBlockUserList(3, "bob"));
    EXPECT_EQ(logCount("DEBUG,Already reported", Match::Prefix), 1u);
    // With one name, index 1 is the first one out of range, since the count is the limit and not
    // the 50 entries. For 1 << 30 an offset of 26 times the index would not fit in 32 bits, so the
    // check has to come before any such multiplication.
    for (int32_t index : {-1, 1, 50, 1 << 30}) {
        sd->DeleteChattingBlockUserList(index);
        EXPECT_EQ(logCount("ERROR,invalid block user index:" + std::to_string(index) + ", count:1", Match::Prefix), 1u);
    }
    EXPECT_EQ(raw(kBlockList), before);
    EXPECT_EQ(sd->GetChattingBlockCount(), 1);
    // A 24-byte name is the longest the field keeps with its terminator.
    std::string longest(24, 'n');
    EXPECT_TRUE(sd->AddChattingBlockUserList(24, longest.c_str()));
    EXPECT_TRUE(sd->GetBlockUserExist(longest.c_str()));
    // The first 24 characters are the same as the stored name. The longer name must still not
    // match, so a lookup may not cut its argument to the field's size first.
    EXPECT_FALSE(sd->GetBlockUserExist(std::string(30, 'n').c_str()));

    // The list holds "bob" and the long name here, so two removals at index 0 empty it and the
    // third finds no entry.
    sd->DeleteChattingBlockUserList(0);
    sd->DeleteChattingBlockUserList(0);
    EXPECT_EQ(raw(kBlockList), Bytes(1300, 0));
    sd->DeleteChattingBlockUserList(0);
    EXPECT_EQ(logCount("ERROR,invalid block user index:0, count:0", Match::Prefix), 1u) << "an empty list has no entry to clear";
    EXPECT_EQ(raw(kBlockList), Bytes(1300, 0));
}

TEST_F(StoredDataTest, BlockListHoldsFiftyNames) {
    sd->Init();
    std::vector<std::string> names;
    for (int i = 0; i < 50; ++i) {
        names.push_back("user" + std::to_string(i));
        // The names have 5 or 6 characters, so the cast to int8_t loses nothing.
        ASSERT_TRUE(sd->AddChattingBlockUserList(int8_t(names.back().size()), names.back().c_str()));
    }
    EXPECT_FALSE(sd->AddChattingBlockUserList(5, "extra"));
    EXPECT_EQ(logCount("DEBUG,block user List is FULL", Match::Prefix), 1u);
    EXPECT_EQ(raw(kBlockList), blockList(names));
    // Removes entry 49, the last of the array. There is no entry 50 to move up, so this is where a
    // shift that goes one entry too far would show.
    sd->DeleteChattingBlockUserList(49);
    names.pop_back();
    EXPECT_EQ(raw(kBlockList), blockList(names));
    EXPECT_TRUE(sd->AddChattingBlockUserList(5, "extra"));
}

// --- the record's fields ---

TEST_F(StoredDataTest, EachSetterWritesItsFieldAtItsOffset) {
    sd->Init();
    // Each value differs from what a first run stores, so a setter that writes nothing is caught:
    // switches that start at 1 are saved as 0. Kinds that count from 1 are turned into offsets, as
    // ad 3 at 0x4c + 4 * (3 - 1) = 0x54. A new setter needs a row here.
    struct Case {
        const char* name;
        std::function<void(StoredData&)> set;
        std::function<void(Blob&)> expect;
    } cases[] = {
        {"attack mode", [](StoredData& s) { s.SaveAttackMode(1); }, [](Blob& e) { e.i8(0x10, 1); }},
        {"field difficulty", [](StoredData& s) { s.SaveFieldDifficulty(3); }, [](Blob& e) { e.i8(0x11, 3); }},
        {"tutorial 1", [](StoredData& s) { s.SaveTutorial(1); }, [](Blob& e) { e.i8(0x14, 1); }},
        {"tutorial 50", [](StoredData& s) { s.SaveTutorial(50); }, [](Blob& e) { e.i8(0x45, 1); }},
        {"field region", [](StoredData& s) { s.SaveFieldRegion(9); }, [](Blob& e) { e.i8(0x46, 9); }},
        {"review", [](StoredData& s) { s.SaveRequestReview(1); }, [](Blob& e) { e.i8(0x47, 1); }},
        {"ad 1", [](StoredData& s) { s.SaveRewardAdCooltime(1, 0x01020304); }, [](Blob& e) { e.i32(0x4c, 0x01020304); }},
        {"ad 3", [](StoredData& s) { s.SaveRewardAdCooltime(3, -5); }, [](Blob& e) { e.i32(0x54, -5); }},
        {"entrance level", [](StoredData& s) { s.SaveRegionEntranceLevel(70000); }, [](Blob& e) { e.i32(0x70, 70000); }},
        {"auto entrance", [](StoredData& s) { s.SaveAutoEntrance(0); }, [](Blob& e) { e.i8(0x74, 0); }},
        {"push", [](StoredData& s) { s.SavePushEnable(0); }, [](Blob& e) { e.i8(0x75, 0); }},
        {"low quality", [](StoredData& s) { s.SaveLowQualityEnable(1); }, [](Blob& e) { e.i8(0x76, 1); }},
        {"auto potion", [](StoredData& s) { s.SaveAutoPotionEnable(0); }, [](Blob& e) { e.i8(0x77, 0); }},
        {"auto duel", [](StoredData& s) { s.SaveAutoDuelEntrance(1); }, [](Blob& e) { e.i8(0x78, 1); }},
        {"auto dash", [](StoredData& s) { s.SaveAutoDashEnable(1); }, [](Blob& e) { e.i8(0x79, 1); }},
        {"flappy", [](StoredData& s) { s.SaveMinigameFlappyBirdBestScore(12345); }, [](Blob& e) { e.i32(0x7c, 12345); }},
        {"dice", [](StoredData& s) { s.SaveMinigameDiceGameBestScore(-2); }, [](Blob& e) { e.i32(0x80, -2); }},
        {"newbie package", [](StoredData& s) { s.SaveNewbiePackageLastTime(1700000000); }, [](Blob& e) { e.i32(0x84, 1700000000); }},
        {"language", [](StoredData& s) { s.SaveLanguageType(5); }, [](Blob& e) { e.i8(0x89, 5); }},
        {"language chosen", [](StoredData& s) { s.SaveIsSelectLanguage(); }, [](Blob& e) { e.i8(0x8a, 1); }},
        {"data reached server", [](StoredData& s) { s.SaveClientDataToGameServer(); }, [](Blob& e) { e.i8(0x8b, 1); }},
        {"hero slot", [](StoredData& s) { s.SaveSelectedHeroNo(3); }, [](Blob& e) { e.i8(0x8c, 3); }},
        {"tower prologue", [](StoredData& s) { s.SavePlayChallengeTowerPrologue(1); }, [](Blob& e) { e.i8(0x8d, 1); }},
        {"update no", [](StoredData& s) { s.SaveClientUpdateNo(0x1234); }, [](Blob& e) { e.i16(0x8e, 0x1234); }},
        {"loading needed", [](StoredData& s) { s.SaveClientDataLoadingNeeded(1); }, [](Blob& e) { e.i8(0x90, 1); }},
        {"notice version", [](StoredData& s) { s.SaveUpdateNoticeVersionNo(6); }, [](Blob& e) { e.i8(0x91, 6); }},
        {"event version", [](StoredData& s) { s.SaveUpdateEventVersionNo(7); }, [](Blob& e) { e.i8(0x92, 7); }},
        {"potion auto set", [](StoredData& s) { s.SaveIsSetPotionAutoOn(1); }, [](Blob& e) { e.i8(0x93, 1); }},
        {"stat auto set", [](StoredData& s) { s.SaveIsSetStatAutoOn(1); }, [](Blob& e) { e.i8(0x94, 1); }},
        {"stat 0", [](StoredData& s) { s.SaveAutoStatPercentByType(0, 40); }, [](Blob& e) { e.i8(0x95, 40); }},
        {"stat 4", [](StoredData& s) { s.SaveAutoStatPercentByType(4, 60); }, [](Blob& e) { e.i8(0x99, 60); }},
        {"simple chat", [](StoredData& s) { s.SaveIsSimpleChatOn(0); }, [](Blob& e) { e.i8(0x9a, 0); }},
        {"keep id", [](StoredData& s) { s.SaveisSaveId(0); }, [](Blob& e) { e.i8(0x9b, 0); }},
        {"region type", [](StoredData& s) { s.SaveSelectedRegionType(int8_t(255)); }, [](Blob& e) { e.i8(0x9c, 255); }},
        {"field index", [](StoredData& s) { s.SaveSelectedFieldIndex(4); }, [](Blob& e) { e.i8(0x9d, 4); }},
        {"avoid poo", [](StoredData& s) { s.SaveMinigameAvoidPooBestScore(88); }, [](Blob& e) { e.i32(0xa0, 88); }},
        {"missile war", [](StoredData& s) { s.SaveMinigameMissileWarBestScore(99); }, [](Blob& e) { e.i32(0xa4, 99); }},
        {"auto skill", [](StoredData& s) { s.SaveAutoSkillEnable(1); }, [](Blob& e) { e.i8(0xa8, 1); }},
        {"party invitation", [](StoredData& s) { s.SaveReceivePartyInvitation(0); }, [](Blob& e) { e.i8(0xa9, 0); }},
        {"ads boost", [](StoredData& s) { s.SaveIsAdsBoostOn(0); }, [](Blob& e) { e.i8(0xaa, 0); }},
        {"duel grade", [](StoredData& s) { s.SaveLastDuelGrade(8); }, [](Blob& e) { e.i8(0xab, 8); }},
        {"reincarnation", [](StoredData& s) { s.SaveLastFreeReincarnationTime(424242); }, [](Blob& e) { e.i32(0xac, 424242); }},
        {"disassemble 0", [](StoredData& s) { s.SaveEquipmentDisassembleGrade(0, 3); }, [](Blob& e) { e.i8(0xb0, 3); }},
        {"disassemble 1", [](StoredData& s) { s.SaveEquipmentDisassembleGrade(1, 4); }, [](Blob& e) { e.i8(0xb1, 4); }},
        {"random store", [](StoredData& s) { s.SaveRandomStoreLastOpened(31337); }, [](Blob& e) { e.i32(0xb4, 31337); }},
        {"notify 0", [](StoredData& s) { s.SaveTodayWorkNotify(0, 0); }, [](Blob& e) { e.i8(0xb8, 0); }},
        {"notify 99", [](StoredData& s) { s.SaveTodayWorkNotify(99, 0); }, [](Blob& e) { e.i8(0x11b, 0); }},
        {"deleted 0", [](StoredData& s) { s.SaveTodayWorkDeleted(0, 1); }, [](Blob& e) { e.i8(0x11c, 1); }},
        {"deleted 99", [](StoredData& s) { s.SaveTodayWorkDeleted(99, 1); }, [](Blob& e) { e.i8(0x17f, 1); }},
        {"skip tutorials",
         [](StoredData& s) { s.SkipTutorial(); },
         [](Blob& e) {
             // All fifty flags, 0x14 to 0x45. The byte behind them at 0x46 is the field region,
             // which an earlier row set to 9 and which has to stay so.
             for (int t = 1; t <= 50; ++t) e.tutorial(t);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Blob expected;
        // The expectation starts from what is stored now, not from a first run, because the cases
        // share one StoredData and the saved fields add up from row to row.
        expected.b = raw(kSettings);
        c.expect(expected);
        // The flag is cleared just before the call. Without this the mark left by the previous
        // case would let a setter pass that does not set it.
        sd->SetChanged(false);
        c.set(*sd);
        EXPECT_EQ(raw(kSettings), expected.b);
        EXPECT_TRUE(sd->IsChanged()) << "every save marks the settings changed";
    }
    // Deleted flags are cleared together.
    Blob expected;
    expected.b = raw(kSettings);
    // The table has set the deleted flags 0 and 99, both ends of the range, so the reset has
    // something to clear. The notify flag at 0x11b, just in front of them, must not change.
    for (size_t i = 0; i < 100; ++i) expected.i8(0x11c + i, 0);
    sd->ResetTodayWorkDeleted();
    EXPECT_EQ(raw(kSettings), expected.b);
}

TEST_F(StoredDataTest, OutOfRangeKindsAndIndicesChangeNothing) {
    sd->Init();
    Bytes before = raw(kSettings);
    // Valid reward ad types are 1 to 3, so 4 and 0 are the nearest values outside. The other calls
    // test limits the same way: tutorials 1 to 50, stat types 0 to 4, today's work 0 to 99,
    // disassemble grades 0 and 1, account slots 0 to 9.
    sd->SaveRewardAdCooltime(4, 100);
    EXPECT_EQ(logCount("ERROR,invalid reward ad type, 4", Match::Prefix), 1u);
    sd->SaveRewardAdCooltime(0, 100);
    EXPECT_EQ(logCount("ERROR,invalid reward ad type, 0", Match::Prefix), 1u);
    sd->SaveTutorial(0);
    sd->SaveTutorial(51);
    EXPECT_EQ(logCount("ERROR,invalid tutorial type:51", Match::Prefix), 1u);
    sd->SaveAutoStatPercentByType(5, 1);
    sd->SaveAutoStatPercentByType(-1, 1);
    sd->SaveTodayWorkNotify(100, 0);
    sd->SaveTodayWorkDeleted(-1, 1);
    sd->SaveEquipmentDisassembleGrade(2, 1);
    uuid_t id;
    // A generated id is not null, so if one of the two refused saves wrote it anywhere, the
    // account value would no longer be empty.
    uuid_generate(id);
    sd->SaveUserId(10, id);
    sd->SaveUserId(-1, id);
    EXPECT_EQ(logCount("ERROR,invalid user id slot:10", Match::Prefix), 1u);
    EXPECT_EQ(raw(kSettings), before);
    EXPECT_TRUE(raw(kAccounts).empty());
    EXPECT_FALSE(sd->IsTutorialDone(0));
    EXPECT_FALSE(sd->IsTutorialDone(51));
}

TEST_F(StoredDataTest, RandomStoreRefreshesFromTheStoredTimeOn) {
    sd->Init();
    sd->SaveRandomStoreLastOpened(5000);
    // The stored time itself already counts: 5000 refreshes and 4999 does not.
    EXPECT_TRUE(sd->IsRandomStoreRefresh(5000));
    EXPECT_TRUE(sd->IsRandomStoreRefresh(5001));
    EXPECT_FALSE(sd->IsRandomStoreRefresh(4999));
}

TEST(StoredSettingsRecord, EveryByteRoundTripsThroughTheFields) {
    std::mt19937 rng(11);
    for (int round = 0; round < 4; ++round) {
        Bytes in(384);
        // Random bytes also cover values no client writes. Decode has to keep them as they are;
        // the clamps and the language check belong to the loading in StoredData, not to the
        // record.
        for (auto& b : in) b = uint8_t(rng());
        StoredSettings r;
        ASSERT_TRUE(r.Decode(in.data(), in.size()));
        // Prefilled with 0xee, so a byte that Encode leaves out does not pass as a zero and
        // differs from the input.
        Bytes out(384, 0xee);
        ASSERT_TRUE(r.Encode(out.data(), out.size()));
        EXPECT_EQ(out, in);
    }
    StoredSettings r;
    // One byte less than the record. Both directions must return false rather than read or write
    // past the end.
    Bytes small(383, 0);
    EXPECT_FALSE(r.Decode(small.data(), small.size()));
    EXPECT_FALSE(r.Encode(small.data(), small.size()));
}

// --- accounts ---

TEST_F(StoredDataTest, AccountSlotsAreWrittenAsTheAccountRecord) {
    sd->Init();
    EXPECT_FALSE(sd->HasUserId());
    Bytes a = uuidBytes(0x10), b = uuidBytes(0x90);
    // Slots 1 and 9 are far apart and 9 is the last, at 4 + 16 * 9 = 148 to 163, so a wrong stride
    // or a missing last slot shows.
    sd->SaveUserId(1, a.data());
    sd->SaveUserId(9, b.data());
    Bytes expected = accountRecord(19, {{1, 0x10}, {9, 0x90}});
    expected.resize(512, 0);
    EXPECT_EQ(raw(kAccounts), expected);
    EXPECT_TRUE(sd->HasUserId());
    Bytes zero(16, 0);
    // Saving a null id empties a slot. HasUserId looks at the ids and not at the presence of the
    // value, which stays in the store after both slots are cleared.
    sd->SaveUserId(1, zero.data());
    sd->SaveUserId(9, zero.data());
    EXPECT_FALSE(sd->HasUserId());
}

// --- backups ---

TEST_F(StoredDataTest, CloudBufferIsVersionThenTheAccountRecord) {
    sd->Init();
    sd->SaveUserId(2, uuidBytes(0x20).data());
    const auto& buf = sd->GetCloudDataBuffer();
    // The version appears twice: once in front for the whole buffer and once as the start of the
    // account record at offset 4. Slot 2 is therefore at 4 + 4 + 32 = 40, and the content ends at
    // 168, the least LoadDataFromCloud accepts from version 14 on.
    Bytes expected(4096, 0);
    put32(expected, 0, 19);
    Bytes record = accountRecord(19, {{2, 0x20}});
    std::copy(record.begin(), record.end(), expected.begin() + 4);
    EXPECT_EQ(Bytes(buf.begin(), buf.end()), expected);
}

TEST_F(StoredDataTest, ServerBufferIsTheSavedBlobThenTheBlockList) {
    sd->Init();
    sd->AddChattingBlockUserList(3, "bob");
    sd->SaveAttackMode(1);
    sd->SetChanged(false);
    const auto& buf = sd->GetServerDataBuffer();
    EXPECT_TRUE(sd->IsChanged()) << "building it saves the settings";
    Bytes expected = firstRun(0).i8(0x10, 1).b;
    Bytes list = blockList({"bob"});
    // The list follows the 512-byte blob directly and ends at 512 + 1300 = 1812; the rest of the
    // 4096 bytes is zero. LoadAllDataFromServer reads the same layout back.
    expected.insert(expected.end(), list.begin(), list.end());
    expected.resize(4096, 0);
    EXPECT_EQ(Bytes(buf.begin(), buf.end()), expected);
}

TEST_F(StoredDataTest, ServerBackupRestoresSettingsAndBlockListTogether) {
    sd->Init();
    sd->AddChattingBlockUserList(5, "local");
    Bytes listBefore = raw(kBlockList);

    // Version 0: the server holds nothing; first-run values, the list stays.
    sd->SaveAttackMode(1);
    sd->SaveClientDataLoadingNeeded(1);
    // Filled with 0xab and not with zeros: if the buffer were read in spite of version 0, its
    // bytes would end up in the settings or the list.
    Bytes none(4096, 0xab);
    sd->LoadAllDataFromServer(0, none.data(), none.size());
    EXPECT_EQ(raw(kSettings), firstRun(0).b);
    EXPECT_EQ(raw(kBlockList), listBefore);
    EXPECT_EQ(sd->GetChattingBlockCount(), 1);

    // A backup: both parts taken, loading no longer needed. A newer
    // client's backup keeps its settings as they stand.
    Bytes list = blockList({"alpha", "beta"});
    auto backupOf = [&](int32_t version) {
        Bytes backup(4096, 0);
        Blob settings = oldRecord(version);
        // The backup itself says that loading is needed. The flag has to be 0 after the restore,
        // or the game would keep asking for data it has already taken.
        settings.i8(0x90, 1);
        std::copy(settings.b.begin(), settings.b.end(), backup.begin());
        std::copy(list.begin(), list.end(), backup.begin() + 512);
        return backup;
    };
    for (int32_t version : {20, 19}) {
        SCOPED_TRACE(testing::Message() << "backup of version " << version);
        sd->LoadAllDataFromServer(version, backupOf(version).data(), 4096);
        Blob expected = oldRecord(version);
        expected.version(19).i8(0x74, 1).i8(0x9b, 1).i8(0x90, 0);
        // The tutorials 6 and 12 are marked for version 19 but not for 20, the same rule as when
        // the settings are loaded from the store.
        if (version == 19) expected.tutorial(6).tutorial(12);
        EXPECT_EQ(raw(kSettings), expected.b);
        EXPECT_EQ(raw(kBlockList), list);
        EXPECT_EQ(sd->GetChattingBlockCount(), 2);
        EXPECT_TRUE(sd->GetBlockUserExist("beta"));
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
    }
    Bytes backup = backupOf(19);

    // A block list out of place keeps its leading used entries, and the
    // settings beside it are taken all the same.
    Blob restored = oldRecord(19);
    restored.i8(0x74, 1).i8(0x9b, 1).i8(0x90, 0).tutorial(6).tutorial(12);
    struct Listed {
        const char* name;
        Bytes list;
        std::vector<std::string> counted;
        const char* line;
    } listed[] = {
        {"a length past the field", [&] { Bytes l = list; l[26] = 30; return l; }(), {"alpha", "beta"},
         "ERROR,invalid block user entry:1, in client data, count:2"},
        {"a gap", blockList({"alpha", "", "gamma"}), {"alpha"}, "ERROR,invalid block user entry:2, in client data, count:1"},
    };
    for (const auto& c : listed) {
        SCOPED_TRACE(c.name);
        Bytes d = backup;
        std::copy(c.list.begin(), c.list.end(), d.begin() + 512);
        // The argument says 3 while the blob inside says 19, and the expected settings are those
        // of a version 19 record. The migration follows the blob's own version; a record migrated
        // from 3 would have tutorials 11 to 50 done.
        sd->LoadAllDataFromServer(3, d.data(), d.size());
        EXPECT_EQ(logCount(c.line, Match::Prefix), 1u);
        EXPECT_EQ(raw(kSettings), restored.b) << "the settings are not refused with the list";
        // The list is stored as received, gap included. Only the count in memory stops at the gap,
        // so "gamma" is in the store but not blocked.
        EXPECT_EQ(raw(kBlockList), c.list);
        ASSERT_EQ(sd->GetChattingBlockCount(), int32_t(c.counted.size()));
        for (const std::string& name : c.counted) EXPECT_TRUE(sd->GetBlockUserExist(name.c_str())) << name;
        EXPECT_FALSE(sd->GetBlockUserExist("gamma"));
    }
    // Puts the intact list back, so the damaged cases below can tell a list that was kept from one
    // that was emptied.
    sd->LoadAllDataFromServer(19, backup.data(), backup.size());
    ASSERT_EQ(raw(kBlockList), list);

    // A damaged backup is taken not at all: first-run values, the list stays.
    struct Case {
        const char* name;
        Bytes data;
        // The length passed to the call, which may be less than the buffer. 1811 is one byte less
        // than the settings and the block list need together, 512 + 1300 = 1812.
        size_t size;
        const char* line;
    } damaged[] = {
        {"short", backup, 1811, "ERROR,client data too short, version:3, size:1811"},
        {"negative version", [&] { Bytes d = backup; put32(d, 0, -77); return d; }(), 4096,
         "ERROR,unknown client data version:-77"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        // Done again for each case, since the previous one has already reset the settings;
        // otherwise first-run values would be there whether or not the call did anything.
        sd->SaveAttackMode(1);
        sd->SaveClientDataLoadingNeeded(1);
        sd->LoadAllDataFromServer(3, c.data.data(), c.size);
        EXPECT_EQ(logCount(c.line, Match::Prefix), 1u);
        EXPECT_EQ(raw(kSettings), firstRun(0).b);
        EXPECT_EQ(raw(kBlockList), list);
    }
}

// The cloud restore restarts the game, so these run the launched game.
struct CloudRestore : ::testing::Test {
    Headless h{launchConfig("en")};
    void SetUp() override {
        h.launch(&AppInitEntry);
        // Gives the phone an account, a changed setting and a blocked name of its own, so a test
        // can tell what a backup replaced and what it left alone.
        StoredData* sd = launchedStoredData();
        sd->SaveUserId(1, uuidBytes(0x01).data());
        sd->SaveAttackMode(1);
        sd->AddChattingBlockUserList(4, "mine");
    }
    Bytes raw(const char* key) { return h.kv().raw(key) ? *h.kv().raw(key) : Bytes(); }
};

TEST(CloudRestoreFrom14On, TheSlotsFollowTheVersionAndTheSettingsComeFromTheServer) {
    // 14 to 19 and the backups of newer clients share the layout.
    for (int32_t version : {14, 19, 20, 0x7fffffff}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        // A new runtime and launch for each version. It is destroyed at the end of the loop body,
        // so the restart and the stored values of one version do not reach the next.
        Headless h{launchConfig("en")};
        h.launch(&AppInitEntry);
        launchedStoredData()->SaveUserId(1, uuidBytes(0x01).data());
        launchedStoredData()->SaveAttackMode(1);
        launchedStoredData()->AddChattingBlockUserList(4, "mine");
        Bytes cloud(4096, 0);
        put32(cloud, 0, version);
        Bytes record = accountRecord(version, {{0, 0x50}, {1, 0x60}, {3, 0x70}, {9, 0x90}});
        std::copy(record.begin(), record.end(), cloud.begin() + 4);
        ASSERT_TRUE(launchedStoredData()->LoadDataFromCloud(cloud.data(), cloud.size()));
        EXPECT_TRUE(logged("DEBUG,version:" + std::to_string(version), Match::Prefix));
        // The load only asks for the restart. It happens in the next frame, run by h.step(1), and
        // the restored values are checked on the StoredData fetched after it.
        EXPECT_TRUE(GameController::GetInstance()->restartPending());
        h.step(1);
        StoredData* sd = launchedStoredData();
        ASSERT_NE(sd, nullptr);
        uuid_t id;
        for (auto [slot, seed] : {std::pair<int, uint8_t>{0, 0x50}, {1, 0x60}, {3, 0x70}, {9, 0x90}}) {
            ASSERT_TRUE(sd->GetUserId(slot, id));
            EXPECT_EQ(Bytes(id, id + 16), uuidBytes(seed)) << "slot " << slot;
        }
        // The call returns true for an empty slot too: the result says that the index is valid,
        // and the caller has to look for a null id itself.
        ASSERT_TRUE(sd->GetUserId(2, id));
        EXPECT_TRUE(uuid_is_null(id));
        // The backup's record carried its own version, but what is stored afterwards says 19 for
        // each of the four.
        Bytes stored = accountRecord(19, {{0, 0x50}, {1, 0x60}, {3, 0x70}, {9, 0x90}});
        stored.resize(512, 0);
        EXPECT_EQ(*h.kv().raw(kAccounts), stored);
        // This buffer carries no settings, so the flag is set to have them fetched from the game
        // server. LoadAllDataFromServer clears it again.
        EXPECT_EQ(sd->GetSettings().clientDataLoadingNeeded, 1);
        // A first run's values, then the second start's step for version 19.
        EXPECT_EQ(*h.kv().raw(kSettings), firstRun(0).i8(0x90, 1).tutorial(6).tutorial(12).b)
            << "the settings come from the game server next";
        EXPECT_EQ(sd->GetChattingBlockCount(), 1) << "the block list is not part of this backup";
        EXPECT_EQ(logCount("ERROR,", Match::Prefix), 0u);
    }
}

// A cloud backup of version 12: the settings blob, the account record with
// slot 2, the block list.
Bytes cloud12(const Bytes& list) {
    // 512 + 164 + 1300 = 1976. The account record starts at 512 and the block list at 512 + 164 =
    // 676, with no padding after the accounts as there is in the store. The settings blob comes
    // first, so its version is also the first int32 of the buffer, where newer backups have
    // theirs.
    Bytes cloud(1976, 0);
    Blob settings = oldRecord(12);
    std::copy(settings.b.begin(), settings.b.end(), cloud.begin());
    Bytes record = accountRecord(12, {{2, 0x22}});
    std::copy(record.begin(), record.end(), cloud.begin() + 512);
    std::copy(list.begin(), list.end(), cloud.begin() + 676);
    return cloud;
}

TEST_F(CloudRestore, OldBackupWithSettingsAccountsAndBlockList) {
    Bytes list = blockList({"old1", "old2"});
    Bytes cloud = cloud12(list);
    ASSERT_TRUE(launchedStoredData()->LoadDataFromCloud(cloud.data(), cloud.size()));
    h.step(1);
    StoredData* sd = launchedStoredData();
    uuid_t id;
    ASSERT_TRUE(sd->GetUserId(2, id));
    EXPECT_EQ(Bytes(id, id + 16), uuidBytes(0x22));
    ASSERT_TRUE(sd->GetUserId(1, id));
    EXPECT_TRUE(uuid_is_null(id)) << "the backup's slots replace the phone's";
    EXPECT_EQ(raw(kBlockList), list);
    EXPECT_TRUE(sd->GetBlockUserExist("old2"));
    // oldRecord marks only the tutorials 1 to 5 as done, so 16 can only come from the migration
    // step for versions up to 15.
    EXPECT_TRUE(sd->IsTutorialDone(16)) << "migrated from version 12";
    EXPECT_EQ(sd->GetSettings().attackMode, 1);
}

TEST_F(CloudRestore, AnOldBackupWithAGapInItsBlockListKeepsTheLeadingEntries) {
    Bytes list = blockList({"old1", "", "old3"});
    Bytes cloud = cloud12(list);
    ASSERT_TRUE(launchedStoredData()->LoadDataFromCloud(cloud.data(), cloud.size()));
    // Checked before the restart step, as the list is examined while the backup is being taken.
    // The load still returns true, because a gap does not make the backup unusable.
    EXPECT_EQ(logCount("ERROR,invalid block user entry:2, in cloud data, count:1", Match::Prefix), 1u);
    h.step(1);
    StoredData* sd = launchedStoredData();
    EXPECT_EQ(raw(kBlockList), list);
    EXPECT_EQ(sd->GetChattingBlockCount(), 1);
    EXPECT_TRUE(sd->GetBlockUserExist("old1"));
    EXPECT_FALSE(sd->GetBlockUserExist("old3"));
    uuid_t id;
    ASSERT_TRUE(sd->GetUserId(2, id));
    EXPECT_EQ(Bytes(id, id + 16), uuidBytes(0x22)) << "the accounts are restored with it";
    EXPECT_EQ(sd->GetSettings().attackMode, 1);
}

TEST_F(CloudRestore, ShortOrUnknownBackupIsRefusedAndNothingChanges) {
    // Snapshots of all three values, compared after each case. The cases share one launched game,
    // so a refused backup that changed something would fail at once and not only at the end.
    Bytes settingsBefore = raw(kSettings), accountsBefore = raw(kAccounts), listBefore = raw(kBlockList);
    auto withVersion = [](int32_t v, size_t size) {
        // The filler is not zero, so a buffer that was taken in spite of its size would leave
        // visible bytes in the store.
        Bytes d(size, 0x5c);
        put32(d, 0, v);
        return d;
    };
    // The size needed depends on the version, so that has to be read first, and three bytes are
    // too few even for it. From 14 on at least 4 + 164 = 168 bytes are needed, and 167 is refused
    // for 14, 19 and 20 alike. Version 12 needs the full 1976, so 1975 fails.
    struct Case {
        const char* name;
        Bytes data;
        const char* line;
    } cases[] = {
        {"no version", Bytes(3, 0), "ERROR,cloud data too short, size:3"},
        {"19, one byte short", withVersion(19, 167), "ERROR,cloud data too short, version:19, size:167"},
        {"13 short", withVersion(13, 163), "ERROR,cloud data too short, version:13, size:163"},
        {"12 short", withVersion(12, 1975), "ERROR,cloud data too short, version:12, size:1975"},
        {"11 short", withVersion(11, 100), "ERROR,cloud data too short, version:11, size:100"},
        {"settings blob short", withVersion(5, 511), "ERROR,cloud data too short, version:5, size:511"},
        {"negative", withVersion(-3, 4096), "ERROR,unknown cloud data version:-3"},
        {"zero-filled", Bytes(4096, 0), "ERROR,unknown cloud data version:0"},
        {"14, one byte short", withVersion(14, 167), "ERROR,cloud data too short, version:14, size:167"},
        {"newer, one byte short", withVersion(20, 167), "ERROR,cloud data too short, version:20, size:167"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(launchedStoredData()->LoadDataFromCloud(c.data.data(), c.data.size()));
        EXPECT_EQ(logCount(c.line, Match::Prefix), 1u);
        EXPECT_FALSE(GameController::GetInstance()->restartPending());
        EXPECT_EQ(raw(kSettings), settingsBefore);
        EXPECT_EQ(raw(kAccounts), accountsBefore);
        EXPECT_EQ(raw(kBlockList), listBefore);
    }
    // A null buffer is refused even when the size given with it would be large enough.
    EXPECT_FALSE(launchedStoredData()->LoadDataFromCloud(nullptr, 4096));
}

// --- resets ---

TEST_F(StoredDataTest, ResetTutorialKeepsLanguageChoiceAndSlotOnly) {
    sd->Init();
    sd->SaveLanguageType(2);
    sd->SaveIsSelectLanguage();
    sd->SaveSelectedHeroNo(3);
    sd->SaveTutorial(1);
    sd->SaveAttackMode(1);
    // The account and the blocked name lie outside the settings, and the reset treats them
    // differently: the id stays, the list is emptied.
    sd->SaveUserId(3, uuidBytes(0x33).data());
    sd->AddChattingBlockUserList(3, "bob");
    sd->ResetTutorial();
    // A first run for language 0 with three bytes carried over: the language, the mark that it was
    // chosen, and the selected hero slot. Tutorial 1 and attack mode 1, saved above, are gone.
    EXPECT_EQ(raw(kSettings), firstRun(0).i8(0x89, 2).i8(0x8a, 1).i8(0x8c, 3).b);
    EXPECT_EQ(raw(kBlockList), Bytes(1300, 0));
    EXPECT_EQ(sd->GetChattingBlockCount(), 0);
    EXPECT_TRUE(sd->HasUserId()) << "accounts are kept";
}

TEST_F(StoredDataTest, ResetStoredDataReturnsToAFirstRun) {
    sd->Init();
    sd->SaveTutorial(3);
    sd->SaveUserId(3, uuidBytes(0x33).data());
    sd->AddChattingBlockUserList(3, "bob");
    sd->ResetStoredData();
    EXPECT_EQ(raw(kSettings), firstRun(0).b);
    // The cleared values are written back as zeros under their keys, not removed. For the accounts
    // this includes the version field, which is 0 here and not 19.
    EXPECT_EQ(raw(kAccounts), Bytes(512, 0));
    EXPECT_EQ(raw(kBlockList), Bytes(1300, 0));
    EXPECT_FALSE(sd->HasUserId());
    EXPECT_EQ(sd->GetChattingBlockCount(), 0);
}

// --- a second run ---

TEST(StoredDataRelaunch, ASecondRunReadsBackWhatTheFirstSaved) {
    // Declared outside both runs, so the directory with the saved values outlives the first
    // runtime and the second can read it.
    TempDir dir;
    {
        // The first runtime ends with this block, before the second one starts on the same
        // directory, so the values have to come from disk and not from memory.
        Headless h{launchConfig("ja", dir.path)};
        h.launch(&AppInitEntry);
        StoredData* sd = launchedStoredData();
        sd->SaveAttackMode(1);
        sd->SaveTutorial(7);
        sd->SaveClientUpdateNo(42);
        sd->SaveUserId(2, uuidBytes(0xa0).data());
        sd->AddChattingBlockUserList(7, "mallory");
    }
    // Another phone language than in the first run. A second run that asked the phone again would
    // get 1 instead of the stored 2.
    Headless h{launchConfig("ko", dir.path)};
    h.launch(&AppInitEntry);
    StoredData* sd = launchedStoredData();
    EXPECT_TRUE(logged("DEBUG,version:19, pushEnable:1", Match::Prefix));
    EXPECT_EQ(sd->GetLanguageType(), 2) << "the first run's language stays";
    EXPECT_EQ(sd->GetSettings().attackMode, 1);
    EXPECT_TRUE(sd->IsTutorialDone(7));
    EXPECT_EQ(sd->GetSettings().clientUpdateNo, 42);
    uuid_t id;
    ASSERT_TRUE(sd->GetUserId(2, id));
    EXPECT_EQ(Bytes(id, id + 16), uuidBytes(0xa0));
    EXPECT_EQ(sd->GetChattingBlockCount(), 1);
    EXPECT_TRUE(sd->GetBlockUserExist("mallory"));
    Blob expected = firstRun(2);
    // Tutorial 7, the update number and attack mode were saved by the first run. Tutorials 6 and
    // 12 were not: the second start marks them when it loads a version 19 record, as it does in
    // the migration table.
    expected.i8(0x10, 1).tutorial(7).i16(0x8e, 42).tutorial(6).tutorial(12);
    EXPECT_EQ(*h.kv().raw(kSettings), expected.b);
    EXPECT_EQ(logCount("ERROR,invalid stored data", Match::Part), 0u);
    EXPECT_EQ(logCount("ERROR,unknown stored data", Match::Part), 0u);
}

}  // namespace
