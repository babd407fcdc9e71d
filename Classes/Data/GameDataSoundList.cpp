// The sound list: which file each sound alias plays.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/Data/GameData.h"
#include "Classes/App/SoundManager.h"
#include "framework/Base/Log.h"
#include "platform/engine/FileUtilities.h"

namespace {
// The integer part of the element's number, held within int.
int integerPartOf(const char* text) {
    double v = std::trunc(std::strtod(text, nullptr));
    if (!std::isfinite(v)) return 0;
    if (v < double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v > double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(v);
}

const char* textOf(const tinyxml2::XMLElement* e) { return e->GetText() ? e->GetText() : ""; }
}  // namespace

bool GameData::loadSoundList() {
    eng::FileUtilities& files = eng::FileUtilities::get();
    std::string path = files.fullPath("sound_list.xml");
    std::vector<uint8_t> bytes;
    // A list the app does not ship leaves the table empty.
    if (path.empty() || !files.readData(path, bytes)) return true;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size()) != tinyxml2::XML_SUCCESS) {
        // Unreadable is as good as empty: start-up goes on without sounds.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to parse sound list, error:%s", LOG_SRC, doc.ErrorStr());
        return true;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return true;
    SoundManager* sounds = SoundManager::GetInstance();
    for (const auto* record = root->FirstChildElement(); record; record = record->NextSiblingElement()) {
        std::string alias, dir;
        for (const auto* e = record->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* name = e->Name();
            if (std::strcmp(name, "version") == 0) {
                if (e->GetText())
                    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,version:%d", LOG_SRC, integerPartOf(e->GetText()));
            } else if (std::strcmp(name, "alias") == 0) {
                alias = textOf(e);
            } else if (std::strcmp(name, "dir") == 0) {
                dir = textOf(e);
            } else if (std::strcmp(name, "type") == 0 || std::strcmp(name, "explain") == 0) {
                continue;
            } else {
                // The record being read is dropped; those before it stay.
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field type of sound list data, elementName:%s",
                           LOG_SRC, name);
                return false;
            }
        }
        sounds->Add({alias, dir});
    }
    return true;
}
