// A package tab that offers one equipment package at a time: the player
// picks a weapon kind or an armour slot in a drop-down selector, or presses
// the equipment transform button, and the tab shows the package the client
// rule file names for that choice (picture, kind mark, name, up to six
// rewards, price, purchases left or the purchased cover, which a later
// refill takes away again) with the package reset countdown. No frame of
// this build hosts it; a host builds and drives it as the package shop
// drives its tabs. Its nodes: "selector" (with "selectorLabel",
// "openArrow", "closedArrow" and "dropList" holding "entry0".."entry10"),
// "transform", the row's "background" with "kindMark", and "leftTime".
#pragma once

#include <cstdint>

#include "Classes/PackageCatalogue/PackageTabPanel.h"
#include "framework/Base/Countdown.h"
#include "platform/engine/Fwd.h"

class PackageEquipmentPanel : public PackageTabPanel {
public:
    static constexpr int kEntryCount = 11;
    // What the tab shows: the package of a weapon kind or armour slot, or
    // the equipment transform package.
    struct Choice {
        int tabType = 0;        // 0 kind or slot, 1 transform
        int weaponType = 1;     // WeaponType 1-8; 0 for an armour slot or none
        int equipmentType = 1;  // EquipmentType 2-4, read while weaponType is 0
        bool operator==(const Choice& o) const {
            return tabType == o.tabType && weaponType == o.weaponType && equipmentType == o.equipmentType;
        }
    };

    ~PackageEquipmentPanel() override;
    void Init(eng::Node* parent) override;
    void UpdateUi(float dt) override;
    void updateList() override;

    // The touches, as their handlers run them.
    void onSelector();
    void onEntry(int entry);
    void onTransform();

    const Choice& CurrentChoice() const { return choice_; }
    bool DropListOpen() const { return listOpen_; }

private:
    void closeDropList();

    // The open arrow shows while arrowOpen_, the closed one while not; the
    // transform button hides the list and leaves the arrows.
    bool arrowOpen_ = false;
    bool listOpen_ = false;
    const char* selectorAlias_ = "WEAPON_ONE_HAND_SWORD";
    Choice choice_;
    std::string leftTime_;
    SecondTicker leftTimeTicker_;
    eng::Sprite* kindMark_ = nullptr;
    bool markShown_ = true;
};
