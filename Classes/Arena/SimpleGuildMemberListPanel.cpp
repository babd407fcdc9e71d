#include "Classes/Arena/SimpleGuildMemberListPanel.h"

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Arena/RankingRecords.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/GameLogic.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"

bool SimpleGuildMemberListPanel::ListMember::Compare(const ListMember& a, const ListMember& b) {
    if (a.filled != b.filled) return a.filled;
    return a.grade < b.grade;
}

void SimpleGuildMemberListPanel::Init(eng::Node* host) {
    AttachCounted(host);
    enum { kMask, kWindow, kStrip, kLine, kEdge };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110),
        NineSliceRow("public_window02.png", Points(596, 626), {0.5f, 0.5f}, 110).Cascade().Name("window"),
        NineSliceRow("chat_windowtitle.png", Points(593, 70), {0.5f, 1}, 0).Under(kWindow).Anchor(0.5f, 1),
        NineSliceRow("window_edge1.png", Points(582, 10), {0.5f, 0}, 0).Under(kStrip).Anchor(0.5f, 0.4f),
        NineSliceRow("window_edge.png", Points(597, 627), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("popup_window2.png", Points(560, 522), {0.5f, 0.45f}, 0).Under(kWindow),
        ButtonRow("button_exit.png", {0.975f, 0.989f}, 100).Under(kEdge).Sound(Click::Popup).Closes().Name("close"),
        LabelRow("", 32, {0.5f, 0.5f}, 0).Under(kStrip).GlobalFont().Anchor(0.5f, 0.5f).Color(255, 255, 255)
            .Name("title").Text([this] { return title_; }),
        ListRow(Points(555, 512), {0.5f, 0.45f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Margin(3)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Name("list"),
    }, this);
    rootNode = n[kMask];
    const std::string nameFont = TextManager::GetInstance()->GetCharacterNameFont();
    const size_t places = size_t(Guild::GetMaxMemberCount());
    lines_.assign(places, Line());
    rows_.Build(places, {
        LayoutRow("skill_box.png", Points(548, 85), {0, 0}, 0).Anchor(0.5f, 0.5f),
        SpriteRow(Line().icon, {0.12f, 0.5f}, 100).Under(0).Scale(0.87f).Name("grade")
            .Image([this](size_t i) { return lines_[i].icon; }),
        LabelRow("", 25, {0.245f, 0.5f}, 100).Under(0).Font(nameFont).Looks(Plain().Anchor(0, 0.5f)).Name("name")
            .Text([this](size_t i) { return lines_[i].name; }),
        LabelRow("", 24, {0.93f, 0.5f}, 100).Under(0).Looks(Plain().Anchor(1, 0.5f)).Name("level")
            .Text([this](size_t i) { return lines_[i].level; }),
    });
    if (auto* list = n.Get<eng::ui::ListView>("list")) {
        list->setScrollBarEnabled(true);
        list->setScrollBarAutoHide(false);
        list->setScrollBarOpacity(255);
        list->setScrollBarWidth(7);
        list->setScrollBarColor(eng::Color3B(245, 239, 223));
        if (n[kWindow]) list->setScrollBarPositionFromCorner(FractionOf(n[kWindow], 0.003f, 0.002f));
        rows_.Into(list);
    }
    rows_.Refill(rows_.Size(), nullptr);
    members_.assign(places, ListMember{});
    HidePanel(false);
}

using panel_steps::ByController;
using panel_steps::kCreateFirst;
using panel_steps::kOnceBuilt;

const PanelHear<SimpleGuildMemberListPanel> SimpleGuildMemberListPanel::kHears[] = {
    {ByController(GameMessage::GetSimpleGuildMemberListRes), &SimpleGuildMemberListPanel::onMembers,
     kCreateFirst | kOnceBuilt},
};

PanelHearsSpan SimpleGuildMemberListPanel::Hearing() { return PanelHearsOf(kHears); }

void SimpleGuildMemberListPanel::onMembers(const PacketBase& p) {
    using namespace ranking_bodies;
    title_ = std::string(p.cstr(kGuildNameAt, kGuildNameField));
    Refresh();
    size_t i = 0;
    for (ListMember& m : members_) {
        SimpleGuildMemberRecord r;
        const bool inAnswer = i < kGuildMemberEntries && r.Load(p, kGuildMembersAt + i * r.kSize);
        ++i;
        if (inAnswer && r.level() != 0) m = ListMember{r.grade(), std::string(r.name()), r.level(), true};
        else m = ListMember{};
    }
    members_.sort(&ListMember::Compare);  // std::list::sort is stable
    TextManager* tm = TextManager::GetInstance();
    size_t shown = 0;
    for (const ListMember& m : members_) {
        if (!m.filled) continue;
        if (shown >= lines_.size() || !rows_.At(shown)) break;
        Line& line = lines_[shown++];
        const std::string icon = GameLogic::GetGuildMemberGradeIcon(m.grade);
        if (!icon.empty()) line.icon = icon;
        line.name = m.name;
        line.level = TextFormat::Format("%s %d", tm->GetTextData("USER_HERO_LEVEL"), m.level);
    }
    rows_.Refill(shown, nullptr);
    ShowPanel();
}
