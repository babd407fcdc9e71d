#include "Classes/Guild/GuildRankPanelRows.h"

#include "Classes/Data/GameData.h"
#include "Classes/Guild/GuildShapes.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"

void BuildRankedRows(RowPool& pool, size_t count, const std::vector<NodeRow>& rows, eng::ui::ListView* list,
                     const std::string& name, size_t shown) {
    pool.Build(count, rows);
    pool.Into(list);
    for (size_t i = 0; i < pool.Size(); ++i) {
        SetGuildRankMark(pool.At(i), int(i) + 1);
        pool.At(i)->setName(name + std::to_string(i));
    }
    pool.Refill(shown, nullptr);
    if (list) list->jumpToTop();
}

bool ShowGuildEmblem(eng::Sprite* sprite, int16_t emblemId) {
    const CommonData* tables = CurrentTables();
    const GuildEmblemData* e = tables ? GetGuildEmblemData(*tables, emblemId) : nullptr;
    if (!e) return false;
    if (sprite) {
        sprite->setVisible(true);
        sprite->setFrame(e->iconImg);
    }
    return true;
}
