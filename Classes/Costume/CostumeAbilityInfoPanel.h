// The costume ability list over the random draw tab: every switched-on
// costume of the table, in table order, with its name, its first two stat
// bonuses and a try-on button that shows the player's own figure in it.
// Read-only: it sends nothing and hears no message. Built once by its tab
// (ShowCostumeAbilityInfo, Classes/Costume/CostumeOpeners.h).
// Nodes: "window", "close", "title", "list", rows "abilityRow<id>" (with
// "name", "ability0", "ability1", "tryOn").
#pragma once

#include <cstdint>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "platform/engine/Fwd.h"

struct CostumeData;

class CostumeAbilityInfoPanel : public PanelBase {
public:
    struct CostumeAbilityRow {
        eng::ui::Widget* layout = nullptr;  // retained while the record lives
        eng::Label* nameLabel = nullptr;
        eng::Label* abilityLabels[2] = {};
        eng::ui::Button* tryOnButton = nullptr;
        int16_t dataId = 0;
    };

    CostumeAbilityInfoPanel() = default;
    ~CostumeAbilityInfoPanel() override;

    // False when a costume or ability row is missing; the popup is hidden
    // either way.
    bool Build(eng::Node* parent);
    void Init(eng::Node* parent) override { Build(parent); }
    void ShowPanel() override;

    const std::vector<CostumeAbilityRow>& Rows() const { return rows_; }
    // The try-on: the player detail popup with the player's own figure in
    // the costume; nothing goes to the server.
    static void TryOn(const CostumeData& costume);

private:
    bool buildRows();

    eng::ui::ListView* list_ = nullptr;
    std::vector<CostumeAbilityRow> rows_;
};
