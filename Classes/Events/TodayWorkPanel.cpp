/*
 * Builds the to-do popup once, hidden, and from then on shows it by re-reading the shared
 * TodayWork records instead of keeping item state of its own. Init lays out the frame, makes a
 * pool with one row per usable type and creates the settings view inside the frame. updateListView
 * filters the records and refills the pool; its closing Refresh re-evaluates the visibility
 * conditions given to the nodes, which read inner_ and canDeleteAll_. So a member must be changed
 * before the list is updated. Row buttons find their item through the tag that the last refill
 * wrote on the row.
 */
#include "Classes/Events/TodayWorkPanel.h"

#include "Classes/App/ScreenServices.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Events/TodayWorkPanelRows.h"
#include "Classes/Events/TodayWorkSettingPanel.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"

// Does nothing without a parent or when a frame exists already, so a second call cannot build the
// nodes twice. The order matters: nodes first, then withRows_, then the row pool sized from it,
// then the settings view, which needs rootNode as its parent.
void TodayWorkPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    AttachCounted(parent);
    auto inner = [this] { return inner_; };
    // These are positions in the node list below, used by Under() to name a parent. Each gap
    // counts the rows in between: kTitle is 2 and has two rows after it, so kInner is 5,
    // kDeleteAll 9 and kSetting 13. Inserting or removing a row means adjusting them.
    enum { kMask, kFrame, kTitle, kInner = kTitle + 3, kDeleteAll = kInner + 4, kSetting = kDeleteAll + 4 };
    const BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(780, 620), {0.5f, 0.5f}, 110).Cascade().Name("frame"),
        // kTitle
        NineSliceRow("public_window03sub.png", OfParent(1, 0.125f), {0.5f, 0.92f}, 0).Under(kFrame),
        LabelRow("TEXT_TODAY_WORK", 40, {0.5f, 0.5f}, 0).Under(kTitle).Alias().Looks(Caption()).Name("title"),
        SpriteRow("window_edge1.png", {0.5f, 0}, 0).Under(kTitle).Width(0.98f * 780),
        // kInner
        NineSliceRow("popup_window2.png", OfParent(0.94f, 0.7f), {0.5f, 0.485f}, 0).Under(kFrame).Name("inner"),
        LabelRow("TEXT_NOT_NEWER_NOTIFICATION", 32, {0.5f, 0.5f}, 1).Under(kInner).Alias().Color(255, 215, 198)
            .Name("empty").Shown([this] { return inner_ && !TodayWork::GetInstance()->FindTodayWorkNotify(); }),
        LabelRow("TEXT_ALL_NOTIFY", 28, {0.02f, 0.94f}, 0).Under(kInner).Alias().Anchor(0, 0.5f)
            .Color(255, 215, 198).Outline().Name("heading").Shown(inner),
        NineSliceRow("equipment_windowline.png", {}, {0.5f, 0.88f}, 0).Under(kInner).WidthOfParent(0.96f)
            .Shown(inner),
        // kDeleteAll
        ButtonRow("transparent_10x10.png", {0.02f, 0.085f}, 0, [this](eng::ui::Button*) {
            // Goes over the whole range of types, not just the listed ones, so an item that
            // becomes pending later today is hidden too.
            for (int t = 0; t < kTodayWorkTypeCount; ++t) TodayWork::GetInstance()->DeleteTodayWork(t, true);
            // Cleared before the update, because the button's own visibility condition is read
            // again in the Refresh at its end.
            canDeleteAll_ = false;
            updateListView();
        }).Under(kFrame).Size(Points(160, 50)).Anchor(0, 0.5f).Sound(Click::None).Name("deleteAll")
            .Shown([this] { return inner_ && canDeleteAll_; }),
        LabelRow("TEXT_ALL_DELETE", 28, {0.5f, 0.5f}, 0).Under(kDeleteAll).Alias().Color(208, 162, 112).Outline(),
        NineSliceRow("window_edge.png", OfParent(1, 1), {0.5f, 0.5f}, 0).Under(kFrame),
        // Closes this popup from its own button: nothing of it is read afterwards.
        ButtonRow("button_exit.png", {0.98f, 0.98f}, 110, [this](eng::ui::Button*) {
            if (setting_) setting_->HidePanel(false);
            PanelManager::GetInstance()->HidePanel(PanelType::TodayWorkPanel);
            SendChangedClientData();
        }).Under(kFrame).Sound(Click::Popup).Name("close").Shown(inner),
        // kSetting
        ButtonRow("transparent_10x10.png", {0.98f, 0.085f}, 0, [this](eng::ui::Button*) {
            if (!setting_) return;
            // Takes the list content away first, as the settings view is drawn in the same frame;
            // its close button brings the content back.
            SetInnerContentVisible(false);
            setting_->ShowPanel();
        }).Under(kFrame).Size(Points(200, 60)).Anchor(1, 0.5f).Sound(Click::None).Name("settings").Shown(inner),
        LabelRow("TEXT_NOTIFICATION_OPTION", 28, {0.5f, 0.5f}, 0).Under(kSetting).Alias().Looks(Caption()),
        SpriteRow("icon_arrow.png", {0.88f, 0.75f}, 0).Under(kSetting).Scale(1.5f).Anchor(0, 0.5f).Rotation(90),
        ListRow(OfParent(0.94f, 0.82f), {0.5f, 0.43f}, 0).Under(kInner).Anchor(0.5f, 0.5f).Margin(1)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("list").Shown(inner),
    }, this);
    rootNode = n[kFrame];
    if (!rootNode) return;

    // A type gets a row only if it has both table data, for its text, and a record, for its flags.
    // Types failing either test are left out for good and merely counted in the log: 34 usable
    // types out of 36 log a 2.
    for (int type = 0; type < kTodayWorkTypeCount; ++type)
        if (GameData::GetInstance()->GetTodayWorkDataByIndex(type) && TodayWork::GetInstance()->GetTodayWorkState(type))
            withRows_.push_back(type);
    if (const int missing = kTodayWorkTypeCount - int(withRows_.size()); missing > 0)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,today work items without a row: %d", LOG_SRC, missing);
    // The pool is built at its largest possible size, so later updates only refill rows and never
    // create them. The buttons ask for the type when tapped, since the same row shows different
    // items over time.
    BuildTodayWorkRows(rows_, n.Get<eng::ui::ListView>("list"), withRows_.size(), 28, {
        ButtonRow("todo_shortcuts.png", {0.875f, 0.5f}, 0, [this](eng::ui::Button* b) { go(TodayWorkRowType(b)); })
            .Under(kTodayWorkRowNode).Scale(1.5f).Sound(Click::None).Name("go"),
        ButtonRow("icon_exit.png", {0.95f, 0.5f}, 0, [this](eng::ui::Button* b) {
            TodayWork::GetInstance()->DeleteTodayWork(TodayWorkRowType(b), true);
            updateListView();
        }).Under(kTodayWorkRowNode).Scale(1.5f).Sound(Click::None).Name("delete"),
    });
    updateListView();

    // The back pointer is set before Init so that the view can reach this popup from the moment
    // its close button exists.
    if ((setting_ = eng::create<TodayWorkSettingPanel>())) {
        setting_->SetTodayWorkPanel(this);
        setting_->Init(rootNode);
    }
    HidePanel(false);
}

