// The tutorial overlay on the controller, above every scene and the waiting
// overlay (z-order 140). One for the run; it keeps its runner and blocks
// every touch while a tutorial shows; its "touchBlock" button, shown by the
// runner's steps, keeps touches from the scene below.
#pragma once

#include <memory>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Scenes/TutorialBase.h"

class TutorialPanel : public PanelBase {
public:
    static constexpr int kZOrder = 140;

    TutorialPanel();
    ~TutorialPanel() override;

    void Init(eng::Node* parent) override;
    // Logged and dropped while one runs or when the type is done already.
    void SetTutorialType(int type);
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    void SetTouchBlock(bool shown);
    void ReadingCompleted();
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The back key never closes the overlay.
    void OnKeyReleased(int keyCode, eng::Event* event) {}

    TutorialBase* runner() const { return runner_.get(); }

private:
    std::unique_ptr<TutorialBase> runner_;
};
