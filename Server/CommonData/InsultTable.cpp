// Forbidden-word list.
//
// Until their fields are parsed, these readers take only the version, with
// the rules of each mode; their rows stay empty.
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/TableBinary.h"

// A refused count gives 0, not the count.
int CommonData::LoadInsultFromBinary(const char* data, size_t size, bool versionOnly) {
    return tables::ReadBinaryTableVersion(data, size, versionOnly, tables::CountRule::InsultRule, TABLE_SITE);
}
