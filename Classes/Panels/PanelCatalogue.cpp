/*
 * Gathers the folders' panel tables into one row per slot and derives from them, for each message
 * id heard, its hearers in order. Hearers hold pointers into the slots' rows, the manager's own
 * rows and the class rows. A change of a slot rebuilds the lists: findHearing() collects them,
 * then orderHearing() re-sorts the ids that have an order of their own.
 */
#include "Classes/Panels/PanelCatalogue.h"

#include <algorithm>

#include "Classes/Panels/PanelSteps.h"
#include "Classes/Panels/PanelTables.h"
#include "framework/Base/Log.h"

PanelCatalogue::PanelCatalogue(const std::vector<PanelRowSpan>& tables,
                               const std::vector<panel_steps::PanelHears>& own,
                               const std::vector<PanelHearingOrder>& orders)
    : own_(&own), orders_(&orders) {
    for (const PanelRowSpan& table : tables) {
        for (size_t i = 0; i < table.count; ++i) {
            const PanelRow& row = table.rows[i];
            // The type is checked before it serves as an index into rows_ below.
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

// Both lists are emptied first, or a rebuild after Put() would add each hearer a second time. The
// push order is the hearing order for ids that no PanelHearingOrder names.
void PanelCatalogue::findHearing() {
    hearing_.clear();
    hearers_.clear();
    for (const panel_steps::PanelHears& row : *own_)
        for (const panel_steps::Heard& h : row.messages)
            hearers_[h.id].push_back(Hearer{&h, &row.steps, PanelType::None, panel_steps::kAlways});
    for (const PanelRow* row : rows_)
        if (row && ((row->hears && row->hearsCount > 0) || row->ClassHears().count > 0)) hearing_.push_back(row);
    for (const PanelRow* row : hearing_) {
        const PanelHearsSpan own = row->ClassHears();
        for (size_t i = 0; i < own.count; ++i) {
            const PanelHearRow& r = own[i];
            // A class whose rows are all Asked still stands in hearing_, but its rows add no
            // hearer.
            if (r.heard.road != panel_steps::Road::Asked)
                hearers_[r.heard.id].push_back(Hearer{&r.heard, nullptr, row->type, r.when});
        }
        for (uint8_t i = 0; i < row->hearsCount; ++i)
            for (const panel_steps::Heard& h : row->hears[i].messages)
                hearers_[h.id].push_back(Hearer{&h, &row->hears[i].steps, row->type, panel_steps::kAlways});
    }
    orderHearing();
}

// The manager's own rows stay first; a slot the order leaves out hears
// after the slots it names, and says so.
void PanelCatalogue::orderHearing() {
    for (const PanelHearingOrder& order : *orders_) {
        for (uint16_t id : order.ids) {
            auto it = hearers_.find(id);
            // Looked up with find(), since operator[] would add an empty list for an id nobody
            // hears, and HeardIds() would then report it.
            if (it == hearers_.end()) continue;
            // With the order for ChangeEquipmentDeckRes, five slots long, the manager's own rows
            // rank -1, DeckSettingPanel 0, RaidPanel 2 and a slot it does not name 5, the value
            // logged below.
            auto rank = [&](const Hearer& h) {
                if (h.slot == PanelType::None) return -1;
                auto at = std::find(order.slots.begin(), order.slots.end(), h.slot);
                return int(at - order.slots.begin());
            };
            for (const Hearer& h : it->second)
                if (rank(h) == int(order.slots.size()))
                    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,panel left out of the hearing order, id:%d, slot:%d",
                               LOG_SRC, int(id), int(h.slot));
            // Stable, so a slot's class rows stay ahead of its steps, and unnamed slots, which
            // tie, keep slot order.
            std::stable_sort(it->second.begin(), it->second.end(),
                             [&](const Hearer& a, const Hearer& b) { return rank(a) < rank(b); });
        }
    }
}

std::vector<uint16_t> PanelCatalogue::HeardIds() const {
    std::vector<uint16_t> ids;
    for (const auto& entry : hearers_) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
}

const PanelRow* PanelCatalogue::Row(PanelType type) const {
    return IsValidPanelType(type) ? rows_[size_t(type)] : nullptr;
}

// Null comes back both for a type that is no slot, where nothing changes, and for a slot that was
// empty.
const PanelRow* PanelCatalogue::Put(PanelType type, const PanelRow* row) {
    if (!IsValidPanelType(type)) return nullptr;
    const PanelRow* old = rows_[size_t(type)];
    rows_[size_t(type)] = row;
    // The rebuild clears hearers_, so a list got from HearersOf() earlier must not be used after
    // this.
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
    // When two tables fill one slot, the earlier line here wins; apart from that the order of
    // these lines does not affect hearing, which goes by slot.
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
