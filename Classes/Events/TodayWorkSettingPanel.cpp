#include "Classes/Events/TodayWorkSettingPanel.h"

#include <vector>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Events/TodayWorkPanel.h"
#include "Classes/Events/TodayWorkPanelRows.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"

namespace today_work_setting {

// Japanese has its own size here, unlike the popup's list.
float settingFontSize() {
    switch (TextManager::GetInstance()->GetLanguageType()) {
        case TEXT_LANGUAGE_ENGLISH:
        case TEXT_LANGUAGE_INDONESIAN:
        case TEXT_LANGUAGE_MALAY:
        case TEXT_LANGUAGE_THAI: return 28;
        case TEXT_LANGUAGE_JAPANESE: return 30;
        default: return 36;
    }
}

}  // namespace today_work_setting


void TodayWorkSettingPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    AttachAt(parent, 111);
    const eng::Size ps = parent->contentSize();
    enum { kRoot, kInner, kClose = kInner + 3 };
    const BuiltNodes n = BuildNodes(this, {
        GroupRow(Points(ps.width, ps.height), {0, 0}, 110).Anchor(0.5f, 0.5f).Cascade().Name("root"),
        GroupRow(OfParent(0.94f, 0.7f), {0.5f, 0.485f}, 0).Under(kRoot).Anchor(0.5f, 0.5f),
        LabelRow("TEXT_ALL_NOTIFY", 28, {0.02f, 0.94f}, 0).Under(kInner).Alias().Anchor(0, 0.5f).Color(208, 162, 112)
            .Outline(),
        NineSliceRow("equipment_windowline.png", {}, {0.5f, 0.88f}, 0).Under(kInner).Tweak([](eng::Node* l) {
            const eng::Node* p = l->parent();
            if (p) l->setContentSize(eng::Size(0.96f * p->contentSize().width, l->contentSize().height));
        }),
        // kClose
        ButtonRow("public_button7.png", {0.5f, 0.08f}, 110, [this](eng::ui::Button*) { close(); }).Under(kRoot)
            .Size(Points(200, 70)).Sound(Click::Popup).Name("settingClose"),
        LabelRow("TEXT_SETTING_CLOSE", 28, {0.5f, 0.5f}, 0).Under(kClose).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()),
        ListRow(OfParent(0.94f, 0.8f), {0.5f, 0.475f}, 0).Under(kInner).Anchor(0.5f, 0.5f).Margin(1)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("settingList"),
    }, this);
    rootNode = n[kRoot];
    // The parent's centre: this panel is the parent's size at its origin.
    if (rootNode) rootNode->setPosition(eng::Vec2(ps.width / 2, ps.height / 2));
    auto* list = n.Get<eng::ui::ListView>("settingList");
    if (rootNode && list) {
        list->setScrollBarEnabled(false);
        rows_.Into(list);
        std::vector<NodeRow> look = TodayWorkRowLook(list->contentSize().width, today_work_setting::settingFontSize());
        const int kSwitch = int(look.size());
        look.push_back(ButtonRow("onoffbase.png", {0.9f, 0.5f}, 0, [this](eng::ui::Button* b) {
                           flip(TodayWorkRowType(b), b);
                       }).Under(kTodayWorkRowNode).Size(Points(146, 48)).Sound(Click::None).Name("switch"));
        look.push_back(SpriteRow("on.png", {0.24f, 0.5f}, 0).Under(kSwitch).Scale(1.5f).Name("on"));
        look.push_back(SpriteRow("off.png", {0.74f, 0.5f}, 0).Under(kSwitch).Scale(1.5f).Name("off"));
        std::vector<int> types;
        for (int type = 0; type < kTodayWorkTypeCount; ++type)
            if (GameData::GetInstance()->GetTodayWorkDataByIndex(type)) types.push_back(type);
        rows_.Build(types.size(), look);
        if (rows_.Size() > 0) TodayWorkFirstRowLook(rows_.At(0));
        TodayWork* work = TodayWork::GetInstance();
        rows_.Refill(types.size(), [&](eng::ui::Widget* row, size_t i) {
            const int type = types[i];
            if (auto* text = FindNamed<eng::Label>(row, "text"))
                text->setText(TextManager::GetInstance()->GetTextData(TodayWorkTextAlias(type)));
            if (eng::Node* node = FindNamed(row, "rowNode")) node->setTag(type);
            const TodayWorkState* s = work->GetTodayWorkState(type);
            SetOnOff(row, s && s->notify);
        });
    }
    HidePanel(false);
}

void TodayWorkSettingPanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(1);
    setVisible(true);
    touchEnable(true);
}

void TodayWorkSettingPanel::SetOnOff(eng::Node* row, bool on) {
    if (eng::Node* mark = FindNamed(row, "on")) mark->setVisible(on);
    if (eng::Node* mark = FindNamed(row, "off")) mark->setVisible(!on);
}

void TodayWorkSettingPanel::flip(int type, eng::Node* control) {
    TodayWorkState* s = TodayWork::GetInstance()->GetTodayWorkState(type);
    if (!s) return;
    s->notify = !s->notify;
    SetOnOff(control ? control->parent() : nullptr, s->notify);
    if (StoredData* stored = CurrentStoredData()) stored->SaveTodayWorkNotify(type, s->notify ? 1 : 0);
}

void TodayWorkSettingPanel::close() {
    HidePanel(false);
    if (owner_) owner_->SetInnerContentVisible(true);
}
