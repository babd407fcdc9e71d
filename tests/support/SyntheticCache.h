// A synthetic full-size table cache: all 81 tables with the row counts of a
// real game (tens of thousands of text aliases in eight languages, thousands
// of equipment rows, tens of thousands of reward rows), about 30 MB of table
// text once inflated at scale 1. Deterministic for a given scale. For the
// benchmark and one end-to-end test; unit tests use small fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TableFixtures.h"

namespace eng {
class KeyValueStore;
}

namespace fixtures {

struct SyntheticTable {
    int type = 0;
    int16_t version = 0;
    std::string raw;     // the XML text or the binary blob (empty unless kept)
    size_t rawSize = 0;
    std::string stream;  // raw as the server sends it (a zlib stream)
};

// Every table 1..81 in type order; `scale` multiplies the row counts. Without
// `keepRaw` only the streams are kept, which is what large scales need.
std::vector<SyntheticTable> MakeSyntheticTables(double scale = 1.0, int16_t version = 7, bool keepRaw = true);

// Bytes of all tables once inflated.
size_t InflatedSize(const std::vector<SyntheticTable>& tables);

// The versions a server holding these tables announces.
TableVersions VersionsOf(const std::vector<SyntheticTable>& tables);

// Puts each table's cache entry (the stream scrambled with key22) under its
// stored key, as the client keeps it; no flush.
void StoreCacheEntries(eng::KeyValueStore& store, const std::vector<SyntheticTable>& tables,
                       const std::string& key22);

}  // namespace fixtures
