// Arbitrary bytes as the phone's cached tables: as the document of each XML
// table's reader (the XML forms of the binary tables included) when they
// parse as one, else as the blob of each binary table's reader, every row
// read; and through the store as a downloaded table is kept and read back
// for its version: the bytes as the zlib stream of a table, or inside one as
// the text of an XML table or as the mission blob.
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
        // Lines are written but none kept: nothing here reads them.
        plat::state().platformLog.setCap(0);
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

// Made before the first input, so setting up the runtime and loading the
// store never count as what an input reached.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    session();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Session& s = session();
    EndOfInput end{s.gd};
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::string input(bytes, size);

    // Bytes that begin as a document does go to the XML parser and, when it
    // takes them, to each XML reader, so every family's seed reaches its own
    // reader (a text table is read by the store's own reader below); any
    // others to each binary reader, as a blob with its length. The readers
    // read every row here; the store below reads for the version only.
    size_t first = 0;
    while (first < size && (data[first] == ' ' || data[first] == '\t' || data[first] == '\r' || data[first] == '\n'))
        ++first;
    const bool documentLike = first < size && data[first] == '<';
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (documentLike && document.Parse(bytes, size) == tinyxml2::XML_SUCCESS) {
        for (const CommonDataTypeInfo* info : s.xmlTypes) {
            if (info->form != CommonDataForm::Xml) continue;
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
            (s.direct.*loader)(document, false);
            s.direct.ClearData(type);
        }
        s.direct.LoadInsult(COMMON_DATA_TYPE_INSULT, document, false);
        // The words read, against the second half of the bytes as a text.
        FindInsult(s.direct, input.c_str() + size / 2);
        s.direct.ClearData(COMMON_DATA_TYPE_INSULT);
    } else if (!documentLike) {
        for (const CommonDataTypeInfo* info : s.binaryTypes) {
            (s.direct.*info->loadBinary)(bytes, size, false);
            s.direct.ClearData(info->type);
        }
    }

    // Through the store, as a download is kept and read back, one way an
    // input (picked by its last byte, so the bytes stay as they are): the
    // bytes as a table's stream, or inside a stream as the text of an XML
    // table (picked by the first byte) or as the mission blob.
    const CommonDataTypeInfo* xml = s.xmlTypes[size ? data[0] % s.xmlTypes.size() : 0];
    switch (size ? data[size - 1] % 3 : 0) {
    case 0:
        storeAndRead(s.gd, xml->type == COMMON_DATA_TYPE_WEAPON ? COMMON_DATA_TYPE_ARMOR : COMMON_DATA_TYPE_WEAPON, input);
        break;
    case 1:
        storeAndRead(s.gd, xml->type, storedStream(input));
        break;
    default:
        storeAndRead(s.gd, COMMON_DATA_TYPE_MISSION, storedStream(input));
        break;
    }
    return 0;
}
