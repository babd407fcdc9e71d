// Arbitrary bytes as the settings stored on the phone and as the backups that
// restore them. The first byte picks what the rest is:
//   0 "option_setting", 1 "client_data", 2 "chatting_block_list" (stored
//   values read at start-up), 3 a cloud backup, 4 a server backup (int32
//   version, then the data), 5 a script of block-list adds and deletes, run
//   over the stored block list in its first 1300 bytes when it is longer.
// What was loaded is then checked for values in range.
//
// Every save writes the store, so the checks that save a dozen times run for
// one input in kSampledChecks, picked by a hash of the whole input (the share
// holds however the corpus grows, and an input always runs the same checks):
// a fresh start over what was stored reads back the same list, fixed names
// are added and deleted, and both backups of whatever was loaded restore it.
// One runtime serves the whole run; every input starts from what a first run
// leaves in the store.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/App/StoredData.h"
#include "fuzz/MemoryDir.h"
#include "platform/app/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"
#include "tests/support/Headless.h"

namespace {

constexpr size_t kSampledChecks = 16;
// Enough to fill the last free entries of a stored list and empty some again.
constexpr int kScriptSteps = 12;

struct Phone : eng::Application {
    bool onLaunch() override { return true; }
};

struct StoredValue {
    const char* key;
    size_t size;
};
const StoredValue kStored[] = {{"option_setting", StoredData::kSettingsBlobSize},
                               {"client_data", StoredData::kAccountBlobSize},
                               {"chatting_block_list", StoredData::kBlockListSize}};

void check(bool ok) {
    if (!ok) __builtin_trap();
}

struct Session {
    fuzzing::MemoryDir dir{"stored-settings-fuzz"};
    std::unique_ptr<eng::test::Headless> h;
    std::vector<uint8_t> firstRun[3];
    // What a start over the first-run values loads, for the inputs that are
    // not a stored value themselves.
    StoredData firstRunData;

    Session() {
        eng::test::HeadlessConfig cfg;
        cfg.phoneLanguage = "ko";
        cfg.writablePath = dir.path;
        h = std::make_unique<eng::test::Headless>(cfg);
        plat::state().platformLog.setCap(2000);
        new Phone();  // freed by the harness's teardown
        check(firstRunData.Init());
        // A value the first run does not write reads as its zeros would.
        for (size_t k = 0; k < 3; ++k) {
            const std::vector<uint8_t>* v = h->kv().raw(kStored[k].key);
            firstRun[k] = v ? *v : std::vector<uint8_t>(kStored[k].size, 0);
        }
    }

    // Puts back the first-run values an input changed; the next save writes them.
    void reset() {
        eng::KeyValueStore& kv = h->kv();
        for (size_t k = 0; k < 3; ++k) {
            const std::vector<uint8_t>* v = kv.raw(kStored[k].key);
            if (!v || *v != firstRun[k]) kv.setData(kStored[k].key, firstRun[k]);
        }
    }
};

// What an input allocates it frees, or the fuzzer runs it again to look for
// a leak: its logs end with it, and a last flush (nothing is left to write)
// frees the store's record of the keys the input's saves wrote.
struct EndOfInput {
    eng::test::Headless& h;
    ~EndOfInput() {
        h.kv().flush();
        plat::state().platformLog.clear();
        h.runtime().clearEngineLog();
    }
};

Session& session() {
    static Session s;
    return s;
}

// Reads the next bytes of the input; past its end every read gives 0.
struct Input {
    const uint8_t* p;
    size_t n;
    size_t at = 0;
    bool more() const { return at < n; }
    uint8_t byte() { return at < n ? p[at++] : 0; }
};

void blockScript(StoredData& sd, Input& in) {
    int steps = 0;
    while (in.more() && steps++ < kScriptSteps) {
        uint8_t op = in.byte() % 3;
        if (op == 0) {
            int8_t length = int8_t(in.byte());
            char name[32] = {};
            size_t take = in.byte() % 31;
            for (size_t i = 0; i < take; ++i) name[i] = char(in.byte());
            int32_t before = sd.GetChattingBlockCount();
            bool added = sd.AddChattingBlockUserList(length, name);
            check(sd.GetChattingBlockCount() == before + (added ? 1 : 0));
            if (added) check(sd.GetBlockUserExist(sd.GetChattingBlockUserName(before).c_str()));
        } else if (op == 1) {
            int32_t index = int8_t(in.byte());
            sd.DeleteChattingBlockUserList(index);
        } else {
            char name[32] = {};
            size_t take = in.byte() % 31;
            for (size_t i = 0; i < take; ++i) name[i] = char(in.byte());
            sd.GetBlockUserExist(name);
        }
        check(sd.GetChattingBlockCount() >= 0 && sd.GetChattingBlockCount() <= StoredData::kBlockUserMax);
    }
}

void roundTrips(StoredData& sd) {
    // The server backup of what was loaded restores to the same list.
    std::vector<uint8_t> server;
    {
        const auto& buf = sd.GetServerDataBuffer();
        server.assign(buf.begin(), buf.end());
    }
    int32_t count = sd.GetChattingBlockCount();
    sd.LoadAllDataFromServer(1, server.data(), server.size());
    check(sd.GetChattingBlockCount() == count);
    // A counted entry may hold an empty name (its length byte set, its name
    // field starting with zero), which no lookup finds.
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = sd.GetChattingBlockUserName(i);
        if (!name.empty()) check(sd.GetBlockUserExist(name.c_str()));
    }

