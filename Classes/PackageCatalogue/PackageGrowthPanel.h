// The growth package tab of the package shop: a header with the tab's
// title, its description and the seven duel-league icons, and one package
// row with three fixed description lines, its price, the purchases left and
// the purchased state. Only the first growth product on sale fills the row.
#pragma once

#include "Classes/PackageCatalogue/PackageTabPanel.h"

class PackageGrowthPanel : public PackageTabPanel {
public:
    ~PackageGrowthPanel() override;

    void Init(eng::Node* parent) override;
    // With no growth product on sale, or one without its package, the row
    // keeps what it showed.
    void updateList() override;

    // The row's look in that language (wide when the display language is 0).
    static PackageRowLayout RowLayout(int32_t language, bool wide);

private:
    PackageRowLayout layout_;
};
