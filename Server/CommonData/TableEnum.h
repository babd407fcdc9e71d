// How a table spells an enumeration: its names in their listed order.
#pragma once

#include <cstddef>

namespace tables {

// names[i] has the value firstValue + i (1 for most enumerations, where 0
// means none; 0 for the few that start at 0).
struct EnumNames {
    const char* const* names;
    int count;
    int firstValue;
};

// The names of a list in their order, the first having `firstValue`.
template <size_t N>
constexpr EnumNames NamesOf(const char* const (&list)[N], int firstValue = 1) {
    return EnumNames{list, static_cast<int>(N), firstValue};
}

}  // namespace tables
