// What the guild's ranking lists share: rows marked with their place, and
// a guild's emblem picture by its emblem id.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

// count rows made from rows into list, row i named name<i> with the rank
// mark of place i + 1; the first shown of them listed.
void BuildRankedRows(RowPool& pool, size_t count, const std::vector<NodeRow>& rows, eng::ui::ListView* list,
                     const std::string& name, size_t shown);
// Shows the emblem row's picture on sprite (made visible); false, nothing
// changed, without the row.
bool ShowGuildEmblem(eng::Sprite* sprite, int16_t emblemId);
