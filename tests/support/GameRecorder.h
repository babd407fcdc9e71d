// A receiver of the game and arena rows that writes down every call, in
// order, as a line ("world 2038 0100b4000000a0410000c841", "unwait",
// "alias ERROR_USE_PET_FAIL_NOT_AVAILABLE", ...), and answers the questions
// the rows ask from values a test sets. Counting only (no lines) for the
// benchmarks.
#pragma once

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Classes/Net/GameMessageReceiver.h"
#include "framework/Base/PacketBase.h"
#include "framework/Network/LobbyMessages.h"

namespace fixtures {

class GameRecorder : public GameMessageReceiver {
public:
    // Bodies up to this length are written out in hex, longer ones by length.
    static constexpr size_t kHexUpTo = 64;

    explicit GameRecorder(bool record = true) : record_(record) {}

    std::vector<std::string> calls;
    size_t count = 0;

    // --- what the rows are told ---
    int loginState = 2;
    int16_t storedClientUpdateNo = 0;
    bool hasAccount = false;
    int selectedSlot = 0;
    int64_t serverTime = 0;  // GetServerTime answers this
    // CheckCommonDataVersions answers these in turn, then true.
    std::deque<bool> checkAnswers;
    bool updateRequired = false;
    bool updateAnswer = true;
    bool loadAnswer = true;
    int regionContentsType = -1;
    int16_t currentRegion = 0;
    bool partyInvitationAccepted = true;
    int64_t chattingViolationLevelLimit = 0;
    int64_t kingdomQuestLevelLimit = 0;
    // GetContentQuota: the quota of a (type, sub-type) row; -1 without one.
    std::map<std::pair<int, int>, int> contentQuotas;
    std::map<int, int> badges;
    int soulStrengtheningLimit = 0;  // GetSoulStrengtheningReincarnationLimit answers this
    // GetText: the text of an alias; an alias without one answers "text:ALIAS".
    std::map<std::string, std::string> texts;

    // --- what the rows did to the state behind them ---
    bool gameReady = false;
    bool arenaReady = false;
    std::map<int, std::vector<uint8_t>> savedAccounts;

    size_t countOf(const std::string& prefix) const {
        size_t n = 0;
        for (auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
    // The calls that hand a record on (world, controller, user).
    std::vector<std::string> handOns() const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.rfind("world ", 0) == 0 || c.rfind("controller ", 0) == 0 || c.rfind("user ", 0) == 0)
                out.push_back(c);
        return out;
    }