    std::vector<uint8_t> cloud;
    {
        const auto& buf = sd.GetCloudDataBuffer();
        cloud.assign(buf.begin(), buf.end());
    }
    bool had = sd.HasUserId();
    check(sd.LoadDataFromCloud(cloud.data(), cloud.size()));
    check(sd.HasUserId() == had);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Session& s = session();
    EndOfInput end{*s.h};
    s.reset();

    uint8_t kind = data[0] % 6;
    const uint8_t* rest = data + 1;
    size_t n = size - 1;
    eng::KeyValueStore& kv = s.h->kv();
    if (kind <= 2) kv.setData(kStored[kind].key, rest, n);
    Input in{rest, n};
    if (kind == 5 && n > StoredData::kBlockListSize) {
        kv.setData("chatting_block_list", rest, StoredData::kBlockListSize);
        in.at = StoredData::kBlockListSize;
    }

    std::unique_ptr<StoredData> sd;
    if (kind <= 2 || in.at > 0) {
        sd = std::make_unique<StoredData>();
        check(sd->Init());
    } else {
        sd = std::make_unique<StoredData>(s.firstRunData);
    }
    if (kind == 3) sd->LoadDataFromCloud(rest, n);
    if (kind == 4) {
        int32_t version = 0;
        if (n >= 4)
            version = int32_t(uint32_t(rest[0]) | uint32_t(rest[1]) << 8 | uint32_t(rest[2]) << 16 |
                              uint32_t(rest[3]) << 24);
        sd->LoadAllDataFromServer(version, n >= 4 ? rest + 4 : nullptr, n >= 4 ? n - 4 : 0);
    }
    if (kind == 5) blockScript(*sd, in);

    check(sd->GetChattingBlockCount() >= 0 && sd->GetChattingBlockCount() <= StoredData::kBlockUserMax);
    check(sd->GetSettings().attackMode >= 0 && sd->GetSettings().attackMode <= 1);

    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    if (std::hash<std::string_view>()(whole) % kSampledChecks != 0) return 0;
    // A fresh start over what was stored reads back the same list.
    int32_t count = sd->GetChattingBlockCount();
    sd = std::make_unique<StoredData>();
    sd->Init();
    // The counted entries read back; a start may count more when an add
    // filled a gap before entries that stood uncounted behind it.
    check(sd->GetChattingBlockCount() >= count);
    check(sd->GetSettings().attackMode >= 0 && sd->GetSettings().attackMode <= 1);

    static const char* const names[] = {"alice", "bob", "a-name-of-24-bytes-long!"};
    for (const char* name : names) sd->AddChattingBlockUserList(int8_t(std::strlen(name)), name);
    sd->DeleteChattingBlockUserList(0);
    roundTrips(*sd);
    return 0;
}
