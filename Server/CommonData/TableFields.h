// Tables declared, not walked by hand. A table reader is a list of field
// descriptors, one per field of the table (element name, kind, width, where
// it lives in the row), read by one XML reader and one binary reader; the
// key/value tables (the common rule, the client rule) are a list of rule keys
// read by one key/value reader. A table's odd rules that are not a field's
// kind (numbered elements, records that fill a group) are a hook of its row
// sink; everything else is data.
//
//   const tables::Field kFeverFields[] = {
//       TABLE_FIELD(FeverData, "data_id", dataId),
//       TABLE_ENUM(FeverData, "game_type", gameType, kFeverGameTypeRule),
//       TABLE_IGNORE("desc"),
//   };
#pragma once

#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "Server/CommonData/TableBinary.h"
#include "Server/CommonData/TableEnum.h"
#include "Server/CommonData/TableLoad.h"
#include "Server/CommonData/TableRows.h"
#include "Server/CommonData/TableRules.h"
#include "Server/CommonData/TableXml.h"

namespace tables {

enum class FieldKind : uint8_t {
    Int,        // signed integer of 1, 2, 4 or 8 bytes
    UInt,       // unsigned integer
    Real,       // 32-bit float
    Flag,       // true only for the text "y"; binary: one byte, not 0
    Text,       // the element's text; "" without text
    Enum,       // a name of an enumeration, stored as its value
    Ignore,     // accepted and not kept ("desc")
    DropWhenN,  // not kept; the text "n" drops the record where it stands
    Pad,        // binary only: bytes of padding
};

// How a number field's text becomes its value.
enum class NumberRule : uint8_t {
    Float,   // read as a 32-bit float, toward zero, the low bits of the result
    Double,  // read as double-precision text
    Cut16,   // through a 16-bit integer first (low 16 bits, sign kept)
    Via32,   // a 64-bit field through a 32-bit integer first, then widened
};

// What an enumeration field does with a text that names no value.
struct EnumRule {
    const EnumNames* names;
    // "<message>, textValue:<text>" when nothing matched and the field is
    // still 0; null: no message.
    const char* message;
    int level;  // LOG_ERROR or LOG_CRASH
    // An element without text sets the field to 0 (and then logs, the field
    // being 0); otherwise it matches nothing and leaves the field.
    bool emptySetsZero;
    // The message ends the load with 0.
    bool stops = false;
    // Only an element without text logs (whatever the field holds); a name
    // that matches nothing leaves the field silently.
    bool onlyEmptyLogs = false;
    // The element sets the field to 0 before its name is matched.
    bool resetsFirst = false;
    // An element without text is passed over: no change, no message.
    bool emptySkipped = false;
};

struct Field {
    const char* name;
    FieldKind kind;
    NumberRule number;
    uint8_t size;     // bytes of the member
    uint32_t offset;  // of the member in its row
    const EnumRule* enumRule;
};

template <class Row>
constexpr uint32_t OffsetIn(size_t offset) {
    static_assert(std::is_standard_layout_v<Row>, "rows are plain records, so a field is found by its offset");
    return static_cast<uint32_t>(offset);
}

template <class M>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<M, bool>)
        return FieldKind::Flag;
    else if constexpr (std::is_same_v<M, float>)
        return FieldKind::Real;
    else if constexpr (std::is_same_v<M, std::string>)
        return FieldKind::Text;
    else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>)
        return FieldKind::Int;
    else {
        static_assert(std::is_integral_v<M> && std::is_unsigned_v<M>, "a field is a number, a flag or a text");
        return FieldKind::UInt;
    }
}

template <class M>
constexpr Field FieldFor(const char* name, uint32_t offset, NumberRule rule = NumberRule::Float) {
    return Field{name, KindOf<M>(), rule, static_cast<uint8_t>(sizeof(M)), offset, nullptr};
}

