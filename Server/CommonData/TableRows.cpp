/*
 * Stores table rows untyped and clears them by table type. Containers join the registry on
 * construction, and clearing a type walks those that joined. Lists free their rows, while id maps
 * only point at them.
 */
#include "Server/CommonData/TableRows.h"

namespace tables {

TableContainer::TableContainer(TableRegistry& registry, int type) { registry.add(type, this); }

void TableRegistry::add(int type, TableContainer* container) {
    if (type >= 1 && type <= kMaxType) byType_[type].push_back(container);
}

void TableRegistry::clear(int type) {
    if (type == 0) {
        for (int t = 1; t <= kMaxType; ++t) clear(t);
        return;
    }
    if (type < 1 || type > kMaxType) return;
    for (TableContainer* c : byType_[type]) c->clear();
}

void RowListBase::pushRow(void* row, FreeRow free) {
    // The first push sets the deleter for the whole list, so its rows must all share one type.
    if (!free_) free_ = free;
    rows_.push_back(row);
}

bool RowListBase::pushRowKeyed(void* row, FreeRow free, int64_t key) {
    pushRow(row, free);
    return firstByKey_.emplace(key, row).second;
}

const void* RowListBase::rowWithKey(int64_t key) const {
    auto it = firstByKey_.find(key);
    return it == firstByKey_.end() ? nullptr : it->second;
}

void RowListBase::clear() {
    firstByKey_.clear();
    if (free_)
        for (void* r : rows_) free_(r);
    rows_.clear();
}

const void* IdMapBase::findRow(int16_t id) const {
    auto it = map_.find(id);
    return it == map_.end() ? nullptr : it->second;
}

}  // namespace tables
