/*
 * Describes, marks and fills the rows of ranking lists, and looks up an emblem picture. A rank
 * mark takes two steps: AddGuildRankMark puts an icon and a number, both hidden, into the row
 * description, and SetGuildRankMark later finds them by name on a built row and shows the one that
 * fits the place. BuildRankedRows runs the second step over a whole RowPool, so the rows given to
 * it need the first step done.
 */
#include "Classes/Guild/GuildRankPanelRows.h"

#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"

void AddGuildRankMark(std::vector<NodeRow>& rows, int under, const GuildRankMarkLook& look) {
    AddRow(rows, SpriteRow("ranking_icon1.png", look.at, look.z).Under(under).Scale(look.iconScale).Hidden()
                     .Name("rankIcon"));
    AddRow(rows, LabelRow("", look.numberSize, look.at, look.z).Under(under).Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Color(look.numberColour)
                     .Outline(eng::Color4B::BLACK, look.outline).Hidden().Name("rankNumber"));
}

// Both nodes are set on each call, so a row may be marked again: going from place 3 to 4 hides the
// icon and writes "4".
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

void BuildRankedRows(RowPool& pool, size_t count, const std::vector<NodeRow>& rows, eng::ui::ListView* list,
                     const std::string& name, size_t shown) {
    pool.Build(count, rows);
    pool.Into(list);
    for (size_t i = 0; i < pool.Size(); ++i) {
        SetGuildRankMark(pool.At(i), int(i) + 1);
        pool.At(i)->setName(name + std::to_string(i));
    }
    pool.RefillAtTop(shown, nullptr);
}

bool ShowGuildEmblem(eng::Sprite* sprite, int16_t emblemId) {
    const CommonData* tables = CurrentTables();
    // Missing tables and an unknown id both give false. A null sprite with a known id still gives
    // true.
    const GuildEmblemData* e = tables ? GetGuildEmblemData(*tables, emblemId) : nullptr;
    if (!e) return false;
    if (sprite) {
        sprite->setVisible(true);
        sprite->setFrame(e->iconImg);
    }
    return true;
}
