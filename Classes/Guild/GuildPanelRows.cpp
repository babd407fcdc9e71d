/*
 * Fills pooled list rows and builds the guild member row from a table of columns.
 * GuildMemberBuiltTexts makes one text per column, GuildMemberRowRows makes the nodes whose labels
 * read those texts, and FillGuildMemberRow later writes a member into them. All three need the
 * same columns in the same order, because column k is matched with text k. Label texts appear only
 * when the pool is refilled, whereas the grade icon and the online state change at once.
 */
#include "Classes/Guild/GuildPanelRows.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Classes/App/TextManager.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Player/GameLogic.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"

// The fill runs first and the pool is then told how many rows to show, with no fill of its own.
// With 7 rows shown before and 5 records, a Stop at row 2 shows 2 rows, while an Abort at row 2
// gives max(3, 7) and keeps all 7. With none shown before, the same Abort shows 3. An empty fill
// counts every row as filled, and records beyond the pool's size are dropped.
size_t FillGuildRows(RowPool& pool, size_t count, const GuildRowFill& fill) {
    const size_t n = std::min(count, pool.Size());
    const size_t before = pool.Filled();
    size_t shown = n;
    for (size_t i = 0; i < n; ++i) {
        const GuildRowStep step = fill ? fill(pool.At(i), i) : GuildRowStep::Next;
        if (step == GuildRowStep::Next) continue;
        shown = step == GuildRowStep::Stop ? i : std::max(i + 1, before);
        break;
    }
    return pool.Refill(shown, nullptr);
}

// The rows are made and put into the list before the refill, so shown applies to rows the list
// already has. With the default of 0 none is shown until a later fill.
void BuildGuildRows(RowPool& pool, size_t count, const std::vector<NodeRow>& rows, eng::ui::ListView* list,
                    size_t shown) {
    pool.Build(count, rows);
    pool.Into(list);
    pool.Refill(shown, nullptr);
}

// Row 0 must already be in rows, as the button hangs under it. Two entries are added, the button
// and then its caption, so the index returned is not that of the last entry.
int AddGuildRowButton(std::vector<NodeRow>& rows, NodeRow button, const char* caption, float captionSize) {
    const int at = AddRow(rows, std::move(button.Under(0)));
    AddRow(rows, LabelRow(caption, captionSize, {0.5f, 0.5f}, 100).Under(at).Alias().Looks(CentredCaption()));
    return at;
}

// The online and logout labels share one spot, 0.53 across at statusY, and FillGuildMemberRow
// shows one or the other. middle follows four fixed columns, so its first entry is column 4 and
// the places of the last three depend on its length.
std::vector<GuildMemberColumn> GuildMemberColumns(std::vector<GuildMemberColumn> middle, float statusY) {
    using F = GuildMemberField;
    using K = NodeKind;
    const eng::Color3B white{255, 255, 255};
    std::vector<GuildMemberColumn> c = {
        {F::GradeIcon, K::Sprite, "gradeIcon", "guild_member_icon_1.PNG", "", "", 0, false, white, 0.155f, 0.52f},
        {F::GradeText, K::Label, "grade", "", "", "", 23, false, white, 0.155f, 0.835f},
        {F::Name, K::Label, "name", "USERNAME", "", "", 23, true, white, 0.155f, 0.175f},
        {F::None, K::NineSlice, "line", "pvp_line2.png", "", "", 0, false, white, 0.31f, 0.5f, 6, 124},
    };
    c.insert(c.end(), middle.begin(), middle.end());
    c.push_back({F::Online, K::Label, "online", "ON", "", "", 22, false, {255, 181, 0}, 0.53f, statusY});
    c.push_back({F::LastLogout, K::Label, "logout", "1 DAY", "", "", 22, false, white, 0.53f, statusY});
    c.push_back({F::Details, K::Button, "details", "public_button16.png", "RANK_PLAYER_INFO_BUTTON", "", 0, false,
                 white, 0.855f, 0.5f});
    return c;
}

namespace guild_member_row {

// The grade a row shows until filled.
std::string memberGrade() {
    return TextFormat::Format("[%s]", TextManager::GetInstance()->GetTextData("GUILD_MEMBER_GRADE_MEMBER"));
}

}  // namespace guild_member_row

// Pictures, lines and buttons get an empty text too, which keeps text k in step with column k.
GuildMemberTexts GuildMemberBuiltTexts(const std::vector<GuildMemberColumn>& columns, size_t count) {
    std::vector<std::string> texts;
    for (const GuildMemberColumn& c : columns) {
        const bool label = c.kind != NodeKind::Sprite && c.kind != NodeKind::NineSlice && c.kind != NodeKind::Button;
        if (!label) texts.emplace_back();
        else texts.push_back(c.field == GuildMemberField::GradeText ? guild_member_row::memberGrade() : c.first);
    }
    return GuildMemberTexts(count, texts);
}

