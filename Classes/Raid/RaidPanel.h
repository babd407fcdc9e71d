// The window the player joins a boss raid from (slot 51): a tab per raid
// type, the boss's field picture and name, whether its raid is open, the
// boss's HP and the player's contribution, the entries left, the weapon
// bonus box and the enter button with its level condition. It asks the
// server for the shown raid (221) and follows 218, 219, 222 and 447.
// Nodes: "window", "tab1", "tab2", "bossName", "stage", "boss", "hpTitle",
// "hpBox", "hp", "contribution", "quota", "enter", "enterLabel", "deck",
// "reward", "condition", "ranking", "help", "close", "weaponBox".
#pragma once

#include <array>
#include <memory>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Raid/RaidEntryPanelParts.h"

struct RaidInfoData;
class RaidPanel : public PanelBase {
public:
    static constexpr int kTabs = 2;

    struct RaidListItem {
        eng::ui::Widget* layout = nullptr;
        eng::ui::Button* button = nullptr;
        eng::Label* name = nullptr;
    };

    RaidPanel();
    ~RaidPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    PANEL_HEARS(RaidPanel);

    // The entries left and, with the quota, the weapon bonus box.
    void updateUi();
    void updateUiByType(int8_t type);
    void updateCloseUiByType(int8_t type);
    void requestRaidInfo();
    void updateFieldDetail(bool closed);
    void checkWeaponBonusAndSkillSet();

    int16_t SelectedRaidId() const { return selectedRaidId; }
    int8_t SelectedRaidType() const { return selectedRaidType; }
    bool IsWeaponBonusMatched() const { return weaponBox.Matched(); }
    int TabCount() const { return int(raidListItems.size()); }
    const RaidListItem* Tab(int i) const;
    eng::Label* WeaponBonusLabel(int kind) const { return weaponBox.label(kind); }

    // The tab button's action: that raid type shown, asked for when its
    // raid is known.
    void chooseTab(int8_t type);

private:
    // Enables every tab there is, then disables the shown type's.
    void markTab();
    void applyLevelGate(const RaidInfoData* raid);
    void showClosedState();
    void onRaidInfo(const PacketBase& p);
    // The raid id at the start of a notice; its type's entry takes it.
    // False for a short body or a raid without a usable row.
    bool noteRaid(const PacketBase& p, int line, int16_t* raidId);
    void onRaidOpened(const PacketBase& p);
    void onRaidClosed(const PacketBase& p);
    // The worn weapon may have changed.
    void onDeckChanged(const PacketBase&) { updateFieldDetail(false); }
    void onEnterRaid();
    // The raid row of a message's raid id with a type of 1 or 2; logs and
    // gives null otherwise.
    const RaidInfoData* raidRow(int16_t raidId, int line) const;

    // What the boss's side shows, filled from the raid's answers; until then
    // what its rows were built with (Init).
    struct View {
        std::string bossName, stage = "stagemap_castle.png", boss = "stage_raidboss01.png", hpTitle, hp,
                                  contribution, quota, enter;
        bool hpShown = true;  // the HP bar and the contribution
        float hpPercent = 100;
    };

    std::vector<std::unique_ptr<RaidListItem>> raidListItems;
    View view_;
    eng::Sprite* stageSprite = nullptr;
    eng::Node* quotaBox = nullptr;
    WeaponBonusBox weaponBox;
    eng::ui::Button* deckButton = nullptr;
    eng::ui::Button* exitButton = nullptr;
    eng::ui::Button* enterButton = nullptr;
    eng::Label* enterLabel = nullptr;
    int16_t selectedRaidId = 0;
    std::array<int16_t, 3> raidIdByType{};
    eng::Node* bossHpBox = nullptr;
    int8_t selectedRaidType = 1;
    // What the last level condition answered.
    bool enteringAllowed = false;
    eng::Node* window = nullptr;
    eng::ui::ListView* listView = nullptr;
};
