// Forbidden-word list: words of every language in one list, tested against a
// text as plain byte substrings in list order.
#include "Server/CommonData/InsultTable.h"

#include <cstring>
#include <string>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableBinary.h"
#include "Server/CommonData/TableXml.h"

namespace {

// The longest word, in bytes.
constexpr int kInsultMaxBytes = 24;

const char* const kInsultLanguages[] = {"korean", "english", "japanse", "chinese"};

bool insultIsLanguage(const tinyxml2::XMLElement* e) {
    for (const char* l : kInsultLanguages)
        if (tables::XmlIs(e, l)) return true;
    return false;
}

}  // namespace

// Each entry is a 16-bit length and that many bytes; the word is the bytes up
// to the first zero among them. A refused count gives 0, not the count; an
// entry that is refused or does not fit in the blob ends the load with 0 and
// keeps the words before it.
int CommonData::LoadInsultFromBinary(const char* data, size_t size, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    tables::BinaryTable in(data, size, site);
    const tables::BinaryHeader h = tables::ReadBinaryHeader(in, versionOnly, tables::CountRule::InsultRule, site);
    if (!h.readRecords) return h.result;
    for (int i = 0; i < h.count; ++i) {
        int16_t length = 0;
        if (!in.I16(length)) {
            in.ShortRead(2);
            return 0;
        }
        if (length == 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,str length == 0", LOG_SRC);
            return 0;
        }
        if (length < 0 || length > kInsultMaxBytes) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,str length > MAX", LOG_SRC);
            return 0;
        }
        const char* bytes = nullptr;
        if (!in.Bytes(static_cast<size_t>(length), bytes)) {
            in.ShortRead(static_cast<size_t>(length));
            return 0;
        }
        const size_t n = strnlen(bytes, static_cast<size_t>(length));
        // An empty word would occur in every text and refuse them all.
        if (n == 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,empty forbidden word skipped, index:%d", LOG_SRC, i);
            continue;
        }
        t_->insults.list.emplace_back(bytes, n);
    }
    return h.result;
}

// The server's form: one word per language element of each record. An element
// that is none of them ends the load with 0.
int CommonData::LoadInsult(short, tinyxml2::XMLDocument& document, bool versionOnly) {
    const tables::Site site = TABLE_SITE;
    std::vector<std::string>& words = t_->insults.list;
    return tables::ReadXmlTable(
        document, versionOnly, site, [] {},
        [&](const tinyxml2::XMLElement*& e) {
            if (!insultIsLanguage(e)) {
                tables::LogInvalidField(site, "insult data", e);
                return tables::FieldStep::Stop;
            }
            const char* text = e->GetText();
            if (!text) return tables::FieldStep::Next;
            if (std::strlen(text) > size_t(kInsultMaxBytes)) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,text length too long, %s", site.file, site.func, site.line,
                           text);
                return tables::FieldStep::Next;
            }
            words.emplace_back(text);
            return tables::FieldStep::Next;
        },
        [] { return true; });
}

bool CheckInsult(const CommonData& data, const char* text) { return !FindInsult(data, text).empty(); }

std::string FindInsult(const CommonData& data, const char* text) {
    if (!text) return std::string();
    for (const std::string& word : data.Tables().insults.list)
        if (std::strstr(text, word.c_str())) return word;
    return std::string();
}

std::string GetInsultDataByIndex(const CommonData& data, int index) {
    const std::vector<std::string>& words = data.Tables().insults.list;
    if (index < 0 || index >= static_cast<int>(words.size())) return std::string();
    return words[static_cast<size_t>(index)];
}
