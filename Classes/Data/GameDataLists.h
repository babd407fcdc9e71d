// The records of the client's own lists that the data store holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Server/CommonData/CreatureType.h"

// 0 to 35; the daily to-do features give the values their names.
enum TodayWorkType : int32_t;
constexpr int kTodayWorkTypeCount = 36;

struct HelpData {
    std::string scene;  // the help topic the entry belongs to
    std::string nameAlias;
    std::string descAlias;
    std::string icon;  // sprite-frame name; empty for a title-only entry
};

// What one kind of creature may say, as text aliases.
struct SpeechBubbleData {
    CreatureType type = CREATURE_NONE;
    std::vector<std::string> texts;
};

struct EmoticonData {
    int16_t dataId = 0;
    std::string picture;
};

struct EmoticonTalkData {
    int16_t dataId = 0;
    std::string textAlias;
};

constexpr int kPotionRecommendSlots = 5;

struct PotionRecommendData {
    int16_t dataId = 0;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
    std::string groupName;
    int16_t potionIds[kPotionRecommendSlots] = {};
    int32_t ratios[kPotionRecommendSlots] = {};
};

struct TodayWorkData {
    TodayWorkType type = TodayWorkType(0);
    std::string textAlias;
};
