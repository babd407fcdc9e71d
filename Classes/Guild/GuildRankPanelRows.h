// What the guild's ranking lists share: the rank mark (places 1 to 3 as
// their icons, later places as a number), rows marked with their place, and
// a guild's emblem picture by its emblem id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

struct GuildRankMarkLook {
    eng::Vec2 at{0.08f, 0.5f};  // fractions of the row
    float iconScale = 1;
    float numberSize = 36;
    eng::Color3B numberColour{254, 215, 0};
    int outline = 1;
    int z = 100;
};

// The icon "rankIcon" and the number "rankNumber" under row under.
void AddGuildRankMark(std::vector<NodeRow>& rows, int under, const GuildRankMarkLook& look = {});
// Places 1 to 3 show "ranking_icon%d.png", later places the number "%d";
// a place of 0 or below shows neither.
void SetGuildRankMark(eng::Node* row, int place);

// count rows made from rows into list, row i named name<i> with the rank
// mark of place i + 1; the first shown of them listed.
void BuildRankedRows(RowPool& pool, size_t count, const std::vector<NodeRow>& rows, eng::ui::ListView* list,
                     const std::string& name, size_t shown);
// Shows the emblem row's picture on sprite (made visible); false, nothing
// changed, without the row.
bool ShowGuildEmblem(eng::Sprite* sprite, int16_t emblemId);
