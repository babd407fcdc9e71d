/*
 * Moves table data from XML elements or binary blobs into row structs, guided by lists of fields
 * that give each member's offset, size and kind. ReadXmlRows matches elements to fields by name,
 * while ReadBinaryRows takes the fields strictly in layout order. Both get each row from a RowSink
 * and hand it back through StoreRow or FreeRow. ListSink is the common sink, filing rows in a list
 * and, if asked, in slots and a map. ReadXmlRules instead fills one record from key and value
 * pairs.
 */
#include "Server/CommonData/TableFields.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace tables {
namespace {

// The offset counts bytes from the start of the row, so the row must be of the very type the field
// list was written for.
char* tableFieldAt(void* row, uint32_t offset) { return static_cast<char*>(row) + offset; }

// The low bytes of v into an integer member of `size` bytes.
void tableFieldStoreInt(char* p, uint8_t size, bool isSigned, int64_t v) {
    // A value too wide loses its high bytes: 300 in an unsigned one-byte member becomes 44. A size
    // other than 1, 2, 4 or 8 stores nothing.
    switch (size) {
        case 1:
            if (isSigned) *reinterpret_cast<int8_t*>(p) = static_cast<int8_t>(v);
            else *reinterpret_cast<uint8_t*>(p) = static_cast<uint8_t>(v);
            break;
        case 2:
            if (isSigned) *reinterpret_cast<int16_t*>(p) = static_cast<int16_t>(v);
            else *reinterpret_cast<uint16_t*>(p) = static_cast<uint16_t>(v);
            break;
        case 4:
            if (isSigned) *reinterpret_cast<int32_t*>(p) = static_cast<int32_t>(v);
            else *reinterpret_cast<uint32_t*>(p) = static_cast<uint32_t>(v);
            break;
        case 8:
            if (isSigned) *reinterpret_cast<int64_t*>(p) = v;
            else *reinterpret_cast<uint64_t*>(p) = static_cast<uint64_t>(v);
            break;
        default: break;
    }
}

// Reads every width as signed, so an unsigned 16-bit member holding 65535 comes back as -1. Keys
// and slots read through ReadKey follow this too.
int64_t tableFieldLoadInt(const char* p, uint8_t size) {
    switch (size) {
        case 1: return *reinterpret_cast<const int8_t*>(p);
        case 2: return *reinterpret_cast<const int16_t*>(p);
        case 4: return *reinterpret_cast<const int32_t*>(p);
        case 8: return *reinterpret_cast<const int64_t*>(p);
        default: return 0;
    }
}

// A number element's value as the field's integer, before it is cut to the
// field's width.
int64_t tableFieldInteger(const Field& f, const tinyxml2::XMLElement* e) {
    // A float holds whole numbers exactly only up to 16777216, so 16777217 would arrive as
    // 16777216. The Double rule keeps such numbers.
    if (f.number == NumberRule::Double) {
        const double d = XmlDouble(e);
        return f.size == 8 ? DoubleToInt64(d) : DoubleToInt32(d);
    }
    const float x = XmlFloat(e);
    // An 8-byte member takes the 64-bit conversion unless its rule is Via32, as for a pet's hp,
    // which goes through the 32-bit one below and is then widened.
    if (f.size == 8 && f.number != NumberRule::Via32) return FloatToInt64(x);
    const int32_t v = FloatToInt32(x);
    // Cut16 keeps the low 16 bits even for a wider member: 70000 becomes 70000 - 65536 = 4464.
    return f.number == NumberRule::Cut16 ? static_cast<int16_t>(v) : v;
}

float tableFieldReal(const Field& f, const tinyxml2::XMLElement* e) {
    if (f.number == NumberRule::Double) return static_cast<float>(XmlDouble(e));
    const float x = XmlFloat(e);
    // The same cut applies to a float member under Cut16, so 70000 is stored as 4464.0.
    return f.number == NumberRule::Cut16 ? static_cast<float>(static_cast<int16_t>(FloatToInt32(x))) : x;
}

// False when the field's message ends the load.
bool tableFieldEnum(const Field& f, char* p, const tinyxml2::XMLElement* e, const Site& site) {
    const EnumRule& rule = *f.enumRule;
    // Clearing first makes an earlier value in this row count for nothing; the zero test further
    // down then sees 0 when the name is unknown.
    if (rule.resetsFirst) tableFieldStoreInt(p, f.size, true, 0);
    int32_t v = 0;
    if (MatchEnumName(e, *rule.names, v)) {
        tableFieldStoreInt(p, f.size, true, v);
        return true;
    }
    const bool empty = !e->GetText();
    if (empty && rule.emptySkipped) return true;
    if (empty && rule.emptySetsZero) tableFieldStoreInt(p, f.size, true, 0);
    // Unless only empty elements log, the complaint depends on what the member holds now. An
    // unknown name after a valid one finds a value other than 0, keeps it and passes. This must
    // come after the two steps that may store 0.
    const bool logs = rule.onlyEmptyLogs ? empty : tableFieldLoadInt(p, f.size) == 0;
    if (!logs) return true;
    if (rule.message) LogInvalidEnum(site, rule.level, rule.message, e);
    // Whether the load ends is up to the rule alone; a rule without a message can still stop it,
    // unlogged.
    return !rule.stops;
}

void tableFieldLogShortRecord(const Site& s, int index, int count, const BinaryTable& in) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,binary record does not fit, index:%d, count:%d, offset:%zu, size:%zu",
               s.file, s.func, s.line, index, count, in.offset(), in.size());
}

