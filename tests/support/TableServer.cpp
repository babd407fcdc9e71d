/*
 * Plays the game server for a client's table loading: it holds a version and answer bytes per
 * table type, and records what the client asks for. connect() must come first, since its callbacks
 * fill the request queue. A hello then hands over the versions and starts the version check, and
 * queued requests are answered in order until the check passes and all tables are loaded.
 */
#include "tests/support/TableServer.h"

#include "Classes/Data/GameData.h"
#include "framework/Base/ByteReader.h"

namespace fixtures {

void TableServer::setTable(int type, int16_t version, const std::string& raw) {
    Entry& e = tables_[type];
    e.version = version;
    e.hasData = true;
    e.data = Deflate(raw);
}

// Leaves any stored data alone, so the announced version can differ from the one inside the table.
void TableServer::setVersion(int type, int16_t version) { tables_[type].version = version; }

// Kept as given, without Deflate, so a test can send a broken stream.
void TableServer::setAnswerData(int type, const std::string& data) {
    Entry& e = tables_[type];
    e.hasData = true;
    e.data = data;
}

int16_t TableServer::version(int type) const {
    auto it = tables_.find(type);
    return it == tables_.end() ? 0 : it->second.version;
}

TableVersions TableServer::versions() const {
    TableVersions v{};
    for (const auto& [t, e] : tables_)
        if (t >= 1 && t <= 81) v[static_cast<size_t>(t)] = e.version;
    return v;
}

std::string TableServer::answerData(int type) const {
    auto it = tables_.find(type);
    return it == tables_.end() || !it->second.hasData ? std::string() : it->second.data;
}

void TableServer::connect(GameData& gd) {
    GameDataLinks links;
    // The callbacks hold this object's address, so it must outlive their use by gd.
    links.sendDownloadDataReq = [this](int16_t type) { requests_.push_back(type); };
    links.showUpdateNotice = [this] { ++updateNotices_; };
    links.showServerMaintenanceNotice = [this] { ++maintenanceNotices_; };
    links.hideResponseWaiting = [this] { ++overlayHides_; };
    gd.SetLinks(std::move(links));
}

TableServer::Hello TableServer::deliverHello(GameData& gd, const std::string& body) {
    // 2 bytes of count, 82 * 2 of versions, 2 of update number and 2 flags make 170; the last four
    // are not read here.
    if (body.size() != 170) return Hello::Refused;
    ByteReader in(body.data(), body.size());
    const int16_t count = in.i16();
    short slots[82];
    for (short& s : slots) s = in.i16();
    gd.SetCommonDataServerVersion(count, slots);
    if (!gd.CheckCommonDataVersions()) return Hello::Downloading;
    ++fullLoads_;
    return gd.LoadAllCommonData() ? Hello::Ready : Hello::LoadFailed;
}

TableServer::Download TableServer::deliverDownload(GameData& gd, const std::string& body) {
    if (body.size() <= 13) return Download::Refused;
    ByteReader in(body.data(), body.size());
    const int16_t type = in.i16();
    const int32_t size = in.i32();
    // The 6 header bytes are type (2) and size (4): a 106-byte body must announce 100.
    if (static_cast<int64_t>(body.size()) - 6 != size) return Download::Refused;
    std::vector<char> copy(body.begin() + 6, body.end());
    if (!gd.UpdateCommonData(type, size, copy.data())) return Download::UpdateFailed;
    if (!gd.CheckCommonDataVersions()) return Download::Continuing;
    ++fullLoads_;
    return gd.LoadAllCommonData() ? Download::Finished : Download::LoadFailed;
}

TableServer::Download TableServer::answerNext(GameData& gd) {
    if (answered_ >= requests_.size()) return Download::Refused;
    // Taken off before delivery, because the client may queue its next request during it.
    const int16_t type = requests_[answered_++];
    return deliverDownload(gd, downloadBody(type));
}

TableServer::Download TableServer::answerNextWith(GameData& gd, const std::string& body) {
    if (answered_ >= requests_.size()) return Download::Refused;
    ++answered_;
    return deliverDownload(gd, body);
}

int TableServer::serveAll(GameData& gd, int maxAnswers) {
    int n = 0;
    // The queue size is read afresh each turn, so requests added by an answer are served too, up
    // to maxAnswers.
    while (answered_ < requests_.size() && n < maxAnswers) {
        answerNext(gd);
        ++n;
    }
    return n;
}

}  // namespace fixtures
