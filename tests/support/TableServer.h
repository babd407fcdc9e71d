// The game server's side of the table download, for tests: it holds tables
// with their versions, answers the hello and each download request, and
// plays what the game connection's handlers do with the data store on the
// client side (the hello answer's table check, the download answer's size
// checks, store, next check and full load).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/TableFixtures.h"

class GameData;

namespace fixtures {

class TableServer {
public:
    // A table the server holds: its version and its text or blob. The answer
    // carries it compressed.
    void setTable(int type, int16_t version, const std::string& raw);
    // Announces a version; with no table set the answer has no usable data.
    void setVersion(int type, int16_t version);
    // The exact data bytes the answer for a type carries (a damaged stream).
    void setAnswerData(int type, const std::string& data);
    int16_t version(int type) const;
    TableVersions versions() const;
    // The stream the answer for a type carries.
    std::string answerData(int type) const;

    std::string helloBody(int16_t count = 81) const { return HelloResBody(versions(), count); }
    std::string downloadBody(int type) const { return DownloadDataResBody(static_cast<int16_t>(type), answerData(type)); }

    // Plugs the store's calls out into this server: download requests queue
    // up here, notices and the overlay are counted.
    void connect(GameData& gd);

    enum class Hello { Refused, Ready, Downloading, LoadFailed };
    enum class Download { Refused, UpdateFailed, Continuing, Finished, LoadFailed };
    Hello deliverHello(GameData& gd, const std::string& body);
    Download deliverDownload(GameData& gd, const std::string& body);
    // Answers the oldest request not answered yet (Refused when there is none).
    Download answerNext(GameData& gd);
    // Answers it with these bytes instead of its table.
    Download answerNextWith(GameData& gd, const std::string& body);
    // Answers queued requests one at a time, in order, until none is left or
    // `maxAnswers` were sent; returns the number of answers.
    int serveAll(GameData& gd, int maxAnswers = 1000);

    // Every request the store sent, in order; the ones not answered yet.
    const std::vector<int16_t>& requests() const { return requests_; }
    size_t pending() const { return requests_.size() - answered_; }
    int fullLoads() const { return fullLoads_; }
    int updateNotices() const { return updateNotices_; }
    int maintenanceNotices() const { return maintenanceNotices_; }
    int overlayHides() const { return overlayHides_; }

private:
    struct Entry {
        int16_t version = 0;
        bool hasData = false;
        std::string data;  // the stream the answer carries
    };
    std::map<int, Entry> tables_;
    std::vector<int16_t> requests_;
    size_t answered_ = 0;
    int fullLoads_ = 0;
    int updateNotices_ = 0;
    int maintenanceNotices_ = 0;
    int overlayHides_ = 0;
};

}  // namespace fixtures
