// The celebration of a unique piece obtained or a piece transcended: a black
// screen, an effect in the middle, then the piece in its frame and its name
// (for a transcendence also the limit-break mark with the new level and a
// success line); it closes itself when its sequence ends. No button: taps
// and the back key wait for the end.
#pragma once

#include <cstdint>

#include "Classes/Panels/PanelBase.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
namespace skel {
class SkeletonNode;
}

class GetUniqueAnimationPanel : public PanelBase {
public:
    // The unique variant: frame after kFrameDelay, name kNameDelay later,
    // closed kCloseDelay after the name.
    static constexpr float kFrameDelay = 0.4f;
    static constexpr float kNameDelay = 1.9f;
    static constexpr float kCloseDelay = 2.2f;
    // The wait for the name when the transcendence skeleton has no
    // animation to time it by.
    static constexpr float kTranscendFallback = 1.0f;

    GetUniqueAnimationPanel() = default;

    // The opener calls it once, before Init.
    void SetData(long long equipmentId, bool transcend);
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Fills the frame and the name from the piece and starts the animation;
    // a piece that cannot be shown closes the panel.
    void UpdateUi(float dt) override;
    void runAnimationAction();
    void setVisibleEquipmentFrame(bool visible);
    void setVisibleEquipmentName(bool visible);
    void setVisibleTranscendIcon(bool visible);
    void setVisibleSuccessStr(bool visible);
    void closeUniqueAnimationPanel();

    eng::Sprite* Frame() const { return frame_; }
    eng::Sprite* Icon() const { return icon_; }
    eng::Sprite* TranscendMark() const { return transcendMark_; }
    eng::Label* Name() const { return name_; }
    eng::Label* TranscendLevel() const { return transcendLevel_; }
    eng::Label* Success() const { return success_; }
    skel::SkeletonNode* Effect() const { return effect_; }

private:
    // False when the panel closed itself (and must not be touched again).
    bool fill();

    eng::Node* root_ = nullptr;
    eng::Sprite* frame_ = nullptr;
    eng::Sprite* icon_ = nullptr;
    eng::Sprite* transcendMark_ = nullptr;
    eng::Label* name_ = nullptr;
    eng::Label* transcendLevel_ = nullptr;
    eng::Label* success_ = nullptr;
    skel::SkeletonNode* effect_ = nullptr;
    long long equipmentId_ = 0;
    bool transcend_ = false;
};