// Opens on the list even if the settings view was showing when the popup was last closed.
void TodayWorkPanel::ShowPanel() {
    if (!ShowAnew()) return;
    SetInnerContentVisible(true);
    if (auto* list = Named<eng::ui::ListView>("list")) list->jumpToTop();
}

void TodayWorkPanel::SetInnerContentVisible(bool visible) {
    inner_ = visible;
    // The delete-all flag is sampled only here, when the content switches, and not at each list
    // update; hiding single rows therefore leaves it as it was.
    canDeleteAll_ = TodayWork::GetInstance()->FindTodayWorkNotify();
    // Both branches end in one Refresh, directly or through updateListView, so the nodes pick up
    // the new inner_ either way.
    if (visible)
        updateListView();
    else
        Refresh();
}

// Picks the types to list, in ascending order because withRows_ is, and packs them into the first
// rows. If types 0, 1 and 2 have rows and 1 is hidden, listed is {0, 2} and the second row shows
// type 2, so a row's index is not its type.
void TodayWorkPanel::updateListView() {
    std::vector<int> listed;
    for (int type : withRows_) {
        const TodayWorkState* s = TodayWork::GetInstance()->GetTodayWorkState(type);
        if (s && s->notify && s->pending && !s->deleted) listed.push_back(type);
    }
    // The list sizes its inner container to the rows it holds.
    rows_.Refill(listed.size(), [&](eng::ui::Widget* row, size_t i) { FillTodayWorkRow(row, listed[i]); });
    Refresh();
}

// Closes this popup from its own button: nothing of it is read afterwards.
void TodayWorkPanel::go(int type) {
    // -1 means that the tapped control sits on no row node.
    if (type < 0) return;
    // The type travels as two bytes, low byte first: type 20 gives {20, 0}.
    const uint8_t body[2] = {uint8_t(type), uint8_t(uint32_t(type) >> 8)};
    const PacketBase event(0, ClientEvent::TodayWorkGoEvent, body, sizeof body);  // size field 0, as events carry
    PanelManager::GetInstance()->HidePanel(PanelType::TodayWorkPanel);
    // The panel manager opens the item.
    HandToCurrentScene(event);
}
