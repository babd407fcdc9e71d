// The equipment doll of the character screen: over the screen's left frame
// the player's figure dressed in the current deck and costume, the eight
// slots of that deck around and below it, the eight deck buttons and the ten
// battle values. Touching a worn slot takes the piece off; touching another
// deck wears that deck.
#pragma once

#include <memory>

#include "Classes/Panels/PanelBase.h"

class UiCreature;

class CharacterEquipmentPanel : public PanelBase {
public:
    static constexpr int kSlotCount = 8;
    static constexpr int kDeckCount = 8;

    // A slot's nodes, and what it shows: the worn piece's icon, or the
    // slot's own picture when nothing (or nothing known) is worn.
    struct EquipmentSlotRecord {
        eng::Sprite* defaultIcon = nullptr;
        eng::Sprite* equipmentIcon = nullptr;
        bool shown = false;  // filled once: until then both pictures stand
        bool worn = false;
        std::string icon = "potion_hpl.png";
    };

    CharacterEquipmentPanel();
    ~CharacterEquipmentPanel() override;

    void Init(eng::Node* parent) override;
    // Dresses the figure, marks the player's deck, refreshes, shows without
    // swallowing touches.
    void ShowPanel() override;
    // The ten values and the eight slots (not every frame). The selected
    // deck follows the player's, so a refused change does not keep its mark.
    void UpdateUi(float dt) override;
    PANEL_HEARS(CharacterEquipmentPanel)
    // Dresses the figure in the lobby (game type REGION); the two names are
    // the same step.
    void updateUiCreatureAppearance();
    void updateUiCreatureEquipment() { updateUiCreatureAppearance(); }

    int8_t GetSelectedDeck() const { return selectedDeck_; }
    const EquipmentSlotRecord& GetSlot(int type) const;
    UiCreature* GetFigure() const { return figure_.get(); }

private:
    // What it hears.
    void onWornChanged(const PacketBase& packet);
    void onParameters(const PacketBase& packet);
    void onCostumeChanged(const PacketBase& packet);
    void onSlot(int type);
    void onDeck(int deck);
    void markDeck(int deck);

    eng::Node* leftNode_ = nullptr;
    std::unique_ptr<UiCreature> figure_;
    EquipmentSlotRecord slots_[kSlotCount];
    std::string values_[10];  // the battle values as shown
    eng::ui::Button* deckButtons_[kDeckCount] = {};
    eng::Sprite* deckMarker_ = nullptr;
    int8_t selectedDeck_ = 0;
};
