// The character screen: status, equipment, enhancement, enchant, skill, skin
// and stamp tabs down its left edge, each showing its panel inside the frame.
// The three equipment tabs share the inventory panel, and the equipment tab
// shows the equipment doll beside it. It hangs on the world scene; the HUD
// root makes it on first need, updates it every frame in the lobby (its
// badges follow the player even while it is hidden) and hands it the player's
// messages, which it passes on to the tab panels that exist.
#pragma once

#include <cstdint>

#include "Classes/Character/CharacterFrames.h"
#include "Classes/Hud/HudDisplay.h"
#include "Classes/Panels/PanelShapes.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"
class CharacterEquipmentPanel;
class CharacterInventoryPanel;

class CharacterTabMenuPanel : public HudDisplay {
public:
    enum TabType : int8_t {
        TAB_STATUS = 0,
        TAB_EQUIPMENT = 1,
        TAB_ENHANCEMENT = 2,
        TAB_ENCHANT = 3,
        TAB_SKILL = 4,
        TAB_SKIN = 5,
        TAB_STAMP = 6,
    };
    static constexpr int kTabCount = 7;
    // How far the chosen tab's button stands out, and how long it slides.
    static constexpr float kSlide = 25;
    static constexpr float kSlideSeconds = 0.2f;

    struct TabButtonRecord {
        eng::ui::Button* button = nullptr;
        eng::Sprite* icon = nullptr;
        eng::Label* name = nullptr;
        eng::Sprite* badge = nullptr;
    };

    // The frames every tab panel lays its content over, written by Init:
    // the base frame in the root node, the left and right frames in the base.
    static eng::Size BaseFrameSize, LeftFrameSize, RightFrameSize;
    static eng::Vec2 BaseFramePos, LeftFramePos, RightFramePos;
    // The six in one, for the panels shown inside the screen.
    static CharacterFrames Frames() {
        return CharacterFrames{BaseFrameSize, LeftFrameSize, RightFrameSize, BaseFramePos, LeftFramePos, RightFramePos};
    }

    CharacterTabMenuPanel() : HudDisplay(kZOrder) {}
    ~CharacterTabMenuPanel() override;

    void Init(eng::Node* parent) override;
    // Opens on the tab stored to open; nothing before Init or while shown.
    void ShowPanel() override;
    // Every frame in the lobby, shown or not: the status tab, then the badges.
    void UpdateUi(float dt) override;
    // What it hears goes on to the tab panels that hear it and exist.
    PANEL_HEARS(CharacterTabMenuPanel)
    // Changes the open tab (0-6); dropped while the open tab's button still
    // slides.
    virtual void ChangeTabMenu(int tab);
    // Shows or hides the equipment doll, made (hidden) on first call.
    void SetCharacterEquipmentVisible(bool visible);
    // The tab the next showing opens.
    void SetTabToOpen(int tab) { tabToOpen_ = tab; }
    int GetTabToOpen() const { return tabToOpen_; }
    // -1 until first shown.
    int GetCurrentTab() const { return tabs_.Current(); }

    // Null until first made.
    PanelBase* GetTabPanel(int tab) const;
    CharacterInventoryPanel* GetInventoryPanel() const;
    CharacterEquipmentPanel* GetEquipmentPanel() const { return equipmentPanel_; }
    const TabButtonRecord* GetTabButton(int tab) const;

private:
    static constexpr int kZOrder = 110;
    static bool isTab(int tab) { return tab >= 0 && tab < kTabCount; }
    static bool isInventoryTab(int tab) { return tab >= TAB_EQUIPMENT && tab <= TAB_ENCHANT; }

    void updateNotification();
    void updateCurrencyFrame();
    void updateRightInnerBg();
    void onClose();
    // What it hands on, and to whom.
    void onGrowth(const PacketBase& packet);
    void onLevelUp(const PacketBase& packet);
    void onCostumeChanged(const PacketBase& packet);
    void toSkillTab(const PacketBase& packet);
    void toInventory(const PacketBase& packet);
    void toStatusTab(const PacketBase& packet);

    int tabToOpen_ = -1;
    TabButtonRecord* tabButtons_[kTabCount] = {};
    // The pages: status, skill, skin and stamp, and the inventory the
    // equipment tab makes and the enhancement and enchant tabs share.
    TabWindow tabs_;
    CharacterEquipmentPanel* equipmentPanel_ = nullptr;
    eng::Node* rightFrame_ = nullptr;
    eng::Node* rightInnerBg_ = nullptr;
};
