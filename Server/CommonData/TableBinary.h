// The binary form of a data table: packed, little-endian; a 16-bit version,
// a 16-bit record count (read only in full mode), then the records back to
// back. The blob comes from the cache, so every read is checked against the
// length it was given: a record or string that does not fit is reported, never
// read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Server/CommonData/TableRules.h"
#include "framework/Base/ByteReader.h"

namespace tables {

class BinaryTable {
public:
    BinaryTable(const char* data, size_t size, const Site& site) : data_(data), in_(data, size), site_(site) {}

    size_t offset() const { return in_.position(); }
    size_t size() const { return in_.size(); }
    size_t remaining() const { return in_.remaining(); }
    bool fits(size_t n) const { return n <= in_.remaining(); }

    // Each read is all or nothing: false (and the position unchanged) when the
    // value does not fit. Reads log nothing; ShortRead logs the shortfall.
    bool I8(int8_t& v);
    bool U8(uint8_t& v);
    bool I16(int16_t& v);
    bool U16(uint16_t& v);
    bool I32(int32_t& v);
    bool U32(uint32_t& v);
    bool I64(int64_t& v);
    bool F32(float& v);
    bool F64(double& v);
    // n bytes in place, for a fixed-size record read field by field.
    bool Bytes(size_t n, const char*& p);
    bool Skip(size_t n);

    enum class StringResult { Ok, NegativeLength, Short };
    // A 16-bit byte length L, then L bytes. The value is the bytes up to the
    // first zero among them, at most maxBytes long (the readers' work buffer
    // holds 1023); the position moves past all L bytes. `length` gets L.
    StringResult String(std::string& out, int16_t* length = nullptr, size_t maxBytes = 1023);

    // "binary data too short, offset:%zu, need:%zu, size:%zu" at ERROR.
    void ShortRead(size_t need) const;

private:
    const char* data_;
    ByteReader in_;  // checked before each read, so it never fails
    Site site_;
};

// What the leading header says and how it was read.
enum class CountRule {
    AtLeastOne,  // the common rule: a count below 1 is refused, the count returned
    InsultRule,  // the forbidden words: below 1 refused, 0 returned
    NotNegative  // the field table: only a negative count is refused (silently)
};

struct BinaryHeader {
    bool readRecords = false;  // false: the reader returns `result` at once
    int result = 0;            // the version in version-only mode, else what a refusal returns
    int16_t version = 0;
    int16_t count = 0;
};

// The header with the mode's rules: in version-only mode only the version is
// read; in full mode the count too, refused by `rule` ("count less than 0").
// A blob too short for the header is logged and gives 0.
BinaryHeader ReadBinaryHeader(BinaryTable& in, bool versionOnly, CountRule rule, const Site& site);

// Reads only the header of a binary table whose records are not parsed yet:
// the version, and in full mode the count by its rule.
int ReadBinaryTableVersion(const char* data, size_t size, bool versionOnly, CountRule rule, const Site& site);

}  // namespace tables
