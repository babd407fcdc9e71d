// One pet chosen in the pet grid: its level, name, icon, potion and first
// three abilities, the pieces and gold the next level needs, and the two
// actions the server decides: raising the level (or summoning a pet that has
// only pieces) and choosing it to accompany the character.
#pragma once

#include "Classes/Panels/PanelBase.h"

struct StatBonus;
class MyPetSettingPanel : public PanelBase {
public:
    static constexpr int kAbilityRows = 3;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    // Redraws the chosen pet from the model, or the empty state.
    void UpdateUi(float) override;
    // 237 and 240.
    PANEL_HEARS(MyPetSettingPanel)

    void resetPanel();
    void UpdatePanelByDataId(int16_t dataId);

    // The buttons' actions after their sound, for hosts and tests.
    void levelUpTouched();
    void accompanyTouched();

    int16_t SelectedPet() const { return selected_; }
    bool SwitchPending() const { return switchPending_; }
    int32_t ShownPercent() const { return percent_; }

private:
    void petChanged(const PacketBase& packet);
    void petUpgraded(const PacketBase& packet);
    // The chosen pet's fields without their refresh.
    void fillPanel(int16_t dataId);
    void clearPanel();
    void updateAbilityInfo(const StatBonus& stats);
    // What the window's rows show, applied by their bindings.
    struct View {
        std::string name, potionCount, gold, pieces, levelUp, accompany;
        std::string abilityNames[kAbilityRows], abilityValues[kAbilityRows];
        std::string icon = "transparent_10x10.png", potionIcon = "transparent_10x10.png";
        bool iconShown = true, potionShown = true, levelUpOn = false, accompanyOn = false;
    };
    View view_;
    eng::Label* name_ = nullptr;
    eng::Label* accompanyLabel_ = nullptr;
    int16_t selected_ = 0;
    int32_t accompanies_ = 0;
    bool switchPending_ = false;
    int32_t percent_ = 0;
};
