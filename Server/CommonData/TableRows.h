// Row containers of the data tables: a list of owned rows in load order, with
// an optional index of the first row of each key, and the id map of the five
// tables that have one. Lookups never allocate; they hand out read-only rows
// that stay valid until the table is cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tables {

// The read-only lookups every row list offers, over its vector of row pointers.
template <class T, class Ptr>
class RowLookups {
public:
    // Row at a position in load order; null when the position is negative or
    // not below the size.
    const T* at(int64_t index) const {
        return index < 0 || index >= static_cast<int64_t>(rows_.size()) ? nullptr : rows_[static_cast<size_t>(index)];
    }

    // First row in load order that matches, or null.
    template <class Pred>
    const T* first(Pred pred) const {
        for (const T* r : rows_)
            if (pred(*r)) return r;
        return nullptr;
    }

    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    typename std::vector<Ptr>::const_iterator begin() const { return rows_.begin(); }
    typename std::vector<Ptr>::const_iterator end() const { return rows_.end(); }

protected:
    std::vector<Ptr> rows_;
};

// The row type may still be incomplete where a list is declared, cleared or
// destroyed: the deleter is taken where the first row is added.
template <class T>
class TableRows : public RowLookups<T, T*> {
    using RowLookups<T, T*>::rows_;

public:
    TableRows() = default;
    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;
    ~TableRows() { clear(); }

    // Appends a row and takes ownership of it.
    void push(T* row) {
        static_assert(sizeof(T) > 0, "rows are added where their struct is defined");
        if (!destroy_) destroy_ = [](T* p) { delete p; };
        rows_.push_back(row);
    }

    // Appends a row of a table with a unique key. False when a row of that key
    // was stored before; the row is kept all the same and a lookup by key still
    // finds the first one.
    bool pushKeyed(T* row, int64_t key) {
        push(row);
        return firstByKey_.emplace(key, row).second;
    }

    // First row stored with that key, or null.
    const T* firstWithKey(int64_t key) const {
        auto it = firstByKey_.find(key);
        return it == firstByKey_.end() ? nullptr : it->second;
    }

    // The row being built by a reader that fills the last row in place.
    T* last() { return rows_.empty() ? nullptr : rows_.back(); }

    // Frees every row and empties the list and its key index.
    void clear() {
        firstByKey_.clear();
        if (destroy_)
            for (T* r : rows_) destroy_(r);
        rows_.clear();
    }

private:
    std::unordered_map<int64_t, T*> firstByKey_;
    void (*destroy_)(T*) = nullptr;
};

// Rows that belong to another list, grouped by slot or kind (the armor rows of
// one slot, the appearances of one kind). Same lookups, no ownership.
template <class T>
class TableRefs : public RowLookups<T, const T*> {
    using RowLookups<T, const T*>::rows_;

public:
    void push(const T* row) { rows_.push_back(row); }
    void clear() { rows_.clear(); }
};

// Data id to row. The rows belong to a list; the map only points at them.
template <class T>
class TableIdMap {
public:
    // False when the id is taken; the first row keeps it.
    bool insert(int16_t id, T* row) { return map_.emplace(id, row).second; }
    const T* find(int16_t id) const {
        auto it = map_.find(id);
        return it == map_.end() ? nullptr : it->second;
    }
    bool contains(int16_t id) const { return map_.count(id) != 0; }
    int size() const { return static_cast<int>(map_.size()); }
    void clear() { map_.clear(); }

private:
    std::unordered_map<int16_t, T*> map_;
};

}  // namespace tables