void tableFieldLogBadString(const Site& s, int index, int length, const BinaryTable& in) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,binary string does not fit, index:%d, length:%d, offset:%zu, size:%zu",
               s.file, s.func, s.line, index, length, in.offset(), in.size());
}

// Reads one binary field into the row; false when it does not fit.
bool tableFieldReadBinary(const Field& f, char* p, BinaryTable& in, int16_t& stringLength,
                          BinaryTable::StringResult& stringResult) {
    switch (f.kind) {
        // Padding moves the position by the field's size and leaves the row untouched.
        case FieldKind::Pad: return in.Skip(f.size);
        case FieldKind::Int:
        case FieldKind::UInt: {
            const char* bytes = nullptr;
            if (!in.Bytes(f.size, bytes)) return false;
            uint64_t v = 0;
            // Runs from the last byte to the first because the blob is little-endian: the bytes 34
            // 12 (hex) give 0x1234.
            for (int i = f.size; i-- > 0;) v = (v << 8) | static_cast<uint8_t>(bytes[i]);
            // Sign-extend from the field's width, so the store keeps the value.
            if (f.kind == FieldKind::Int && f.size < 8) {
                // For the two bytes 0xFFFE the sign bit is 0x8000: the xor gives 0x7FFE, and
                // taking 0x8000 away leaves -2. Eight-byte values already fill v and need no
                // extension.
                const uint64_t sign = uint64_t(1) << (8 * f.size - 1);
                v = (v ^ sign) - sign;
            }
            tableFieldStoreInt(p, f.size, f.kind == FieldKind::Int, static_cast<int64_t>(v));
            return true;
        }
        case FieldKind::Real: return in.F32(*reinterpret_cast<float*>(p));
        case FieldKind::Flag: {
            uint8_t b = 0;
            if (!in.U8(b)) return false;
            *reinterpret_cast<bool*>(p) = b != 0;  // one byte, 0 or 1
            return true;
        }
        case FieldKind::Text:
            // The length and the result go back to ReadBinaryRows, which needs them to choose its
            // message and return value.
            stringResult = in.String(*reinterpret_cast<std::string*>(p), &stringLength);
            return stringResult == BinaryTable::StringResult::Ok;
        default: return false;  // names and switches have no binary form
    }
}

void tableRuleStore(const RuleKey& k, void* record, float f) {
    char* p = tableFieldAt(record, k.offset);
    // The two flag kinds differ below zero: -1 sets a FlagNotZero member to true and a
    // FlagAboveZero member to false.
    switch (k.kind) {
        case RuleKind::Int:
            tableFieldStoreInt(p, k.size, true, k.size == 8 ? FloatToInt64(f) : FloatToInt32(f));
            break;
        case RuleKind::Int64Via32: tableFieldStoreInt(p, k.size, true, FloatToInt32(f)); break;
        case RuleKind::Real: *reinterpret_cast<float*>(p) = f; break;
        case RuleKind::FlagNotZero: *reinterpret_cast<bool*>(p) = f != 0.0f; break;
        case RuleKind::FlagAboveZero: *reinterpret_cast<bool*>(p) = f > 0.0f; break;
    }
}