template <class M>
constexpr Field EnumFieldFor(const char* name, uint32_t offset, const EnumRule* rule) {
    static_assert(std::is_integral_v<M> && std::is_signed_v<M>, "an enumeration is stored as a signed integer");
    return Field{name, FieldKind::Enum, NumberRule::Float, static_cast<uint8_t>(sizeof(M)), offset, rule};
}

constexpr Field SpecialField(const char* name, FieldKind kind) {
    return Field{name, kind, NumberRule::Float, 0, 0, nullptr};
}

constexpr Field PadField(uint8_t bytes) { return Field{"", FieldKind::Pad, NumberRule::Float, bytes, 0, nullptr}; }

// The member's own type, also for an element of an array member ("ids[2]").
#define TABLE_MEMBER_TYPE(Row, member) std::remove_reference_t<decltype(Row::member)>
#define TABLE_FIELD(Row, name, member) \
    ::tables::FieldFor<TABLE_MEMBER_TYPE(Row, member)>(name, ::tables::OffsetIn<Row>(offsetof(Row, member)))
#define TABLE_FIELD_AS(Row, name, member, rule) \
    ::tables::FieldFor<TABLE_MEMBER_TYPE(Row, member)>(name, ::tables::OffsetIn<Row>(offsetof(Row, member)), rule)
#define TABLE_ENUM(Row, name, member, enumRule)                                                         \
    ::tables::EnumFieldFor<TABLE_MEMBER_TYPE(Row, member)>(name, ::tables::OffsetIn<Row>(offsetof(Row, member)), \
                                                           &enumRule)
#define TABLE_IGNORE(name) ::tables::SpecialField(name, ::tables::FieldKind::Ignore)
#define TABLE_DROP_WHEN_N(name) ::tables::SpecialField(name, ::tables::FieldKind::DropWhenN)
// Binary records: the members in record order, and their padding.
#define TABLE_BINARY(Row, member) TABLE_FIELD(Row, #member, member)
#define TABLE_PAD(bytes) ::tables::PadField(bytes)

// The KeyField of a row's member.
#define TABLE_KEY(Row, member) \
    ::tables::KeyField{::tables::OffsetIn<Row>(offsetof(Row, member)), \
                       static_cast<uint8_t>(sizeof(TABLE_MEMBER_TYPE(Row, member)))}

// The signed integer a key field holds.
int64_t ReadKey(const void* row, const KeyField& key);

// --- applying one element ---

// Sets the field of the row from the element, with the field's rules; an
// enumeration that matches nothing logs its message at `site`. False when
// that message ends the load (the rule's `stops`).
bool ApplyField(const Field& field, void* row, const tinyxml2::XMLElement* e, const Site& site);

// The field named `name`, or null. The search starts at `hint` (the field
// after the last one found), since records list their fields in order.
const Field* FindField(const Field* fields, uint16_t count, const char* name, uint16_t& hint);

// True when `name` is `prefix`, the decimal number n, then `suffix`, as
// printing "<prefix>%d<suffix>" with n gives it ("p_3", "potion_2_id").
bool IsNumberedName(const char* name, const char* prefix, int n, const char* suffix = "");

// --- the XML form ---

struct XmlRowsLayout {
    // "<words>" of "invalid field type of <words>, elementName:%s", such as
    // "weapon data" or "content qtuoa".
    const char* invalidField;
    const Field* fields;
    uint16_t fieldCount;
    // The reader takes the versionOnly flag and never looks at it: it reads
    // every record in both modes.
    bool readsAllRecords = false;
};

template <size_t N>
constexpr XmlRowsLayout XmlRows(const char* invalidField, const Field (&fields)[N], bool readsAllRecords = false) {
    return XmlRowsLayout{invalidField, fields, static_cast<uint16_t>(N), readsAllRecords};
}

// Where the rows of a reader go.
class RowSink {
public:
    virtual void* NewRow() = 0;
    virtual void FreeRow(void* row) = 0;
    // Takes the row, whatever it returns. False ends the load with 0.
    virtual bool StoreRow(void* row) = 0;

