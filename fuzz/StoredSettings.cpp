// Arbitrary bytes as the settings stored on the phone and as the backups that
// restore them. The first byte picks what the rest is:
//   0 "option_setting", 1 "client_data", 2 "chatting_block_list" (stored
//   values read at start-up), 3 a cloud backup, 4 a server backup (int32
//   version, then the data), 5 a script of block-list adds and deletes.
// Every input then adds and deletes block-list names and round-trips both
// backups over whatever was loaded. Each input runs in a fresh runtime over
// a fresh writable folder.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/App/StoredData.h"
#include "platform/app/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"
#include "tests/support/Headless.h"

namespace {

struct Phone : eng::Application {
    bool onLaunch() override { return true; }
};

// A writable folder for one input, in memory where the machine has it: every
// save flushes the store, and a disk would make each input slow.
struct WritableDir {
    std::string path;
    WritableDir() {
        struct stat st;
        std::string tmpl = (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp");
        tmpl += "/stored-settings-fuzz-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back(0);
        if (::mkdtemp(buf.data())) path = buf.data();
    }
    ~WritableDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

void check(bool ok) {
    if (!ok) __builtin_trap();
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
    while (in.more() && steps++ < 200) {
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
    for (int32_t i = 0; i < count; ++i) check(sd.GetBlockUserExist(sd.GetChattingBlockUserName(i).c_str()));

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
    WritableDir dir;
    eng::test::HeadlessConfig cfg;
    cfg.phoneLanguage = "ko";
    cfg.writablePath = dir.path;
    eng::test::Headless h(cfg);
    plat::state().platformLog.setCap(2000);
    new Phone();  // freed by the harness's teardown

    uint8_t kind = data[0] % 6;
    const uint8_t* rest = data + 1;
    size_t n = size - 1;
    eng::KeyValueStore& kv = h.kv();
    if (kind == 0) kv.setData("option_setting", rest, n);
    if (kind == 1) kv.setData("client_data", rest, n);
    if (kind == 2) kv.setData("chatting_block_list", rest, n);

    auto sd = std::make_unique<StoredData>();
    check(sd->Init());
    if (kind == 3) sd->LoadDataFromCloud(rest, n);
    if (kind == 4) {
        int32_t version = 0;
        if (n >= 4)
            version = int32_t(uint32_t(rest[0]) | uint32_t(rest[1]) << 8 | uint32_t(rest[2]) << 16 |
                              uint32_t(rest[3]) << 24);
        sd->LoadAllDataFromServer(version, n >= 4 ? rest + 4 : nullptr, n >= 4 ? n - 4 : 0);
    }
    Input in{rest, n};
    if (kind == 5) blockScript(*sd, in);

    // A fresh start over what was stored reads back the same list.
    int32_t count = sd->GetChattingBlockCount();
    sd = std::make_unique<StoredData>();
    sd->Init();
    check(sd->GetChattingBlockCount() == count);
    check(sd->GetSettings().attackMode >= 0 && sd->GetSettings().attackMode <= 1);

    static const char* const names[] = {"alice", "bob", "a-name-of-24-bytes-long!"};
    for (const char* name : names) sd->AddChattingBlockUserList(int8_t(std::strlen(name)), name);
    sd->DeleteChattingBlockUserList(0);
    roundTrips(*sd);
    return 0;
}
