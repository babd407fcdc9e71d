// Rules every table reader shares: where a log line comes from, and how rows
// with a key that is already taken are stored. Only the table readers include
// this.
#pragma once

#include <cstdint>

#include "Server/CommonData/TableRows.h"
#include "framework/Base/Log.h"

namespace tables {

// The reader a log line names: its file, its function and the line.
struct Site {
    const char* file;
    const char* func;
    int line;
};

#define TABLE_SITE ::tables::Site{::Log::BaseName(__FILE__), __func__, __LINE__}

// The lines of a key that is taken, for these stores and the list sink alike:
// a unique key at CRASH, a map's data id at ERROR.
inline void LogKeyDuplicated(const Site& s, const char* keyName, int key) {
    Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,data key duplicated, %s:%d", s.file, s.func, s.line, keyName, key);
}
inline void LogIdDuplicated(const Site& s, int dataId) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,duplicated data key, dataId:%d", s.file, s.func, s.line, dataId);
}

// Weapon, armor and accessory: the row joins its list first, then the map. On
// a clash the row stays in the list, the map keeps the first, and the reader
// stops with 0.
template <class T>
bool StoreListThenMap(TableRows<T>& list, TableIdMap<T>& map, T* row, int16_t dataId, const Site& s) {
    list.push(row);
    if (map.insert(dataId, row)) return true;
    LogIdDuplicated(s, dataId);
    return false;
}

// The map first, then the list: a row whose id is taken is in neither, so it
// is freed here and the reader stops with 0. A row that does not enter the
// map only joins the list. `message` is the reader's own line up to the id,
// which is printed after a colon.
template <class T>
bool StoreMapFirst(TableRows<T>& list, TableIdMap<T>& map, T* row, int16_t id, bool entersMap, const Site& s,
                   const char* message) {
    if (entersMap && !map.insert(id, row)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s:%d", s.file, s.func, s.line, message, id);
        delete row;
        return false;
    }
    list.push(row);
    return true;
}

// Potions: every row enters the map.
template <class T>
bool StoreMapThenList(TableRows<T>& list, TableIdMap<T>& map, T* row, int16_t potionId, const Site& s) {
    return StoreMapFirst(list, map, row, potionId, true, s, "duplicated potion data key, potionId");
}

// Missions: rows of one id stand together and the map points at the first of
// each run, so a run whose id is already mapped is a clash.
template <class T>
bool StoreRunThenList(TableRows<T>& list, TableIdMap<T>& map, T* row, int16_t dataId, int16_t previousId,
                      const Site& s, const char* message) {
    return StoreMapFirst(list, map, row, dataId, dataId != previousId, s, message);
}

// Tables with a unique key but no map: a taken key is logged at CRASH and the
// row is appended all the same, so lookups keep finding the first. `keyName`
// is the key the line names ("dataId", "groupId", "regionId", ...), `shownKey`
// the value it prints. True when the key was new.
template <class T>
bool StoreKeyed(TableRows<T>& list, T* row, int64_t key, int shownKey, const Site& s,
                const char* keyName = "dataId") {
    if (list.pushKeyed(row, key)) return true;
    LogKeyDuplicated(s, keyName, shownKey);
    return false;
}

}  // namespace tables