    enum class Element { Unknown, Taken, Stop };
    // An element the field list does not name: Taken when the sink read it
    // (it may move `e` on to a later sibling it consumed), Stop when it logged
    // a failure that ends the load with 0, Unknown for the invalid-field error.
    virtual Element Custom(void* row, const tinyxml2::XMLElement*& e) { return Element::Unknown; }

protected:
    ~RowSink() = default;
};

// A sink of its own whose rows are of one type, made and freed here.
template <class T>
class TypedRowSink : public RowSink {
public:
    void* NewRow() override { return new T(); }
    void FreeRow(void* row) override { delete static_cast<T*>(row); }

protected:
    ~TypedRowSink() = default;
};

// Reads the records of a table document into rows: one fresh row per record,
// its fields applied in document order, the row stored when the record ends,
// with the version element, version-only reading and the unknown-element
// error of the table form. Returns the table version or 0; `failed` tells a
// load that ended on an error from a table without versions.
int ReadXmlRows(const tinyxml2::XMLDocument& doc, bool versionOnly, const Site& site, const XmlRowsLayout& layout,
                RowSink& sink, bool* failed = nullptr);

// --- the binary form ---

struct BinaryRowsLayout {
    const Field* fields;  // Int, UInt, Real (4 bytes), Text (16-bit length, bytes), Pad
    uint16_t fieldCount;
    CountRule countRule;
    // The ERROR line of each string field in record order when its length is
    // negative; the load then returns that length. Null: such a string is one
    // that does not fit.
    const char* const* negativeLength = nullptr;
    uint16_t negativeLengthCount = 0;
};

template <size_t N>
constexpr BinaryRowsLayout BinaryRows(const Field (&fields)[N], CountRule rule = CountRule::AtLeastOne) {
    return BinaryRowsLayout{fields, static_cast<uint16_t>(N), rule};
}

template <size_t N, size_t M>
constexpr BinaryRowsLayout BinaryRows(const Field (&fields)[N], CountRule rule, const char* const (&negative)[M]) {
    return BinaryRowsLayout{fields, static_cast<uint16_t>(N), rule, negative, static_cast<uint16_t>(M)};
}

// Reads the header by its rules, then `count` records field by field. A
// record or a string that does not fit in what is left of the blob is
// logged and ends the load with 0; the rows read before stay. A negative
// string length with a line of its own in the layout returns that length.
int ReadBinaryRows(const char* data, size_t size, bool versionOnly, const Site& site, const BinaryRowsLayout& layout,
                   RowSink& sink);

// --- the common sink: a list, and what the table keeps besides ---

struct RowType {
    void* (*make)();
    void (*free)(void*);
};

template <class T>
void* MakeRowOf() {
    return new T();
}

template <class T>
RowType RowTypeOf() {
    return RowType{&MakeRowOf<T>, &TableRows<T>::freeRow};
}

// Appends every row to its list, and, as the table says, checks its key or
// enters it into its map and into the list of its slot.
class ListSink : public RowSink {
public:
    ListSink(const RowType& type, RowListBase& list, const Site& site) : type_(type), list_(list), site_(site) {}

    // Weapon, armor, accessory: after the lists, into the map; a taken id
    // logs "duplicated data key, dataId:%d" and ends the load with 0.
    ListSink& Map(IdMapBase& map, KeyField key);
    // A unique key without a map: a taken key logs "data key duplicated,
    // <keyName>:%d" at CRASH and the row is kept.
    ListSink& Keyed(KeyField key, const char* keyName = "dataId");
    // Rows whose slot (an enumeration field) lies in first..last also join
    // slots[slot]; the others are reached only through the map.
    ListSink& Slots(RowRefsBase* slots, KeyField slot, int first, int last);

