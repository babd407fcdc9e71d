// Plays music and effects. Until the sound work lands it only records the
// calls start-up and the app's background and foreground make.
#pragma once

#include <string>
#include <vector>

#include "framework/Base/Singleton.h"

class CSoundManager : public Singleton<CSoundManager> {
public:
    bool init() { calls_.push_back("init"); return true; }
    void pauseAllBgm() { calls_.push_back("pauseAllBgm"); }
    void resumeAllBgm() { calls_.push_back("resumeAllBgm"); }
    void pauseAllEffects() { calls_.push_back("pauseAllEffects"); }
    void resumeAllEffects() { calls_.push_back("resumeAllEffects"); }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
};
