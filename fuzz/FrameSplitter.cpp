// Arbitrary byte streams, cut at arbitrary read boundaries, through a
// session's frame splitter and the dispatch over the inquiry or lobby rows.
// Input: byte 0 picks the connection (and the login state the receiver
// answers), bytes 1-2 seed the read boundaries, the rest is the stream.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/Base/PacketBase.h"
#include "framework/Network/Channel.h"
#include "framework/Network/InquiryMessages.h"
#include "framework/Network/LobbyMessages.h"
#include "framework/Network/MessageReceiver.h"
#include "framework/Network/MessageTable.h"
#include "framework/Network/Network.h"
#include "framework/Network/RowPacketHandler.h"
#include "framework/Network/Session.h"
#include "framework/Network/SessionManager.h"
#include "platform/app/Platform.h"
#include "fuzz/ChunkedFeed.h"

namespace {

struct Sink : MessageReceiver {
    int loginState = 0;
    size_t touched = 0;
    void ToWorld(const PacketBase& p) override { touched += p.bodyLength(); }
    void ToController(const PacketBase& p) override { touched += p.bodyLength(); }
    void ToUser(const PacketBase& p) override { touched += p.bodyLength(); }
    void ShowResponseWaiting() override {}
    void HideResponseWaiting() override {}
    void ShowAlias(const char* alias, int, float) override { touched += alias ? 1 : 0; }
    void ShowText(const std::string& t, int, float) override { touched += t.size(); }
    void FinishGame() override {}
    void ShowUpdateNotice() override {}
    void ShowServerMaintenanceNotice() override {}
    void ShowSelectLanguage(bool) override {}
    void SetLobbyInfo(int32_t, const char* host, int32_t length) override { touched += std::string(host).size() + size_t(length & 1); }
    void SetGameInfo(int32_t, const char* host, int32_t) override { touched += std::string(host).size(); }
    void SetArenaInfo(int32_t, const char* host, int32_t) override { touched += std::string(host).size(); }
    void StartKeepAlive(int, int, int) override {}
    void SetServerList(const GameServerDescInfo* s, int count) override {
        for (int i = 0; i < count; ++i) touched += size_t(s[i].rest[25]);
    }
    int ProcessLoginState() override { return loginState; }
};

struct Manager : SessionManager {
    ~Manager() override { ReleaseAll(); }
    void releaseSession(Session* s) override { delete s; }
};

// The message rows are constant once built: made once for the run. Each
// input gets a fresh connection over them.
struct Tables {
    MessageTable inquiry{"InquiryPacketHandler", 6};
    MessageTable lobby{"LobbyPacketHandler", 6};
    Tables() {
        AddInquiryMessages(inquiry);
        AddLobbyMessages(lobby);
        plat::state().platformLog.setCap(2000);
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// What an input allocates it frees, or the fuzzer runs it again to look for
// a leak: its log lines end with it.
struct EndOfInput {
    ~EndOfInput() { plat::state().platformLog.clear(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const Tables& rows = tables();
    EndOfInput end;

    bool lobby = data[0] & 1;
    const MessageTable& table = lobby ? rows.lobby : rows.inquiry;
    Sink sink;
    sink.loginState = (data[0] >> 1) & 3;
    Manager manager;
    Channel channel(table, &sink);
    RowPacketHandler handler(table, sink, manager, &channel);
    Session* session = handler.Accept(-1, nullptr);
    if (!session) return 0;

    fuzzing::feedInChunks(session, &handler, data, size);
    return 0;
}
