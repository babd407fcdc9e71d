// What every package tab of the package shop does alike: it hangs on the
// frame's root window under a root node of the window's size, lets touches
// through to the frame, refills its rows on every show, on a purchase
// answer (139) and once on an item list (141) that changes a package, and
// fills its rows in table order from the products on sale of its display
// type in the current store, never past the rows it built, up to the first
// product without its package.
#pragma once

#include <cstddef>
#include <memory>

#include "Classes/PackageCatalogue/PackagePanelRow.h"
#include "Classes/Panels/PanelBase.h"

class PackageTabPanel : public PanelBase {
public:
    ~PackageTabPanel() override;

    void ShowPanel() override;
    // Handed by the shop: 139 and 141.
    PANEL_HEARS(PackageTabPanel)

    // Fills the rows from the tables and the player's purchases.
    virtual void updateList() = 0;

    size_t RowCount() const { return rows.size(); }
    const PackageListRow* Row(size_t i) const { return i < rows.size() ? rows[i].get() : nullptr; }

protected:
    // The back key blocked, the tab on parent at z 110, rootNode of
    // parent's size at its centre; false without a parent or once built.
    bool buildRoot(eng::Node* parent);
    // Fills the rows in order with the products of that display type (the
    // rewards' rows looked for when the rows show them). A product without
    // its package ends the fill: that row and the rows after it keep what
    // they showed, and the return is false.
    bool fillRows(const PackageRowLayout& layout, int32_t displayType);

    std::vector<std::unique_ptr<PackageListRow>> rows;

private:
    void onBought(const PacketBase& packet);
    void onItemList(const PacketBase& packet);
};
