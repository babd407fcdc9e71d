// The premium pass explained: three columns, one per premium level 1 to 3,
// each listing that level's benefits from the premium benefit table, the
// player's own level ticked and in gold. A child of the monthly package
// tab, which opens it with its VIP info button; a touch anywhere closes it.
// While shown the currency bar is the mask alone; closing gives the package
// shop its bar back. Its nodes: "closeArea", "window", "title", the columns
// "column0".."column2", each with "columnTitle", "check" and "benefit0"..
// "benefit14" (line k is the benefit type k + 1).
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class MonthlyPreminumDetailPanel : public PanelBase {
public:
    static constexpr int kLevels = 3;
    static constexpr int kBenefitTypes = 15;
    static const eng::Color3B kOwnLevel;

    ~MonthlyPreminumDetailPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;

    // The benefit texts, once.
    void initList();
    // The title and the player's level marked.
    void updateList();

private:
    // What a level's column shows: its title and one text per benefit type.
    struct ColumnTexts {
        std::string title = "Title Text";
        std::array<std::string, kBenefitTypes> benefits;
    };
    eng::Node* window_ = nullptr;
    std::array<ColumnTexts, kLevels> columns_;
    // The player's premium level as the last showing read it.
    int level_ = 0;
};
