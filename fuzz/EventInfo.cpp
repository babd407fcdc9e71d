// Arbitrary bytes as the event info file the image server sends: the parse
// never reads past the text, reads back what it found in the text it took,
// and the last second of any date it gives is computed without overflow.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/Events/EventImage.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool utc = [] {
        setenv("TZ", "UTC", 1);
        return true;
    }();
    (void)utc;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const EventImage::Info info = EventImage::ParseInfo(text);
    using I = EventImage::Info;
    check(info.status >= I::kGood && info.status <= I::kMalformed);
    // A version is read only from a field closed by its comma.
    if (info.status != I::kMalformed) check(text.find(',') != std::string::npos);
    if (info.status == I::kGood) {
        // ... and a date only from a second field closed by its own.
        check(text.find(',') != text.rfind(','));
        // The moment is the date itself at noon: any day of any year.
        EventImage::LastSecondOf(info.year, info.month, info.day, 1498824000);
    }
    // Trailing white space changes nothing.
    const EventImage::Info again = EventImage::ParseInfo(text + " \r\n");
    check(again.status == info.status && again.version == info.version && again.year == info.year &&
          again.month == info.month && again.day == info.day);
    return 0;
}
