/*
 * Builds the event window and switches between its two pages. Init makes the frame, the tab strip
 * and both pages at once; a touch on a tab, an opening of the window and the random quest's event
 * all go through changeTab, which keeps the pages, the strip and current_ in step. The pages fill
 * themselves in their own ShowPanel, and the window only passes on the frame time and the schedule
 * notice.
 */
#include "Classes/Events/EventTabPanel.h"

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelShapes.h"

namespace event_window {

const eng::Color4B kOpenCaption{255, 215, 0, 255};
const eng::Color4B kClosedCaption{166, 166, 166, 255};

}  // namespace event_window

void EventTabPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachCounted(parent);
    // The names index the nodes built below, so their order must match the order of the rows; a
    // row added in the middle needs its name at the same place.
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
    TabStrip look;
    look.closed = look.open = "button_select3.png";
    look.names = "eventTab";
    look.first = look.step = eng::Vec2(0, 0);
    look.firstAt = eng::Vec2(0.135f, 0.7688f);
    // Places are fractions of the window with no fixed offset: the first tab stands at height
    // 0.7688 and the second at 0.7688 - 0.107 = 0.6618.
    look.stepAt = eng::Vec2(0, -0.107f);
    look.size = Points(238, 58);
    look.buttonZ = 100;
    look.captionSize = 27;
    look.captionAt = eng::Vec2(0.465f, 0.5f);
    look.captionZ = 100;
    look.captionOutline = false;
    look.openCaption = event_window::kOpenCaption;
    look.closedCaption = event_window::kClosedCaption;
    look.openIcon = "icon_select2.png";
    look.openIconAt = eng::Vec2(0.9f, 0.5f);
    look.openIconZ = 100;
    // The list must follow TabType, since the tab numbers pick the pages. If the content frame was
    // not built, the pages go on the window itself.
    tabs_.Build(this, n[kWindow], n[kContent] ? n[kContent] : n[kWindow], look, {
        {"TEXT_DAILY_EVENT", &MakeChild<EventDailyPanel>},
        {"TEXT_WEEKLY_EVENT", &MakeChild<EventWeeklyPanel>},
    });
    tabs_.OnTouch([this](int tab) { changeTab(tab); });
    tabs_.MakeAll();
    HidePanel(false);
}

void EventTabPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    // current_ outlives a hide, so the window reopens on the tab last chosen, refreshed before it
    // becomes visible.
    changeTab(current_);
    setVisible(true);
    touchEnable(true);
}

void EventTabPanel::changeTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    // The chosen page is hidden as well, because the daily page's ShowPanel returns at once when
    // it is already visible and would skip its refresh.
    for (int i = 0; i < kTabCount; ++i)
        if (PanelBase* page = tabs_.Page(i)) page->HidePanel(false);
    // Just hidden, so showing refreshes it.
    if (PanelBase* page = tabs_.Page(tab)) page->ShowPanel();
    tabs_.SelectStrip(tab);
    current_ = tab;
}

void EventTabPanel::UpdateUi(float dt) {
    for (int i = 0; i < kTabCount; ++i)
        if (PanelBase* page = tabs_.Page(i)) page->UpdateUi(dt);
}

// The world has stored the schedule before; the daily tab refreshes even hidden
// (the weekly one hears nothing).
const PanelHear<EventTabPanel> EventTabPanel::kHears[] = {
    {panel_steps::ByController(GameMessage::EnhancementBonusNotify),
     [](EventTabPanel& p, const PacketBase& packet) { p.tabs_.Hand(&packet); }},
    // Handed by the random quest's link (Classes/Panels/ContentLinks.cpp).
    {panel_steps::Asked(ClientEvent::RandomQuestGoEvent),
     [](EventTabPanel& p, const PacketBase&) { p.changeTab(kTabDaily); }},
};

// The quest's event also works on a hidden window: changeTab sets current_ to the daily tab, and
// the next ShowPanel opens there.
PanelHearsSpan EventTabPanel::Hearing() { return PanelHearsOf(kHears); }
