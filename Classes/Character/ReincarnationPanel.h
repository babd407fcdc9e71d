// The confirmation of reincarnation: the stones it costs (none while a free
// one is available); Yes marks a reincarnation in flight and asks the game
// server. The status upgrade panel makes it on first use, ticks it every
// frame and closes it on the answer.
#pragma once

#include "Classes/Character/SoulStoneDialogPanel.h"

class ReincarnationPanel : public SoulStoneDialogPanel {
public:
    // Builds on parent (the UI root), hidden; without the soul stone row it
    // stops before the buttons and is not complete.
    void Init(eng::Node* parent) override;
    // The stones needed; dt is not read.
    void UpdateUi(float dt) override;
};
