#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "platform/engine/KeyValueStore.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"
#include "tests/support/ScratchDir.h"

using namespace eng;
using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::engineLogged;
using eng::test::Match;
using eng::test::makeScratchDir;

namespace {

// A writable directory that outlives the runs made over it, as the phone's does.
struct Device {
    std::string dir;
    Device() {
        dir = makeScratchDir("core-kv");
        EXPECT_FALSE(dir.empty());
        dir += "/";
    }
    ~Device() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::unique_ptr<Headless> launch() const {
        HeadlessConfig cfg;
        cfg.writablePath = dir;
        return std::make_unique<Headless>(cfg);
    }
};

ino_t inodeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::vector<uint8_t> blob(size_t n, uint8_t seed) {
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(seed + i * 7);
    return b;
}

TEST(KvStore, ValuesOfEveryTypeSurviveARelaunch) {
    Device phone;
    std::vector<uint8_t> settings = blob(512, 3);
    {
        auto h = phone.launch();
        KeyValueStore& kv = h->kv();
        kv.setBool("DATA_VIBRATE", false);
        kv.setInteger("count", -123456);
        kv.setFloat("SOUND_DATA_SOUND_VOLUME", 0.35f);
        kv.setString("name", "caf\xc3\xa9 \"quoted\"");
        kv.setData("option_setting", settings);
        kv.setData("empty_blob", nullptr, 0);
        EXPECT_TRUE(kv.flush());
        kv.setInteger("late", 7);  // never flushed by hand: a clean exit writes it
    }
    auto h = phone.launch();
    KeyValueStore& kv = h->kv();
    EXPECT_FALSE(kv.getBool("DATA_VIBRATE", true));
    EXPECT_EQ(kv.getInteger("count"), -123456);
    EXPECT_FLOAT_EQ(kv.getFloat("SOUND_DATA_SOUND_VOLUME", 1.0f), 0.35f);
    EXPECT_EQ(kv.getString("name"), "caf\xc3\xa9 \"quoted\"");
    EXPECT_EQ(kv.getData("option_setting"), settings);
    EXPECT_TRUE(kv.has("empty_blob"));
    EXPECT_TRUE(kv.getData("empty_blob", {1}).empty());
    EXPECT_EQ(kv.getInteger("late"), 7);
    // Absent keys give the caller's default.
    EXPECT_TRUE(kv.getBool("never", true));
    EXPECT_EQ(kv.getInteger("never", 42), 42);
    EXPECT_FLOAT_EQ(kv.getFloat("never", 1.0f), 1.0f);
    EXPECT_EQ(kv.getString("never", "dflt"), "dflt");
    EXPECT_TRUE(kv.getData("never").empty());
}

TEST(KvStore, AValueReadAsAnotherTypeGivesTheDefault) {
    Headless h;
    h.kv().setString("volume", "0.5");
    EXPECT_FLOAT_EQ(h.kv().getFloat("volume", 1.0f), 1.0f);
    EXPECT_TRUE(engineLogged("ERROR KeyValueStore: key \"volume\" holds a string", Match::Part));
    EXPECT_EQ(h.kv().getString("volume"), "0.5");
}

// Damage done to one value file between two runs.
struct Damage {
    const char* what;
    void (*apply)(const std::string& file);
    const char* reason;
    bool rewritable = true;  // storing the key again replaces what stands there
};

void replaceWith(const std::string& f, int (*make)(const std::string&)) {
    ASSERT_EQ(::unlink(f.c_str()), 0);
    ASSERT_EQ(make(f), 0);
}

void truncateTo(const std::string& f, off_t n) { ASSERT_EQ(::truncate(f.c_str(), n), 0); }

const Damage kDamages[] = {
    {"truncated mid-value", [](const std::string& f) { truncateTo(f, 20); }, "length does not match the file"},
    {"cut to the header", [](const std::string& f) { truncateTo(f, 5); }, "no header"},
    {"emptied", [](const std::string& f) { truncateTo(f, 0); }, "no header"},
    {"one byte flipped", [](const std::string& f) {
         std::fstream s(f, std::ios::in | std::ios::out | std::ios::binary);
         s.seekp(30);
         s.put('\x55');
     }, "checksum mismatch"},
    {"overwritten with text", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << "hello"; }, "no header"},
    // Not files the store wrote: none is read, none blocks the start.
    {"grown to 4 GB", [](const std::string& f) { truncateTo(f, off_t(4) << 30); }, "too large"},
    {"a link to a device", [](const std::string& f) {
         replaceWith(f, [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()); });
     }, "not a regular file"},
    {"a link to a good value", [](const std::string& f) {
         // The good copy lies outside the store's folder, beside it.
         const std::filesystem::path outside = std::filesystem::path(f).parent_path().parent_path() / "outside";
         std::filesystem::copy_file(f, outside);
         ASSERT_EQ(::unlink(f.c_str()), 0);
         ASSERT_EQ(::symlink(outside.c_str(), f.c_str()), 0);
     }, "not a regular file"},
    {"a pipe", [](const std::string& f) {
         replaceWith(f, [](const std::string& p) { return ::mkfifo(p.c_str(), 0644); });
     }, "not a regular file"},
    {"a folder", [](const std::string& f) {
         replaceWith(f, [](const std::string& p) { return ::mkdir(p.c_str(), 0755); });
     }, "not a regular file", false},
};

