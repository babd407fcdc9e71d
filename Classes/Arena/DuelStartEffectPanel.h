// The duel's intro (slot 43): over a dimmed field the duel emblem drops in,
// both fighters' plates slide in, and 2.8 s after EnterDuelBattleNotify the
// client tells the arena server it is ready (StartDuelOk), releases the duel
// HUD (DuelStartBattleEvent) and closes the intro. Built hidden by the duel
// HUD; the timeline runs on the panel, so a missing emblem skips only its
// drop and the ready signal always leaves.
#pragma once

#include "Classes/Panels/PanelBase.h"

class DuelStartEffectPanel : public PanelBase {
public:
    static constexpr float kPlateDelay = 1.0f;
    static constexpr float kPlateSlide = 0.4f;
    static constexpr float kEmblemDrop = 1.0f;
    static constexpr float kReadyAt = 2.8f;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    PANEL_HEARS(DuelStartEffectPanel);
    void onDuelEntered(const PacketBase& p);

    // The emblem and the plates from their start positions to their places.
    void playEffect();
    void requestStartBattle();

    // "Lv.%d %s" and "%d pt" of one fighter.
    static std::string NameText(int32_t level, const std::string& name);
    static std::string PointsText(int32_t points);

private:
    // Both fighters' plates, the player's first, from the last entry.
    std::string names_[2];
    std::string points_[2];
};
