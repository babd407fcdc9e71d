// The confirmation of soul strengthening: the stones it costs, the skill
// points it may give and the uses left; Yes asks the game server, which
// decides. The status upgrade panel makes it on first use and closes it on
// the answer.
#pragma once

#include <cstdint>
#include <string>

#include "Classes/Character/SoulStoneDialogPanel.h"

class ContentQuota;

class SoulStrengthPanel : public SoulStoneDialogPanel {
public:
    // The player's soul strengthening quota (sub-type 1); null without one.
    static ContentQuota* Quota();
    // The most uses of a quota per period, by its table row (0 without one).
    static int32_t MaxUses(const ContentQuota& quota);
    // The uses a period allows by the table alone (0 without its row).
    static int32_t TableMaxUses();

    // Builds on parent (the UI root), hidden. Without the soul stone row or
    // the player's soul strengthening quota it stops before the buttons and
    // is not complete.
    void Init(eng::Node* parent) override;
    // The stones, the skill point range and the uses left; dt is not read.
    void UpdateUi(float dt) override;

private:
    // The values the last UpdateUi that found the quota wrote, which the labels show.
    std::string spRange_;
    std::string uses_;
};
