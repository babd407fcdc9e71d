// The challenge tower's introduction: the scenes of the built-in scene list
// one after another, skeletons over a black backdrop with captions (some in
// a talk window), and a skip button; at the end, or on a skip, the screen
// fades to black, the panel closes and the lobby music comes back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Classes/Panels/PanelBase.h"

struct SceneInfoData;
namespace eng {
class Label;
class NineSliceSprite;
namespace ui {
class Button;
}
}  // namespace eng
namespace skel {
class SkeletonNode;
}

class PrologueAnimationPanel : public PanelBase {
public:
    // The fade to black after the last scene, and after a skip.
    static constexpr float kEndFade = 1.5f;
    static constexpr float kSkipFade = 1.0f;
    // From a scene's start (or the caption before) to its caption.
    static constexpr float kCaptionDelay = 0.2f;
    // The mix from one animation of a skeleton to its next.
    static constexpr float kAnimationMix = 1.5f;

    PrologueAnimationPanel() = default;

    void Init(eng::Node* parent) override;
    // Takes the scene list and makes the skeletons it names; a second call
    // takes the list again rather than playing it twice.
    virtual void SetData();
    // Shown; the first scene starts on the next update.
    void ShowPanel() override;
    // Runs the scenes; called every frame while shown.
    void UpdateUi(float dt) override;

    void playScene();
    void playAnim();
    void playText();
    void goNextScene();
    void setTextScript(const std::string& alias);
    void setTextVisible(bool visible);
    void setDialogueBoxVisible(bool visible);
    void closePrologue();
    // The skip button's act.
    void skip();

    int32_t SceneIndex() const { return sceneIndex_; }
    float SceneTimer() const { return sceneTimer_; }
    size_t SceneCount() const { return scenes_.size(); }
    eng::Label* Caption() const { return caption_; }
    eng::NineSliceSprite* TalkWindow() const { return talkWindow_; }
    eng::NineSliceSprite* FadeLayer() const { return fadeLayer_; }
    eng::ui::Button* SkipButton() const { return skipButton_; }
    const std::map<std::string, skel::SkeletonNode*>& Skeletons() const { return skeletons_; }

private:
    const int zSkeletons_ = 100, zTalkWindow_ = 200, zCaption_ = 210, zSkip_ = 300, zFade_ = 400;
    eng::Label* caption_ = nullptr;
    std::vector<const SceneInfoData*> scenes_;
    std::map<std::string, skel::SkeletonNode*> skeletons_;
    eng::Node* root_ = nullptr;
    eng::Node* skeletonLayer_ = nullptr;
    eng::ui::Button* skipButton_ = nullptr;
    int32_t sceneIndex_ = -1;
    float sceneTimer_ = 0.0f;
    eng::NineSliceSprite* talkWindow_ = nullptr;
    eng::NineSliceSprite* fadeLayer_ = nullptr;
    std::string lastAnimationName_;
    // Set by the first fade to black (the end's or a skip's): nothing starts
    // another one, so the panel closes once.
    bool fading_ = false;
};
