/*
 * Shows one on/off switch per to-do item inside the popup's frame. The switch pictures hold no
 * state: they read the notify flag of the shared TodayWork record whenever the rows are reapplied.
 * A tap changes the record, redraws and then stores the value, and closing hands control back to
 * the popup, which rebuilds its list with the new flags.
 */
#include "Classes/Events/TodayWorkSettingPanel.h"

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Events/TodayWorkPanel.h"
#include "Classes/Events/TodayWorkPanelRows.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "platform/engine/ListView.h"

namespace today_work_setting {

// A type without a record counts as off, so its row shows the off picture.
bool notified(int type) {
    const TodayWorkState* s = TodayWork::GetInstance()->GetTodayWorkState(type);
    return s && s->notify;
}

}  // namespace today_work_setting

void TodayWorkSettingPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    AttachAt(parent, 111);
    // Positions in the node list below: the inner group is 1, and with its label and line after it
    // the close button is 4.
    enum { kRoot, kInner, kClose = kInner + 3 };
    const BuiltNodes n = BuildNodes(this, {
        ContentRow(parent, 110),
        GroupRow(OfParent(0.94f, 0.7f), {0.5f, 0.485f}, 0).Under(kRoot).Anchor(0.5f, 0.5f),
        LabelRow("TEXT_ALL_NOTIFY", 28, {0.02f, 0.94f}, 0).Under(kInner).Alias().Anchor(0, 0.5f).Color(208, 162, 112)
            .Outline(),
        NineSliceRow("equipment_windowline.png", {}, {0.5f, 0.88f}, 0).Under(kInner).WidthOfParent(0.96f),
        // kClose
        ButtonRow("public_button7.png", {0.5f, 0.08f}, 110, [this](eng::ui::Button*) { close(); }).Under(kRoot)
            .Size(Points(200, 70)).Sound(Click::Popup).Name("settingClose"),
        LabelRow("TEXT_SETTING_CLOSE", 28, {0.5f, 0.5f}, 0).Under(kClose).Alias().Looks(Caption()),
        ListRow(OfParent(0.94f, 0.8f), {0.5f, 0.475f}, 0).Under(kInner).Anchor(0.5f, 0.5f).Margin(1)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("settingList"),
    }, this);
    rootNode = n[kRoot];
    if (!rootNode) return;
    // types_ must be complete before the rows are built, as the on and off conditions index it by
    // row number. Only table data is required here, not a record, so a row may exist whose switch
    // does nothing.
    for (int type = 0; type < kTodayWorkTypeCount; ++type)
        if (GameData::GetInstance()->GetTodayWorkDataByIndex(type)) types_.push_back(type);
    // The switch is the first control passed in, so it lands at the first control index, and the
    // two pictures use that index as their parent.
    const int kSwitch = kTodayWorkRowControls;
    BuildTodayWorkRows(rows_, n.Get<eng::ui::ListView>("settingList"), types_.size(), 30, {
        ButtonRow("onoffbase.png", {0.9f, 0.5f}, 0, [this](eng::ui::Button* b) { flip(TodayWorkRowType(b)); })
            .Under(kTodayWorkRowNode).Size(Points(146, 48)).Sound(Click::None).Name("switch"),
        SpriteRow("on.png", {0.24f, 0.5f}, 0).Under(kSwitch).Scale(1.5f).Name("on")
            .Shown([this](size_t i) { return today_work_setting::notified(types_[i]); }),
        SpriteRow("off.png", {0.74f, 0.5f}, 0).Under(kSwitch).Scale(1.5f).Name("off")
            .Shown([this](size_t i) { return !today_work_setting::notified(types_[i]); }),
    });
    // Rows are filled this once: the items and their order stay fixed, and later changes touch
    // only the switch pictures.
    rows_.Refill(types_.size(), [this](eng::ui::Widget* row, size_t i) { FillTodayWorkRow(row, types_[i]); });
    HidePanel(false);
}

void TodayWorkSettingPanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(1);
    setVisible(true);
    touchEnable(true);
}

// The record is changed before Reapply because the picture conditions read it. The value is stored
// as 1 or 0; with no stored data at hand the change lives only in the record.
void TodayWorkSettingPanel::flip(int type) {
    TodayWorkState* s = TodayWork::GetInstance()->GetTodayWorkState(type);
    if (!s) return;
    s->notify = !s->notify;
    rows_.Reapply();
    if (StoredData* stored = CurrentStoredData()) stored->SaveTodayWorkNotify(type, s->notify ? 1 : 0);
}

void TodayWorkSettingPanel::close() {
    HidePanel(false);
    // Showing the content again also refilters the list, so an item just switched off disappears
    // from it and one switched on appears if it is pending and not hidden.
    if (owner_) owner_->SetInnerContentVisible(true);
}
