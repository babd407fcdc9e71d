// The duel display: the stage plate, the player's potion and action-skill
// buttons, the fever icon, and the box of the finishing skill that comes up
// a while after the duel really starts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Classes/Hud/HudDisplay.h"
#include "Classes/Hud/HudHears.h"

class ActionSkillSlotWidget;
class BuffItemNotificationWidget;
class IngamePotionSlot;

class UiDuelPanel : public HudDisplay {
public:
    static constexpr int kBuffWidgets = 12;

    UiDuelPanel();
    ~UiDuelPanel() override;

    void Init(eng::Node* parent) override;
    // The countdowns stop; made sure the duel's start and result panels
    // exist, refreshed and shown without swallowing.
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // What the display hears, in rows by message.
    static HudHearsSpan<UiDuelPanel> Hearing();
    // Whether its row for the id hands it on to the manager's panels itself.
    static bool HandsOnToPanels(uint16_t id);
    void showFinishSkillDesc();
    void updateBuffIcon();

    IngamePotionSlot* potionSlot() const { return potionSlot_.get(); }
    ActionSkillSlotWidget* actionSkillSlot() const { return actionSkillSlot_.get(); }
    eng::Node* finishSkillBox() const { return finishSkillBox_; }
    int16_t creatureId() const { return creatureId_; }
    bool skillTimersRunning() const { return skillTimersRunning_; }

    // Set once the duel's result is in; the root stops updating it then.
    bool battleFinished = false;

private:
    static const HudHears<UiDuelPanel> kHears[];

    void entered(const PacketBase& packet);
    void ended(const PacketBase& packet);
    void itemsListed(const PacketBase& packet);
    void feverChanged(const PacketBase& packet);
    void skillCast(const PacketBase& packet);
    void effect(const PacketBase& packet);
    void potionTaken(const PacketBase& packet);
    void petTaken(const PacketBase& packet);
    void started(const PacketBase& packet);

    int16_t creatureId_ = 0;
    std::unique_ptr<IngamePotionSlot> potionSlot_;
    std::unique_ptr<ActionSkillSlotWidget> actionSkillSlot_;
    std::array<std::unique_ptr<BuffItemNotificationWidget>, kBuffWidgets> buffWidgets_;
    eng::Node* finishSkillBox_ = nullptr;
    bool skillTimersRunning_ = false;
};
