// Raid, boss challenge and dungeon tables.
//
// Until their fields are parsed, these readers take only the version, with
// the rules of each mode; their rows stay empty.
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableXml.h"

int CommonData::LoadRaidInfo(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadRaidSchedule(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadRaidReward(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

// Reads the whole table in either mode.
int CommonData::LoadBossChallengeReward(tinyxml2::XMLDocument& document, bool) {
    return tables::ReadXmlTableVersion(document, false, TABLE_SITE);
}

// Reads the whole table in either mode.
int CommonData::LoadDungeonPass(tinyxml2::XMLDocument& document, bool) {
    return tables::ReadXmlTableVersion(document, false, TABLE_SITE);
}
