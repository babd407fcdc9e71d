#include "Classes/Events/TodayWorkPanel.h"

#include <algorithm>
#include <cstdint>

#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Events/TodayWorkPanelRows.h"
#include "Classes/Events/TodayWorkSettingPanel.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/NetHandler.h"
#include "Classes/Panels/PanelManager.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"

namespace today_work_panel {

const eng::Color3B kPale(255, 215, 198);

TodayWork* work() { return TodayWork::GetInstance(); }

// The long-text languages (English and the three of South-East Asia, and
// Japanese) take the smaller row text.
float rowFontSize() {
    switch (TextManager::GetInstance()->GetLanguageType()) {
        case TEXT_LANGUAGE_ENGLISH:
        case TEXT_LANGUAGE_JAPANESE:
        case TEXT_LANGUAGE_INDONESIAN:
        case TEXT_LANGUAGE_MALAY:
        case TEXT_LANGUAGE_THAI: return 28;
        default: return 36;
    }
}

}  // namespace today_work_panel


void TodayWorkPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    AttachCounted(parent);
    auto width = [](float fraction) {
        return [fraction](eng::Node* n) {
            const eng::Node* p = n->parent();
            if (p) n->setContentSize(eng::Size(fraction * p->contentSize().width, n->contentSize().height));
        };
    };
    enum { kMask, kFrame, kTitle, kInner = kTitle + 3, kDeleteAll = kInner + 4, kSetting = kDeleteAll + 4 };
    const BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(780, 620), {0.5f, 0.5f}, 110).Cascade().Name("frame"),
        // kTitle
        NineSliceRow("public_window03sub.png", OfParent(1, 0.125f), {0.5f, 0.92f}, 0).Under(kFrame),
        LabelRow("TEXT_TODAY_WORK", 40, {0.5f, 0.5f}, 0).Under(kTitle).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()).Name("title"),
        SpriteRow("window_edge1.png", {0.5f, 0}, 0).Under(kTitle).Tweak([](eng::Node* n) {
            n->setContentSize(eng::Size(0.98f * 780, n->contentSize().height));
        }),
        // kInner
        NineSliceRow("popup_window2.png", OfParent(0.94f, 0.7f), {0.5f, 0.485f}, 0).Under(kFrame).Name("inner"),
        LabelRow("TEXT_NOT_NEWER_NOTIFICATION", 32, {0.5f, 0.5f}, 1).Under(kInner).Alias().Anchor(0.5f, 0.5f)
            .Color(today_work_panel::kPale).Hidden().Name("empty").Keep(emptyLabel_),
        LabelRow("TEXT_ALL_NOTIFY", 28, {0.02f, 0.94f}, 0).Under(kInner).Alias().Anchor(0, 0.5f).Color(today_work_panel::kPale)
            .Outline().Name("heading").Keep(heading_),
        NineSliceRow("equipment_windowline.png", {}, {0.5f, 0.88f}, 0).Under(kInner).Tweak(width(0.96f))
            .Keep(windowLine_),
        // kDeleteAll
        ButtonRow("transparent_10x10.png", {0.02f, 0.085f}, 0, [this](eng::ui::Button*) { deleteAll(); })
            .Under(kFrame).Size(Points(160, 50)).Anchor(0, 0.5f).Sound(Click::None).Name("deleteAll")
            .Keep(deleteAllButton_),
        LabelRow("TEXT_ALL_DELETE", 28, {0.5f, 0.5f}, 0).Under(kDeleteAll).Alias().Anchor(0.5f, 0.5f)
            .Color(208, 162, 112).Outline(),
        NineSliceRow("window_edge.png", OfParent(1, 1), {0.5f, 0.5f}, 0).Under(kFrame),
        ButtonRow("button_exit.png", {0.98f, 0.98f}, 110, [this](eng::ui::Button*) { close(); }).Under(kFrame)
            .Sound(Click::Popup).Name("close").Keep(closeButton_),
        // kSetting
        ButtonRow("transparent_10x10.png", {0.98f, 0.085f}, 0, [this](eng::ui::Button*) { openSettings(); })
            .Under(kFrame).Size(Points(200, 60)).Anchor(1, 0.5f).Sound(Click::None).Name("settings")
            .Keep(settingButton_),
        LabelRow("TEXT_NOTIFICATION_OPTION", 28, {0.5f, 0.5f}, 0).Under(kSetting).Alias().Anchor(0.5f, 0.5f)
            .Looks(Plain()),
        SpriteRow("icon_arrow.png", {0.88f, 0.75f}, 0).Under(kSetting).Scale(1.5f).Anchor(0, 0.5f)
            .Tweak([](eng::Node* a) { a->setRotation(90); }),
        ListRow(OfParent(0.94f, 0.82f), {0.5f, 0.43f}, 0).Under(kInner).Anchor(0.5f, 0.5f).Margin(1)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Name("list").Keep(list_),
    }, this);
    rootNode = n[kFrame];
    if (!rootNode) return;

    if (list_) {
        list_->setScrollBarEnabled(false);
        rows_.Into(list_);
        const float listWidth = list_->contentSize().width;
        TodayWork* w = today_work_panel::work();
        int missing = 0;
        for (int type = 0; type < kTodayWorkTypeCount; ++type) {
            if (GameData::GetInstance()->GetTodayWorkDataByIndex(type) && w->GetTodayWorkState(type))
                withRows_.push_back(type);
            else
                ++missing;
        }
        if (missing > 0)
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,today work items without a row: %d", LOG_SRC, missing);
        std::vector<NodeRow> look = TodayWorkRowLook(listWidth, today_work_panel::rowFontSize());
        look.push_back(ButtonRow("todo_shortcuts.png", {0.875f, 0.5f}, 0, [this](eng::ui::Button* b) {
                           go(TodayWorkRowType(b));
                       }).Under(kTodayWorkRowNode).Scale(1.5f).Sound(Click::None).Name("go"));
        look.push_back(ButtonRow("icon_exit.png", {0.95f, 0.5f}, 0, [this](eng::ui::Button* b) {
                           deleteOne(TodayWorkRowType(b));
                       }).Under(kTodayWorkRowNode).Scale(1.5f).Sound(Click::None).Name("delete"));
        rows_.Build(withRows_.size(), look);
        if (rows_.Size() > 0) TodayWorkFirstRowLook(rows_.At(0));
    }
    updateListView();

    if (!setting_ && (setting_ = eng::create<TodayWorkSettingPanel>())) {
        setting_->SetTodayWorkPanel(this);
        setting_->Init(rootNode);
    }
    HidePanel(false);
}

void TodayWorkPanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(1);
    SetInnerContentVisible(true);
    setVisible(true);
    touchEnable(true);
    if (list_) list_->jumpToTop();
}

void TodayWorkPanel::SetInnerContentVisible(bool visible) {
    for (eng::Node* n : {static_cast<eng::Node*>(list_), heading_, windowLine_,
                         static_cast<eng::Node*>(settingButton_), static_cast<eng::Node*>(closeButton_)})
        if (n) n->setVisible(visible);
    const bool listed = today_work_panel::work()->FindTodayWorkNotify();
    if (deleteAllButton_) deleteAllButton_->setVisible(visible && listed);
    if (!visible) {
        if (emptyLabel_) emptyLabel_->setVisible(false);
        return;
    }
    if (emptyLabel_) emptyLabel_->setVisible(!listed);
    updateListView();
}

void TodayWorkPanel::updateListView() {
    listed_.clear();
    TodayWork* w = today_work_panel::work();
    for (int type : withRows_) {
        const TodayWorkState* s = w->GetTodayWorkState(type);
        if (s && s->notify && s->pending && !s->deleted) listed_.push_back(type);
    }
    std::sort(listed_.begin(), listed_.end());
    rows_.Refill(listed_.size(), [this](eng::ui::Widget* row, size_t i) { updateListViewItem(row, listed_[i]); });
    updateListViewSize(int(rows_.Filled()));
    if (emptyLabel_) emptyLabel_->setVisible(!w->FindTodayWorkNotify());
}

void TodayWorkPanel::updateListViewItem(eng::ui::Widget* row, int type) {
    if (type < 0 || !row) return;
    const std::string alias = TodayWorkTextAlias(type);
    if (alias.empty()) return;
    if (auto* text = FindNamed<eng::Label>(row, "text")) text->setText(TextManager::GetInstance()->GetTextData(alias));
    if (eng::Node* node = FindNamed(row, "rowNode")) node->setTag(type);
}

void TodayWorkPanel::updateListViewSize(int count) {
    if (!list_) return;
    float height = 0;
    for (int i = 0; i < count; ++i)
        if (const eng::ui::Widget* row = rows_.At(size_t(i))) height += row->contentSize().height * row->scaleY();
    if (count > 0) height += float(count - 1) * list_->margin();
    list_->setInnerSize(eng::Size(list_->contentSize().width, height));
}

// Closes this popup from its own button: nothing of it is read afterwards.
void TodayWorkPanel::go(int type) {
    if (type < 0) return;
    const uint8_t body[2] = {uint8_t(type), uint8_t(uint32_t(type) >> 8)};
    const PacketBase event(ClientEvent::TodayWorkGoEvent, body, sizeof body);
    PanelManager::GetInstance()->HidePanel(PanelType::TodayWorkPanel);
    // The running scene hands it to the panel manager, which opens the item.
    if (auto* scene = dynamic_cast<NetHandler*>(CurrentUiRoot())) scene->ProcessPacket(&event);
}

void TodayWorkPanel::deleteOne(int type) {
    if (type < 0) return;
    today_work_panel::work()->DeleteTodayWork(type, true);
    updateListView();
}

void TodayWorkPanel::deleteAll() {
    for (int type = 0; type < kTodayWorkTypeCount; ++type) today_work_panel::work()->DeleteTodayWork(type, true);
    updateListView();
    if (deleteAllButton_) deleteAllButton_->setVisible(false);
}

void TodayWorkPanel::openSettings() {
    if (!setting_) return;
    SetInnerContentVisible(false);
    setting_->ShowPanel();
}

// Closes this popup from its own button: the stored state is read first.
void TodayWorkPanel::close() {
    if (setting_) setting_->HidePanel(false);
    StoredData* stored = CurrentStoredData();
    const bool pending = stored && stored->IsChanged();
    PanelManager::GetInstance()->HidePanel(PanelType::TodayWorkPanel);
    if (!pending) return;
    if (GameChannel* channel = CurrentGameChannel()) SendSaveClientDataReq(*channel);
}
