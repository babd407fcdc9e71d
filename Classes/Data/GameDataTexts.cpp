// The text tables: client text files and server text tables, one alias and
// one column per language in each record; only the current language is kept.
#include <tinyxml2.h>

#include <cstring>
#include <string>

#include "Classes/Data/ClientXmlFile.h"
#include "Classes/Data/GameData.h"
#include "Classes/App/TextManager.h"
#include "Server/CommonData/TableXml.h"

namespace {
// By TextLanguageType.
const char* const kLanguageColumns[] = {"eng", "kor", "jpn", "chn_cn", "chn_tw", "indonesia", "malaysia", "thailand"};
constexpr int kLanguageCount = int(sizeof kLanguageColumns / sizeof kLanguageColumns[0]);

// -1 for an element that is no language column.
int textTableLanguageOf(const char* name) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (std::strcmp(name, kLanguageColumns[i]) == 0) return i;
    return -1;
}

// Every record into the text manager, in document order. Returns the last
// version; `failed` tells an unknown element (which ends the read with 0)
// from a table without versions.
int readTextTable(const tinyxml2::XMLDocument& document, const tables::Site& site, const char* versionWord,
                  bool& failed) {
    TextManager* texts = TextManager::GetInstance();
    const int32_t language = texts->GetLanguageType();
    const char* current = language >= 0 && language < kLanguageCount ? kLanguageColumns[language] : nullptr;
    std::string alias, text;
    failed = false;
    return tables::ReadXmlTable(
        document, false, site,
        [&] {
            alias.clear();
            text.clear();
        },
        [&](const tinyxml2::XMLElement*& e) {
            if (tables::XmlIs(e, "alias")) {
                alias = tables::XmlString(e);
                return tables::FieldStep::Next;
            }
            // The current language's column first: one compare for the
            // text that is kept.
            if (current && std::strcmp(e->Name(), current) == 0) {
                text = tables::XmlString(e);
                return tables::FieldStep::Next;
            }
            const int column = textTableLanguageOf(e->Name());
            if (column < 0) {
                tables::LogInvalidField(site, "text ref data", e);
                failed = true;
                return tables::FieldStep::Stop;
            }
            return tables::FieldStep::Next;
        },
        [&] {
            texts->Add({std::move(alias), std::move(text)});
            return true;
        },
        versionWord);
}
}  // namespace

bool GameData::loadTextClient(std::string fileName) {
    tinyxml2::XMLDocument document;
    if (!ReadClientXmlFile(fileName.c_str(), document)) return true;  // nothing to read
    bool failed = false;
    readTextTable(document, TABLE_SITE, "version", failed);
    return !failed;
}

int GameData::loadTextRef(tinyxml2::XMLDocument& document) {
    bool failed = false;
    return readTextTable(document, TABLE_SITE, "loadTextRef version", failed);
}