TEST(KvStore, ADamagedValueReadsAsAbsentAndTheOthersSurvive) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        Device phone;
        std::string victim;
        {
            auto h = phone.launch();
            h->kv().setData("client_data", blob(512, 9));
            h->kv().setData("chatting_block_list", blob(1300, 1));
            h->kv().setInteger("SOUND_DATA_BGM_ON", 1);
            ASSERT_TRUE(h->kv().flush());
            victim = h->kv().fileFor("client_data");
        }
        d.apply(victim);
        auto h = phone.launch();
        EXPECT_FALSE(h->kv().has("client_data"));
        EXPECT_TRUE(h->kv().getData("client_data").empty());
        EXPECT_TRUE(engineLogged(std::string("ERROR KeyValueStore: damaged value for key \"client_data\" (") +
                                         d.reason + ")", Match::Part));
        EXPECT_EQ(h->kv().getData("chatting_block_list"), blob(1300, 1));
        EXPECT_EQ(h->kv().getInteger("SOUND_DATA_BGM_ON"), 1);
        if (!d.rewritable) continue;
        // Storing it again rebuilds it.
        h->kv().setData("client_data", blob(512, 2));
        ASSERT_TRUE(h->kv().flush());
        h.reset();
        EXPECT_EQ(phone.launch()->kv().getData("client_data"), blob(512, 2));
    }
}

TEST(KvStore, AWriteThatNeverReachedItsRenameLeavesTheOldValue) {
    Device phone;
    std::string file;
    {
        auto h = phone.launch();
        h->kv().setInteger("level", 5);
        ASSERT_TRUE(h->kv().flush());
        file = h->kv().fileFor("level");
    }
    // A crash mid-write leaves only the temporary file, half written.
    std::ofstream(file + ".tmp", std::ios::binary) << "KV1\x02";
    auto h = phone.launch();
    EXPECT_EQ(h->kv().getInteger("level"), 5);
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
    EXPECT_FALSE(engineLogged("ERROR", Match::Part));
}

TEST(KvStore, EightyOneFlushesOfAGrowingStoreWriteOnlyTheChangedKeys) {
    Device phone;
    auto h = phone.launch();
    KeyValueStore& kv = h->kv();
    std::map<std::string, ino_t> inodes;
    for (int type = 1; type <= 81; ++type) {
        std::string key = "common_data_" + std::to_string(type);
        kv.setData(key, blob(size_t(200 + type * 13), uint8_t(type)));
        // A value set again unchanged is no change.
        if (type > 1) kv.setData("common_data_1", blob(213, 1));
        ASSERT_TRUE(kv.flush());
        ASSERT_EQ(kv.lastFlushKeys(), std::vector<std::string>{key}) << "flush " << type;
        EXPECT_EQ(kv.filesWritten(), uint64_t(type));
        for (const auto& [k, ino] : inodes) ASSERT_EQ(inodeOf(kv.fileFor(k)), ino) << k << " rewritten at " << type;
        inodes[key] = inodeOf(kv.fileFor(key));
        ASSERT_NE(inodes[key], ino_t(0));
    }
    // Changing one old key rewrites that one alone.
    kv.setData("common_data_40", blob(10, 0));
    ASSERT_TRUE(kv.flush());
    EXPECT_EQ(kv.lastFlushKeys(), std::vector<std::string>{"common_data_40"});
    EXPECT_NE(inodeOf(kv.fileFor("common_data_40")), inodes["common_data_40"]);
    EXPECT_EQ(inodeOf(kv.fileFor("common_data_41")), inodes["common_data_41"]);
    // Nothing changed: nothing written.
    ASSERT_TRUE(kv.flush());
    EXPECT_TRUE(kv.lastFlushKeys().empty());
    EXPECT_EQ(kv.filesWritten(), 82u);
    size_t files = 0;
    for (auto& e : std::filesystem::directory_iterator(kv.directory())) files += e.is_regular_file();
    EXPECT_EQ(files, 81u);
}

