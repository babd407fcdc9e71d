#include "Classes/Social/NoticePanel.h"

#include <algorithm>
#include <string>

#include "Classes/App/ScreenServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Dialogs/ReadingPanels.h"
#include "Classes/Player/World.h"
#include "Classes/Social/MailListPanel.h"
#include "Classes/Social/Notice.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Scheduler.h"

namespace notice_tab {

constexpr int kWidgetZ = 100;

const Notice* heldNotices() { return World::Exists() ? World::GetInstance()->GetNotice() : nullptr; }

std::string noticeTitle(size_t i) {
    const Notice* notices = heldNotices();
    const ClientGamePacket::NoticeInfo* notice =
        notices && i < size_t(notices->GetNoticeCount()) ? notices->GetNoticeInfo(int(i)) : nullptr;
    return notice ? TextFormat::Format("%s", std::string(notice->title())) : std::string();
}

}  // namespace notice_tab

NoticePanel::NoticePanel() = default;

NoticePanel::~NoticePanel() {
    if (!detail_) return;
    // Hidden now, taken off the root at the next step: the root may be the
    // scene that is freeing its children, this tab among them.
    detail_->HidePanel();
    eng::RefPtr<ShowNoticeDetailPanel> keep = detail_;
    detail_.reset();
    eng::engine().scheduler().performInMainThread([keep] { keep->removeFromParent(true); });
}

void NoticePanel::Init(eng::Node* parent) {
    using namespace notice_tab;
    backKeyBlocked = true;
    AttachAt(parent, kZOrder);
    const eng::Size area = parent ? parent->contentSize() : eng::Size();
    BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(area.width, area.height), {0, 0}, kWidgetZ).Anchor(0, 0).Name("content"),
        ListRow(Points(635, 500), {0.5f, 0.5f}, kWidgetZ).Under(0).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Keep(list_).Name("noticeList"),
    }, this);
    rootNode = n[0];
    if (!rootNode || !list_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,notice list not built", LOG_SRC);
        rootNode = nullptr;
        HidePanel(false);
        return;
    }
    StyleMailboxList(list_, rootNode);
    rows_.Build(kRowCount, {
        LayoutRow("mailbox_box.png", Points(625, 109), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f),
        LabelRow("", 23, {0.1f, 0.5f}, kWidgetZ).Under(0).Anchor(0, 0.5f).Name("title")
            .Text([](size_t i) { return noticeTitle(i); }),
        ButtonRow("public_button2.png", {0.85f, 0.5f}, kWidgetZ, [this](eng::ui::Button* b) { showDetail(b->tag()); })
            .Under(0).Sound(Click::None)
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().Size(Points(130, 54)).At(0.8f, 0.5f)).Name("detail"),
        LabelRow("SHOW_DETAIL", 21, {0.5f, 0.5f}, kWidgetZ).Under(2).Alias().Anchor(0.5f, 0.5f).Outline()
            .Name("detailLabel"),
    });
    // All ten rows stand in the list for good (the pool has no list); a
    // refresh only hides some.
    for (size_t i = 0; i < rows_.Size(); ++i) {
        if (auto* detail = FindNamed<eng::ui::Button>(rows_.At(i), "detail")) detail->setTag(int(i));
        list_->pushBack(rows_.At(i));
    }
    eng::Node* root = CurrentUiRoot();
    ShowNoticeDetailPanel* dialog = root ? eng::create<ShowNoticeDetailPanel>() : nullptr;
    if (dialog) {
        // The dialog keeps its own window picture.
        dialog->SetOneButton(true);
        dialog->Init(root);
        detail_ = dialog;
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,notice detail dialog not made", LOG_SRC);
    }
    HidePanel(false);
}

void NoticePanel::UpdateUi(float) {
    if (!rootNode) return;
    const Notice* notices = notice_tab::heldNotices();
    rows_.Refill(size_t(std::max(0, notices ? notices->GetNoticeCount() : 0)), {});
}

void NoticePanel::showDetail(int index) {
    if (!detail_) return;
    detail_->SetData(index);
    detail_->ShowPanel();
    UpdateUi(0);
}
