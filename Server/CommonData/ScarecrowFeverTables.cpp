// Scarecrow and fever tables.
//
// Until their fields are parsed, these readers take only the version, with
// the rules of each mode; their rows stay empty.
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableXml.h"

int CommonData::LoadScarecrow(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadFever(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}