    static std::string hex(const uint8_t* p, size_t n) {
        static const char* d = "0123456789abcdef";
        std::string s;
        s.reserve(2 * n);
        for (size_t i = 0; i < n; ++i) {
            s.push_back(d[p[i] >> 4]);
            s.push_back(d[p[i] & 15]);
        }
        return s;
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

    // --- GameMessageReceiver ---
    void SetGameReady(bool ready) override {
        gameReady = ready;
        add([&] { return std::string("game ready ") + (ready ? "1" : "0"); });
    }
    void SetArenaReady(bool ready) override {
        arenaReady = ready;
        add([&] { return std::string("arena ready ") + (ready ? "1" : "0"); });
    }
    void UpdateServerTime(int64_t s) override {
        serverTime = s;
        add([&] { return "server time " + std::to_string(s); });
    }
    int64_t GetServerTime() const override { return serverTime; }
    int16_t GetStoredClientUpdateNo() override { return storedClientUpdateNo; }
    void SaveClientUpdateNo(int16_t n) override {
        storedClientUpdateNo = n;
        add([&] { return "save update no " + std::to_string(n); });
    }
    bool HasStoredAccount() override { return hasAccount; }
    int GetSelectedAccountSlot() override { return selectedSlot; }
    void SaveAccount(int slot, const uint8_t (&id)[kAccountIdSize]) override {
        savedAccounts[slot].assign(id, id + kAccountIdSize);
        add([&] { return "save account " + std::to_string(slot) + " " + hex(id, kAccountIdSize); });
    }
    void SaveAdsBoostOn(bool on) override { add([&] { return std::string("ads boost ") + (on ? "1" : "0"); }); }
    bool IsPartyInvitationAccepted() override { return partyInvitationAccepted; }
    void SaveClientDataToGameServer() override { add([] { return std::string("client data saved"); }); }
    void LoadAllDataFromServer(int32_t version, const uint8_t* data, size_t size) override {
        add([&] {
            return "restore client data " + std::to_string(version) + " " + std::to_string(size) + " " +
                   hex(data, size < 8 ? size : 8);
        });
    }
    int64_t GetKingdomQuestLevelLimit() override { return kingdomQuestLevelLimit; }
    void SetCommonDataServerVersion(int16_t n, const int16_t* v) override {
        add([&] {
            std::string s = "server versions " + std::to_string(n);
            for (int t = 1; t <= 3; ++t) s += " " + std::to_string(v[t]);
            return s + " .. " + std::to_string(v[81]);
        });
    }
    bool CheckCommonDataVersions() override {
        bool answer = true;
        if (!checkAnswers.empty()) {
            answer = checkAnswers.front();
            checkAnswers.pop_front();
        }
        add([&] { return std::string("check tables ") + (answer ? "1" : "0"); });
        return answer;
    }
    bool IsCommonDataUpdateRequired() override { return updateRequired; }
    bool UpdateCommonData(int16_t type, int32_t size, char* data) override {
        add([&] { return "update table " + std::to_string(type) + " " + std::to_string(size) + " " +
                         hex(reinterpret_cast<const uint8_t*>(data), size_t(size) < 16 ? size_t(size) : 16); });
        return updateAnswer;
    }
    bool LoadAllCommonData() override {
        add([] { return std::string("load tables"); });
        return loadAnswer;
    }
    int GetRegionContentsType(int16_t region) override {
        add([&] { return "region row " + std::to_string(region); });
        return regionContentsType;
    }
    void SetNewPlayerBlocked(bool b) override { add([&] { return std::string("new players blocked ") + (b ? "1" : "0"); }); }
    void ShowClosePopup(const std::string& w, const std::string& b, const std::string& t, int type) override {
        add([&] { return "close popup " + w + " " + b + " [" + t + "] " + std::to_string(type); });
    }
    std::string GetText(const std::string& alias) override {
        auto it = texts.find(alias);
        return it == texts.end() ? "text:" + alias : it->second;
    }
    void DeleteNotification(int type) override {
        if (badges[type] > 0) --badges[type];
        add([&] { return "badge removed " + std::to_string(type); });
    }
    int64_t GetChattingViolationLevelLimit() override { return chattingViolationLevelLimit; }
    void ResetTodayWorkDeleted() override { add([] { return std::string("today work deleted reset"); }); }
    int GetNotificationCount(int type) override {
        auto it = badges.find(type);
        return it == badges.end() ? 0 : it->second;
    }
    void AddNotification(int type) override {
        ++badges[type];
        add([&] { return "badge " + std::to_string(type); });
    }
    void UpdateNotification(int type) override { add([&] { return "badge update " + std::to_string(type); }); }
    int GetSoulStrengtheningReincarnationLimit() override { return soulStrengtheningLimit; }
    int16_t GetCurrentRegion() override { return currentRegion; }
    int GetContentQuota(int type, int subType) override {
        auto it = contentQuotas.find({type, subType});
        return it == contentQuotas.end() ? -1 : it->second;
    }
    void HidePanel(PanelType type) override { add([&] { return "hide panel " + std::to_string(int(type)); }); }
    void HideAllPanel() override { add([] { return std::string("hide all panels"); }); }
    void ShowUserInfoErrorMessagePanel(const std::string& text) override { add([&] { return "account error [" + text + "]"; }); }
    void ShowMacroCheck() override { add([] { return std::string("macro check"); }); }
    void SetCurrencyFrameDefaultLobby() override { add([] { return std::string("lobby currency frame"); }); }
    void RefreshTodayWork(int type, bool pending) override {
        add([&] { return "today work " + std::to_string(type) + " " + (pending ? "1" : "0"); });
    }
    void UpdateTodayWork(int type) override { add([&] { return "today work update " + std::to_string(type); }); }
    void AchieveRandomQuest(int type, int32_t parameter) override {
        add([&] { return "random quest " + std::to_string(type) + " " + std::to_string(parameter); });
    }

private:
    static std::string secs(float s) {
        char b[16];
        std::snprintf(b, sizeof b, "%.2f", double(s));
        return b;
    }
    template <class F>
    void add(F&& line) {
        ++count;
        if (record_) calls.push_back(line());
    }
    bool record_;
};

}  // namespace fixtures
