/*
 * Decides from a small text record whether an event picture is due, and fetches the picture when
 * its version changes. Init reads the saved record first, which gives the version to compare with;
 * the server's answer then runs through infoDownloaded, ExtractInfo and apply, where CheckVersion
 * may start the picture download. The end date takes the same path and sets show_. The download
 * callbacks are free functions that carry no fetcher, so the info answer reaches whichever one
 * World holds by then. The list behind pending() keeps a fetcher alive while its downloads run.
 */
#include "Classes/Events/EventImage.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Player/World.h"
#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/HttpDownloader.h"
#include "framework/WritableFile.h"
#include "platform/app/Platform.h"
#include "platform/engine/FileUtilities.h"

namespace event_image {

constexpr const char* kInfoName = "info";
constexpr size_t kLoggedInfoBytes = 256;
constexpr int64_t kPartLimit = 1000000;  // keeps mktime's fields far from overflow

// Read as atoi reads: leading white space, a sign, the digits up to the first
// non-digit, 0 for none; clamped instead of overflowing.
int32_t readNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Digits gather in 64 bits and are no longer added once value reaches INT32_MAX, so it stays
    // below 2.2e10: "99999999999" stops at 9999999999 and is cut to 2147483647. The lowest result
    // is -2147483647.
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (value < INT32_MAX) value = value * 10 + (text[i] - '0');
    }
    if (value > INT32_MAX) value = INT32_MAX;
    return int32_t(negative ? -value : value);
}

// The result holds at least one part, since the text after the last separator is pushed even when
// empty: "7,2017.6.30," gives "7", "2017.6.30" and "", and an empty text gives one empty part.
// ParseInfo relies on this for its pop_back.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t to = text.find(at, from);
        if (to == std::string::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
}

// The downloader's address serves only as the key of the entry and is not followed; the shared
// pointer is what keeps the fetcher alive.
struct Pending {
    const HttpDownloader* downloader;
    std::shared_ptr<EventImage> fetcher;
};

// The fetchers with a download running, one entry per download. Never freed:
// a download the engine drops at its end leaves its entry reachable.
std::vector<Pending>& pending() {
    static auto* list = new std::vector<Pending>();
    return *list;
}

// Gives up the download's share of its fetcher, which may free it.
void release(const HttpDownloader* downloader) {
    // Declared first, so it is destroyed last: if this was the final share, the fetcher and its
    // downloaders are freed after the erase is complete, not in the middle of changing the list.
    std::shared_ptr<EventImage> last;
    std::vector<Pending>& list = pending();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->downloader != downloader) continue;
        last = std::move(it->fetcher);
        list.erase(it);
        break;
    }
}

void logDownload(int32_t tag, const std::string& path) {
    // LOG_SRC fills the three places of the "%s,%s,%d" prefix, so the arguments written after it
    // begin at the fourth.
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,type:%d, fileName:%s", LOG_SRC, tag, path.c_str());
}

// The info answer: read on the fetcher World holds now, which may be a newer
// one than the fetcher that asked, or none after a restart.
void infoDownloaded(int32_t tag, const std::string& path) {
    logDownload(tag, path);
    if (tag != EventImage::kInfoTag) return;
    EventImage* fetcher = World::Exists() ? World::GetInstance()->GetEventImage() : nullptr;
    if (!fetcher) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,event info with no fetcher, fileName:%s", LOG_SRC, path.c_str());
        return;
    }
    // With false the version is compared with the one held, and a different one starts the picture
    // download.
    fetcher->ExtractInfo(path, false);
}

// The picture answer is in place as it came: whatever it holds, the picture
// of the event before is gone, and the popup shows only what decodes.
void pictureDownloaded(int32_t tag, const std::string& path) { logDownload(tag, path); }

}  // namespace event_image

// Both are defined here because the header only declares HttpDownloader, and the unique_ptr
// members need the full type to destroy what they own.
EventImage::EventImage() = default;
EventImage::~EventImage() = default;

// "7,2017.6.30," leaves the fields "7" and "2017.6.30" and is kGood. "7,2017.6.30" loses its date
// as the text after the last comma and is kNoDate; "7" has no field left and is kMalformed.
EventImage::Info EventImage::ParseInfo(const std::string& raw) {
    Info info;
    std::string text = raw;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (text.find('\0') != std::string::npos) return info;
    std::vector<std::string> fields = event_image::split(text, ',');
    fields.pop_back();  // the text after the last comma is no field
    if (fields.empty()) return info;
    info.version = event_image::readNumber(fields[0]);
    if (fields.size() < 2) {
        info.status = Info::kNoDate;
        return info;
    }
    const std::vector<std::string> parts = event_image::split(fields[1], '.');
    // The version is already filled in at this point, but the status is still kMalformed, so
    // callers must test the status before using any number.
    if (parts.size() > 3) return info;
    int32_t* out[3] = {&info.year, &info.month, &info.day};
    for (size_t i = 0; i < parts.size(); ++i) *out[i] = event_image::readNumber(parts[i]);
    info.status = Info::kGood;
    return info;
}

