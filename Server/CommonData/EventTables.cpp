// Event tables.
//
// Until their fields are parsed, these readers take only the version, with
// the rules of each mode; their rows stay empty.
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableXml.h"

int CommonData::LoadPackageEvent(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadAccessoryEvent(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadRandomBoxEvent(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadMinigameRankingReward(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

int CommonData::LoadMinigameDiceReward(tinyxml2::XMLDocument& document, bool versionOnly) {
    return tables::ReadXmlTableVersion(document, versionOnly, TABLE_SITE);
}

// Reads the whole table in either mode.
int CommonData::LoadBingoReward(tinyxml2::XMLDocument& document, bool) {
    return tables::ReadXmlTableVersion(document, false, TABLE_SITE);
}

// Reads the whole table in either mode.
int CommonData::LoadEventRanking(tinyxml2::XMLDocument& document, bool) {
    return tables::ReadXmlTableVersion(document, false, TABLE_SITE);
}
