// Enhancement tables: probability, cost and value of each step, for weapons,
// armor and accessories.
//
// Until their fields are parsed, these readers take only the version, with
// the rules of each mode; their rows stay empty.
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableXml.h"
#include "Server/CommonData/TableBinary.h"

int CommonData::LoadWeaponEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadArmorEnhanceProbData(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadAccessoryEnhanceProbDataFromBinary(const char* data, size_t size, bool versionOnly) {
    return tables::ReadBinaryTableVersion(data, size, versionOnly, tables::CountRule::AtLeastOne, TABLE_SITE);
}

int CommonData::LoadWeaponEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadArmorEnhanceCostData(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadAccessoryEnhanceCostDataFromBinary(const char* data, size_t size, bool versionOnly) {
    return tables::ReadBinaryTableVersion(data, size, versionOnly, tables::CountRule::AtLeastOne, TABLE_SITE);
}

int CommonData::LoadWeaponEnhanceValue(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadArmorEnhanceValue(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadAccessoryEnhanceValueFromBinary(const char* data, size_t size, bool versionOnly) {
    return tables::ReadBinaryTableVersion(data, size, versionOnly, tables::CountRule::AtLeastOne, TABLE_SITE);
}
