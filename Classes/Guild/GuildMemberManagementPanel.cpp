/*
 * Shows the guild's members as a table with two buttons per row, one for sharing out guild funds
 * and one for changing a grade. BuildPage ties the cells to entries of lines_, and UpdateUi writes
 * those entries from the model instead of touching the nodes. The buttons turn their row's index
 * into a member's number and open a dialog with it; no request is sent from here.
 */
#include "Classes/Guild/GuildMemberManagementPanel.h"

#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"

void GuildMemberManagementPanel::BuildPage(eng::Node* content) {
    constexpr int kZ = 100;
    // Lets the panel's opacity pass down to its children, so that a fade takes the whole page
    // along.
    setCascadeOpacityEnabled(true);
    const Languages longTexts = DisplayedAs({TEXT_LANGUAGE_ENGLISH});
    std::vector<NodeRow> rows;
    const int window = AddRow(rows, NineSliceRow("guild_window1.png", Points(1200, 580), {0.5f, 0.45f}, kZ)
                                        .Cascade().Name("window"));
    // The headings stand close to the x of the cells further down but not on it, since the cells
    // lie in a narrower row: a heading moved here needs its cell moved too.
    const struct { const char* alias; float x; } heads[] = {
        {"GUILD_GRADE", 0.08f}, {"GUILD_USER_NAME", 0.23f}, {"GUILD_CONTRIBUTION", 0.38f},
        {"GUILD_TOTAL_LEVEL", 0.53f}, {"GUILD_LAST_LOGIN", 0.685f}, {"GUILD_MEMBER_MANAGEMENT", 0.86f}};
    for (size_t i = 0; i < std::size(heads); ++i) {
        AddRow(rows, LabelRow(heads[i].alias, 30, {heads[i].x, 0.92f}, kZ).Under(window).Alias()
                         .Looks(CentredCaption()).Lang(longTexts, Look().FontSize(26)));
        // A separator stands between two headings, so six headings get five. The picture is a flat
        // line turned upright, the first one at 0.08 + 0.082 = 0.162.
        if (i + 1 < std::size(heads))
            AddRow(rows, NineSliceRow("guild_line.png", Points(52, 7), {heads[i].x + 0.082f, 0.92f}, kZ)
                             .Under(window).Rotation(90));
    }
    AddRow(rows, NineSliceRow("guild_window2.png", Points(1178, 474), {0.5f, 0.45f}, kZ).Under(window));
    AddRow(rows, ListRow(Points(1152, 440), {0.5f, 0.435f}, kZ).Under(window).Anchor(0.5f, 0.5f).Margin(5)
                     .Name("list"));
    BuiltNodes n = BuildNodes(content, rows, this);

    // Each cell hangs under row 0, the layout that is the root of one member's row.
    const auto cell = [](float x, const char* name) {
        return LabelRow("", 23, {x, 0.5f}, kZ).Under(0).Looks(CentredCaption()).Name(name);
    };
    std::vector<NodeRow> row = {LayoutRow("", Points(1152, 95), {0, 0}, 0).Anchor(0.5f, 0.5f),
                                NineSliceRow("guild_memberbox.png", Points(1152, 95), {0.5f, 0.5f}, 0).Under(0)};
    // The cells are bound to members of Line by OfRow, so a new column needs a field in Line, a
    // cell here and a value in UpdateUi.
    AddRow(row, cell(0.065f, "grade").Color(255, 187, 0).Text(OfRow(lines_, &Line::grade)));
    AddRow(row, cell(0.215f, "name").CharacterNameFont().Text(OfRow(lines_, &Line::name)));
    AddRow(row, cell(0.375f, "contribution").Color(130, 223, 37).Text(OfRow(lines_, &Line::contribution)));
    AddRow(row, cell(0.532f, "level").Text(OfRow(lines_, &Line::level)));
    AddRow(row, cell(0.697f, "lastLogin").Text(OfRow(lines_, &Line::lastLogin)));
    const Look wide = Look().Size(Points(120, 54));  // a nine-slice
    AddGuildRowButton(row, ButtonRow("public_button6.png", {0.835f, 0.5f}, kZ).ActsOnRow([this](int i) { Support(i); })
                               .Lang(longTexts, Look(wide).At(0.825f, 0.5f)).Name("support"),
                      "TEXT_GUILD_FUNDS_DISTRIBUTION");
    // The button follows gradeChangeable, which is false for the guild's leader: that row shows
    // the disabled picture.
    AddGuildRowButton(row, ButtonRow("public_button6.png", {0.94f, 0.5f}, kZ).Disabled("public_button10.png")
                               .Lang(longTexts, wide).ActsOnRow([this](int i) { ChangeGrade(i); }).Sound(Click::None)
                               .Enabled(OfRow(lines_, &Line::gradeChangeable)).Name("gradeButton"), "GUILD_AUTHORITY");
    // The row count stays what the rule says now, even if the tables change.
    lines_.assign(size_t(Guild::GetMaxMemberCount()), Line());
    // lines_ has its size before the rows are built, one entry per row, so the index UpdateUi gets
    // for a row is also valid in lines_.
    BuildGuildRows(rows_, lines_.size(), row, n.Get<eng::ui::ListView>("list"));
}

void GuildMemberManagementPanel::UpdateUi(float) {
    const Guild* g = guild_hall::PlayerGuild();
    if (!g || !rootNode) return;
    // The model may hold more members than there are rows: the rows end it.
    FillGuildRows(rows_, size_t(g->GetMemberCount()), [&](eng::ui::Widget*, size_t i) {
        const GuildMemberProperty* m = g->GetMemberByIndex(int(i));
        if (!m) return GuildRowStep::Stop;
        const std::string grade = GameLogic::GetGuildMemberGradeStr(m->grade());
        // Fills the whole entry in the order of Line's fields. An empty grade text keeps the one
        // shown before; a contribution of 1200 reads "1200 pt" and a level of 35 reads "Lv. 35".
        lines_[i] = Line{grade.empty() ? lines_[i].grade : TextFor(grade), std::string(m->name()),
                         TextFormat::Format("%lld pt", (long long)m->contribution()),
                         TextFormat::Format("Lv. %d", int(m->level())),
                         GameLogic::GetLastLogoutTimeStr(m->lastLogoutTime()), m->grade() != GUILD_MEMBER_GRADE_LEADER};
        return GuildRowStep::Next;
    });
}

// Handed by the leader room.
const PanelHear<GuildMemberManagementPanel> GuildMemberManagementPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::GuildMemberListNotify), &UpdatesUi<GuildMemberManagementPanel>},
    {panel_steps::Asked(GameMessage::BanishGuildMemberRes), [](GuildMemberManagementPanel&, const PacketBase&) {
         // The grade panel is opened for one member, who may be the one just banished, so it is
         // closed and not left standing.
         PanelManager::GetInstance()->HidePanel(PanelType::ChangeGuildMemberGradePanel);
     }},
};

PanelHearsSpan GuildMemberManagementPanel::Hearing() { return PanelHearsOf(kHears); }

// The dialog gets the member's number and not the row, so a later refill that moves the rows does
// not change whom it is about. An index without a member opens nothing.
void GuildMemberManagementPanel::Support(int index) {
    if (const auto* m = guild_hall::PlayerGuildMember(index)) ShowGuildFundsDistribution(m->userNo());
}

void GuildMemberManagementPanel::ChangeGrade(int index) {
    if (const auto* m = guild_hall::PlayerGuildMember(index)) ShowChangeGuildMemberGrade(m->userNo());
}
