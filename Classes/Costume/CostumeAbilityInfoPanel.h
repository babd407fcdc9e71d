// The costume ability list over the random draw tab, built once by it
// (ShowCostumeAbilityInfo, Classes/Costume/CostumeOpeners.h): every
// switched-on costume of the table, in table order, with its name, its first
// two stat bonuses and a try-on button (tagged with the costume's id) that
// shows the player's own figure in it. Read-only: it sends nothing and hears
// no message. Nodes: "window", "close", "title", "list", rows
// "abilityRow<id>" (with "name", "ability0", "ability1", "tryOn").
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class CostumeAbilityInfoPanel : public PanelBase {
public:
    // False when a costume or ability row is missing (the rows before stay); hidden either way.
    bool Build(eng::Node* parent);
    void Init(eng::Node* parent) override { Build(parent); }
    void ShowPanel() override { ShowAsModal(); }

    const RowPool& Rows() const { return rows_; }

private:
    RowPool rows_;
};
