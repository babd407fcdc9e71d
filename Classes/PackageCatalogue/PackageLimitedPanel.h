// The limited package tab of the package shop: equipment sets as package
// rows in a vertical scroll list, each with the "+15" unique badge, the
// price, the purchases left and the purchased state; the first row carries
// the contents line of the melee set, the second that of the ranged set.
#pragma once

#include "Classes/PackageCatalogue/PackageTabPanel.h"
#include "platform/engine/Fwd.h"

class PackageLimitedPanel : public PackageTabPanel {
public:
    ~PackageLimitedPanel() override;

    void Init(eng::Node* parent) override;
    // The rows in table order; a product without its package ends the fill,
    // and that row and the rows after it keep what they showed.
    void updateList() override;

    // The contents lines of the first two rows, for the rows there are.
    void initDesc();

    eng::ui::ScrollView* ScrollView() const { return scrollView; }
    // The least inner height at which the lowest of that many rows lies
    // wholly inside the list (580 at least).
    static float InnerHeightFor(int rowCount);
    static PackageRowLayout RowLayout();

private:
    eng::ui::ScrollView* scrollView = nullptr;
    PackageRowLayout layout_;
};
