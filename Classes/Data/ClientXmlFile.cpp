/*
 * Loads a whole asset file into memory and parses it from there, so the caller gets either a
 * complete document or false with an empty one.
 */
#include "Classes/Data/ClientXmlFile.h"

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Base/Log.h"
#include "platform/engine/FileUtilities.h"

bool ReadClientXmlFile(const char* fileName, tinyxml2::XMLDocument& document) {
    // Clearing first means the early returns below can't leave records of a file read before into
    // the same document.
    document.Clear();
    eng::FileUtilities& files = eng::FileUtilities::get();
    const std::string path = files.fullPath(fileName);
    std::vector<uint8_t> bytes;
    if (path.empty() || !files.readData(path, bytes)) return false;
    if (bytes.empty()) return false;
    if (document.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS) {
        // A broken file reads as one without records rather than half of one.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to parse client file, fileName:%s, error:%s", LOG_SRC, fileName,
                   document.ErrorName());
        document.Clear();
        return false;
    }
    return true;
}
