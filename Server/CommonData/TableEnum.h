// How a table spells an enumeration: its names in their listed order.
#pragma once

namespace tables {

// names[i] has the value firstValue + i (1 for most enumerations, where 0
// means none; 0 for the few that start at 0).
struct EnumNames {
    const char* const* names;
    int count;
    int firstValue;
};

}  // namespace tables
