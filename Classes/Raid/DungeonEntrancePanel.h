// The party dungeon's entrance (slot 117): the player's first five dungeon
// passes, the selected pass's dungeon and remaining validity, the phoenix
// feathers, the entries left and, with none left, the time to the daily
// reset; an expired pass is sold back, a valid one enters after the action
// confirmation. Refreshed once per accumulated second while visible. Nodes:
// "slot0".."slot4" (buttons, each with "expired" and "glow"), "name",
// "title0".."title3", "value0".."value3", "hint", "enter", "remove",
// "reward", "quota", "feather", "featherCount", "featherBox", "featherTip",
// "leftTime", "countdown", "close", "help".
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class DungeonEntrancePanel : public PanelBase {
public:
    static constexpr int kSlots = 5;

    struct PassSlot {
        eng::ui::Button* button = nullptr;
        eng::Sprite* ticket = nullptr;
        eng::Sprite* league = nullptr;
        int32_t expireTime = 0;
        int32_t passId = 0;  // 0: an empty slot
        bool expired = false;
        int64_t itemNo = 0;
        // What the slot shows: itself, its selection glow, its expired cover.
        bool shown = true, glowing = false, covered = false;
    };

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(DungeonEntrancePanel);

    void updateDungeonPassList();
    void updateSelectDungoen(int index);
    void updateFeather();
    bool isQuotaLeft() const;

    const PassSlot& Slot(int i) const { return slots_[size_t(i)]; }
    int SelectedIndex() const { return selected_; }
    bool IsSelectionValid() const { return selectionValid_; }
    int16_t SelectedFieldId() const { return selectedFieldId_; }

private:
    void select(int index);
    void enter();
    // A pass bought: the list again, the first pass selected.
    void onPassBought(const PacketBase& p);
    // Closing frees this panel at the frame's end; nothing of it is used after.
    void onBattleEntered(const PacketBase& p);

    // What the labels show and which parts stand; whether enter takes
    // touches (unchanged by a selected pass without its row).
    struct View {
        std::string name, values[4], quota, featherCount, countdown;
        bool details = true, hint = false, reward = true, remove = true, enter = true, feather = true,
             leftTime = true, enterEnabled = true, featherTip = false;
        // The selected pass's name and details in its state's colour (their own until a pass is chosen).
        Look detailLook;
    };

    eng::Node* window_ = nullptr;
    std::array<PassSlot, kSlots> slots_{};
    View view_;
    float accumulated_ = 0;
    int32_t selectedExpireTime_ = 0;
    int8_t selected_ = 0;
    int16_t selectedFieldId_ = 0;
    bool selectionValid_ = false;
};