// The label lambdas hold texts by reference, so the caller's object must outlive the rows built
// from it. A row index past its end gives an empty text, but each row present needs a text for
// every column.
std::vector<NodeRow> GuildMemberRowRows(const std::vector<GuildMemberColumn>& columns, const GuildMemberRowLook& look,
                                        std::function<void(int row)> details, const GuildMemberTexts& texts) {
    std::vector<NodeRow> rows;
    AddRow(rows, LayoutRow(look.background, look.size, {0, 0}, 0).Anchor(0.5f, 0.5f).SlicedBackground());
    // A button column adds two rows, so a column's index is not its node's index;
    // FillGuildMemberRow finds nodes by name instead.
    for (size_t k = 0; k < columns.size(); ++k) {
        const GuildMemberColumn& c = columns[k];
        const eng::Vec2 at(c.x, c.y);
        switch (c.kind) {
            case NodeKind::Sprite: AddRow(rows, SpriteRow(c.first, at, 100).Under(0).Name(c.name)); break;
            case NodeKind::NineSlice:
                AddRow(rows, NineSliceRow(c.first, Points(c.w, c.h), at, 100).Under(0).Name(c.name));
                break;
            case NodeKind::Button:
                AddGuildRowButton(rows, ButtonRow(c.first, at, 100).ActsOnRow(details).Sound(Click::None).Name(c.name),
                                  c.caption, look.buttonCaptionSize);
                break;
            default: {
                NodeRow label = LabelRow(c.first, c.fontSize, at, 100).Under(0).Looks(CentredCaption()).Color(c.colour)
                                    .Name(c.name).Text([&texts, k](size_t i) {
                                        return i < texts.size() ? texts[i][k] : std::string();
                                    });
                if (c.nameFont) label.CharacterNameFont();
                // The grade column's first text is empty in the table, so the label gets the same
                // starting text here as GuildMemberBuiltTexts gives it.
                if (c.field == GuildMemberField::GradeText) label.picture = guild_member_row::memberGrade();
                AddRow(rows, std::move(label));
                break;
            }
        }
    }
    return rows;
}

// Writes label texts into texts only, so a refill of the pool has to follow before they are seen;
// FillGuildRows ends with one.
void FillGuildMemberRow(eng::Node* row, std::vector<std::string>& texts, const std::vector<GuildMemberColumn>& columns,
                        const GuildMemberProperty& member) {
    TextManager* tm = TextManager::GetInstance();
    const bool online = member.online() != 0;
    for (size_t k = 0; k < columns.size() && k < texts.size(); ++k) {
        const GuildMemberColumn& c = columns[k];
        std::string& text = texts[k];
        // A caption may be empty but not null, since its first character is read here.
        const std::string caption = *c.caption ? tm->GetTextData(c.caption) : std::string();
        switch (c.field) {
            case GuildMemberField::GradeText: {
                const std::string key = GameLogic::GetGuildMemberGradeStr(member.grade());
                if (!key.empty()) text = TextFormat::Format("[%s]", tm->GetTextData(key));
                break;
            }
            case GuildMemberField::GradeIcon: {
                const std::string icon = GameLogic::GetGuildMemberGradeIcon(member.grade());
                auto* sprite = FindNamed<eng::Sprite>(row, c.name);
                if (sprite && !icon.empty()) sprite->setFrame(icon);
                break;
            }
            case GuildMemberField::Name: text = std::string(member.name()); break;
            case GuildMemberField::Contribution:
                // The caption goes in first and the number second, so a column's format must take
                // them in that order. The number is passed as a long long here and for the last
                // week, but as an int for the level.
                text = TextFormat::Format(c.format, caption, (long long)member.contribution());
                break;
            case GuildMemberField::LastWeek:
                text = TextFormat::Format(c.format, caption, (long long)member.lastWeekContribution());
                break;
            case GuildMemberField::Level: text = TextFormat::Format(c.format, caption, int(member.level())); break;
            // Only the visibility changes; the text stays the ON it was built with.
            case GuildMemberField::Online: SetShown(FindNamed(row, c.name), online); break;
            case GuildMemberField::LastLogout:
                SetShown(FindNamed(row, c.name), !online);
                // An online member's logout label is hidden, so its old text is left in place.
                if (!online) text = GameLogic::GetLastLogoutTimeStr(member.lastLogoutTime());
                break;
            case GuildMemberField::None:
            case GuildMemberField::Details: break;
        }
    }
}
