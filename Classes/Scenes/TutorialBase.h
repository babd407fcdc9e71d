// The tutorial runner: builds the overlay's nodes under the tutorial panel,
// loads a script row and steps it once a frame on the frame time given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Fwd.h"

namespace skel {
class SkeletonNode;
}
class NpcDialoguePanel;
class PacketBase;
class TutorialPanel;
struct TutorialScript;

class TutorialBase {
public:
    enum Step : int32_t {
        STEP_IDLE = 0,
        STEP_FADING_IN = 1,
        STEP_MAIN_TEXTS = 2,
        STEP_DIALOGUE = 3,
        STEP_INPUT_DUE = 4,
        STEP_WAITING_TOUCH = 5,
        STEP_FINISHED = 6,
    };
    static constexpr float kFadeInSeconds = 1.5f;
    static constexpr int kArrowFrames = 5;

    TutorialBase();
    ~TutorialBase();
    TutorialBase(const TutorialBase&) = delete;
    TutorialBase& operator=(const TutorialBase&) = delete;

    bool Init(eng::Node* parent);
    // False, with nothing changed, for a type without a script.
    bool Ready(int32_t type);
    void ProceedStep(float dt);
    void ReadFullText();

    // Where the end events go; the game controller's ProcessPacket unless set.
    using EventPoster = std::function<void(const PacketBase&)>;
    void SetEventPoster(EventPoster poster) { poster_ = std::move(poster); }

    int32_t type() const { return type_; }
    int32_t step() const { return step_; }
    float delay() const { return delay_; }
    eng::Node* root() const { return root_; }
    eng::NineSliceSprite* mask() const { return mask_; }
    skel::SkeletonNode* background() const { return background_; }
    eng::Sprite* arrow() const { return arrow_; }
    eng::ui::Button* inputButton() const { return inputButton_; }
    // The guide's talk box; it hangs on the root and goes with it.
    NpcDialoguePanel* talkBox() const { return talk_; }
    // Whether the guide's talk box is on screen and a touch reads on.
    bool talkShown() const;
    const std::vector<std::string>& mainTexts() const { return mainTexts_; }

private:
    void printMainText();
    void setUserInput();
    void setArrowSprite();
    void afterFadeIn();
    void finishTutorial();
    void onInput();
    void post(uint16_t event, int8_t byte);

    TutorialPanel* owner_ = nullptr;
    eng::Node* root_ = nullptr;
    eng::NineSliceSprite* mask_ = nullptr;
    skel::SkeletonNode* background_ = nullptr;
    NpcDialoguePanel* talk_ = nullptr;
    const TutorialScript* script_ = nullptr;
    int32_t type_ = 0;
    int32_t step_ = STEP_IDLE;
    float delay_ = 0.0f;
    eng::Sprite* arrow_ = nullptr;
    eng::Sprite* arrowFrames_[kArrowFrames] = {};
    eng::ui::Button* inputButton_ = nullptr;
    int32_t mainTextIndex_ = 0;
    std::vector<std::string> mainTexts_;
    bool backgroundShown_ = false;
    int32_t arrowFrameIndex_ = 0;
    EventPoster poster_;
};
