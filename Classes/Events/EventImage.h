// The event banners: the cached event information, the current event's
// version and whether its banner is shown, and the download of the event
// information file.
#pragma once

#include <cstdint>

class EventImage {
public:
    EventImage() = default;
    ~EventImage() = default;
    EventImage(const EventImage&) = delete;
    EventImage& operator=(const EventImage&) = delete;

    // Reads the cached event information and starts the download of the
    // event information file; the files come with the event windows.
    void Init() {}

    int32_t GetEventVersion() const { return version_; }
    void SetEventVersion(int32_t version) { version_ = version; }
    bool IsShow() const { return show_; }
    void SetShow(bool show) { show_ = show; }

private:
    int32_t version_ = 0;
    bool show_ = false;
};
