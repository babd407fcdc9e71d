/*
 * Turns each guild member answer into a sorted list under the guild's name. Init makes a fixed
 * number of places, and onMembers refills them: it loads the records into members_, sorts them,
 * copies the filled ones to lines_ and shows that many rows. The rows read lines_ by index, so its
 * order is the order on screen.
 */
#include "Classes/Arena/SimpleGuildMemberListPanel.h"

#include "Classes/Arena/RankingRecords.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"

void SimpleGuildMemberListPanel::Init(eng::Node* host) {
    AttachCounted(host);
    std::vector<NodeRow> rows;
    const WindowFrameRows f = AddWindowFrame(rows, WindowFrame{}.Picture("public_window02.png").Z(110)
        .Window(Points(596, 626), 0.5f, 0.5f).Title(Points(593, 70), Points(582, 10), 0.4f).Edge(Points(597, 627), 0)
        .Inner(Points(560, 522), 0.5f, 0.45f).NoClose());
    rows.insert(rows.end(), {
        ButtonRow("button_exit.png", {0.975f, 0.989f}, 100).Under(f.edge).Sound(Click::Popup).Closes().Name("close"),
        LabelRow("", 32, {0.5f, 0.5f}, 0).Under(f.titleBar).GlobalFont().Anchor(0.5f, 0.5f).Color(255, 255, 255)
            .Name("title").Text([this] { return title_; }),
        ListRow(Points(555, 512), {0.5f, 0.45f}, 100).Under(f.window).Anchor(0.5f, 0.5f).Margin(3)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Name("list")
            .ScrollBar(7, OfParent(0.003f, 0.002f)).ScrollBarOpacity(255),
    });
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(f.mask)];
    // One count sizes lines_, the row pool and members_, so an answer rewrites places and never
    // adds any.
    const size_t places = size_t(Guild::GetMaxMemberCount());
    lines_.assign(places, Line());
    BuildGuildRows(rows_, places, {
        LayoutRow("skill_box.png", Points(548, 85), {0, 0}, 0).Anchor(0.5f, 0.5f).SlicedBackground(),
        SpriteRow(Line().icon, {0.12f, 0.5f}, 100).Under(0).Scale(0.87f).Name("grade")
            .Image([this](size_t i) { return lines_[i].icon; }),
        LabelRow("", 25, {0.245f, 0.5f}, 100).Under(0).CharacterNameFont().Looks(Plain().Anchor(0, 0.5f)).Name("name")
            .Text(OfRow(lines_, &Line::name)),
        LabelRow("", 24, {0.93f, 0.5f}, 100).Under(0).Looks(Plain().Anchor(1, 0.5f)).Name("level")
            .Text(OfRow(lines_, &Line::level)),
    }, n.Get<eng::ui::ListView>("list"), places);
    members_.assign(places, ListMember{});
    HidePanel(false);
}

const PanelHear<SimpleGuildMemberListPanel> SimpleGuildMemberListPanel::kHears[] = {
    {panel_steps::ByController(GameMessage::GetSimpleGuildMemberListRes), &SimpleGuildMemberListPanel::onMembers,
     panel_steps::kCreateFirst | panel_steps::kOnceBuilt},
};

PanelHearsSpan SimpleGuildMemberListPanel::Hearing() { return PanelHearsOf(kHears); }

void SimpleGuildMemberListPanel::onMembers(const PacketBase& p) {
    using namespace ranking_bodies;
    title_ = std::string(p.cstr(kGuildNameAt, kGuildNameField));
    Refresh();
    auto m = members_.begin();
    // Runs over places, not records, so every place is overwritten and nobody from the previous
    // guild remains. A place beyond the answer's entries, a record that does not load and one with
    // level 0 all become empty.
    for (size_t i = 0; m != members_.end(); ++i, ++m) {
        SimpleGuildMemberRecord r;
        const bool inAnswer = i < kGuildMemberEntries && r.Load(p, kGuildMembersAt + i * r.kSize);
        *m = inAnswer && r.level() != 0 ? ListMember{r.grade(), std::string(r.name()), r.level(), true} : ListMember{};
    }
    // Lower grades come first: grades 2, 0, an empty place and 1 end up as 0, 1, 2, empty.
    members_.sort(&ListMember::Compare);  // std::list::sort is stable
    size_t shown = 0;
    // The members stand ahead of the empty places after the sort.
    for (const ListMember& m : members_) {
        // The first empty place ends the list, and so does running out of rows, which keeps shown
        // within lines_.
        if (!m.filled || !rows_.At(shown)) break;
        Line& line = lines_[shown++];
        const std::string icon = GameLogic::GetGuildMemberGradeIcon(m.grade);
        if (!icon.empty()) line.icon = icon;
        line.name = m.name;
        line.level = TextFormat::Format("%s %d", TextFor("USER_HERO_LEVEL"), m.level);
    }
    // With no filled place shown is 0, and the panel still opens with the guild's name.
    rows_.Refill(shown, nullptr);
    ShowPanel();
}
