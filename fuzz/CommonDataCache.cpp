// Arbitrary bytes as the phone's cached tables: as a stored entry (unscramble,
// inflate), as the inflated text of an XML table and of a binary table read
// through the store, and as the blob of each binary table's reader in both
// modes, and as the document of each XML table's reader. The store is
// loaded afresh for every input.
#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataCatalog.h"
#include "tests/support/Headless.h"
#include "tests/support/TableFixtures.h"

namespace {

struct Session {
    std::unique_ptr<eng::test::Headless> h;
    std::vector<int> xmlTypes;
    Session() {
        eng::test::HeadlessConfig c;
        c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
        h = std::make_unique<eng::test::Headless>(c);
        plat::state().platformLog.setCap(2000);
        for (int t = 1; t <= 81; ++t)
            if (GetCommonDataTypeInfo(t)->form != CommonDataForm::Binary) xmlTypes.push_back(t);
    }
};

Session& session() {
    static Session s;
    return s;
}

void put(eng::KeyValueStore& kv, int type, const std::string& bytes) {
    kv.setData(fixtures::StoredKeyOf(type), bytes.data(), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& s = session();
    plat::state().platformLog.clear();
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::string input(bytes, size);

    // Each binary reader, handed the bytes with their length.
    {
        CommonData tables;
        tables.Initialize();
        for (int t = 1; t <= 81; ++t) {
            const CommonDataTypeInfo* info = GetCommonDataTypeInfo(t);
            if (info->form != CommonDataForm::Binary) continue;
            (tables.*info->loadBinary)(bytes, size, true);
            tables.ClearData(t);
            (tables.*info->loadBinary)(bytes, size, false);
        }
        // Each XML reader, handed the bytes as a parsed table in both modes,
        // so every family's seed reaches its own reader.
        tinyxml2::XMLDocument doc;
        if (doc.Parse(bytes, size) == tinyxml2::XML_SUCCESS) {
            for (int t = 1; t <= 81; ++t) {
                const CommonDataTypeInfo* info = GetCommonDataTypeInfo(t);
                if (info->form != CommonDataForm::Xml) continue;
                (tables.*info->loadXml)(doc, true);
                tables.ClearData(t);
                (tables.*info->loadXml)(doc, false);
            }
            // The server's forms of tables the store reads in another form.
            for (bool versionOnly : {true, false}) {
                tables.ClearData(COMMON_DATA_TYPE_SKILL_UPGRADE);
                tables.LoadSkillUpgrade(doc, versionOnly);
                tables.ClearData(COMMON_DATA_TYPE_INSULT);
                tables.LoadInsult(COMMON_DATA_TYPE_INSULT, doc, versionOnly);
            }
            tables.FindInsult(input.c_str() + size / 2);  // the words read, against the rest as a text
        }
    }

    // Through the store: the bytes as a stored entry, and as the table text
    // of an XML table (picked by the first byte) and of the mission blob.
    eng::KeyValueStore& kv = s.h->kv();
    const int xmlType = s.xmlTypes[size ? data[0] % s.xmlTypes.size() : 0];
    const int rawType = xmlType == COMMON_DATA_TYPE_WEAPON ? COMMON_DATA_TYPE_ARMOR : COMMON_DATA_TYPE_WEAPON;
    const std::string entry = fixtures::CacheEntry(input, fixtures::kTestCacheKey);
    put(kv, rawType, input);
    put(kv, xmlType, entry);
    put(kv, COMMON_DATA_TYPE_MISSION, entry);

    GameData* gd = GameData::GetInstance();
    gd->Load();
    gd->LoadAllCommonData();
    gd->Release();

    for (int t : {rawType, xmlType, int(COMMON_DATA_TYPE_MISSION)}) put(kv, t, std::string());
    return 0;
}
