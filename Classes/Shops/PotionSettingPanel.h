// The potion shop's deck editor: every potion on sale with its skill level,
// description, weight and buy buttons on the left; the deck in use, its
// number and weight, the sell and empty buttons, the automatic switch and
// the recommended decks on the right. Purchases go into the selected slot;
// every change is a request, and the deck is redrawn from the player's
// potion decks when the answers come (the potion shop hands them on).
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelHear.h"
#include "Classes/Panels/PanelNodes.h"

struct PotionData;
struct PotionEffectData;
class PotionSettingPanel : public PanelBase {
public:
    static constexpr int kSlots = 5;
    static constexpr int kBuyFiveCount = 5;

    // What the player's upgrade of a potion's hero skill adds: its step,
    // weight, power and duration (all 0 without an upgrade).
    struct SkillBonus {
        int32_t step = 0;
        float weight = 0, power = 0, duration = 0;
    };
    // False when the potion's hero skill, the player's upgrade list or the
    // upgrade's row is missing.
    static bool GetSkillBonus(const PotionData& potion, SkillBonus& out);

    // A potion row that cannot be read leaves the panel unbuilt (logged),
    // so ShowPanel does nothing.
    void Init(eng::Node* parent) override;
    // When built and hidden: the level covers, the row texts, the deck;
    // shown without swallowing touches.
    void ShowPanel() override;
    // Redraws the deck in use, its number, the selection and the weight.
    void UpdateUi(float dt) override;
    // 22, 25, 190, 193 redraw; the recommended-deck quest link opens them.
    PANEL_HEARS(PotionSettingPanel)

    // The number an effect is described with; -1 for one described by none.
    static int getPotionValueExpress(const PotionEffectData& effect);

    // What the buttons do, for hosts and tests that press them.
    void TouchBuy(int16_t potionId, bool five);
    void TouchSlot(int slot);
    void TouchSell();
    void TouchEmpty();
    void TouchPreviousDeck();
    void TouchNextDeck();
    void TouchAutoSwitch();

private:
    // Each message's handler.
    void onDecks(const PacketBase& packet);
    void onRandomQuestGo(const PacketBase& packet);
    void updatePotionLevelLimit();
    void updatePotionStatList();
    void updateSelectedPotionSlot();
    // How many more of the potion fit the weight limit: 0 without room or
    // without the potion, its skill or the player's upgrade row; a potion
    // that weighs nothing is never held back by the weight.
    int getAvailablePotionCount(int potionId) const;
    // Moves the selection to the slot a purchase of the potion goes to;
    // false, keeping it, when every slot holds another potion.
    bool selectAvailableSlotIndex(int16_t potionId);

    // What a deck slot shows, filled by UpdateUi.
    struct SlotView {
        bool filled = false;
        std::string icon = "potion_hps.png";
        std::string count;
    };
    // What a potion's list row shows: its texts and its level cover.
    struct Row {
        int16_t potionId = 0;
        std::string level = "Lv. 1", description, weight;
        bool locked = false;
    };

    void buildRows(eng::ui::ListView* list, const std::vector<const PotionData*>& potions);
    void addSlotRows(std::vector<NodeRow>& rows, int tray);

    std::vector<Row> rows_;
    RowPool pool_;
    SlotView slots_[kSlots];
    eng::Node* arrow_ = nullptr;
    std::string deckText_ = "Potion Deck 1", weightText_ = "1000/1000";
    bool autoOn_ = false;
    int32_t selectedSlot_ = 0;
};
