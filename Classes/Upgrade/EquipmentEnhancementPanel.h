// The enhancement tab: one piece with the figures of its next step (its
// scrolls needed and held, the gold after the premium discount, the chance
// with the enhance bonus), an enhance button that asks for one step through
// the action confirmation and the gauge, and an auto button that opens the
// automatic enhancement. It shows the server's answers: a toast and the
// effect for one step; for an automatic run the results list, filled at once
// and shown once the effect over the steps won has been tapped through.
#pragma once

#include <array>
#include <memory>

#include "Classes/Panels/EquipmentAbility.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Upgrade/HostedPanelFrame.h"

class AutoEnhancementPanel;
class BuffItemNotificationWidget;
class EnhancementResultPanel;

class EquipmentEnhancementPanel : public PanelBase {
public:
    static constexpr int16_t kScroll = 2000, kAccessoryScroll = 2080, kHighScroll = 2120;
    // The step from which the high scroll is needed.
    static constexpr int kHighScrollStep = 20;

    EquipmentEnhancementPanel();
    ~EquipmentEnhancementPanel() override;

    void SetFrame(const CharacterFrames& frame) { frame_ = frame; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    PANEL_HEARS(EquipmentEnhancementPanel)
    // The piece to show; one the player does not hold shows the select state.
    void Show(long long instanceId);

    // The scroll a step of that piece takes.
    static int16_t ScrollIdFor(int8_t equipmentType, int step);

    int64_t InstanceId() const { return instanceId_; }
    int32_t ScrollCount() const { return scrollCount_; }
    int64_t GoldCost() const { return goldCost_; }
    AutoEnhancementPanel* AutoPanel() const { return auto_.Peek(); }
    EnhancementResultPanel* ResultPanel() const { return results_.Peek(); }

private:
    // What it hears.
    void onEnhanced(const PacketBase& packet);
    void onItemList(const PacketBase& packet);
    void onBonus(const PacketBase& packet);
    void onEffectDone(const PacketBase& packet);
    void updatePanel();
    // The window's fields for the piece, before their rows are refreshed.
    void fillPanel();
    void updateBuffIcon();
    // Stops early (logged) when the bonus rows are missing.
    void showChance(const EquipmentProperty& prop, int chance);
    void showAnswer(const PacketBase& packet);
    void enhanceTapped();
    void autoTapped();

    // What the window's rows show, applied by their bindings.
    struct View {
        std::string name = "AAA", scrollRequired = "AAA", scrollIcon = "transparent_10x10.png", scrollName;
        std::string scrollCount = "100/10", cost, prob, fever;
        bool piece = true, scrollIconShown = true, probShown = true, feverShown = false, select = true, maxStep = true;
        // The auto and enhance buttons take touches below the maximum step;
        // without a piece they stay as they were.
        bool belowMax = true;
    };

    CharacterFrames frame_;
    View view_;
    uint64_t instanceId_ = 0;
    int32_t scrollCount_ = 0;
    int64_t goldCost_ = 0;
    EquipmentIcon icon_;
    EquipmentAbility ability_;
    std::array<std::unique_ptr<BuffItemNotificationWidget>, 12> buffs_;
    RootChild<AutoEnhancementPanel> auto_;
    RootChild<EnhancementResultPanel> results_;
};
