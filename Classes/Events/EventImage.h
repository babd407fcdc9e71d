// The event picture fetcher: the cached event information (a version and the
// event's last day, the file "info" of the writable directory), its download
// from the image server, the picture of the text language on a new version
// ("event_image_%d.png") and its deletion once the last day is over. World
// holds one, made anew on every region entry (2011); a replaced one lives,
// shared by its downloads still running, until they end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class HttpDownloader;

class EventImage : public std::enable_shared_from_this<EventImage> {
public:
    static constexpr int32_t kInfoTag = 1;
    static constexpr int32_t kPictureTag = 2;
    static constexpr int kImageServerPort = 35100;

    // What an info file says: "7,2017.6.30," is version 7, last day 30 June 2017.
    struct Info {
        enum Status { kGood, kNoDate, kMalformed };
        Status status = kMalformed;
        int32_t version = 0;
        // The last day's parts, 0 where the text gives none.
        int32_t year = 0, month = 0, day = 0;
    };
    // White space at the end is ignored; a number without digits reads 0, and
    // so does a date part the text leaves out. kNoDate: no comma after the
    // date (the version alone is read); kMalformed: no comma at all, a NUL
    // byte or more than three date parts.
    static Info ParseInfo(const std::string& text);
    // The last second of that day (23:59:59 local time), in the calendar
    // of the moment given; a day past the month's end runs into the next.
    static int64_t LastSecondOf(int32_t year, int32_t month, int32_t day, int64_t moment);

    EventImage();
    ~EventImage();
    EventImage(const EventImage&) = delete;
    EventImage& operator=(const EventImage&) = delete;

    // Reads the cached info file, then starts the info download.
    bool Init();
    // Reads an info file (cache: at Init, else the download just saved over
    // it); false for a missing, empty or malformed file, which changes nothing.
    bool ExtractInfo(const std::string& path, bool cache);
    void SetVersion(int32_t version);
    // A version other than the one held starts the picture download.
    void CheckVersion(int32_t version);
    // Whether the event with that last day still runs; deletes the picture
    // of the language when it is over.
    bool CheckDate(const std::string& text);

    int32_t GetEventVersion() const { return version_; }
    void SetEventVersion(int32_t version) { version_ = version; }
    bool IsShow() const { return show_; }
    void SetShow(bool show) { show_ = show; }
    int32_t EndYear() const { return endYear_; }
    int32_t EndMonth() const { return endMonth_; }
    int32_t EndDay() const { return endDay_; }
    bool PictureDownloading() const { return image_ != nullptr; }

    // The picture of the current text language: its name and full path.
    static std::string PictureName();
    static std::string PicturePath();
    static std::string InfoPath();
    // "http://<image host>:35100<path>"; "" when the run names no image server.
    static std::string ServerUrl(const std::string& path);

private:
    void startDownload(std::unique_ptr<HttpDownloader>& slot, const std::string& path, const std::string& fileName,
                       int32_t tag);
    void apply(const Info& info, bool cache);
    bool stillRunning();

    int32_t version_ = 0;
    std::unique_ptr<HttpDownloader> info_;
    std::unique_ptr<HttpDownloader> image_;
    bool show_ = false;
    // Read when a date is given; 0 until then, so a part missing reads 0.
    int32_t endDay_ = 0;
    int32_t endMonth_ = 0;
    int32_t endYear_ = 0;
};
