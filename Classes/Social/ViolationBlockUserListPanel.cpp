/*
 * Builds the block list window and keeps its rows in step with the names held in StoredData. Init
 * makes the frame and a fixed pool of cells once; UpdateUi then reads the count again and refills
 * the pool for that many entries. A cell's button carries the cell's index as its tag, and unblock
 * deletes the stored entry at that index before running UpdateUi and Refresh. Only the index ties
 * a cell to its name, so cells and stored entries must keep the same order.
 */
#include "Classes/Social/ViolationBlockUserListPanel.h"

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelKit.h"
#include "platform/engine/ListView.h"

namespace {

int32_t blockCount() {
    const StoredData* stored = CurrentStoredData();
    return stored ? stored->GetChattingBlockCount() : 0;
}

}  // namespace

void ViolationBlockUserListPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachAt(parent, 110);
    setCascadeOpacityEnabled(true);
    // These values index both the rows below and the built nodes, so they must follow the order of
    // the first three rows.
    enum { kRoot, kWindow, kList };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(SizeOf(parent), {0, 0}, 100).Anchor(0, 0).Name("blockRoot"),
        NineSliceRow("chat_window1.png", Points(508, 480), {0.5f, 0.45f}, 100).Under(kRoot).Name("blockWindow"),
        ListRow(Points(620, 402), {0.577f, 0.4417f}, 100).Under(kWindow).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Name("blockList"),
        NineSliceRow("chat_windowtitle.png", Points(508, 62), {0.5f, 0.93f}, 0).Under(kWindow),
        NineSliceRow("window_edge.png", Points(515, 487), {0.5f, 0.5f}, 0).Under(kWindow),
        LabelRow("CHATTING_BLOCK_LIST", 30, {0.5f, 0.93f}, 100).Under(kWindow).Alias().Outline().Name("blockTitle"),
        LabelRow("(50/50)", 21, {0.74f, 0.92f}, 100).Under(kWindow).Name("blockCount").Text([] {
            return "(" + std::to_string(blockCount()) + "/" + std::to_string(StoredData::kBlockUserMax) + ")";
        }),
        ButtonRow("button_exit.png", {0.99f, 0.99f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
            .Under(kWindow).Sound(Click::Popup).Name("blockExit"),
    }, this);
    rootNode = n[kRoot];
    auto* list = dynamic_cast<eng::ui::ListView*>(n[kList]);
    if (list) {
        list->setScrollBarEnabled(true);
        list->setScrollBarAutoHide(false);
        list->setScrollBarWidth(4);
        list->setScrollBarColor(eng::Color3B(245, 239, 223));
        if (n[kWindow]) list->setScrollBarPositionFromCorner(eng::Vec2(0.207f * n[kWindow]->contentSize().width, 0));
    }
    cells_.Build(kCellCount, {
        LayoutRow("public_box1.png", Points(540, 111), {0, 0}, 0).Anchor(0.5f, 0.5f).Name("blockCell"),
        LabelRow("UserName", 24, {0.19f, 0.5f}, 100).Under(0).Anchor(0, 0.5f).CharacterNameFont().Outline()
            .Name("blockName").Text([](size_t i) {
                StoredData* stored = CurrentStoredData();
                return stored ? stored->GetChattingBlockUserName(int32_t(i)) : std::string();
            }),
        ButtonRow("public_button7.png", {0.75f, 0.5f}, 100, [this](eng::ui::Button* b) { unblock(b->tag()); })
            .Under(0).Name("blockCancel"),
        LabelRow("CHATTING_BLOCK_CANCEL", 24, {0.5f, 0.5f}, 100).Under(2).Alias().Outline(),
    });
    // The cells share one press handler that sees just the button, so the tag is what tells it
    // which entry to unblock.
    for (size_t i = 0; i < cells_.Size(); ++i)
        if (auto* b = FindNamed<eng::ui::Button>(cells_.At(i), "blockCancel")) b->setTag(int(i));
    cells_.Into(list);
    HidePanel(false);
}

void ViolationBlockUserListPanel::UpdateUi(float) {
    const int32_t count = blockCount();
    // The clamp comes before the cast: a count of -1 turned into size_t would ask for a huge
    // number of cells.
    cells_.Refill(size_t(count < 0 ? 0 : count), {});
}

void ViolationBlockUserListPanel::unblock(int index) {
    StoredData* stored = CurrentStoredData();
    // Valid indexes run from 0 to the count less one: with three names blocked, index 3 is refused
    // and nothing is deleted.
    if (!stored || index < 0 || index >= stored->GetChattingBlockCount()) return;
    stored->DeleteChattingBlockUserList(index);
    UpdateUi(0);
    Refresh();
}
