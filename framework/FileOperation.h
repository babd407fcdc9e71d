// Raw files under the writable directory.
#pragma once

#include <cstdint>
#include <string>

class FileOperation {
public:
    // The writable directory followed by the name.
    static std::string getFilePath(const std::string& fileName);
    // Writes length bytes, replacing the file; nothing happens when it cannot
    // be opened or the name leaves the writable directory.
    static void SaveFile(const std::string& fileName, const char* bytes, int32_t length);
    // Reads up to length bytes; the buffer is untouched when the file cannot
    // be opened or the name leaves the writable directory.
    static void ReadFile(const std::string& fileName, char* buffer, int32_t length);
};
