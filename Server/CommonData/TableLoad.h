// Where a table without a loader of its own loads from, as its catalogue row
// names it: the layout of its form (XML, binary, or both), the list sink with
// what it checks besides (a unique key, an id map, the list of each slot),
// and the containers of CommonData that store its rows.
#pragma once

#include <cstdint>

struct CommonDataTables;

namespace tables {

struct XmlRowsLayout;
struct BinaryRowsLayout;
class RowListBase;
class RowRefsBase;
class IdMapBase;

// The key field of a row (its offset and width), for maps, duplicate tests
// and per-slot lists.
struct KeyField {
    uint32_t offset = 0;
    uint8_t size = 0;
};

struct TableLoad {
    // Null for a form the table is not read in; both null: the table has a
    // loader of its own.
    const XmlRowsLayout* xml = nullptr;
    const BinaryRowsLayout* binary = nullptr;

    // The rows: how one is made and freed, and the list that owns them.
    void* (*makeRow)() = nullptr;
    void (*freeRow)(void*) = nullptr;
    RowListBase& (*list)(CommonDataTables&) = nullptr;

    // A unique key ("data key duplicated, <keyName>:%d"), when keyName is set.
    const char* keyName = nullptr;
    KeyField key;
    // Rows whose slot lies in firstSlot..lastSlot also join their slot's list.
    RowRefsBase* (*slots)(CommonDataTables&) = nullptr;
    KeyField slot;
    int firstSlot = 0, lastSlot = -1;
    // After the lists, into the id map ("duplicated data key, dataId:%d").
    IdMapBase& (*map)(CommonDataTables&) = nullptr;
    KeyField mapKey;

    // The catalogue line, for the reader's log lines.
    int line = 0;

    bool Loads() const { return xml || binary; }
};

}  // namespace tables
