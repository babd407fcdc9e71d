// The sixteen costume ability stats in the order every costume view walks
// them, with their name texts and how each value is written: the two hp
// stats are whole numbers, weight a plain figure, the others percents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Server/CommonData/CostumeTables.h"

enum class CostumeStatShape : uint8_t { Whole, WholePerSecond, Plain, Percent };

struct CostumeStat {
    const char* alias;  // the text alias of the stat's name
    CostumeStatShape shape;
    int64_t StatBonus::*whole;  // the integer stats, else null
    float StatBonus::*real;     // the others, else null
};

constexpr size_t kCostumeStatCount = 16;

// The stat of that order (0..15); null outside.
const CostumeStat* CostumeStatAt(size_t index);
// A costume gives the stat when its value is above 0 (an integer stat: 1 or more).
bool CostumeStatGiven(const StatBonus& stats, size_t index);
// "+120", "+15/sec", "+3", "+2.5%"; "" outside the table.
std::string CostumeStatValueText(const StatBonus& stats, size_t index);
// The stat's name text, separator, then its value text ("HP\n+120", "HP +120").
std::string CostumeStatLine(const StatBonus& stats, size_t index, const char* separator);
// The orders of the stats the costume gives, in table order, at most limit.
std::vector<size_t> CostumeStatsGiven(const StatBonus& stats, size_t limit = kCostumeStatCount);