// Each flush pays one durability barrier for all its files and one sync of
// the folder, and a staged burst pays nothing until the flush that ends it.
TEST(KvStore, AFlushPaysOneBarrierAndOneFolderSyncWhateverItsKeys) {
    struct Case {
        const char* what;
        int keys;
        bool staged;  // each key staged as it is set, as the table series does
    };
    const Case cases[] = {
        {"one key", 1, false},
        {"five keys", 5, false},
        {"81 keys", 81, false},
        {"81 keys staged one by one", 81, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Device phone;
        {
            auto h = phone.launch();
            KeyValueStore& kv = h->kv();
            const uint64_t before = kv.syncs();
            for (int i = 1; i <= c.keys; ++i) {
                kv.setData("common_data_" + std::to_string(i), blob(size_t(100 + i), uint8_t(i)));
                if (c.staged) { ASSERT_TRUE(kv.stage()); }
            }
            EXPECT_EQ(kv.syncs(), before) << "synced before the flush";
            EXPECT_EQ(kv.hasStaged(), c.staged);
            ASSERT_TRUE(kv.flush());
            EXPECT_EQ(kv.syncs(), before + 2);
            EXPECT_FALSE(kv.hasStaged());
            EXPECT_EQ(kv.lastFlushKeys().size(), size_t(c.keys));
            // Nothing changed: nothing paid.
            ASSERT_TRUE(kv.flush());
            EXPECT_EQ(kv.syncs(), before + 2);
        }
        auto h = phone.launch();
        for (int i = 1; i <= c.keys; ++i)
            ASSERT_EQ(h->kv().getData("common_data_" + std::to_string(i)), blob(size_t(100 + i), uint8_t(i))) << i;
    }
}

// A kill at each step a flush takes on the disk: the store's folder as the
// kill leaves it is copied there, and a start over each copy finds every key
// whole, with its old value or its new one. The flush comes while a burst is
// staged, as a setting saved during a table download does, and is not held
// back by it: once it returns, every new value survives a kill.
TEST(KvStore, AKillAtAnyStepOfAFlushLeavesEachKeyItsOldOrItsNewValue) {
    Device phone;
    const std::map<std::string, std::vector<uint8_t>> before = {
        {"common_data_1", blob(300, 1)}, {"common_data_2", blob(310, 2)}, {"option_setting", blob(512, 3)},
        {"untouched", blob(20, 4)}};
    const std::map<std::string, std::vector<uint8_t>> after = {
        {"common_data_1", blob(90, 11)}, {"common_data_2", blob(400, 12)}, {"option_setting", blob(512, 13)},
        {"untouched", blob(20, 4)}, {"new_key", blob(7, 15)}};
    {
        auto h = phone.launch();
        for (const auto& [k, v] : before) h->kv().setData(k, v);
        ASSERT_TRUE(h->kv().flush());
    }
    struct Snapshot {
        std::string step;
        std::unique_ptr<Device> copy;
    };
    std::vector<Snapshot> snaps;
    auto snap = [&](const std::string& step) {
        auto d = std::make_unique<Device>();
        std::filesystem::copy(phone.dir, d->dir, std::filesystem::copy_options::recursive);
        snaps.push_back({step, std::move(d)});
    };
    {
        auto h = phone.launch();
        KeyValueStore& kv = h->kv();
        kv.setStepHook([&](const char* step) { snap(step); });
        // The burst: two tables staged.
        kv.setData("common_data_1", after.at("common_data_1"));
        kv.setData("common_data_2", after.at("common_data_2"));
        ASSERT_TRUE(kv.stage());
        // A setting saved meanwhile, and a key never stored before.
        kv.setData("option_setting", after.at("option_setting"));
        kv.setData("new_key", after.at("new_key"));
        ASSERT_TRUE(kv.flush());
        kv.setStepHook(nullptr);
        snap("done");
    }
    std::vector<std::string> steps;
    for (const Snapshot& s : snaps) steps.push_back(s.step);
    EXPECT_EQ(steps, (std::vector<std::string>{"staged", "staged", "staged", "staged", "barrier", "renamed", "renamed",
                                               "renamed", "renamed", "folder synced", "done"}));
    bool renamed = false;
    for (const Snapshot& s : snaps) {
        SCOPED_TRACE(s.step);
        renamed = renamed || s.step == "renamed";
        size_t temporaries = 0;
        for (auto& e : std::filesystem::directory_iterator(s.copy->dir + KeyValueStore::kFolder))
            temporaries += e.path().extension() == ".tmp";
        // Killed between the barrier and the renames: every new value waits
        // whole in its temporary, and none is in yet.
        if (s.step == "barrier") { EXPECT_EQ(temporaries, 4u); }
        auto h = s.copy->launch();
        KeyValueStore& kv = h->kv();
        size_t fresh = 0;
        for (const auto& [k, v] : after) {
            auto old = before.find(k);
            const std::vector<uint8_t>* got = kv.raw(k);
            if (got && *got == v && (old == before.end() || old->second != v)) ++fresh;
            if (old == before.end())
                EXPECT_TRUE(!got || *got == v) << k;
            else
                EXPECT_TRUE(got && (*got == old->second || *got == v)) << k;
        }
        if (!renamed) { EXPECT_EQ(fresh, 0u); }
        if (s.step == "folder synced" || s.step == "done") { EXPECT_EQ(fresh, 4u); }
        EXPECT_FALSE(engineLogged("ERROR", Match::Part));
        for (auto& e : std::filesystem::directory_iterator(kv.directory()))
            EXPECT_NE(e.path().extension(), ".tmp") << "left at the start: " << e.path();
    }
}

// A key whose file cannot be renamed in stays changed; the others of the
// flush reach the disk.
TEST(KvStore, AKeyThatCannotBeRenamedInStaysChangedAndTheOthersLand) {
    Device phone;
    auto h = phone.launch();
    KeyValueStore& kv = h->kv();
    ASSERT_EQ(::mkdir(kv.fileFor("blocked").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((kv.fileFor("blocked") + "/inside").c_str(), 0755), 0);
    kv.setInteger("blocked", 1);
    kv.setInteger("fine", 2);
    ASSERT_TRUE(kv.stage());
    EXPECT_FALSE(kv.flush());
    EXPECT_EQ(kv.lastFlushKeys(), std::vector<std::string>{"fine"});
    EXPECT_TRUE(engineLogged("ERROR KeyValueStore: could not write key \"blocked\"", Match::Part));
    EXPECT_NE(kv.describe().find("blocked integer 1 (not flushed)"), std::string::npos) << kv.describe();
    EXPECT_FALSE(std::filesystem::exists(kv.fileFor("blocked") + ".tmp"));
    // Once the way is clear, the next flush writes it.
    std::filesystem::remove_all(kv.fileFor("blocked"));
    EXPECT_TRUE(kv.flush());
    EXPECT_EQ(kv.lastFlushKeys(), std::vector<std::string>{"blocked"});
    h.reset();
    auto again = phone.launch();
    EXPECT_EQ(again->kv().getInteger("blocked"), 1);
    EXPECT_EQ(again->kv().getInteger("fine"), 2);
}

TEST(KvStore, KeysAreKeptInsideTheStoreWhateverTheirSpelling) {
    Device phone;
    const std::vector<std::string> keys = {"../../escape", "/etc/passwd", "a/b", "x.tmp", ".", "sp ace", "\xed\x95\x9c"};
    {
        auto h = phone.launch();
        for (size_t i = 0; i < keys.size(); ++i) h->kv().setInteger(keys[i], int(i) + 100);
        ASSERT_TRUE(h->kv().flush());
        for (auto& k : keys) {
            std::string f = h->kv().fileFor(k);
            EXPECT_EQ(f.rfind(h->kv().directory(), 0), 0u) << k;
            EXPECT_EQ(f.find('/', h->kv().directory().size()), std::string::npos) << k;
        }
    }
    // Only the store's folder was written.
    size_t entries = 0;
    for (auto& e : std::filesystem::directory_iterator(phone.dir)) {
        ++entries;
        EXPECT_EQ(e.path().filename(), "kv");
    }
    EXPECT_EQ(entries, 1u);
    auto h = phone.launch();
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(h->kv().getInteger(keys[i]), int(i) + 100) << keys[i];
}

}  // namespace
