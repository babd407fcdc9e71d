/*
 * Runs the ranking window with its four tabs, each holding a RankingListPanel that is made when
 * first needed. A tab change, whether tapped or asked for by code, ends in settleTab, which sets
 * the captions, the help button and the current tab. Ranking answers are routed by their own type
 * to the matching list, which is made if necessary, and not to the tab in view. Tab numbers are
 * positions in kMenuTabs, and several methods use them as literals.
 */
#include "Classes/Arena/RankingTabMenuPanel.h"

#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"

namespace {

constexpr size_t kMenuRankingTypeAt = 0;  // 83: int8 RankingType
constexpr size_t kMenuQuestDataAt = 2;    // 10055: int16 quest data id after the quest type
constexpr int kEventRankingAction = 62;   // RANDOM_QUEST_CHECK_EVENT_RANKING

struct MenuTab {
    const char* caption;
    RankingType type;
    const char* help;  // the help button shown, "" none
};
// The order sets the tab numbers: the answer handlers send to 0, 1, 2 and 3, and 3 also stands for
// the event tab in settleTab and the two event openings. The help names must match the nodes Init
// creates.
const MenuTab kMenuTabs[RankingTabMenuPanel::kTabCount] = {
    {"USER_HERO_LEVEL", RANKING_TYPE_HERO_LEVEL, ""},
    {"RANKING_TAB_PVP", RANKING_TYPE_PVP, "duelHelp"},
    {"LOBBY_KNIGHTS_TEXT", RANKING_TYPE_GUILD, "guildHelp"},
    {"RANKING_TAB_EVENT", RANKING_TYPE_EVENT, "eventHelp"},
};

// Starts hidden, and all three share one position; settleTab makes at most one of them visible.
NodeRow helpRow(const char* name, const char* topic) {
    return HelpButtonRow(topic, {0.885f, 0.989f}, 101).Hidden().Name(name);
}

}  // namespace

// Both offsets scale with the window: at a width of 576 the first tab is at x = 72.576 and the
// next ones follow every 138.24, which puts tab 3 at 487.296.
TabStrip RankingTabs(const eng::Size& window, float y) {
    TabStrip look;
    look.first = eng::Vec2(window.width * 0.126f, window.height * y);
    look.step = eng::Vec2(window.width * 0.24f, 0);
    look.captionSize = 23;
    look.captionAt = eng::Vec2(0.485f, 0.37f);
    return look;
}

void RankingTabMenuPanel::Init(eng::Node* host) {
    AttachCounted(host);
    // Positions of the first entries in the BuildNodes list, used by Under as parents; they must
    // follow the order of the rows.
    enum { kMask, kFrame, kWindow, kStrip };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Cascade(),
        NineSliceRow("chat_tapon.png", Points(590, 624), {0.5f, 0.49f}, 100).Under(kMask).Cascade().Name("frame"),
        NineSliceRow("public_window03.png", Points(576, 488), {0.5f, 0.555f}, 100).Under(kFrame).Cascade()
            .Name("window"),
        NineSliceRow("public_window03sub.png", Points(567, 58), {0.5f, 1}, 0).Under(kWindow).Anchor(0.5f, 1),
        helpRow("guildHelp", "guild_grade").Under(kFrame),
        helpRow("duelHelp", "ranking_pvp").Under(kFrame),
        helpRow("eventHelp", "event_ranking").Under(kFrame),
        ButtonRow("button_exit.png", {0.975f, 0.989f}, 100).Under(kFrame).Sound(Click::Popup).Closes().Name("close"),
    }, this);
    rootNode = n[kMask];
    std::vector<TabWindow::Tab> tabs;
    for (const MenuTab& t : kMenuTabs) {
        const RankingType type = t.type;
        // The lambda reads the league when the page is made, not when the window is built, so a
        // list keeps the sub-key of the league the player was in at that moment.
        tabs.push_back({t.caption, [type]() -> PanelBase* { return MakeRankingList(type, LeagueSubKey()); }});
    }
    // Falls back to the window's design size if its node could not be built.
    TabStrip look = RankingTabs(n[kWindow] ? n[kWindow]->contentSize() : eng::Size(576, 488), 0.937f);
    look.buttonZ = 100;
    // The long texts' languages stretch the tabs.
    const std::vector<int32_t>& longTexts = LongTextLanguages();
    if (std::find(longTexts.begin(), longTexts.end(), TextManager::GetInstance()->GetLanguageType()) != longTexts.end())
        look.size = Points(133, 51);
    tabs_.Build(this, n[kWindow], n[kFrame], look, std::move(tabs));
    tabs_.OnSelect([this](int tab) { settleTab(tab); });
    HidePanel(false);
}

