// The ten battle values as the character screen writes them, from the
// record's own bytes: rates times 100 in float, one decimal; damage without
// decimals; the attack speed with three.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/Character/BattleValueTexts.h"
#include "Classes/Net/Messages/SharedRecords.h"

namespace battle_value_texts_test {

void putFloat(uint8_t* bytes, size_t at, float v) { std::memcpy(bytes + at, &v, sizeof v); }

BattleParameter values() {
    uint8_t b[BattleParameter::kSize] = {};
    const int64_t hp = 1234567890123;
    std::memcpy(b, &hp, sizeof hp);
    putFloat(b, 12, 0.1234f);   // defence
    putFloat(b, 16, 150.5f);    // maximum damage
    putFloat(b, 20, 80.4f);     // minimum damage
    putFloat(b, 32, 1.25f);     // attack speed
    putFloat(b, 40, 0.5f);      // critical probability
    putFloat(b, 44, 1.5f);      // critical damage
    putFloat(b, 48, 0.125f);    // critical resistance
    putFloat(b, 52, 0.25f);     // balance
    putFloat(b, 56, 0.755f);    // accuracy
    putFloat(b, 60, 0.0f);      // dodge
    putFloat(b, 72, 0.07f);     // penetration
    BattleParameter p;
    p.LoadBytes(b, sizeof b);
    return p;
}

TEST(BattleValueTexts, EachValueInItsFormat) {
    const BattleParameter p = values();
    // The doll shows the first ten; the status tab adds critical resistance.
    const std::string expected[kBattleValueCount + 3] = {
        "",          "1234567890123", "12.3%", "80~150", "1.250/sec", "50.0%", "150.0%",
        "25.0%",     "75.5%",         "0.0%",  "7.0%",  "12.5%", "",
    };
    for (int n = 0; n <= kBattleValueCount + 2; ++n) EXPECT_EQ(BattleValueText(n, p), expected[n]) << n;
}

}  // namespace battle_value_texts_test
