#include "Classes/Events/EventTabPanel.h"

#include <string>

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelShapes.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace event_window {

const eng::Color4B kOpenCaption{255, 215, 0, 255};
const eng::Color4B kClosedCaption{166, 166, 166, 255};
const char* const kTabAliases[EventTabPanel::kTabCount] = {"TEXT_DAILY_EVENT", "TEXT_WEEKLY_EVENT"};

template <class P>
P* buildTab(PanelBase* owner, eng::Node* content) {
    auto* tab = dynamic_cast<P*>(MakeChild<P>());
    if (!tab) return nullptr;
    tab->Init(content);
    owner->addChildPanel(tab);
    return tab;
}

}  // namespace event_window

void EventTabPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachCounted(parent);
    enum { kMask, kWindow, kTitleBar, kTitlePlate, kTitle, kLeft, kRight, kLine, kEdge, kColumn, kContent, kClose };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Offset(VisiblePos(0.5f, 0.5f).x,
                                                                          VisiblePos(0.5f, 0.5f).y),
        NineSliceRow("event_window1.png", Points(1105, 630), {0, 0}, 110)
            .Offset(VisiblePos(0.5f, 0.45f).x, VisiblePos(0.5f, 0.45f).y).Name("eventWindow"),
        NineSliceRow("event_window2.png", Points(1105, 72), {0.5f, 0.933f}, 0).Under(kWindow),
        SpriteRow("event_title.png", {0.5f, 0.5f}, 0).Under(kTitleBar),
        LabelRow("RANKING_TAB_EVENT", 54, {0.5f, 0.5f}, 100).Under(kTitlePlate).Alias()
            .Outline(eng::Color4B(142, 77, 9, 255), 1).Align(eng::TextHAlignment::CENTER),
        SpriteRow("event_pattern1.png", {0.237f, 0.5f}, 100).Under(kTitleBar),
        SpriteRow("event_pattern1.png", {0.763f, 0.5f}, 100).Under(kTitleBar).Scale(-1, 1),
        NineSliceRow("event_line.png", Points(1105, 5), {0.5f, 0.873f}, 0).Under(kWindow),
        NineSliceRow("window_edge3.png", Points(1110, 635), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("event_window2.png", Points(263, 523), {0.135f, 0.44f}, 0).Under(kWindow),
        NineSliceRow("event_window2.png", Points(800, 523), {0.6233f, 0.44f}, 0).Under(kWindow)
            .Name("eventContent"),
        ButtonRow("button_exit.png", {0.993f, 0.992f}, 100).Under(kWindow).Sound(Click::Popup).Closes()
            .Name("eventClose"),
    }, this);
    rootNode = n[kWindow];
    for (int i = 0; i < kTabCount; ++i) {
        const std::string id = std::to_string(i);
        BuiltNodes t = BuildNodes(n[kWindow], {
            ButtonRow("button_select3.png", {0.135f, 0.7688f - 0.107f * float(i)}, 100,
                      [this](eng::ui::Button* b) { changeTab(b->tag()); })
                .Disabled("button_select3.png").Size(Points(238, 58)).Tag(i).Name("eventTab" + id),
            LabelRow(event_window::kTabAliases[i], 27, {0.465f, 0.5f}, 100).Under(0).Alias()
                .Align(eng::TextHAlignment::CENTER).Name("eventTabLabel" + id),
            SpriteRow("icon_select2.png", {0.9f, 0.5f}, 100).Under(0).Name("eventTabIcon" + id),
        }, this);
        tabs_[size_t(i)] = TabRecord{dynamic_cast<eng::ui::Button*>(t[0]), dynamic_cast<eng::Label*>(t[1]), t[2]};
    }
    eng::Node* content = n[kContent] ? n[kContent] : n[kWindow];
    daily_ = event_window::buildTab<EventDailyPanel>(this, content);
    weekly_ = event_window::buildTab<EventWeeklyPanel>(this, content);
    HidePanel(false);
}

void EventTabPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    changeTab(current_);
    setVisible(true);
    touchEnable(true);
}

void EventTabPanel::changeTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    PanelBase* pages[kTabCount] = {daily_, weekly_};
    for (int i = 0; i < kTabCount; ++i) {
        if (pages[i]) pages[i]->HidePanel(false);
        const TabRecord& r = tabs_[size_t(i)];
        if (r.button) r.button->setEnabled(true);
        if (r.label) r.label->setTextColor(event_window::kClosedCaption);
        if (r.icon) r.icon->setVisible(false);
    }
    // Just hidden, so showing refreshes it.
    if (pages[tab]) pages[tab]->ShowPanel();
    const TabRecord& r = tabs_[size_t(tab)];
    if (r.button) r.button->setEnabled(false);
    if (r.label) r.label->setTextColor(event_window::kOpenCaption);
    if (r.icon) r.icon->setVisible(true);
    current_ = tab;
}

void EventTabPanel::UpdateUi(float dt) {
    if (daily_) daily_->UpdateUi(dt);
    if (weekly_) weekly_->UpdateUi(dt);
}

// The world has stored the schedule before; the daily tab refreshes even hidden.
const PanelHear<EventTabPanel> EventTabPanel::kHears[] = {
    {panel_steps::ByController(GameMessage::EnhancementBonusNotify),
     [](EventTabPanel& p, const PacketBase& packet) {
         if (p.daily_) p.daily_->ProcessPacket(&packet);
     }},
    // Handed by the random quest's link (Classes/Panels/ContentLinks.cpp).
    {panel_steps::Asked(ClientEvent::RandomQuestGoEvent),
     [](EventTabPanel& p, const PacketBase&) { p.changeTab(kTabDaily); }},
};

PanelHearsSpan EventTabPanel::Hearing() { return PanelHearsOf(kHears); }
