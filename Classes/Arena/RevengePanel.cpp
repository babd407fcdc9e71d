/*
 * Shows the user's duel records in a fixed set of rows and sends a revenge request for the row
 * that is tapped. Init builds the window and the row nodes, whose texts, colours and icons are
 * read from lines_. UpdateUi copies the records into lines_ and refills the rows, and TouchRevenge
 * takes the id to ask for from the same array. What a row shows and what it asks for therefore
 * come from one copy, taken at the last UpdateUi.
 */
#include "Classes/Arena/RevengePanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/Util.h"
#include "Classes/Arena/BattleRecord.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ProgressRankingMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"

// The larger unit is a total and the smaller one its remainder. 90000 seconds give 1 day and 25
// hours, shown as 1 day and 25 % 24 = 1 hour; 3700 seconds give 1 hour and 61 % 60 = 1 minute.
// Under a minute the result is 0 minutes.
RevengePanel::Ago RevengePanel::TimeAgo(int64_t t) {
    const int64_t days = t / 86400, hours = t / 3600, minutes = t / 60;
    if (t <= 0) return Ago{};
    if (days >= 1) return Ago{"BATTLE_RECORD_TIME_DAY", int32_t(days), int32_t(hours % 24)};
    if (hours < 1) return Ago{"BATTLE_RECORD_TIME_MIN", int32_t(minutes)};
    return Ago{"BATTLE_RECORD_TIME_HOUR", int32_t(hours), int32_t(minutes % 60)};
}

void RevengePanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 100);
    std::vector<NodeRow> rows;
    const WindowFrameRows f = AddWindowFrame(rows, WindowFrame{}.Window(Points(596, 626), 0.5f, 0.45f).Z(110)
        .Title(Points(596, 68), Points(582, 10), 0.4f).Edge(Points(597, 627), 0).Inner(Points(560, 522), 0.5f, 0.45f)
        .NoClose());
    AddRow(rows, LabelRow("ARENA_REVENGE", 32, {0.5f, 0.5f}, 1).Under(f.titleBar).Alias().Color(255, 255, 255)
                     .Name("title"));
    AddRow(rows, HelpButtonRow("duel_revenge", {0.93f, 0.5f}, 110).Under(f.titleBar));
    AddRow(rows, ListRow(Points(551, 510), {0.5f, 0.5f}, 100).Under(f.inner).Anchor(0.5f, 0.5f).Margin(5)
                     .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(5).Name("list"));
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(f.window)];
    const eng::Color3B won(255, 181, 0);
    // Under counts positions in this list: 0 is the row's own layout and 6 the revenge button that
    // carries the last caption. A row inserted before the button shifts that number.
    rows_.Build(kRows, {
        LayoutRow("", Points(551, 86), {0, 0}, 0).Anchor(0.5f, 0.5f),
        NineSliceRow("pvp_title.png", OfParent(1, 1), {0.5f, 0.5f}, 0).Under(0),
        LabelRow("", 27, {0.08f, 0.5f}, 1).Under(0).Outline().Align(eng::TextHAlignment::CENTER).Name("result")
            .Text([this](size_t i) { return TextFor(lines_[i].won ? "COMMON_TEXT_WIN" : "COMMON_TEXT_LOSE"); })
            .LookOf([this, won](size_t i) { return Look().Color(lines_[i].won ? won : Util::WhiteGray); }),
        SpriteRow(Line().league, {0.2f, 0.5f}, 1).Under(0).Scale(0.55f).Name("league")
            .Image(OfRow(lines_, &Line::league)),
        LabelRow("", 19, {0.26f, 0.5f}, 1).Under(0).CharacterNameFont().Looks(Plain().Anchor(0, 0.5f)).Name("name")
            .Text(OfRow(lines_, &Line::name)),
        LabelRow("", 19, {0.75f, 0.5f}, 1).Under(0).Looks(Plain().Anchor(1, 0.5f)).Align(eng::TextHAlignment::RIGHT)
            .Name("time").Text(OfRow(lines_, &Line::time)),
        ButtonRow("public_button6.png", {0.87f, 0.5f}, 1).Under(0).Sound(Click::None)
            .ActsOnRow([this](int row) { TouchRevenge(row); }).Name("revenge"),
        LabelRow("RANK_PLAYER_INFO_BUTTON", 21, {0.5f, 0.5f}, 1).Under(6).Alias().Looks(Plain()),
    });
    for (int i = 0; i < kRows; ++i)
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,====== RevengePanel :  _list[%d] ======", LOG_SRC, i);
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    HidePanel(false);
}

// Stops at the first missing record or one without an opponent; with no user or no records it
// shows no rows.
void RevengePanel::UpdateUi(float) {
    const User* user = World::CurrentUser();
    const BattleRecord* records = user ? user->GetBattleRecord() : nullptr;
    int shown = 0;
    for (; records && shown < kRows; ++shown) {
        const BattleRecordProperty* r = records->GetPropByIndex(shown);
        if (!r || r->opponentUserNo() == 0) break;
        const std::string icon = GameLogic::GetLeagueIconName(r->opponentLeague());
        // Age is measured against the server's clock, so a wrong device clock does not change it.
        const Ago ago = TimeAgo(CurrentServerTime() - int64_t(r->battleTime()));
        Line& line = lines_[shown];
        // The new Line is complete before it is assigned, so line.league and line.time on the
        // right still hold the old values.
        line = Line{icon.empty() ? line.league : icon, std::string(r->opponentName()),
                    ago.alias ? TextFor(ago.alias, ago.first, ago.second) : line.time, r->won(), r->opponentUserNo()};
    }
    // With 3 records, rows 3 to 9 get id 0, which TouchRevenge refuses, so a leftover record
    // cannot be asked for.
    for (int i = shown; i < kRows; ++i) lines_[i].id = 0;
    rows_.Refill(size_t(shown), nullptr);
}

// The row is checked against the bounds before lines_ is indexed with it.
void RevengePanel::TouchRevenge(int row) {
    const User* user = World::CurrentUser();
    const BattleRecord* records = user ? user->GetBattleRecord() : nullptr;
    if (row < 0 || row >= kRows || lines_[row].id == 0 || !records) return;
    // The row shows its own opponent: a record removed since the opening
    // must not send the one that moved into its place.
    if (records->FindProp(lines_[row].id)) SendGameRequest(kRevengeReq, lines_[row].id);
}
