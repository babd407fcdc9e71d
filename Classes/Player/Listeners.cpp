/*
 * Turns the rows gathered by Add into a lookup from message id to a contiguous run of entries.
 * Build applies the Order rows, sorts by id and rank, and fills first_; dispatching and the
 * queries rely on that, so Build must follow the last Add or Order.
 */
#include "Classes/Player/Listeners.h"

#include <algorithm>
#include <cstring>

#include "framework/Base/Log.h"

uint16_t ListenIndex::addListener(const char* name, bool inPlayer) {
    listeners_.push_back(Listener{name, inPlayer});
    return uint16_t(listeners_.size() - 1);
}

void ListenIndex::Order(uint16_t id, std::initializer_list<const char*> names) {
    orders_.push_back(OrderRow{id, std::vector<const char*>(names)});
}

void ListenIndex::Clear() {
    listeners_.clear();
    entries_.clear();
    orders_.clear();
    first_.clear();
}

void ListenIndex::Build() {
    for (const OrderRow& order : orders_) {
        for (Entry& e : entries_) {
            if (e.id != order.id) continue;
            const char* name = listeners_[e.listener].name;
            auto at = std::find_if(order.names.begin(), order.names.end(),
                                   [&](const char* n) { return std::strcmp(n, name) == 0; });
            if (at == order.names.end()) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,listener left out of the order, id:%d, listener:%s", LOG_SRC,
                           int(e.id), name);
                continue;
            }
            // The rank becomes the place in the named order: the second name gets 1, whatever its
            // place among all listeners.
            e.rank = uint16_t(at - order.names.begin());
        }
    }
    // Stable: one listener's rows of one id keep their written order.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.id != b.id ? a.id < b.id : a.rank < b.rank; });
    // One slot for each id from 0 and one closing slot: a highest id of 5 gives 7 slots, and slot
    // 6 ends the run of id 5.
    const size_t ids = entries_.empty() ? 0 : size_t(entries_.back().id) + 2;
    first_.assign(ids, uint32_t(entries_.size()));
    // Walking backwards leaves the lowest index of each id. Entries with ids 2, 2, 5 end up, after
    // the next step, as 0, 0, 0, 2, 2, 2, 3.
    for (size_t i = entries_.size(); i-- > 0;) first_[entries_[i].id] = uint32_t(i);
    // An id no row names starts where the next one does.
    for (size_t id = ids; id-- > 1;) first_[id - 1] = std::min(first_[id - 1], first_[id]);
}

std::vector<const char*> ListenIndex::ListenersOf(uint16_t id) const {
    std::vector<const char*> names;
    if (size_t(id) + 1 >= first_.size()) return names;
    for (uint32_t i = first_[id]; i < first_[size_t(id) + 1]; ++i) {
        const char* name = listeners_[entries_[i].listener].name;
        // A listener with several rows for the id has them side by side after the sort, so
        // comparing with the last name is enough.
        if (names.empty() || std::strcmp(names.back(), name) != 0) names.push_back(name);
    }
    return names;
}

std::vector<uint16_t> ListenIndex::Ids() const {
    std::vector<uint16_t> ids;
    for (const Entry& e : entries_)
        if (ids.empty() || ids.back() != e.id) ids.push_back(e.id);
    return ids;
}
