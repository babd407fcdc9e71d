// Row containers of the data tables: a list of owned rows in load order, with
// an optional index of the first row of each key, rows grouped by slot that
// belong to another list, and the id map of the five tables that have one.
// The work is done once, untyped, in the bases; the typed wrappers only cast,
// so eighty tables do not compile eighty copies of a hash map. Lookups never
// allocate; they hand out read-only rows that stay valid until the table is
// cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tables {

class TableRegistry;

// The containers of one CommonDataType register here, so that clearing a
// type is a walk over what the container declared for it, not a list kept
// by hand beside the declarations.
class TableContainer {
public:
    virtual void clear() = 0;

protected:
    TableContainer() = default;
    TableContainer(TableRegistry& registry, int type);
    ~TableContainer() = default;
    TableContainer(const TableContainer&) = delete;
    TableContainer& operator=(const TableContainer&) = delete;
};

class TableRegistry {
public:
    static constexpr int kMaxType = 81;
    void add(int type, TableContainer* container);
    // Clears every container of the type; 0 clears every type. Other values
    // change nothing.
    void clear(int type);

private:
    std::vector<TableContainer*> byType_[kMaxType + 1];
};

// Iterates a list of untyped row pointers as rows of one type.
template <class T>
class RowIter {
public:
    explicit RowIter(void* const* p) : p_(p) {}
    T* operator*() const { return static_cast<T*>(*p_); }
    RowIter& operator++() {
        ++p_;
        return *this;
    }
    bool operator==(const RowIter& o) const { return p_ == o.p_; }
    bool operator!=(const RowIter& o) const { return p_ != o.p_; }

private:
    void* const* p_;
};

// Owned rows in load order and the first row of each key.
class RowListBase : public TableContainer {
public:
    using FreeRow = void (*)(void*);
    RowListBase() = default;
    RowListBase(TableRegistry& registry, int type) : TableContainer(registry, type) {}
    ~RowListBase() { clear(); }

    // Appends a row and takes ownership of it; `free` deletes a row of its type.
    void pushRow(void* row, FreeRow free);
    // The same for a table with a unique key. False when a row of that key
    // was stored before; the row is kept all the same and a lookup by key
    // still finds the first one.
    bool pushRowKeyed(void* row, FreeRow free, int64_t key);
    const void* rowAt(int64_t index) const {
        return index < 0 || index >= static_cast<int64_t>(rows_.size()) ? nullptr : rows_[static_cast<size_t>(index)];
    }
    const void* rowWithKey(int64_t key) const;
    void* lastRow() { return rows_.empty() ? nullptr : rows_.back(); }

    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    // Frees every row and empties the list and its key index.
    void clear() override;

protected:
    std::vector<void*> rows_;
    std::unordered_map<int64_t, void*> firstByKey_;
    FreeRow free_ = nullptr;
};

// Rows that belong to another list, grouped by slot or kind.
class RowRefsBase : public TableContainer {
public:
    RowRefsBase() = default;
    RowRefsBase(TableRegistry& registry, int type) : TableContainer(registry, type) {}
    void pushRow(const void* row) { rows_.push_back(const_cast<void*>(row)); }
    const void* rowAt(int64_t index) const {
        return index < 0 || index >= static_cast<int64_t>(rows_.size()) ? nullptr : rows_[static_cast<size_t>(index)];
    }
    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    void clear() override { rows_.clear(); }

protected:
    std::vector<void*> rows_;
};

// Data id to row; the rows belong to a list.
class IdMapBase : public TableContainer {
public:
    IdMapBase() = default;
    IdMapBase(TableRegistry& registry, int type) : TableContainer(registry, type) {}
    // False when the id is taken; the first row keeps it.
    bool insertRow(int16_t id, void* row) { return map_.emplace(id, row).second; }
    const void* findRow(int16_t id) const;
    bool contains(int16_t id) const { return map_.count(id) != 0; }
    int size() const { return static_cast<int>(map_.size()); }
    void clear() override { map_.clear(); }

private:
    std::unordered_map<int16_t, void*> map_;
};

// The read-only lookups of a typed list, over its base's row pointers.
template <class T, class Base>
class TypedRows : public Base {
public:
    using Base::Base;
    const T* at(int64_t index) const { return static_cast<const T*>(this->rowAt(index)); }
    // First row in load order that matches, or null.
    template <class Pred>
    const T* first(Pred pred) const {
        for (const void* r : this->rows_)
            if (pred(*static_cast<const T*>(r))) return static_cast<const T*>(r);
        return nullptr;
    }
    // The index-th row (from 0) among those that match, or null.
    template <class Pred>
    const T* nth(int64_t index, Pred pred) const {
        if (index < 0) return nullptr;
        for (const void* r : this->rows_)
            if (pred(*static_cast<const T*>(r)) && index-- == 0) return static_cast<const T*>(r);
        return nullptr;
    }
    // How many rows match.
    template <class Pred>
    int count(Pred pred) const {
        int n = 0;
        for (const void* r : this->rows_) n += pred(*static_cast<const T*>(r)) ? 1 : 0;
        return n;
    }
    RowIter<T> begin() const { return RowIter<T>(this->rows_.data()); }
    RowIter<T> end() const { return RowIter<T>(this->rows_.data() + this->rows_.size()); }
};

// The row type may still be incomplete where a list is declared, cleared or
// destroyed: the deleter is taken where a row is added.
template <class T>
class TableRows : public TypedRows<T, RowListBase> {
public:
    using TypedRows<T, RowListBase>::TypedRows;
    void push(T* row) { this->pushRow(row, &freeRow); }
    bool pushKeyed(T* row, int64_t key) { return this->pushRowKeyed(row, &freeRow, key); }
    const T* firstWithKey(int64_t key) const { return static_cast<const T*>(this->rowWithKey(key)); }
    // The row being built by a reader that fills the last row in place.
    T* last() { return static_cast<T*>(this->lastRow()); }

    static void freeRow(void* p) {
        static_assert(sizeof(T) > 0, "rows are added where their struct is defined");
        delete static_cast<T*>(p);
    }
};

template <class T>
class TableRefs : public TypedRows<T, RowRefsBase> {
public:
    using TypedRows<T, RowRefsBase>::TypedRows;
    void push(const T* row) { this->pushRow(row); }
    RowIter<const T> begin() const { return RowIter<const T>(this->rows_.data()); }
    RowIter<const T> end() const { return RowIter<const T>(this->rows_.data() + this->rows_.size()); }
};

template <class T>
class TableIdMap : public IdMapBase {
public:
    using IdMapBase::IdMapBase;
    bool insert(int16_t id, T* row) { return insertRow(id, row); }
    const T* find(int16_t id) const { return static_cast<const T*>(findRow(id)); }
};

}  // namespace tables