    void* NewRow() override { return type_.make(); }
    void FreeRow(void* row) override { type_.free(row); }
    bool StoreRow(void* row) override;

protected:
    // Appends the row under `key`; a taken key logs "data key duplicated,
    // <keyName>:<shownKey>" at CRASH and the row is kept.
    void PushKeyed(void* row, int64_t key, int shownKey);

    RowType type_;
    RowListBase& list_;
    Site site_;

private:
    IdMapBase* map_ = nullptr;
    KeyField mapKey_{};
    bool keyed_ = false;
    KeyField key_{};
    const char* keyName_ = "dataId";
    RowRefsBase* slots_ = nullptr;
    KeyField slot_{};
    int firstSlot_ = 0, lastSlot_ = -1;
};

// --- key/value tables ---

enum class RuleKind : uint8_t {
    Int,            // toward zero, the low bits of the 32-bit result; 8 bytes: from the float directly
    Int64Via32,     // a 64-bit value that passes through a 32-bit integer
    Real,           // the float
    FlagNotZero,    // 1 when the number is not 0
    FlagAboveZero,  // 1 when the number is above 0
};

struct RuleKey {
    const char* key;
    RuleKind kind;
    uint8_t size;
    uint32_t offset;
};

template <class M>
constexpr RuleKey RuleFor(const char* key, uint32_t offset, RuleKind kind) {
    return RuleKey{key, kind, static_cast<uint8_t>(sizeof(M)), offset};
}

template <class M>
constexpr RuleKind RuleKindOf() {
    if constexpr (std::is_same_v<M, float>)
        return RuleKind::Real;
    else {
        static_assert(std::is_integral_v<M> && std::is_signed_v<M> && !std::is_same_v<M, bool>,
                      "a rule is a signed integer, a float or a flag");
        return RuleKind::Int;
    }
}

// A rule member (number or float), an element of a rule array, and the
// other kinds (flags, 64-bit values through 32 bits).
#define TABLE_RULE(Record, key, member) \
    ::tables::RuleFor<decltype(Record::member)>(key, ::tables::OffsetIn<Record>(offsetof(Record, member)), \
                                                ::tables::RuleKindOf<decltype(Record::member)>())
#define TABLE_RULE_AT(Record, key, member, index)                                                       \
    ::tables::RuleFor<std::remove_reference_t<decltype(std::declval<Record&>().member[0])>>(             \
        key, ::tables::OffsetIn<Record>(offsetof(Record, member) + (index) * sizeof(Record::member[0])), \
        ::tables::RuleKindOf<std::remove_reference_t<decltype(std::declval<Record&>().member[0])>>())
#define TABLE_RULE_AS(Record, key, member, kind) \
    ::tables::RuleFor<decltype(Record::member)>(key, ::tables::OffsetIn<Record>(offsetof(Record, member)), kind)

struct XmlRulesLayout {
    const char* invalidField;  // as for rows: "common rule data"
    const RuleKey* keys;
    uint16_t keyCount;
    // A value that is not a number takes the last number this load read;
    // otherwise it reads as 0.
    bool notANumberKeepsLast;
};

template <size_t N>
constexpr XmlRulesLayout XmlRules(const char* invalidField, const RuleKey (&keys)[N], bool notANumberKeepsLast) {
    return XmlRulesLayout{invalidField, keys, static_cast<uint16_t>(N), notANumberKeepsLast};
}

// Records of "key" and "value" pairs: each "key" names a rule whose value is
// the text of the next sibling "value" (what lies between is skipped, and
// reading goes on after it); "desc" is ignored; "version" as in the table
// form. A key no rule has is read and ignored; a key without a "value" after
// it ends its record. Any other element (a "value" without its key among
// them) logs the invalid-field line and ends the load with 0, `failed` set;
// the values stored before stay. Returns the version.
int ReadXmlRules(const tinyxml2::XMLDocument& doc, bool versionOnly, const Site& site, const XmlRulesLayout& layout,
                 void* record, bool* failed = nullptr);

}  // namespace tables