// The entry of that name, searched from `hint` round to the one before it;
// `hint` then points past the entry found. Fields and rule keys alike.
template <class T>
const T* tableFindNamed(const T* items, uint16_t count, const char* const T::*nameOf, const char* name,
                        uint16_t& hint) {
    if (count == 0) return nullptr;
    if (hint >= count) hint = 0;
    // With 5 entries and a hint of 3 the order is 3, 4, 0, 1, 2. Elements that come in list order
    // are therefore found at the first try, and any other order still works. If two entries share
    // a name, the first one met from the hint is taken.
    for (uint16_t n = 0, i = hint; n < count; ++n, i = i + 1 == count ? 0 : i + 1) {
        const char* s = items[i].*nameOf;
        if (s[0] == name[0] && std::strcmp(s, name) == 0) {
            hint = i + 1 == count ? 0 : i + 1;
            return &items[i];
        }
    }
    return nullptr;
}

// A "version" element with text: logged, and its value. versionOnly readers
// return it at once.
bool tableFieldVersion(const tinyxml2::XMLElement* e, const Site& site, int& version) {
    // An empty version element leaves `version` as it was and does not stop a version-only read.
    if (!e->GetText()) return false;
    version = XmlVersion(e);
    LogVersion(site, "version", version);
    return true;
}

}  // namespace

int64_t ReadKey(const void* row, const KeyField& key) {
    return tableFieldLoadInt(static_cast<const char*>(row) + key.offset, key.size);
}

// Only an enumeration can return false here and so end the load; the other kinds store what the
// element's text converts to.
bool ApplyField(const Field& f, void* row, const tinyxml2::XMLElement* e, const Site& site) {
    char* p = tableFieldAt(row, f.offset);
    switch (f.kind) {
        case FieldKind::Int:
        case FieldKind::UInt: tableFieldStoreInt(p, f.size, f.kind == FieldKind::Int, tableFieldInteger(f, e)); break;
        case FieldKind::Real: *reinterpret_cast<float*>(p) = tableFieldReal(f, e); break;
        case FieldKind::Flag: *reinterpret_cast<bool*>(p) = XmlBool(e); break;
        case FieldKind::Text: {
            const char* t = e->GetText();
            std::string& s = *reinterpret_cast<std::string*>(p);
            // An element without text empties the string instead of leaving an earlier value in
            // it.
            if (t) s.assign(t);
            else s.clear();
            break;
        }
        case FieldKind::Enum: return tableFieldEnum(f, p, e, site);
        default: break;  // not kept
    }
    return true;
}

const Field* FindField(const Field* fields, uint16_t count, const char* name, uint16_t& hint) {
    return tableFindNamed(fields, count, &Field::name, name, hint);
}

// True when the name is exactly prefix, number and suffix. For prefix "item", n 1 and suffix
// "_id", "item1_id" matches, but "item12_id" does not: after the digit "1" the rest is "2_id".
bool IsNumberedName(const char* name, const char* prefix, int n, const char* suffix) {
    const size_t pl = std::strlen(prefix);
    if (std::strncmp(name, prefix, pl) != 0) return false;
    char digits[16];
    const int dl = std::snprintf(digits, sizeof digits, "%d", n);
    if (dl <= 0 || std::strncmp(name + pl, digits, size_t(dl)) != 0) return false;
    return std::strcmp(name + pl + size_t(dl), suffix) == 0;
}

