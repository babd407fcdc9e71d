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

// One animation step of a scripted prologue scene: the skeleton (its file is
// the name and ".skel", its atlas the name and ".atlas.txt") and the
// animation played on it.
struct SceneAnimationData {
    int32_t scene = 0;
    std::string skeleton;
    std::string animation;
    bool loop = false;
};

// One text step: the alias shown, how long it stays before the next one, and
// whether the dialogue box is shown behind it.
struct SceneTextData {
    int32_t scene = 0;
    std::string textAlias;
    float time = 0;
    bool dialogueBox = false;
};

// A scene of the challenge-tower prologue: its steps in play order and its
// duration in seconds.
struct SceneInfoData {
    std::vector<SceneAnimationData> animations;
    std::vector<SceneTextData> texts;
    float duration = 0;
};
