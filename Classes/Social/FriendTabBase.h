// A list tab of the friends window: on the window's frame at z 120, the
// back key left to the window, a root of the frame's size holding the back
// plate ("popup_window2.png") and the list, its scroll bar always shown;
// each row of the list is the head (FriendRowHead, from heads_) and the
// tab's own rows.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Social/FriendPanelParts.h"

class FriendTabBase : public PanelBase {
public:
    void ShowPanel() override { ShowEmbedded(); }

protected:
    struct Frame {
        const char* root;
        const char* list;
        Extent plate;
        float plateY;
        Extent listSize;
        eng::Vec2 listAt;
        float barY;  // the scroll bar's height from the list's corner, of the frame's
    };
    // Builds the tab once, hidden: the root, the plate, onRoot, the list,
    // and in rows rowCount rows of the head and inRow (Under() counted
    // within each group; rows without a parent on the root, or on the row).
    void buildTab(eng::Node* frame, const Frame& look, std::vector<NodeRow> onRoot, RowPool& rows,
                  std::vector<NodeRow> inRow, int rowCount);
    // Fills the first count of rows, no more than the tab has (the model
    // keeps every record the server reports): fill sets row i's head and
    // the tab's own state of the row.
    void refillRows(RowPool& rows, int count, const std::function<void(size_t i, FriendHead& head)>& fill);

    std::vector<FriendHead> heads_;  // by row
};
