// The costume ability list over the random draw tab: every switched-on
// costume of the table, in table order, with its name, its first two stat
// bonuses and a try-on button (tagged with the costume's id) that shows the
// player's own figure in it. Read-only: it sends nothing and hears no
// message. Built once by its tab (ShowCostumeAbilityInfo,
// Classes/Costume/CostumeOpeners.h).
// Nodes: "window", "close", "title", "list", rows "abilityRow<id>" (with
// "name", "ability0", "ability1", "tryOn").
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class CostumeAbilityInfoPanel : public PanelBase {
public:
    // False when a costume or ability row is missing (the rows before it
    // stay); the popup is hidden either way.
    bool Build(eng::Node* parent);
    void Init(eng::Node* parent) override { Build(parent); }
    void ShowPanel() override { ShowAsModal(); }

    const RowPool& Rows() const { return rows_; }

private:
    // The row lists of the switched-on costumes; false when one is missing.
    bool costumeRows(std::vector<std::vector<NodeRow>>& rows) const;

    RowPool rows_;
};
