// The celebration of a unique piece obtained or a piece transcended: a black
// screen, an effect in the middle, then the piece in its frame and its name
// (for a transcendence also the limit-break mark with the new level and a
// success line); it closes itself when its sequence ends. No button: taps
// and the back key wait for the end. Its nodes: "effect", "frame" with the
// piece's "icon", "name", "success", the limit-break "mark" and its "level".
#pragma once

#include "Classes/Panels/PanelBase.h"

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

    // The opener calls it once, before Init.
    void SetData(long long equipmentId, bool transcend);
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // Fills the frame and the name from the piece and starts the animation;
    // a piece that cannot be shown closes the panel.
    void UpdateUi(float dt) override { fill(); }

private:
    // False when the panel closed itself (and must not be touched again).
    bool fill();
    void runAnimationAction();

    long long equipmentId_ = 0;
    bool transcend_ = false;
    // The piece fill found, which the rows show.
    std::string icon_;
    std::string name_;
    std::string level_;
};
