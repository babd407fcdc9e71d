// The settings kept on the phone. Start-up reads the language from it; the
// record itself comes with the stored-settings work.
#pragma once

#include <cstdint>

class StoredData {
public:
    bool Init() { return true; }
    int8_t GetLanguageType() const { return 0; }
    bool IsChanged() const { return false; }
};
