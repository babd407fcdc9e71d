/*
 * Takes numbers, strings and the leading header out of a binary table blob, checking each read
 * against the bytes left. The reads only report success, and logging is left to ReadBinaryHeader
 * and the callers. ReadBinaryHeader also decides whether records follow and what the table's
 * reader returns if they do not.
 */
#include "Server/CommonData/TableBinary.h"


namespace tables {

// Every read checks the fit first, so a short blob leaves the position where
// it was and the reader can report what did not fit.
#define TABLE_READ(n, expr)    \
    do {                       \
        if (!fits(n)) return false; \
        v = expr;              \
        return true;           \
    } while (0)

// The n given to the macro has to equal the width its ByteReader call consumes, since n is all
// that is checked.
bool BinaryTable::I8(int8_t& v) { TABLE_READ(1, in_.i8()); }
bool BinaryTable::U8(uint8_t& v) { TABLE_READ(1, in_.u8()); }
bool BinaryTable::I16(int16_t& v) { TABLE_READ(2, in_.i16()); }
bool BinaryTable::U16(uint16_t& v) { TABLE_READ(2, in_.u16()); }
bool BinaryTable::I32(int32_t& v) { TABLE_READ(4, in_.i32()); }
bool BinaryTable::U32(uint32_t& v) { TABLE_READ(4, in_.u32()); }
bool BinaryTable::I64(int64_t& v) { TABLE_READ(8, in_.i64()); }
bool BinaryTable::F32(float& v) { TABLE_READ(4, in_.f32()); }
bool BinaryTable::F64(double& v) { TABLE_READ(8, in_.f64()); }

#undef TABLE_READ

// The pointer aims into the caller's blob, so it is good only while that blob lives. It is taken
// before the skip moves the position.
bool BinaryTable::Bytes(size_t n, const char*& p) {
    if (!fits(n)) return false;
    p = data_ + in_.position();
    return in_.skip(n);
}

bool BinaryTable::Skip(size_t n) { return fits(n) && in_.skip(n); }

BinaryTable::StringResult BinaryTable::String(std::string& out, int16_t* length, size_t maxBytes) {
    if (!fits(2)) return StringResult::Short;
    const size_t start = in_.position();
    const int16_t n = in_.i16();
    if (length) *length = n;
    if (n < 0 || !fits(static_cast<size_t>(n))) {
        // Back to before the length, so the caller finds the position unchanged; `length` is
        // already set and can be logged.
        in_.seek(start);
        return n < 0 ? StringResult::NegativeLength : StringResult::Short;
    }
    // A length of 5 over the bytes "ab", 0, "cd" yields "ab", while the position moves 7 bytes in
    // all.
    std::string_view text = in_.text(static_cast<size_t>(n));  // up to the first zero
    if (text.size() > maxBytes) text = text.substr(0, maxBytes);
    out.assign(text.data(), text.size());
    return StringResult::Ok;
}

void BinaryTable::ShortRead(size_t need) const {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,binary data too short, offset:%zu, need:%zu, size:%zu", site_.file,
               site_.func, site_.line, in_.position(), need, in_.size());
}

BinaryHeader ReadBinaryHeader(BinaryTable& in, bool versionOnly, CountRule rule, const Site& site) {
    BinaryHeader h;
    if (!in.I16(h.version)) {
        in.ShortRead(2);
        return h;
    }
    if (versionOnly) {
        h.result = h.version;
        return h;
    }
    if (!in.I16(h.count)) {
        in.ShortRead(2);
        return h;
    }
    switch (rule) {
        case CountRule::AtLeastOne:
        case CountRule::InsultRule:
            if (h.count < 1) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,count less than 0", site.file, site.func, site.line);
                h.result = rule == CountRule::InsultRule ? 0 : h.count;
                return h;
            }
            break;
        case CountRule::NotNegative:
            // A count of 0 passes: the record loop then runs no times and the version is returned.
            if (h.count < 0) {
                h.result = h.count;
                return h;
            }
            break;
    }
    h.readRecords = true;
    h.result = h.version;
    return h;
}

int ReadBinaryTableVersion(const char* data, size_t size, bool versionOnly, CountRule rule, const Site& site) {
    BinaryTable in(data, size, site);
    return ReadBinaryHeader(in, versionOnly, rule, site).result;
}

}  // namespace tables
