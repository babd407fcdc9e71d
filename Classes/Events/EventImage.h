// The event banner state the world keeps: the current event's version and
// whether its banner is shown. The fetcher that fills it comes with the
// events work.
#pragma once

#include <cstdint>

class EventImage {
public:
    int32_t GetEventVersion() const { return version_; }
    void SetEventVersion(int32_t version) { version_ = version; }
    bool IsShow() const { return show_; }
    void SetShow(bool show) { show_ = show; }

private:
    int32_t version_ = 0;
    bool show_ = false;
};
