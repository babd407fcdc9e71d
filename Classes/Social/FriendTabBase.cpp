/*
 * Builds a list tab on the window's frame and later refills its rows. buildTab must come first: it
 * sizes heads_, and the row pool takes its size from that, so refillRows can hand fill the head
 * with the row's own index.
 */
#include "Classes/Social/FriendTabBase.h"

#include "Classes/Panels/PanelKit.h"

void FriendTabBase::buildTab(eng::Node* frame, const Frame& look, std::vector<NodeRow> onRoot, RowPool& rows,
                             std::vector<NodeRow> inRow, int rowCount) {
    if (IsBuilt()) return;
    AttachAt(frame, 120);
    // The back key closes the window, not the tab inside it.
    backKeyBlocked = true;
    std::vector<NodeRow> tab = {
        GroupRow(frame ? SizeOf(frame) : Points(590, 620), {0, 0}, 100).Anchor(0, 0).Name(look.root),
        NineSliceRow("popup_window2.png", look.plate, {0.5f, look.plateY}, 0).Under(0),
    };
    AddRows(tab, std::move(onRoot), 0);
    AddRow(tab, ListRow(look.listSize, look.listAt, 100).Under(0).Margin(5)
                    .ScrollBar(5, OfParent(0.005f, look.barY)).Name(look.list));
    const BuiltNodes n = BuildNodes(this, tab, this);
    rootNode = n[0];
    // A negative rowCount gives a tab without rows.
    heads_.assign(size_t(std::max(0, rowCount)), FriendHead());
    std::vector<NodeRow> row = FriendRowHead(heads_);
    AddRows(row, std::move(inRow), 0);
    rows.Build(heads_.size(), row);
    rows.Into(n.Get<eng::ui::ListView>(look.list));
    HidePanel(false);
}

void FriendTabBase::refillRows(RowPool& rows, int count, const std::function<void(size_t, FriendHead&)>& fill) {
    // In a tab of 30 rows a count of 35 fills 30 and a negative count fills none; before buildTab
    // heads_ is empty, so nothing is filled.
    rows.Refill(size_t(std::clamp(count, 0, int(heads_.size()))), [&](eng::ui::Widget*, size_t i) {
        if (i < heads_.size()) fill(i, heads_[i]);
    });
}