int ReadXmlRows(const tinyxml2::XMLDocument& doc, bool versionOnly, const Site& site, const XmlRowsLayout& layout,
                RowSink& sink, bool* failed) {
    if (failed) *failed = false;
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    if (!root) return 0;
    // A layout that reads all records treats a version-only call like a full one, storing its rows
    // and returning the version at the end.
    const bool stopAtVersion = versionOnly && !layout.readsAllRecords;
    int version = 0;
    for (const tinyxml2::XMLElement* rec = root->FirstChildElement(); rec; rec = rec->NextSiblingElement()) {
        // From here each way out must pass the row to FreeRow or StoreRow exactly once. The hint
        // restarts at 0 because each record begins again with the first fields.
        void* row = sink.NewRow();
        uint16_t hint = 0;
        bool drop = false;
        for (const tinyxml2::XMLElement* e = rec->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* name = e->Name();
            if (name[0] == 'v' && std::strcmp(name, "version") == 0) {
                int v = 0;
                if (!tableFieldVersion(e, site, v)) continue;
                if (stopAtVersion) {
                    // The row may already be partly filled, so it is given back before the early
                    // return.
                    sink.FreeRow(row);
                    return v;
                }
                version = v;
                continue;
            }
            if (const Field* f = FindField(layout.fields, layout.fieldCount, name, hint)) {
                // The text must be exactly "n" to drop the record. The elements after it are then
                // not looked at, so an unknown name among them goes unreported, and the load
                // carries on with the next record.
                if (f->kind == FieldKind::DropWhenN) {
                    const char* t = e->GetText();
                    if (t && t[0] == 'n' && t[1] == '\0') {
                        drop = true;
                        break;
                    }
                    continue;
                }
                if (ApplyField(*f, row, e, site)) continue;
                sink.FreeRow(row);
                if (failed) *failed = true;
                return 0;
            }
            // The sink gets e by reference and may move it over several elements. It should leave
            // e on the last one it used, as the loop steps on from there, or null when it used up
            // the record.
            const RowSink::Element r = sink.Custom(row, e);
            if (r == RowSink::Element::Taken) {
                if (!e) break;  // the sink took the rest of the record
                continue;
            }
            // Only Unknown is logged here; a sink that answers with any other failing result has
            // to do its own reporting.
            if (r == RowSink::Element::Unknown) LogInvalidField(site, layout.invalidField, e);
            sink.FreeRow(row);
            if (failed) *failed = true;
            return 0;
        }
        if (drop) {
            sink.FreeRow(row);
            continue;
        }
        // The row is not freed on failure: once StoreRow is called it belongs to the sink.
        // ListSink, for one, has already put it in its list when the map refuses the id.
        if (!sink.StoreRow(row)) {
            if (failed) *failed = true;
            return 0;
        }
    }
    // With several version elements the last one that has text wins; with none the result is 0.
    return version;
}

int ReadBinaryRows(const char* data, size_t size, bool versionOnly, const Site& site, const BinaryRowsLayout& layout,
                   RowSink& sink) {
    BinaryTable in(data, size, site);
    const BinaryHeader h = ReadBinaryHeader(in, versionOnly, layout.countRule, site);
    if (!h.readRecords) return h.result;
    for (int i = 0; i < h.count; ++i) {
        void* row = sink.NewRow();
        uint16_t stringIndex = 0;
        // Nothing in the blob names a field, so the layout must list every member and padding run
        // in the exact order of the bytes.
        for (uint16_t k = 0; k < layout.fieldCount; ++k) {
            const Field& f = layout.fields[k];
            int16_t length = 0;
            BinaryTable::StringResult sr = BinaryTable::StringResult::Ok;
            const bool read = tableFieldReadBinary(f, tableFieldAt(row, f.offset), in, length, sr);
            // Text fields are counted whether or not they were read, so the third string of a
            // record, index 2, picks the third negative-length message.
            const uint16_t thisString = f.kind == FieldKind::Text ? stringIndex++ : 0;
            // The float is already in the row and the position past it, hence the 4 taken off to
            // log where it began.
            if (read && f.kind == FieldKind::Real && !std::isfinite(*reinterpret_cast<float*>(tableFieldAt(row, f.offset)))) {
                // No table holds a NaN or an infinity: the blob is damaged.
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,binary number not finite, index:%d, offset:%zu", site.file,
                           site.func, site.line, i, in.offset() - 4);
                sink.FreeRow(row);
                return 0;
            }
            if (read) continue;
            if (sr == BinaryTable::StringResult::NegativeLength && thisString < layout.negativeLengthCount) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,%s", site.file, site.func, site.line,
                           layout.negativeLength[thisString]);
                sink.FreeRow(row);
                // Hands the negative length itself to the caller, so a length of -1 makes the
                // whole load return -1. Strings without a message of their own fall through and
                // return 0.
                return length;
            }
            // A string whose length field is there but whose bytes are not
            // (or whose length is negative) is the string's fault; anything
            // else is a record the blob does not hold.
            const bool lengthRead = sr != BinaryTable::StringResult::Short || in.remaining() >= 2;
            if (f.kind == FieldKind::Text && lengthRead) tableFieldLogBadString(site, i, length, in);
            else tableFieldLogShortRecord(site, i, h.count, in);
            sink.FreeRow(row);
            return 0;
        }
        if (!sink.StoreRow(row)) return 0;
    }
    return h.result;
}

