// The battle values the character screen shows, as it writes them:
// 1 hit points "%lld", 2 defence "%.1f%%", 3 damage "%.0f~%.0f", 4 attack
// speed "%.3f/sec", 5-10 critical probability, critical damage, balance,
// accuracy, dodge and penetration, 11 critical resistance (the status tab's
// last row) "%.1f%%" (rates times 100, in float).
#pragma once

#include <string>

struct BattleParameter;

constexpr int kBattleValueCount = 10;

// n is 1..11; "" outside them.
std::string BattleValueText(int n, const BattleParameter& values);
