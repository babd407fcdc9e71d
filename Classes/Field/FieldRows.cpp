/*
 * Resolves a region id to its map row and, through that row, to its field row, and cuts floats to
 * 64-bit integers within range.
 */
#include "Classes/Field/FieldRows.h"

#include "Classes/Data/GameData.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Base/Log.h"

RegionField LookUpRegionField(int regionId) {
    RegionField out;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    out.region = tables ? GetRegionMapData(*tables, int16_t(regionId)) : nullptr;
    if (!out.region) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invaild region map data, dataId:%d", LOG_SRC, regionId);
        return out;
    }
    // The tables pointer is known to be set here, since a region row can only have come from it.
    out.field = GetFieldData(*tables, out.region->fieldId);
    if (!out.field)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field data, fieldId:%d", LOG_SRC, int(out.region->fieldId));
    return out;
}

// The comparisons are negated so that NaN, which fails both, ends at INT64_MIN instead of reaching
// the cast, where a value out of range is undefined. 2.9 gives 2 and -2.9 gives -2.
int64_t WholeTowardZero(float f) {
    if (!(f > -9223372036854775808.0f)) return INT64_MIN;
    if (!(f < 9223372036854775808.0f)) return INT64_MAX;
    return int64_t(f);
}
