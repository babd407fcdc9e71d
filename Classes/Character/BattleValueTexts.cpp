/*
 * Turns one battle value, chosen by its number, into the text the screen shows, with a shared
 * helper for the rates.
 */
#include "Classes/Character/BattleValueTexts.h"

#include <cstdio>

#include "Classes/Net/Messages/SharedRecords.h"

namespace {

// A rate is a fraction of one: 0.256 becomes "25.6%". The product is taken in float before
// widening, so the rounding to one decimal follows the float value.
std::string percent(float rate) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f%%", double(rate * 100.0f));
    return text;
}

}  // namespace

std::string BattleValueText(int n, const BattleParameter& v) {
    char text[96];
    switch (n) {
        // The cast makes the argument match %lld whatever integer type hitPoints returns.
        case 1: std::snprintf(text, sizeof text, "%lld", static_cast<long long>(v.hitPoints())); return text;
        case 2: return percent(v.defenceRate());
        case 3:
            std::snprintf(text, sizeof text, "%.0f~%.0f", double(v.minDamage()), double(v.maxDamage()));
            return text;
        case 4: std::snprintf(text, sizeof text, "%.3f/sec", double(v.attackSpeed())); return text;
        case 5: return percent(v.criticalProbability());
        case 6: return percent(v.criticalDamage());
        case 7: return percent(v.balanceRate());
        case 8: return percent(v.accuracyRate());
        case 9: return percent(v.dodgeRate());
        case 10: return percent(v.penetrationRate());
        case 11: return percent(v.criticalResistance());
        default: return "";
    }
}
