// The party bonus pop-up (slot 105, fixed z-order 120): how many of the
// player's side are alive and the extra reward a party of that size earns.
// Each opening reads the count once; alone, it stays closed. Touching
// anywhere hides it and it stays in its slot.
#pragma once

#include "Classes/Panels/PanelBase.h"

// The lines both party pop-ups show for n living members (capped at 5):
// the member count, and the extra reward with its caption (the number
// alone in Japanese).
std::string PartyMemberLine(int n);
std::string PartyBonusLine(int n);

class BuffPartyInfoPanel : public PanelBase {
public:
    static constexpr int kZOrder = 120;
    static constexpr int kMostCounted = 5;

    void Init(eng::Node* parent) override;
    // Stays closed when the refresh finds the player alone.
    void ShowPanel() override;
    // Both labels from the living count; with one (or none) alive the pop-up
    // is not to be shown.
    void UpdateUi(float dt) override;

    eng::Sprite* box() const { return box_; }
    eng::Label* memberLabel() const { return memberLabel_; }
    eng::Label* bonusLabel() const { return bonusLabel_; }

private:
    eng::Sprite* box_ = nullptr;
    eng::Label* memberLabel_ = nullptr;
    eng::Label* bonusLabel_ = nullptr;
    bool alone_ = false;
};
