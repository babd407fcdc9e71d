// The story prologue: a timed slideshow of 21 pictures with a caption line,
// camera shakes, sounds and its own music, and a skip button; it ends, or is
// skipped, into character making. Each step posts the next one to the scene
// through the controller as a client event.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "Classes/Net/NetHandler.h"
#include "Classes/Scenes/PrologueScript.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Node.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class PrologueScene : public eng::ColourLayer, public NetHandler {
public:
    using PrologueSpriteNumber = int32_t;
    struct PrologueScriptTextSet {
        std::string text;
        eng::Color3B colour;
        float displayTime = prologue::kCaptionDisplayTime;
    };

    // The closing music fade, once a frame.
    static constexpr float kMusicFadeFactor = 0.995f;
    static constexpr float kPrologueMusicVolume = 0.5f;
    static constexpr float kSkipFade = 0.5f;
    static constexpr float kClosingFadeWait = 1.5f;
    static constexpr float kClosingFade = 6.2f;

    PrologueScene() = default;
    ~PrologueScene() override = default;

    void update(float dt) override;
    bool init() override;
    void ProcessPacket(const PacketBase* packet) override;
    // What the scene hears, beside its handlers.
    static HearsSpan<PrologueScene> Hearing();

    void sendActionPacket(PrologueSpriteNumber n);
    void playPrologueImage();
    void hideCurrentSprite(PrologueSpriteNumber n);
    void printScript();
    void setTxtScript(const PrologueScriptTextSet& set);
    void setVisibleTxtScript(bool visible);
    void setSpriteVisible(PrologueSpriteNumber n, bool visible);
    void shakeCamera();
    void showTwoImageCross();
    void setPrologueImage();
    void setPrologueScript();
    void loadAllPrologueEffectSound();
    void playEffectSound(const std::string& alias);
    void unloadAllSound();
    void fadeOutPrologueBGMSound();
    void fadeOutPrologueImage();
    void fadeOutSkipButton();
    void goNextScene(eng::Ref* sender);
    // The skip button's act at the end of a touch.
    void skip();

    PrologueSpriteNumber currentStep() const { return currentStep_; }
    float musicVolume() const { return musicVolume_; }
    bool ended() const { return ended_; }
    eng::Sprite* picture(PrologueSpriteNumber n) const;
    eng::Label* caption() const { return caption_; }
    eng::ui::Button* skipButton() const { return skipButton_; }
    eng::Node* overlayNode() const { return overlay_; }
    eng::Node* cameraNode() const { return camera_; }
    const std::string& text(int32_t n) const;
    // Entry i of the caption list of step k; null past the lists.
    const PrologueScriptTextSet* scriptSet(PrologueSpriteNumber k, size_t i) const;

private:
    static const Hears<PrologueScene> kHears[];
    void actionStep(const PacketBase& packet);
    eng::Action* stepCall(const prologue::StepCall& call);

    const int zSkip_ = 100, zCaption_ = 200;
    eng::Node* overlay_ = nullptr;
    eng::Node* camera_ = nullptr;
    eng::ui::Button* skipButton_ = nullptr;
    std::array<eng::Sprite*, prologue::kPictureCount + 1> pictures_{};
    std::array<std::string, prologue::kTextCount + 1> texts_{};
    eng::Label* caption_ = nullptr;
    std::map<PrologueSpriteNumber, std::vector<PrologueScriptTextSet>> script_;
    float musicVolume_ = 1.0f;
    PrologueSpriteNumber currentStep_ = 0;
    // Set by the first end (the last step's or a skip's): the scene asks for
    // character making once, and the steps still running after it start no
    // sound, fade or step of their own.
    bool ended_ = false;
    bool skipping_ = false;
};
