// The scripted scenes of the challenge-tower prologue: built-in steps, cut
// into scenes 1 to 7.
#include "Classes/Data/GameData.h"

namespace {

// Both step tables are in scene order: a scene takes the steps from the head
// of each while they carry its number.
const SceneAnimationData kPrologueAnimationSteps[] = {
    {1, "tower", "tower_light_idle", true}, {2, "tower", "light_to_devil", false},
    {2, "tower", "tower_devil_idle", true}, {3, "devil", "1", false},
    {3, "devil", "2_loof", true},           {4, "monster", "1", false},
    {4, "monster", "2", false},             {4, "monster", "3_loop", true},
    {5, "goddess_0", "1", false},           {6, "goddess_0", "2_loop", true},
    {7, "goddess_0", "3", false},
};

const SceneTextData kPrologueTextSteps[] = {
    {1, "TEXT_CHALLENGE_TOWER_PROLOGUE_1", 4.0f, false},  {1, "TEXT_CHALLENGE_TOWER_PROLOGUE_2", 4.0f, false},
    {2, "TEXT_CHALLENGE_TOWER_PROLOGUE_3", 6.0f, false},  {3, "TEXT_CHALLENGE_TOWER_PROLOGUE_4", 3.5f, false},
    {3, "TEXT_CHALLENGE_TOWER_PROLOGUE_5", 4.0f, false},  {4, "TEXT_CHALLENGE_TOWER_PROLOGUE_6", 3.5f, false},
    {4, "TEXT_CHALLENGE_TOWER_PROLOGUE_7", 3.5f, false},  {4, "TEXT_CHALLENGE_TOWER_PROLOGUE_8", 3.5f, false},
    {6, "TEXT_CHALLENGE_TOWER_PROLOGUE_9", 2.0f, true},   {6, "TEXT_CHALLENGE_TOWER_PROLOGUE_10", 3.0f, true},
    {6, "TEXT_CHALLENGE_TOWER_PROLOGUE_11", 3.0f, true},  {7, "TEXT_CHALLENGE_TOWER_PROLOGUE_12", 2.0f, true},
};

// Seconds, by scene 1 to 7.
const float kPrologueSceneDurations[] = {8.0f, 9.0f, 9.0f, 12.5f, 2.0f, 8.0f, 4.5f};

}  // namespace

bool GameData::loadContentsAnimationSceneInfo() {
    size_t nextAnimation = 0, nextText = 0;
    const size_t animations = sizeof kPrologueAnimationSteps / sizeof kPrologueAnimationSteps[0];
    const size_t texts = sizeof kPrologueTextSteps / sizeof kPrologueTextSteps[0];
    int32_t scene = 1;
    for (float duration : kPrologueSceneDurations) {
        SceneInfoData info;
        info.duration = duration;
        for (; nextAnimation < animations && kPrologueAnimationSteps[nextAnimation].scene == scene; ++nextAnimation)
            info.animations.push_back(kPrologueAnimationSteps[nextAnimation]);
        for (; nextText < texts && kPrologueTextSteps[nextText].scene == scene; ++nextText)
            info.texts.push_back(kPrologueTextSteps[nextText]);
        sceneInfos_.push_back(std::move(info));
        ++scene;
    }
    return true;
}

const SceneInfoData* GameData::GetSceneInfoDataByIndex(long index) const {
    if (index < 0 || index >= static_cast<long>(sceneInfos_.size())) return nullptr;
    return &sceneInfos_[static_cast<size_t>(index)];
}
