// The sound list: which file each sound alias plays.
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "Classes/App/SoundManager.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/TableFields.h"
#include "framework/Base/Log.h"
#include "platform/engine/FileUtilities.h"

namespace {

struct SoundListRow {
    std::string alias;
    std::string dir;
};

const tables::Field kSoundListFields[] = {
    TABLE_FIELD(SoundListRow, "alias", alias),
    TABLE_FIELD(SoundListRow, "dir", dir),
    TABLE_IGNORE("type"),
    TABLE_IGNORE("explain"),
};
const tables::XmlRowsLayout kSoundListLayout = tables::XmlRows("sound list data", kSoundListFields);

// Each record goes straight into the sound manager; the store keeps no copy.
class SoundListSink : public tables::RowSink {
public:
    void* NewRow() override {
        row_ = SoundListRow{};
        return &row_;
    }
    void FreeRow(void*) override {}
    bool StoreRow(void*) override {
        SoundManager::GetInstance()->Add({row_.alias, row_.dir});
        return true;
    }

private:
    SoundListRow row_;
};

}  // namespace

bool GameData::loadSoundList() {
    const tables::Site site = TABLE_SITE;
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
    // A file without records reads as empty; an unknown element fails it, the
    // records before it staying.
    SoundListSink sink;
    bool failed = false;
    tables::ReadXmlRows(doc, false, site, kSoundListLayout, sink, &failed);
    return !failed;
}