// Null while the tab's list has not been made; unlike initTab it does not make one.
RankingListPanel* RankingTabMenuPanel::List(int tab) const {
    return dynamic_cast<RankingListPanel*>(tabs_.Page(tab));
}

// The range check matters beyond this method: changeTab and toList stop on null, which keeps a bad
// number from reaching the kMenuTabs lookup in settleTab.
RankingListPanel* RankingTabMenuPanel::initTab(int tab) {
    if (tab < 0 || tab >= kTabCount) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid tab type, type:%d", LOG_SRC, tab);
        return nullptr;
    }
    return dynamic_cast<RankingListPanel*>(tabs_.Make(tab));
}

// The page is made before it is selected. When Select reports no change its hook has not settled
// the tab, so the page is shown and settled here instead; reopening on the same tab depends on
// that.
void RankingTabMenuPanel::changeTab(int tab) {
    if (!initTab(tab)) return;
    if (tabs_.Select(tab)) return;  // settled through the tab window's hook
    tabs_.ShowCurrent();
    settleTab(tab);
}

// Expects a tab from 0 to 3, as it indexes kMenuTabs unchecked. It may run repeatedly for the same
// tab.
void RankingTabMenuPanel::settleTab(int tab) {
    // The tabs that have no list yet keep their white caption.
    for (int i = 0; i < kTabCount; ++i) {
        auto* button = Named<eng::ui::Button>("tab" + std::to_string(i));
        if (!button) continue;
        eng::Label* caption = nullptr;
        for (eng::Node* c : button->children())
            if (auto* l = dynamic_cast<eng::Label*>(c)) caption = l;
        if (!caption) continue;
        // Only a tab that is not chosen and already has its list turns grey.
        const bool grey = i != tab && tabs_.Page(i);
        const eng::Color3B c = grey ? eng::Color3B::GRAY : eng::Color3B::WHITE;
        caption->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
    }
    // All help buttons are hidden before the chosen one is shown, so nothing has to remember which
    // was visible.
    for (const MenuTab& t : kMenuTabs)
        if (eng::Node* help = *t.help ? Named(t.help) : nullptr) help->setVisible(false);
    if (eng::Node* help = *kMenuTabs[tab].help ? Named(kMenuTabs[tab].help) : nullptr) help->setVisible(true);
    // Each settling of the event tab reports the action to the quest, including a repeated one for
    // the tab already open.
    if (tab == 3)
        if (User* user = World::GetInstance()->GetUser(); user && user->GetRandomQuest())
            user->GetRandomQuest()->AchieveQuest(kEventRankingAction, 0, 0);
    current_ = tab;
}

// Selects the last settled tab again, which also makes its list if there is none yet.
void RankingTabMenuPanel::UpdateUi(float) { changeTab(current_); }

// The lists come by the rankings' step, which creates the window first; the
// quest's link by its step.
const PanelHear<RankingTabMenuPanel> RankingTabMenuPanel::kHears[] = {
    {Asked(GameMessage::GetRankingListRes), &RankingTabMenuPanel::onRankingList, kOnceBuilt},
    {Asked(GameMessage::GetGuildRankingListRes), &RankingTabMenuPanel::onGuildList, kOnceBuilt},
    {Asked(ClientEvent::RandomQuestGoEvent), &RankingTabMenuPanel::onQuestLink, kOnceBuilt},
    {ByController(ClientEvent::WeeklyEventRankingOpenEvent), &RankingTabMenuPanel::onEventRankingOpen,
     kCreateFirst | kOnceBuilt},
};

PanelHearsSpan RankingTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }

// The answer's type decides the list, so one that arrives after the player has moved to another
// tab still fills its own page. Types without a tab here are dropped.
void RankingTabMenuPanel::onRankingList(const PacketBase& p) {
    switch (p.i8(kMenuRankingTypeAt)) {
        case RANKING_TYPE_HERO_LEVEL: toList(0, p); break;
        case RANKING_TYPE_PVP: toList(1, p); break;
        case RANKING_TYPE_EVENT: toList(3, p); break;
        default: break;
    }
}

void RankingTabMenuPanel::onGuildList(const PacketBase& p) { toList(2, p); }

// Makes the list first if needed, so an answer can fill a tab that has not been opened; the list's
// own handlers then take the packet.
void RankingTabMenuPanel::toList(int tab, const PacketBase& p) {
    if (RankingListPanel* list = initTab(tab)) list->ProcessPacket(&p);
}

void RankingTabMenuPanel::onQuestLink(const PacketBase& p) {
    if (p.i16(kMenuQuestDataAt) == kEventRankingQuestDataId) changeTab(3);
}

// The tab is chosen before the window is shown, so it opens on the event list.
void RankingTabMenuPanel::onEventRankingOpen(const PacketBase&) {
    changeTab(3);
    ShowPanel();
}
