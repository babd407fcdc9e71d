// A test double for each service of the game receiver: each writes its calls
// as lines into a shared log, in call order ("save account 1 00..", "badge 7",
// "hide panel 47", ...), and answers the questions the rows ask from values
// a test sets. A test of one concern uses its recorder alone with a CallLog;
// GameRecorder puts all of them behind one receiver.
#pragma once

#include <cstdio>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Net/AccountService.h"
#include "Classes/Net/BadgeService.h"
#include "Classes/Net/ConnectionService.h"
#include "Classes/Net/ControllerService.h"
#include "Classes/Net/DailyService.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Net/TableService.h"

namespace fixtures {

// The calls of every recorder that shares it, in order; counting only (no
// lines) for the benchmarks.
struct CallLog {
    // With record false the log only counts: add never builds a line, calls stays empty and
    // countOf finds nothing.
    explicit CallLog(bool record = true) : record_(record) {}

    std::vector<std::string> calls;
    // Goes up with each add whether or not lines are kept, so it equals calls.size() only while
    // recording, and a test that clears calls has to reset it too.
    size_t count = 0;

    // Counts the kept lines that start with the prefix; rfind with position 0 tries only the start
    // of a line. The match does not stop at a word end, so "badge 7" also counts "badge 70", and
    // an empty prefix counts every line.
    size_t countOf(const std::string& prefix) const {
        size_t n = 0;
        for (auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
    // Takes a callable that makes the line, not the line itself, so a counting log skips the
    // string building. The callable runs at once or not at all, so the recorders may capture their
    // arguments by reference.
    template <class F>
    void add(F&& line) {
        ++count;
        if (record_) calls.push_back(line());
    }

    // Two lower-case digits per byte, high half first: the bytes 0x0a 0xff give "0aff". With n 0
    // the result is empty and p is not read.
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
    // Two decimals, so 1.5 gives "1.50". snprintf stops at 15 characters and the terminator, so a
    // huge value is shortened and does not overrun the buffer.
    static std::string secs(float s) {
        char b[16];
        std::snprintf(b, sizeof b, "%.2f", double(s));
        return b;
    }

private:
    bool record_;
};

// The setters keep the value for a test to read and also log it; the query answers without a line.
// The log is held by reference and must outlive the recorder, as with the other recorders below.
class ConnectionRecorder : public ConnectionService {
public:
    explicit ConnectionRecorder(CallLog& log) : log_(log) {}

    int64_t serverTime = 0;  // GetServerTime answers this
    bool gameReady = false;
    bool arenaReady = false;

    void SetGameReady(bool ready) override {
        gameReady = ready;
        log_.add([&] { return std::string("game ready ") + (ready ? "1" : "0"); });
    }
    void SetArenaReady(bool ready) override {
        arenaReady = ready;
        log_.add([&] { return std::string("arena ready ") + (ready ? "1" : "0"); });
    }
    void UpdateServerTime(int64_t s) override {
        serverTime = s;
        log_.add([&] { return "server time " + std::to_string(s); });
    }
    int64_t GetServerTime() const override { return serverTime; }

private:
    CallLog& log_;
};

// Reads of the stored state are answered from the fields and leave no line, so the log shows only
// the saves, the reset and the restore.
class AccountRecorder : public AccountService {
public:
    explicit AccountRecorder(CallLog& log) : log_(log) {}

    int16_t storedClientUpdateNo = 0;
    // SaveAccount does not touch this; a test that expects an account to exist after a save sets
    // it itself.
    bool hasAccount = false;
    int selectedSlot = 0;
    bool partyInvitationAccepted = true;
    // The last id saved per slot: a second save to a slot replaces the bytes here, while the log
    // keeps both lines.
    std::map<int, std::vector<uint8_t>> savedAccounts;

    int16_t GetStoredClientUpdateNo() override { return storedClientUpdateNo; }
    void SaveClientUpdateNo(int16_t n) override {
        storedClientUpdateNo = n;
        log_.add([&] { return "save update no " + std::to_string(n); });
    }
    bool HasStoredAccount() override { return hasAccount; }
    int GetSelectedAccountSlot() override { return selectedSlot; }
    void SaveAccount(int slot, const uint8_t (&id)[kAccountIdSize]) override {
        savedAccounts[slot].assign(id, id + kAccountIdSize);
        log_.add([&] { return "save account " + std::to_string(slot) + " " + CallLog::hex(id, kAccountIdSize); });
    }
    void SaveAdsBoostOn(bool on) override { log_.add([&] { return std::string("ads boost ") + (on ? "1" : "0"); }); }
    bool IsPartyInvitationAccepted() override { return partyInvitationAccepted; }
    void ResetTodayWorkDeleted() override { log_.add([] { return std::string("today work deleted reset"); }); }
    void SaveClientDataToGameServer() override { log_.add([] { return std::string("client data saved"); }); }
    // Logs the full size but at most the first 8 bytes: 20 bytes of version 3 give "restore client
    // data 3 20 " and 16 hex digits.
    void LoadAllDataFromServer(int32_t version, const uint8_t* data, size_t size) override {
        log_.add([&] {
            return "restore client data " + std::to_string(version) + " " + std::to_string(size) + " " +
                   CallLog::hex(data, size < 8 ? size : 8);
        });
    }

private:
    CallLog& log_;
};

class TableRecorder : public TableService {
public:
    explicit TableRecorder(CallLog& log) : log_(log) {}

    // CheckCommonDataVersions answers these in turn, then true.
    std::deque<bool> checkAnswers;
    bool updateRequired = false;
    bool updateAnswer = true;
    bool loadAnswer = true;
    int regionContentsType = -1;
    // GetContentQuota: the quota of a (type, sub-type) row; -1 without one.
    std::map<std::pair<int, int>, int> contentQuotas;
    int soulStrengtheningLimit = 0;  // GetSoulStrengtheningReincarnationLimit answers this
    int64_t chattingViolationLevelLimit = 0;
    int64_t kingdomQuestLevelLimit = 0;

    // Logs n, entries 1 to 3 and entry 81 as a sample. Entry 81 is read whatever n says, so v
    // needs at least 82 elements when the log records.
    void SetCommonDataServerVersion(int16_t n, const int16_t* v) override {
        log_.add([&] {
            std::string s = "server versions " + std::to_string(n);
            for (int t = 1; t <= 3; ++t) s += " " + std::to_string(v[t]);
            return s + " .. " + std::to_string(v[81]);
        });
    }
    // Takes one prepared answer per call: with {false, true, false} the fourth call and later ones
    // get true. The answer is chosen before logging, so the line can show it.
    bool CheckCommonDataVersions() override {
        bool answer = true;
        if (!checkAnswers.empty()) {
            answer = checkAnswers.front();
            checkAnswers.pop_front();
        }
        log_.add([&] { return std::string("check tables ") + (answer ? "1" : "0"); });
        return answer;
    }
    bool IsCommonDataUpdateRequired() override { return updateRequired; }
    // Logs the whole size but at most the first 16 bytes as hex, and leaves data unchanged; the
    // answer is updateAnswer whatever the data holds.
    bool UpdateCommonData(int16_t type, int32_t size, char* data) override {
        log_.add([&] {
            return "update table " + std::to_string(type) + " " + std::to_string(size) + " " +
                   CallLog::hex(reinterpret_cast<const uint8_t*>(data), size_t(size) < 16 ? size_t(size) : 16);
        });
        return updateAnswer;
    }
    bool LoadAllCommonData() override {
        log_.add([] { return std::string("load tables"); });
        return loadAnswer;
    }
    // Unlike GetContentQuota this query leaves a line, so a test can see which region was asked
    // for.
    int GetRegionContentsType(int16_t region) override {
        log_.add([&] { return "region row " + std::to_string(region); });
        return regionContentsType;
    }
    int GetContentQuota(int type, int subType) override {
        auto it = contentQuotas.find({type, subType});
        return it == contentQuotas.end() ? -1 : it->second;
    }
    int GetSoulStrengtheningReincarnationLimit() override { return soulStrengtheningLimit; }
    int64_t GetChattingViolationLevelLimit() override { return chattingViolationLevelLimit; }
    int64_t GetKingdomQuestLevelLimit() override { return kingdomQuestLevelLimit; }

private:
    CallLog& log_;
};

class ControllerRecorder : public ControllerService {
public:
    explicit ControllerRecorder(CallLog& log) : log_(log) {}

    // GetText: the text of an alias; an alias without one answers "text:ALIAS".
    std::map<std::string, std::string> texts;

    void SetNewPlayerBlocked(bool b) override {
        log_.add([&] { return std::string("new players blocked ") + (b ? "1" : "0"); });
    }
    // The text stands in brackets so that an empty one, or one with spaces, can be told from the
    // fields around it.
    void ShowClosePopup(const std::string& w, const std::string& b, const std::string& t, int type) override {
        log_.add([&] { return "close popup " + w + " " + b + " [" + t + "] " + std::to_string(type); });
    }
    std::string GetText(const std::string& alias) override {
        auto it = texts.find(alias);
        return it == texts.end() ? "text:" + alias : it->second;
    }

private:
    CallLog& log_;
};

class BadgeRecorder : public BadgeService {
public:
    explicit BadgeRecorder(CallLog& log) : log_(log) {}

    std::map<int, int> badges;
    int16_t currentRegion = 0;

    // Looks up with find, so asking about an unknown type answers 0 without adding an entry to
    // badges.
    int GetNotificationCount(int type) override {
        auto it = badges.find(type);
        return it == badges.end() ? 0 : it->second;
    }
    void AddNotification(int type) override {
        ++badges[type];
        log_.add([&] { return "badge " + std::to_string(type); });
    }
    void UpdateNotification(int type) override { log_.add([&] { return "badge update " + std::to_string(type); }); }
    void DeleteNotification(int type) override {
        // Stops at zero; the [] adds a zero entry for a type not seen before. The line is logged
        // even when there was nothing to remove.
        if (badges[type] > 0) --badges[type];
        log_.add([&] { return "badge removed " + std::to_string(type); });
    }
    int16_t GetCurrentRegion() override { return currentRegion; }

private:
    CallLog& log_;
};

class PanelRecorder : public PanelService {
public:
    explicit PanelRecorder(CallLog& log) : log_(log) {}

    void HidePanel(PanelType type) override { log_.add([&] { return "hide panel " + std::to_string(int(type)); }); }
    void HideAllPanel() override { log_.add([] { return std::string("hide all panels"); }); }
    void ShowUserInfoErrorMessagePanel(const std::string& text) override {
        log_.add([&] { return "account error [" + text + "]"; });
    }
    void ShowMacroCheck() override { log_.add([] { return std::string("macro check"); }); }
    void SetCurrencyFrameDefaultLobby() override { log_.add([] { return std::string("lobby currency frame"); }); }

private:
    CallLog& log_;
};

class DailyRecorder : public DailyService {
public:
    explicit DailyRecorder(CallLog& log) : log_(log) {}

    void RefreshTodayWork(int type, bool pending) override {
        log_.add([&] { return "today work " + std::to_string(type) + " " + (pending ? "1" : "0"); });
    }
    void UpdateTodayWork(int type) override { log_.add([&] { return "today work update " + std::to_string(type); }); }
    void AchieveRandomQuest(int type, int32_t parameter) override {
        log_.add([&] { return "random quest " + std::to_string(type) + " " + std::to_string(parameter); });
    }

private:
    CallLog& log_;
};

}  // namespace fixtures