int64_t EventImage::LastSecondOf(int32_t year, int32_t month, int32_t day, int64_t moment) {
    auto clamp = [](int64_t v) { return int(v < -event_image::kPartLimit ? -event_image::kPartLimit
                                            : v > event_image::kPartLimit ? event_image::kPartLimit : v); };
    // Starting from the moment's own fields keeps those not set below, such as tm_isdst. mktime
    // then brings the rest into range: day 31 of month 6 becomes 1 July, and day 0 of month 6
    // becomes 31 May.
    struct tm t = Clock::GetTimeSt(moment);
    t.tm_year = clamp(int64_t(year) - 1900);
    t.tm_mon = clamp(int64_t(month) - 1);
    t.tm_mday = clamp(day);
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 59;
    return int64_t(std::mktime(&t));
}

std::string EventImage::PictureName() {
    const int32_t language = TextManager::Exists() ? TextManager::GetInstance()->GetLanguageType() : 0;
    char name[32];
    // The longest int takes 11 characters, which makes 27 with the fixed text, so 32 bytes hold
    // every name and its end.
    std::snprintf(name, sizeof name, "event_image_%d.png", int(language));
    return name;
}

std::string EventImage::PicturePath() { return WritableFile::PathOf(PictureName()); }
std::string EventImage::InfoPath() { return WritableFile::PathOf(event_image::kInfoName); }

std::string EventImage::ServerUrl(const std::string& path) {
    std::string host = plat::setting("image_host");
    // A served folder stands in for the image server.
    if (host.empty() && !plat::setting("http_root").empty()) host = "127.0.0.1";
    if (host.empty()) return "";
    return "http://" + host + ":" + std::to_string(kImageServerPort) + path;
}

// Call it once a shared_ptr owns the fetcher: startDownload takes its share from weak_from_this,
// and without an owner the download would hold none. The saved info must be read before the
// download starts, as it sets the version the answer is compared with.
bool EventImage::Init() {
    ExtractInfo(InfoPath(), true);
    startDownload(info_, "/image/info", event_image::kInfoName, kInfoTag);
    return true;
}

bool EventImage::ExtractInfo(const std::string& path, bool cache) {
    eng::FileUtilities& files = eng::FileUtilities::get();
    if (path.empty() || !files.exists(path)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,file not exists", LOG_SRC);
        return false;
    }
    std::string text = files.readText(path);
    if (text.empty()) return false;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,info:%s", LOG_SRC, text.substr(0, event_image::kLoggedInfoBytes).c_str());
    const Info info = ParseInfo(text);
    if (info.status == Info::kMalformed) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,malformed event info, size:%zu", LOG_SRC, text.size());
        return false;
    }
    apply(info, cache);
    return true;
}

// A text without a date still updates the version, while the end date and show_ keep their former
// values.
void EventImage::apply(const Info& info, bool cache) {
    if (cache) SetVersion(info.version);
    else CheckVersion(info.version);
    if (info.status != Info::kGood) return;
    endYear_ = info.year;
    endMonth_ = info.month;
    endDay_ = info.day;
    show_ = stillRunning();
}

bool EventImage::stillRunning() {
    const int64_t now = CurrentServerTime();
    // The last second still counts.
    if (now <= LastSecondOf(endYear_, endMonth_, endDay_, now)) return true;
    eng::FileUtilities::get().remove(PicturePath());
    return false;
}

void EventImage::SetVersion(int32_t version) {
    version_ = version;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,version:%d", LOG_SRC, version);
}

void EventImage::CheckVersion(int32_t version) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,prevVersion:%d, curVersion:%d", LOG_SRC, version_, version);
    if (version == version_) return;
    version_ = version;
    startDownload(image_, "/image/" + PictureName(), PictureName(), kPictureTag);
}

// Unlike ParseInfo it accepts more than three parts and ignores the extra ones. It overwrites the
// end date held, with 0 for a part left out, but leaves show_ alone: the caller gets the answer
// only as the result.
bool EventImage::CheckDate(const std::string& text) {
    const std::vector<std::string> parts = event_image::split(text, '.');
    int32_t* out[3] = {&endYear_, &endMonth_, &endDay_};
    for (size_t i = 0; i < 3; ++i) *out[i] = i < parts.size() ? event_image::readNumber(parts[i]) : 0;
    return stillRunning();
}

void EventImage::startDownload(std::unique_ptr<HttpDownloader>& slot, const std::string& path,
                               const std::string& fileName, int32_t tag) {
    const std::string url = ServerUrl(path);
    if (url.empty()) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,no image server, type:%d", LOG_SRC, tag);
        return;
    }
    // Giving up the old download's share must not free this fetcher here.
    const std::shared_ptr<EventImage> hold = weak_from_this().lock();
    // The old entry has to go before the old downloader is destroyed below, because entries are
    // found by address and a later downloader could be given the same one.
    if (slot) event_image::release(slot.get());
    slot = std::make_unique<HttpDownloader>();
    HttpDownloader* downloader = slot.get();
    // The share is listed before the download starts, so its end finds an entry to release. The
    // finish callback captures the bare address, not the fetcher, and so adds no share of its own.
    if (hold) event_image::pending().push_back(event_image::Pending{downloader, hold});
    downloader->OnFinished([downloader] { event_image::release(downloader); });
    downloader->DownloadData(url, fileName, tag,
                             tag == kInfoTag ? &event_image::infoDownloaded : &event_image::pictureDownloaded);
}
