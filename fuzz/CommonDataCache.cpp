// Arbitrary bytes as the phone's cached tables: as the blob of each binary
// table's reader and as the document of each XML table's reader (the XML
// forms of the binary tables included), in both modes, and through the store as a downloaded table is kept and read back:
// the bytes as the zlib stream of a table, and inside one as the text of an
// XML table (picked by the first byte) and as the mission blob.
//
// The runtime, the data store (loaded once over the empty cache) and the
// readers' container live for the whole run. Each input clears the tables
// and texts it filled, and a table read back through the store is the one it
// just stored, so no input sees what an earlier one left.
#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonDataCatalog.h"
#include "Server/CommonData/InsultTable.h"
#include "fuzz/MemoryDir.h"
#include "tests/support/Headless.h"
#include "tests/support/TableFixtures.h"

namespace {

struct Session {
    fuzzing::MemoryDir dir{"cached-tables-fuzz"};
    std::unique_ptr<eng::test::Headless> h;
    std::vector<const CommonDataTypeInfo*> binaryTypes;
    std::vector<const CommonDataTypeInfo*> xmlTypes;
    // The readers' own container, for blobs and documents handed over directly.
    CommonData direct;
    GameData* gd = nullptr;

    Session() {
        eng::test::HeadlessConfig c;
        c.writablePath = dir.path;
        c.settings[fixtures::kCacheKeySetting] = fixtures::kTestCacheKey;
        h = std::make_unique<eng::test::Headless>(c);
        plat::state().platformLog.setCap(2000);
        for (int t = 1; t <= kCommonDataTypeCount; ++t) {
            const CommonDataTypeInfo* info = GetCommonDataTypeInfo(t);
            (info->form == CommonDataForm::Binary ? binaryTypes : xmlTypes).push_back(info);
        }
        direct.Initialize();
        gd = GameData::GetInstance();
        gd->Load();
        TextManager::GetInstance()->Releaes();
    }
};

Session& session() {
    static Session s;
    return s;
}

// Kept and read back as a download of that table is; the store scrambles its copy.
void storeAndRead(GameData* gd, int type, std::string stream) {
    gd->UpdateCommonData(static_cast<short>(type), static_cast<int>(stream.size()), stream.data());
    gd->GetCommonData()->ClearData(type);
}

// A zlib stream of text in stored blocks: what the readers get is the same
// as from a compressed one, and making it allocates nothing, where deflate
// sets up a quarter of a megabyte for every input.
std::string storedStream(const std::string& text) {
    std::string out = {'\x78', '\x01'};
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(text.size() - at, 0xffff);
        const bool last = at + n == text.size();
        out += char(last ? 1 : 0);
        out += char(n & 0xff);
        out += char(n >> 8);
        out += char(~n & 0xff);
        out += char((~n >> 8) & 0xff);
        out.append(text, at, n);
        at += n;
    } while (at < text.size());
    const uLong sum = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(text.data()), uInt(text.size()));
    for (int shift = 24; shift >= 0; shift -= 8) out += char((sum >> shift) & 0xff);
    return out;
}

// What an input allocates it frees, or the fuzzer runs it again to look for
// a leak: its log lines and the texts of a text table it read end with it.
struct EndOfInput {
    GameData* gd;
    ~EndOfInput() {
        TextManager::GetInstance()->Releaes();
        gd->ClearCommonDataInfos();
        plat::state().platformLog.clear();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& s = session();
    EndOfInput end{s.gd};
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::string input(bytes, size);

    // Each binary reader, handed the bytes with their length.
    for (const CommonDataTypeInfo* info : s.binaryTypes) {
        (s.direct.*info->loadBinary)(bytes, size, true);
        s.direct.ClearData(info->type);
        (s.direct.*info->loadBinary)(bytes, size, false);
        s.direct.ClearData(info->type);
    }

    // Each XML reader, handed the parsed bytes in both modes, so every
    // family's seed reaches its own reader; a text table is read by the
    // store's own reader below.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(bytes, size) == tinyxml2::XML_SUCCESS) {
        for (const CommonDataTypeInfo* info : s.xmlTypes) {
            if (info->form != CommonDataForm::Xml) continue;
            (s.direct.*info->loadXml)(document, true);
            s.direct.ClearData(info->type);
            (s.direct.*info->loadXml)(document, false);
            s.direct.ClearData(info->type);
        }
        // The XML forms of the binary tables, which no download reaches.
        using XmlLoader = int (CommonData::*)(tinyxml2::XMLDocument&, bool);
        const std::pair<int, XmlLoader> serverForms[] = {
            {COMMON_DATA_TYPE_FIELD, &CommonData::LoadField},
            {COMMON_DATA_TYPE_MONSTER, &CommonData::LoadMonster},
            {COMMON_DATA_TYPE_MISSION, &CommonData::LoadMission},
            {COMMON_DATA_TYPE_SKILL_UPGRADE, &CommonData::LoadRows<COMMON_DATA_TYPE_SKILL_UPGRADE>},
        };
        for (const auto& [type, loader] : serverForms) {
            (s.direct.*loader)(document, true);
            s.direct.ClearData(type);
            (s.direct.*loader)(document, false);
            s.direct.ClearData(type);
        }
        for (bool versionOnly : {true, false}) {
            s.direct.LoadInsult(COMMON_DATA_TYPE_INSULT, document, versionOnly);
            // The words read, against the second half of the bytes as a text.
            FindInsult(s.direct, input.c_str() + size / 2);
            s.direct.ClearData(COMMON_DATA_TYPE_INSULT);
        }
    }

    // The table whose stored copy the bytes become, picked by the first byte.
    const CommonDataTypeInfo* xml = s.xmlTypes[size ? data[0] % s.xmlTypes.size() : 0];

    // Through the store: the bytes as a table's stream, and as the text of
    // that XML table and of the mission blob.
    const int rawType = xml->type == COMMON_DATA_TYPE_WEAPON ? COMMON_DATA_TYPE_ARMOR : COMMON_DATA_TYPE_WEAPON;
    const std::string stream = storedStream(input);
    storeAndRead(s.gd, rawType, input);
    storeAndRead(s.gd, xml->type, stream);
    storeAndRead(s.gd, COMMON_DATA_TYPE_MISSION, stream);
    return 0;
}