ListSink& ListSink::Map(IdMapBase& map, KeyField key) {
    // Only the address is kept, so the map has to outlive the sink. Returning the sink lets Map,
    // Keyed and Slots be chained.
    map_ = &map;
    mapKey_ = key;
    return *this;
}

ListSink& ListSink::Keyed(KeyField key, const char* keyName) {
    keyed_ = true;
    key_ = key;
    keyName_ = keyName;
    return *this;
}

ListSink& ListSink::Slots(RowRefsBase* slots, KeyField slot, int first, int last) {
    // The array is indexed by the slot value itself, not by its distance from `first`, so it needs
    // at least last + 1 entries.
    slots_ = slots;
    slot_ = slot;
    firstSlot_ = first;
    lastSlot_ = last;
    return *this;
}

void ListSink::PushKeyed(void* row, int64_t key, int shownKey) {
    // A repeated key is logged and the load goes on. StoreRow still uses the row afterwards for
    // slots and map, so the list must not release it on a duplicate.
    if (!list_.pushRowKeyed(row, type_.free, key)) LogKeyDuplicated(site_, keyName_, shownKey);
}

bool ListSink::StoreRow(void* row) {
    // The list comes first because it receives the free function and with it the row; slots and
    // map are given only the pointer.
    if (keyed_) {
        const int64_t key = ReadKey(row, key_);
        PushKeyed(row, key, static_cast<int>(key));
    } else {
        list_.pushRow(row, type_.free);
    }
    if (slots_) {
        const int64_t s = ReadKey(row, slot_);
        // A row whose slot lies outside first to last stays in the list and is left out of the
        // slots without a message.
        if (s >= firstSlot_ && s <= lastSlot_) slots_[s].pushRow(row);
    }
    if (map_) {
        const int16_t id = static_cast<int16_t>(ReadKey(row, mapKey_));
        // Unlike a repeated list key, a repeated map id ends the load. The id is cut to 16 bits
        // before the test.
        if (!map_->insertRow(id, row)) {
            LogIdDuplicated(site_, id);
            return false;
        }
    }
    return true;
}

int ReadXmlRules(const tinyxml2::XMLDocument& doc, bool versionOnly, const Site& site, const XmlRulesLayout& layout,
                 void* record, bool* failed) {
    if (failed) *failed = false;
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    if (!root) return 0;
    int version = 0;
    // Updated by every value that parses, even one whose key is unknown.
    float last = 0.0f;  // the last number this load read
    // Kept across records, unlike in ReadXmlRows, because one record may hold a single pair and
    // the next key is then likely in the following record.
    uint16_t hint = 0;
    for (const tinyxml2::XMLElement* rec = root->FirstChildElement(); rec; rec = rec->NextSiblingElement()) {
        for (const tinyxml2::XMLElement* e = rec->FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* name = e->Name();
            if (std::strcmp(name, "version") == 0) {
                int v = 0;
                if (!tableFieldVersion(e, site, v)) continue;
                if (versionOnly) return v;
                version = v;
                continue;
            }
            if (std::strcmp(name, "desc") == 0) continue;
            // A "value" with no key before it also lands here and fails the load, since a paired
            // value is stepped over together with its key.
            if (std::strcmp(name, "key") != 0) {
                LogInvalidField(site, layout.invalidField, e);
                if (failed) *failed = true;
                return 0;
            }
            // Looks past other siblings, so a "desc" between key and value does no harm.
            const tinyxml2::XMLElement* value = e->NextSiblingElement("value");
            if (!value) break;  // a key without its value ends the record
            float f = 0.0f;
            if (ParseFloatText(value->GetText(), f)) last = f;
            else if (layout.notANumberKeepsLast) f = last;
            const char* key = e->GetText();
            const RuleKey* k = key ? tableFindNamed(layout.keys, layout.keyCount, &RuleKey::key, key, hint) : nullptr;
            // An unknown or empty key is skipped without a message and the load goes on, whereas
            // an unknown element name ends it.
            if (k) tableRuleStore(*k, record, f);
            // Moves on to the value, so the loop continues with the element after the pair.
            e = value;
        }
    }
    return version;
}

}  // namespace tables
