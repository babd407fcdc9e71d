#include "Classes/Guild/GuildShapes.h"

#include <algorithm>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Player/GameLogic.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"

void GuildPage::Init(eng::Node* parent) {
    if (rootNode || !parent) return;
    backKeyBlocked = true;
    AttachAt(parent, pageZ_);
    eng::Node* content = eng::create<eng::Node>();
    if (!content) return;
    content->setContentSize(parent->contentSize());
    addChild(content, 100);
    rootNode = content;
    BuildPage(content);
    HidePanel(false);
}

eng::ui::ListView* BuildGuildList(eng::Node* content, eng::ui::Gravity gravity) {
    BuiltNodes n = BuildNodes(content, {ListRow(Points(554, 510), {0.5f, 0.445f}, 100).Anchor(0.5f, 0.5f).Margin(5)
                                            .Gravity(gravity).Name("list")});
    auto* list = n.Get<eng::ui::ListView>("list");
    if (!list) return nullptr;
    list->setScrollBarEnabled(true);
    list->setScrollBarAutoHide(false);
    list->setScrollBarOpacity(255);
    list->setScrollBarWidth(8);
    list->setScrollBarColor(eng::Color3B(255, 213, 0));
    list->setScrollBarPositionFromCorner(FractionOf(content, 0.0052f, 0.0048f));
    return list;
}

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

void AddGuildRankMark(std::vector<NodeRow>& rows, int under, const GuildRankMarkLook& look) {
    AddRow(rows, SpriteRow("ranking_icon1.png", look.at, look.z).Under(under).Scale(look.iconScale).Hidden()
                     .Name("rankIcon"));
    AddRow(rows, LabelRow("", look.numberSize, look.at, look.z).Under(under).Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Color(look.numberColour).Outline(eng::Color4B::BLACK, look.outline)
                     .Hidden().Name("rankNumber"));
}

void SetGuildRankMark(eng::Node* row, int place) {
    auto* icon = FindNamed<eng::Sprite>(row, "rankIcon");
    auto* number = FindNamed<eng::Label>(row, "rankNumber");
    const bool byIcon = place >= 1 && place <= 3;
    if (icon) {
        icon->setVisible(byIcon);
        if (byIcon) icon->setFrame(TextFormat::Format("ranking_icon%d.png", place));
    }
    if (number) {
        number->setVisible(place > 3);
        if (place > 3) number->setText(TextFormat::Format("%d", place));
    }
}

std::vector<NodeRow> GuildMemberRowRows(const std::vector<GuildMemberColumn>& columns, const GuildMemberRowLook& look,
                                        NodeRow::Act details) {
    TextManager* tm = TextManager::GetInstance();
    const std::string nameFont = tm->GetCharacterNameFont();
    std::vector<NodeRow> rows;
    AddRow(rows, LayoutRow(look.background, look.size, {0, 0}, 0).Anchor(0.5f, 0.5f));
    for (const GuildMemberColumn& c : columns) {
        const eng::Vec2 at(c.x, c.y);
        switch (c.kind) {
            case NodeKind::Sprite: AddRow(rows, SpriteRow(c.first, at, 100).Under(0).Name(c.name)); break;
            case NodeKind::NineSlice:
                AddRow(rows, NineSliceRow(c.first, Points(c.w, c.h), at, 100).Under(0).Name(c.name));
                break;
            case NodeKind::Button: {
                const int button =
                    AddRow(rows, ButtonRow(c.first, at, 100, details).Under(0).Sound(Click::None).Name(c.name));
                AddRow(rows, LabelRow(c.caption, look.buttonCaptionSize, {0.5f, 0.5f}, 100).Under(button).Alias()
                                 .Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Outline());
                break;
            }
            default: {
                NodeRow label = LabelRow(c.first, c.fontSize, at, 100).Under(0).Anchor(0.5f, 0.5f)
                                    .Align(eng::TextHAlignment::CENTER).Color(c.colour).Outline().Name(c.name);
                if (c.nameFont) label.Font(nameFont);
                if (c.field == GuildMemberField::GradeText)
                    label.picture = TextFormat::Format("[%s]", tm->GetTextData("GUILD_MEMBER_GRADE_MEMBER"));
                AddRow(rows, std::move(label));
                break;
            }
        }
    }
    return rows;
}

void SetGuildRowTags(const RowPool& pool, const std::string& button) {
    for (size_t i = 0; i < pool.Size(); ++i)
        if (eng::Node* b = FindNamed(pool.At(i), button)) b->setTag(int(i));
}

void FillGuildMemberRow(eng::Node* row, const std::vector<GuildMemberColumn>& columns,
                        const GuildMemberProperty& member) {
    TextManager* tm = TextManager::GetInstance();
    const bool online = member.online() != 0;
    for (const GuildMemberColumn& c : columns) {
        eng::Node* node = FindNamed(row, c.name);
        if (!node) continue;
        auto* label = dynamic_cast<eng::Label*>(node);
        const std::string caption = *c.caption ? tm->GetTextData(c.caption) : std::string();
        switch (c.field) {
            case GuildMemberField::GradeText: {
                const std::string key = GameLogic::GetGuildMemberGradeStr(member.grade());
                if (label && !key.empty()) label->setText(TextFormat::Format("[%s]", tm->GetTextData(key)));
                break;
            }
            case GuildMemberField::GradeIcon: {
                const std::string icon = GameLogic::GetGuildMemberGradeIcon(member.grade());
                if (auto* sprite = dynamic_cast<eng::Sprite*>(node); sprite && !icon.empty()) sprite->setFrame(icon);
                break;
            }
            case GuildMemberField::Name:
                if (label) label->setText(std::string(member.name()));
                break;
            case GuildMemberField::Contribution:
                if (label) label->setText(TextFormat::Format(c.format, caption, (long long)member.contribution()));
                break;
            case GuildMemberField::LastWeek:
                if (label)
                    label->setText(TextFormat::Format(c.format, caption, (long long)member.lastWeekContribution()));
                break;
            case GuildMemberField::Level:
                if (label) label->setText(TextFormat::Format(c.format, caption, int(member.level())));
                break;
            case GuildMemberField::Online: node->setVisible(online); break;
            case GuildMemberField::LastLogout:
                node->setVisible(!online);
                if (label && !online) label->setText(GameLogic::GetLastLogoutTimeStr(member.lastLogoutTime()));
                break;
            case GuildMemberField::None:
            case GuildMemberField::Details: break;
        }
    }
}
