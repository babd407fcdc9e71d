// What the field pop-ups share: a region's map row with its field row, each
// missing one logged as the drop information logs it, and a float figure
// cut toward zero into 64 bits (held at the ends), as the power and price
// figures are shown.
#pragma once

#include <cstdint>

struct FieldData;
struct RegionMapData;

struct RegionField {
    const RegionMapData* region = nullptr;
    const FieldData* field = nullptr;  // null also when the region is
};
RegionField LookUpRegionField(int regionId);

int64_t WholeTowardZero(float f);
