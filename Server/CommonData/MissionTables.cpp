// Mission, attendance and quest tables.
//
// Until their fields are parsed, these readers take only the version, with
// the rules of each mode; their rows stay empty.
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableXml.h"
#include "Server/CommonData/TableBinary.h"

int CommonData::LoadMissionFromBinary(const char* data, size_t size, bool versionOnly) {
    return tables::ReadBinaryTableVersion(data, size, versionOnly, tables::CountRule::AtLeastOne, TABLE_SITE);
}

int CommonData::LoadAttendance(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadMiniAttendance(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadKingdomQuest(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

// Reads the whole table in either mode.
int CommonData::LoadRandomQuest(tinyxml2::XMLDocument& document, bool) {
    return tables::ReadXmlTableVersion(document, false, TABLE_SITE);
}

// Reads the whole table in either mode.
int CommonData::LoadRandomProbInfo(tinyxml2::XMLDocument& document, bool) {
    return tables::ReadXmlTableVersion(document, false, TABLE_SITE);
}
