/*
 * Saves and loads raw bytes with one open, one transfer and one close. WritableFile::PathOf
 * resolves the name first, and an empty path ends the call before a file is touched.
 */
#include "framework/FileOperation.h"

#include <cstdio>

#include "framework/WritableFile.h"
#include "platform/engine/FileUtilities.h"

std::string FileOperation::getFilePath(const std::string& fileName) {
    return eng::FileUtilities::get().writablePath() + fileName;
}

void FileOperation::SaveFile(const std::string& fileName, const char* bytes, int32_t length) {
    std::string path = WritableFile::PathOf(fileName);
    if (path.empty()) return;
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return;
    // A negative length or missing bytes write nothing rather than read wild memory.
    if (bytes && length > 0) std::fwrite(bytes, 1, static_cast<size_t>(length), f);
    std::fclose(f);
}

void FileOperation::ReadFile(const std::string& fileName, char* buffer, int32_t length) {
    std::string path = WritableFile::PathOf(fileName);
    if (path.empty()) return;
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return;
    // A file shorter than length fills only the front of the buffer; the bytes after that keep the
    // caller's values.
    if (buffer && length > 0) std::fread(buffer, 1, static_cast<size_t>(length), f);
    std::fclose(f);
}
