// The challenge tower's introduction: the scenes of the built-in scene list
// one after another, skeletons over a black backdrop with captions (some in
// a talk window), and a skip button; at the end, or on a skip, the screen
// fades to black, the panel closes and the lobby music comes back. Its
// nodes: the "skeletons" layer (each skeleton named by its file), the
// "talkWindow", the "caption", the "skip" button and the "fade" layer.
#pragma once

#include <map>

#include "Classes/Panels/PanelBase.h"

struct SceneInfoData;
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

private:
    // The fade to black over seconds, then the close.
    void fadeOut(float seconds);

    const int zSkeletons_ = 100, zTalkWindow_ = 200, zCaption_ = 210, zSkip_ = 300, zFade_ = 400;
    std::vector<const SceneInfoData*> scenes_;
    std::map<std::string, skel::SkeletonNode*> skeletons_;
    int32_t sceneIndex_ = -1;
    float sceneTimer_ = 0.0f;
    std::string lastAnimationName_;
    // Set by the first fade to black (the end's or a skip's): nothing starts
    // another one, so the panel closes once.
    bool fading_ = false;
};
