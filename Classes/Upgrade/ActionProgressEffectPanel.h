// The two-second gauge between a confirmed costly action and its request: it
// fills while it blocks the screen (the back key does nothing to it), then
// sends the kind's request and closes itself. Five kinds: 0 an enhancement
// step, 1 transcend with a piece, 2 transcend with items, 3 compose, 4 craft.
// A second action while one runs replaces it: the first is never sent.
#pragma once

#include "Classes/Hud/ProgressBarWidget.h"
#include "Classes/Panels/PanelBase.h"

class ActionProgressEffectPanel : public PanelBase {
public:
    static constexpr int kKindCount = 5;
    static constexpr float kSeconds = 2;

    static bool IsKind(int32_t kind) { return kind >= 0 && kind < kKindCount; }

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // Starts the gauge from empty for the kind and its values and shows it;
    // a kind outside 0 to 4 is logged and changes nothing.
    void SetAction(int8_t kind, int64_t a, int64_t b, int64_t c);

    int32_t PendingKind() const { return kind_; }

private:
    // When the bar is full: the kind's request, then the gauge closes.
    void actionRequest();

    int32_t kind_ = 0;
    int64_t a_ = 0, b_ = 0, c_ = 0;
    ProgressBarWidget bar_;
};
