#include "Classes/Panels/PanelCatalogue.h"

#include "Classes/Panels/PanelTables.h"
#include "framework/Base/Log.h"

PanelCatalogue::PanelCatalogue(const std::vector<PanelRowSpan>& tables) {
    for (const PanelRowSpan& table : tables) {
        for (size_t i = 0; i < table.count; ++i) {
            const PanelRow& row = table.rows[i];
            if (!IsValidPanelType(row.type) || !row.make) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid panel row, type:%d, class:%s", LOG_SRC, int(row.type),
                           row.className);
                continue;
            }
            const PanelRow*& slot = rows_[size_t(row.type)];
            if (slot) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,second panel row for slot %d, class:%s, kept:%s", LOG_SRC,
                           int(row.type), row.className, slot->className);
                continue;
            }
            slot = &row;
        }
    }
    findHearing();
}

void PanelCatalogue::findHearing() {
    hearing_.clear();
    hearers_.clear();
    for (const PanelRow* row : rows_)
        if (row && ((row->hears && row->hearsCount > 0) || row->ClassHears().count > 0)) hearing_.push_back(row);
    for (const PanelRow* row : hearing_) {
        const PanelHearsSpan own = row->ClassHears();
        for (size_t i = 0; i < own.count; ++i) {
            const PanelHearRow& r = own[i];
            if (r.heard.road != panel_steps::Road::Asked)
                hearers_[r.heard.id].push_back(Hearer{&r.heard, nullptr, row->type, r.when});
        }
        for (uint8_t i = 0; i < row->hearsCount; ++i)
            for (const panel_steps::Heard& h : row->hears[i].messages)
                hearers_[h.id].push_back(Hearer{&h, &row->hears[i].steps, row->type, panel_steps::kAlways});
    }
}

const PanelRow* PanelCatalogue::Row(PanelType type) const {
    return IsValidPanelType(type) ? rows_[size_t(type)] : nullptr;
}

const PanelRow* PanelCatalogue::Put(PanelType type, const PanelRow* row) {
    if (!IsValidPanelType(type)) return nullptr;
    const PanelRow* old = rows_[size_t(type)];
    rows_[size_t(type)] = row;
    findHearing();
    return old;
}

std::vector<PanelType> PanelCatalogue::Filled() const {
    std::vector<PanelType> out;
    for (int32_t t = 0; t < kPanelTypeCount; ++t)
        if (rows_[size_t(t)]) out.push_back(PanelType(t));
    return out;
}

// One line per folder that has panels, in subsystem order, each naming the
// table function of its Classes/<Folder>/<Folder>Panels.cpp.
std::vector<PanelRowSpan> GamePanelTables() {
    return {
        DialogsPanelRows(),
        PanelsPanelRows(),
        UpgradePanelRows(),
        HudPanelRows(),
        ShopsPanelRows(),
        ArenaPanelRows(),
        RaidPanelRows(),
        OptionsPanelRows(),
        FieldPanelRows(),
        OfflineHuntingPanelRows(),
        MiniGamePanelRows(),
        TemplePanelRows(),
        SocialPanelRows(),
        FriendPanelRows(),
        MailboxPanelRows(),
        CharacterPanelRows(),
        CostumePanelRows(),
        CostumeReceivePanelRows(),
        QuestWidgetPanelRows(),
        EventsPanelRows(),
        PetPanelRows(),
        GuildPanelRows(),
        AttendancePanelRows(),
        EventWindowPanelRows(),
        GuildOccupationPanelRows(),
        ShopCataloguePanelRows(),
        PackageCataloguePanelRows(),
    };
}
