// A receiver of the game and arena rows that writes down every call, in
// order, as a line ("world 2038 0100b4000000a0410000c841", "unwait",
// "alias ERROR_USE_PET_FAIL_NOT_AVAILABLE", ...), and answers the questions
// the rows ask from values a test sets. Counting only (no lines) for the
// benchmarks. Each service is its own recorder (ServiceRecorders.h), all
// writing into this one log.
#pragma once

#include <string>
#include <vector>

#include "Classes/Net/GameMessageReceiver.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/LobbyMessages.h"
#include "tests/support/ServiceRecorders.h"

namespace fixtures {

class GameRecorder : public CallLog,
                     public SelfServingReceiver<GameRecorder>,
                     public ConnectionRecorder,
                     public AccountRecorder,
                     public TableRecorder,
                     public ControllerRecorder,
                     public BadgeRecorder,
                     public PanelRecorder,
                     public DailyRecorder {
public:
    // Bodies up to this length are written out in hex, longer ones by length.
    static constexpr size_t kHexUpTo = 64;

    explicit GameRecorder(bool record = true)
        : CallLog(record),
          ConnectionRecorder(log()),
          AccountRecorder(log()),
          TableRecorder(log()),
          ControllerRecorder(log()),
          BadgeRecorder(log()),
          PanelRecorder(log()),
          DailyRecorder(log()) {}
    GameRecorder(const GameRecorder&) = delete;
    GameRecorder& operator=(const GameRecorder&) = delete;

    // --- what the rows are told ---
    int loginState = 2;

    CallLog& log() { return *this; }

    // The calls that hand a record on (world, controller, user).
    std::vector<std::string> handOns() const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.rfind("world ", 0) == 0 || c.rfind("controller ", 0) == 0 || c.rfind("user ", 0) == 0)
                out.push_back(c);
        return out;
    }

    static std::string describe(const PacketBase& p) {
        std::string s = std::to_string(p.type());
        if (p.size() != 4 + p.bodyLength()) s += " size " + std::to_string(p.size());
        if (p.bodyLength() <= kHexUpTo) return s + " " + hex(p.body(), p.bodyLength());
        return s + " " + std::to_string(p.bodyLength()) + " bytes";
    }

    // --- MessageReceiver ---
    void ToWorld(const PacketBase& p) override { add([&] { return "world " + describe(p); }); }
    void ToController(const PacketBase& p) override { add([&] { return "controller " + describe(p); }); }
    void ToUser(const PacketBase& p) override { add([&] { return "user " + describe(p); }); }
    void ShowResponseWaiting() override { add([] { return std::string("wait"); }); }
    void HideResponseWaiting() override { add([] { return std::string("unwait"); }); }
    void ShowAlias(const char* alias, int type, float seconds) override {
        add([&] { return std::string("alias ") + (alias ? alias : "(null)") + " " + std::to_string(type) + " " + secs(seconds); });
    }
    void ShowText(const std::string& text, int type, float seconds) override {
        add([&] { return "text " + text + " " + std::to_string(type) + " " + secs(seconds); });
    }
    void FinishGame() override { add([] { return std::string("finish"); }); }
    void ShowUpdateNotice() override { add([] { return std::string("update notice"); }); }
    void ShowServerMaintenanceNotice() override { add([] { return std::string("maintenance notice"); }); }
    void ShowSelectLanguage(bool first) override { add([&] { return std::string("select language ") + (first ? "1" : "0"); }); }
    void SetLobbyInfo(int32_t port, const char* host, int32_t) override { add([&] { return "lobby " + std::to_string(port) + " " + host; }); }
    void SetGameInfo(int32_t port, const char* host, int32_t) override { add([&] { return "game " + std::to_string(port) + " " + host; }); }
    void SetArenaInfo(int32_t port, const char* host, int32_t) override { add([&] { return "arena " + std::to_string(port) + " " + host; }); }
    void StartKeepAlive(int set, int interval, int idle) override {
        add([&] { return "keepalive " + std::to_string(set) + " " + std::to_string(interval) + " " + std::to_string(idle); });
    }
    void SetServerList(const GameServerDescInfo*, int n) override { add([&] { return "servers " + std::to_string(n); }); }
    int ProcessLoginState() override {
        add([] { return std::string("login state"); });
        return loginState;
    }
};

}  // namespace fixtures
