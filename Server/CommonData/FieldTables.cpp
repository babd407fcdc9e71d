// Field, monster and region tables.
//
// Until their fields are parsed, these readers take only the version, with
// the rules of each mode; their rows stay empty.
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableXml.h"
#include "Server/CommonData/TableBinary.h"

// A field table may be empty; only a negative count is refused.
int CommonData::LoadFieldFromBinary(const char* data, size_t size, bool versionOnly) {
    return tables::ReadBinaryTableVersion(data, size, versionOnly, tables::CountRule::NotNegative, TABLE_SITE);
}

int CommonData::LoadMonsterFromBinary(const char* data, size_t size, bool versionOnly) {
    return tables::ReadBinaryTableVersion(data, size, versionOnly, tables::CountRule::AtLeastOne, TABLE_SITE);
}

int CommonData::LoadRegionMap(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}
