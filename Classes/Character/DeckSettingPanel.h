// The pop-up in which the player switches, before entering content, between
// the saved equipment, potion and action-skill decks: a row per deck kind
// with its deck number buttons and what the current deck holds. A touch on
// another number sends the change; the answer redraws the row from the
// player's models. Slot 108 of the panel manager.
// Nodes: "window", "list", "close"; per row (prefix "equipment", "potion",
// "skill"): "<prefix>Row", "<prefix>Title", "<prefix>Deck0".."<prefix>Deck7",
// "<prefix>Mark0".., "<prefix>Box0".., "<prefix>Frame0".., "<prefix>Icon0"..,
// "<prefix>Mismatch0"...
#pragma once

#include <array>
#include <memory>

#include "Classes/Panels/PanelBase.h"

class DeckSettingPanel : public PanelBase {
public:
    enum DeckType : int8_t { DECK_EQUIPMENT = 0, DECK_POTION = 1, DECK_ACTION_SKILL = 2 };
    static constexpr int kDeckTypeCount = 3;
    static constexpr int kMaxButtons = 8;

    // What one slot of a row shows.
    struct SlotView {
        bool box = false, frame = false, icon = true, mismatch = false;
        std::string picture = "weapon_hammer_kerberos.png";
    };
    // One row: what it shows, filled by its refresh and laid on its nodes by
    // their rows, and the widgets no row fills (not owned: the engine's tree
    // holds them).
    struct DeckSettingRow {
        eng::ui::Widget* layout = nullptr;
        std::array<eng::ui::Button*, kMaxButtons> deckButtons{};
        std::array<eng::NineSliceSprite*, kMaxButtons> slotFrames{};
        int deckType = 0;
        bool refreshed = false;  // its deck buttons show
        int8_t current = -1;     // the marked deck
        std::string title;
        std::array<SlotView, kMaxButtons> slots{};
    };

    DeckSettingPanel();
    ~DeckSettingPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // Every row from the player's models (the argument is not read).
    void UpdateUi(float dt) override;
    PANEL_HEARS(DeckSettingPanel)

    // The equipment row redraws the skill row too: its mismatch marks
    // follow the worn weapon.
    void updateItemList(int deckType);
    // Deck buttons and slots each row uses.
    static int DeckButtonsOf(int deckType);
    static int SlotsOf(int deckType);
    // The current deck of a kind as read at the last refresh of its row.
    int8_t DeckIndex(int deckType) const;

private:
    // What it hears.
    void onPotionDeck(const PacketBase& packet);
    void onEquipmentDeck(const PacketBase& packet);
    void onSkillDeck(const PacketBase& packet);
    void buildRow(int deckType);
    DeckSettingRow* row(int deckType) const;
    // The common part of a row's refresh; null without the row.
    DeckSettingRow* refreshRow(int deckType, int8_t current);
    void updateEquipmentList();
    void updatePotionList();
    void updateActionSkillList();
    void onDeckButton(int deckType, int deck);

    eng::NineSliceSprite* window = nullptr;
    eng::ui::ListView* listView = nullptr;
    std::vector<std::unique_ptr<DeckSettingRow>> rows;
    eng::ui::Button* closeButton = nullptr;
    int8_t equipmentDeckIndex = 0;
    int8_t potionDeckIndex = 0;
    int8_t skillDeckIndex = 0;
};
