/*
 * Shows the guild's expenditure ledger as a window with a fixed list of 50 rows. Init lays out the
 * frame, the column heads and the rows once, and binds the row labels to texts_ by row number.
 * UpdateUi then reads the current user's ledger, turns every entry into display strings in texts_
 * and has the row pool apply them again. The ledger notice leads to the same UpdateUi, so the
 * labels never read the ledger themselves.
 */
#include "Classes/Guild/GuildAccountBookPanel.h"

#include <ctime>
#include <utility>

#include "Classes/App/Util.h"
#include "Classes/Guild/GuildAccountBook.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "framework/Base/Clock.h"
#include "platform/engine/ListView.h"

GuildAccountBookRowTexts GuildAccountBookTexts(const GuildAccountBook& book, int index) {
    const GuildAccountBook::Row* row = book.GetRow(index);
    if (!row || row->IsEmpty()) return {};
    // tm counts years from 1900 and months from 0, hence the two additions below. A tm_year of
    // 124, tm_mon of 2 and tm_mday of 5 give "2024.3.5", without padding zeros.
    const struct tm t = Clock::GetTimeSt(row->time);
    // The minus before the expenditure is part of the format and does not come from the sign of
    // the stored number.
    return {TextFormat::Format("%d.%d.%d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday), std::string(row->name()),
            TextFormat::Format("-%s G", Util::numberToCurrency(row->expenditure)),
            TextFormat::Format("%s G", Util::numberToCurrency(row->balance))};
}

void GuildAccountBookPanel::Init(eng::Node* parent) {
    constexpr int kZ = 100;
    // rootNode is set further down, so a second call returns here and the window is built once.
    if (rootNode || !parent) return;
    AttachCounted(parent);
    std::vector<NodeRow> rows;
    const WindowFrameRows frame = AddWindowFrame(
        rows, WindowFrame{}.Picture("guild_window1.png").Window(Points(770, 620), 0.5f, 0.462f).Close(0.99f, 0.99f));
    const int inner = AddRow(rows, NineSliceRow("guild_window2.png", Points(750, 545), {0.5f, 0.46f}, kZ)
                                       .Under(frame.window));
    const int tab = AddRow(rows, NineSliceRow("guild_informationtap.png", Points(198, 54), {0.05f, 1}, kZ)
                                     .Under(frame.window).Anchor(0, 0.05f));
    AddRow(rows, LabelRow("TEXT_GUILD_ACCOUNT_BOOK", 29, {0.5f, 0.5f}, kZ).Under(tab).Alias().Looks(CentredCaption()));
    const std::pair<const char*, float> heads[] = {
        {"TEXT_GUILD_ACCOUNT_BOOK_DATE", 0.1f}, {"TEXT_GUILD_ACCOUNT_BOOK_MEMBER", 0.32f},
        {"TEXT_GUILD_ACCOUNT_BOOK_EXPENDITURE", 0.585f}, {"TEXT_GUILD_ACCOUNT_BOOK_BALANCE", 0.855f}};
    for (const auto& [alias, x] : heads)
        AddRow(rows, LabelRow(alias, 26, {x, 0.945f}, kZ).Under(frame.window).Alias().Looks(CentredCaption()));
    for (float x : {0.2f, 0.447f, 0.722f})
        AddRow(rows, NineSliceRow("guild_userbox2line.png", Points(6, 40), {x, 0.945f}, kZ).Under(frame.window));
    AddRow(rows, ListRow(Points(720, 525), {0.5f, 0.5f}, kZ).Under(inner).Anchor(0.5f, 0.5f)
                     .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(5, OfParent(0.001f, 0.001f)).Name("list"));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(frame.mask)];
    auto* list = n.Get<eng::ui::ListView>("list");
    // Each row carries a separator standing on its top edge: every 50 points
    // up the list, from the last row's top to the first's.
    std::vector<NodeRow> row = {LayoutRow("", Points(710, 50), {0, 0}, 0).Anchor(0.5f, 0.5f)};
    // Cells hang under entry 0 of the row template, the 710 by 50 layout, so x is a fraction of
    // the row's width and has to be kept in line with the column heads above by hand.
    const auto cell = [](float x, const char* name) {
        return LabelRow("", 22, {x, 0.5f}, kZ).Under(0).Looks(CentredCaption()).Name(name);
    };
    // texts_ must have its 50 entries before the rows are built, because the callbacks below index
    // it by row number without a check. Its size also sets how far UpdateUi loops.
    texts_.assign(GuildAccountBook::kRows, {"1999.12.31", "WWWWWWWWW", "-99,999,999,999 G", "99,999,999,999 G"});
    AddRow(row, cell(0.08f, "date").Text([this](size_t i) { return texts_[i].date; }));
    AddRow(row, cell(0.308f, "member").GlobalFont().Text([this](size_t i) { return texts_[i].member; }));
    AddRow(row, cell(0.59f, "expenditure").Color(204, 49, 49).Text([this](size_t i) { return texts_[i].expenditure; }));
    AddRow(row, cell(0.87f, "balance").Color(245, 225, 73).Text([this](size_t i) { return texts_[i].balance; }));
    AddRow(row, NineSliceRow("guild_line.png", Points(710, 6), {0.5f, 1}, kZ).Under(0).Anchor(0.5f, 0));
    BuildGuildRows(rows_, GuildAccountBook::kRows, row, list, GuildAccountBook::kRows);
    HidePanel(false);
}

void GuildAccountBookPanel::UpdateUi(float) {
    User* user = World::CurrentUser();
    const GuildAccountBook* book = user ? user->GetGuildAccountBook() : nullptr;
    if (!book || !rootNode) return;
    // All 50 entries are rewritten each time. An empty ledger row yields four empty strings, so a
    // placeholder or an older text does not stay behind.
    for (size_t i = 0; i < texts_.size(); ++i) texts_[i] = GuildAccountBookTexts(*book, int(i));
    rows_.Reapply();
}

// The ledger's notice refreshes the open book.
const PanelHear<GuildAccountBookPanel> GuildAccountBookPanel::kHears[] = {
    {ByController(GameMessage::GuildAccountBookNotify), &UpdatesUi<GuildAccountBookPanel>},
};

PanelHearsSpan GuildAccountBookPanel::Hearing() { return PanelHearsOf(kHears); }
