/*
 * Shows the held notices as a list of titles and opens one in a detail dialog. Row index, button
 * tag and notice index are the same number, which is what lets a tap find its notice. Nothing is
 * copied into the tab: UpdateUi refills the rows from the list World holds at that moment.
 */
#include "Classes/Social/NoticePanel.h"

#include "Classes/App/ScreenServices.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/MailListPanel.h"
#include "Classes/Social/Notice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Scheduler.h"

namespace notice_tab {

// Looked up afresh on each use, so no pointer is kept past the life of the World; null when there
// is none.
const Notice* heldNotices() { return World::Exists() ? World::GetInstance()->GetNotice() : nullptr; }

// A row past the end of the list, or a missing list, gives an empty title.
std::string noticeTitle(size_t i) {
    const Notice* notices = heldNotices();
    const ClientGamePacket::NoticeInfo* notice = notices ? notices->GetNoticeInfo(int(i)) : nullptr;
    return notice ? std::string(notice->title()) : std::string();
}

}  // namespace notice_tab

NoticePanel::~NoticePanel() {
    if (!detail_) return;
    // Hidden now, taken off the root at the next step: the root may be the
    // scene that is freeing its children, this tab among them.
    detail_->HidePanel();
    // The lambda holds its own reference, which keeps the dialog alive until the removal has run,
    // after this tab is gone.
    eng::engine().scheduler().performInMainThread([keep = detail_] { keep->removeFromParent(true); });
}

void NoticePanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 120);
    BuiltNodes n = BuildNodes(this, {
        GroupRow(SizeOf(parent), {0, 0}, 100).Anchor(0, 0).Name("content"),
        ListRow(Points(635, 500), {0.5f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Name("noticeList"),
    }, this);
    auto* list = n.Get<eng::ui::ListView>("noticeList");
    // A missing list ends Init here, before any rows or the dialog are made.
    if (!KeepRoot(n[0], list != nullptr, "notice list", LOG_SRC)) return;
    StyleMailboxList(list, rootNode);
    rows_.Build(kRowCount, {
        LayoutRow("mailbox_box.png", Points(625, 109), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f).SlicedBackground(),
        LabelRow("", 23, {0.1f, 0.5f}, 100).Under(0).Anchor(0, 0.5f).Name("title")
            .Text([](size_t i) { return notice_tab::noticeTitle(i); }),
        ButtonRow("public_button2.png", {0.85f, 0.5f}, 100, [this](eng::ui::Button* b) { showDetail(b->tag()); })
            .Under(0).Sound(Click::None).TagByRow()
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().Size(Points(130, 54)).At(0.8f, 0.5f)).Name("detail"),
        LabelRow("SHOW_DETAIL", 21, {0.5f, 0.5f}, 100).Under(2).Alias().Anchor(0.5f, 0.5f).Outline()
            .Name("detailLabel"),
    });
    // All ten rows stand in the list for good (the pool has no list); a refresh only hides some.
    for (size_t i = 0; i < rows_.Size(); ++i) list->pushBack(rows_.At(i));
    eng::Node* root = CurrentUiRoot();
    // Without a UI root the titles still work, but detail_ stays null and showDetail does nothing.
    detail_ = root ? eng::create<ShowNoticeDetailPanel>() : nullptr;
    if (detail_) {
        // The dialog keeps its own window picture.
        detail_->SetOneButton(true);
        detail_->Init(root);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,notice detail dialog not made", LOG_SRC);
    }
    HidePanel(false);
}

void NoticePanel::UpdateUi(float) {
    if (!rootNode) return;
    const Notice* notices = notice_tab::heldNotices();
    // With three notices held, rows 0 to 2 are filled and the other seven hidden. The pool's ten
    // rows match Notice::kMaxNotices, so no held notice lacks a row.
    rows_.Refill(size_t(std::max(0, notices ? notices->GetNoticeCount() : 0)), {});
}

void NoticePanel::showDetail(int index) {
    if (!detail_) return;
    // The index has to be set before the dialog is shown, so that it opens on the tapped notice.
    detail_->SetData(index);
    detail_->ShowPanel();
    UpdateUi(0);
}
