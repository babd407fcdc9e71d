// The event banners: the cached event information and the download of the
// event information file.
#pragma once

class EventImage {
public:
    EventImage() = default;
    ~EventImage() = default;
    EventImage(const EventImage&) = delete;
    EventImage& operator=(const EventImage&) = delete;

    // Reads the cached event information and starts the download of the
    // event information file; the files come with the event windows.
    void Init() {}
};
