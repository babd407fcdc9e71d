// Lookups of the forbidden-word list. A word occurs when its bytes stand
// anywhere in the text; no case folding, no word boundaries.
#pragma once

#include <string>

class CommonData;

bool CheckInsult(const CommonData& data, const char* text);
// The first word in list order that occurs, or "".
std::string FindInsult(const CommonData& data, const char* text);
// "" outside the list.
std::string GetInsultDataByIndex(const CommonData& data, int index);
