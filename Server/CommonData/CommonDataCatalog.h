// The 81 server tables: the key each is cached under, its form and its loader;
// for a table without a loader of its own, also the layout, the sink and the
// containers its rows load by.
#pragma once

#include <cstddef>

#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/TableLoad.h"

enum class CommonDataForm {
    Xml,     // an XML document, parsed before the loader sees it
    Binary,  // a blob handed to the loader with its length
    Text     // a text table, read by the data store's own text reader
};

struct CommonDataTypeInfo {
    int type;
    const char* key;    // fixed key of the cached copy
    const char* table;  // what the table holds
    CommonDataForm form;
    int (CommonData::*loadXml)(tinyxml2::XMLDocument&, bool);
    int (CommonData::*loadBinary)(const char*, size_t, bool);
    const char* loader;  // the loader's name, as log lines give it (also for a table read by its row)
    bool fullyParsed;    // false: the loader reads the version only, so far
    // What CommonData::LoadRows reads; empty for a table with its own loader.
    tables::TableLoad rows;
};

// The row of a type 1..81; null for any other value.
const CommonDataTypeInfo* GetCommonDataTypeInfo(int type);
