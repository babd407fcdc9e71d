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

    eng::Label* Title() const { return titleLabel_; }
    eng::Label* ColumnTitle(int column) const;
    eng::Label* Benefit(int column, int line) const;
    eng::Node* Check(int column) const;

private:
    struct PremiumLevelColumn {
        eng::Node* frame = nullptr;
        eng::Label* titleLabel = nullptr;
        std::array<eng::Label*, kBenefitTypes> benefitLabels{};
        eng::Node* checkIcon = nullptr;
    };
    eng::Node* window_ = nullptr;
    eng::Label* titleLabel_ = nullptr;
    std::array<PremiumLevelColumn, kLevels> rows_{};
};
