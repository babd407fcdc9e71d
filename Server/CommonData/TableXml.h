// The XML form of a data table: one root, one child element per record, one
// grandchild element per field (tag = field name, text = value). Readers walk
// it with ReadXmlTable and turn field texts into values with the helpers
// below, so every table reads numbers, flags, names and versions alike.
#pragma once

#include <tinyxml2.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "Server/CommonData/TableEnum.h"
#include "Server/CommonData/TableRules.h"

namespace tables {

// A number text as a 32-bit float (or a double), exactly as tinyxml2 reads
// it, without its cost for the plain decimals the tables are made of. False
// (and 0) when there is no text or it is not a number.
bool ParseFloatText(const char* text, float& out);
bool ParseDoubleText(const char* text, double& out);

// A number field: the text read as a 32-bit float (0 when there is no text or
// it is not a number). A few tables read double precision instead.
float XmlFloat(const tinyxml2::XMLElement* e);
double XmlDouble(const tinyxml2::XMLElement* e);

// Toward zero. Values the type cannot hold (and NaN) give the type's lowest
// value, as the processor's conversion does, instead of undefined behaviour.
int32_t FloatToInt32(float f);
int64_t FloatToInt64(float f);
int32_t DoubleToInt32(double d);
int64_t DoubleToInt64(double d);

// An integer field of any width: through the float, toward zero. A 64-bit
// field converts from the float directly (integers above 2^24 arrive
// rounded); narrower fields keep the low bits of the 32-bit result.
template <class T>
T XmlInt(const tinyxml2::XMLElement* e) {
    static_assert(std::is_integral_v<T>, "integer fields only");
    const float f = XmlFloat(e);
    if constexpr (sizeof(T) == 8)
        return static_cast<T>(FloatToInt64(f));
    else
        return static_cast<T>(FloatToInt32(f));
}

template <class T>
T XmlIntFromDouble(const tinyxml2::XMLElement* e) {
    static_assert(std::is_integral_v<T>, "integer fields only");
    const double d = XmlDouble(e);
    if constexpr (sizeof(T) == 8)
        return static_cast<T>(DoubleToInt64(d));
    else
        return static_cast<T>(DoubleToInt32(d));
}

// A flag is true only for the text "y".
bool XmlBool(const tinyxml2::XMLElement* e);

// A string field takes the text unchanged; no text gives "".
std::string XmlString(const tinyxml2::XMLElement* e);

inline bool XmlIs(const tinyxml2::XMLElement* e, const char* name) { return std::strcmp(e->Name(), name) == 0; }

// The value of the name that equals the whole text (case-sensitive), or false
// when none does. An element without text matches nothing.
bool MatchEnumName(const tinyxml2::XMLElement* e, const EnumNames& names, int32_t& value);

// An enumeration field: a matching name sets it; otherwise it keeps its value.
// False only when nothing matched and the field is still 0: the case a reader
// logs (LogInvalidEnum) and, for a few readers, stops on.
template <class T>
bool XmlEnum(const tinyxml2::XMLElement* e, const EnumNames& names, T& field) {
    int32_t v = 0;
    if (MatchEnumName(e, names, v)) {
        field = static_cast<T>(v);
        return true;
    }
    return field != 0;
}

// "<message>, textValue:<text>" at ERROR or CRASH.
void LogInvalidEnum(const Site& s, int level, const char* message, const tinyxml2::XMLElement* e);

// "invalid field type of <words>, elementName:<tag>" at ERROR, for a tag the
// reader does not know; the reader then stops with 0. The words are the
// table's own ("weapon data", "content qtuoa").
void LogInvalidField(const Site& s, const char* tableWords, const tinyxml2::XMLElement* e);

enum class FieldStep { Next, Stop };

// The number of a "version" element with text, held as a signed 16-bit value.
int16_t XmlVersion(const tinyxml2::XMLElement* e);
void LogVersion(const Site& s, const char* word, int version);

// Walks the records of a table document in order. For each record `begin()`
// is called, then `field(e)` for each field element other than "version"
// (it may move `e` on to a later sibling that it consumed, or to null when it
// took the rest of the record, and returns Stop after logging to end the load
// with 0), then `end()`, which stores the row
// and returns false to end the load with 0. A "version" element with text is
// logged; in version-only mode the reader returns its value at once (the
// record it stands in is not stored), otherwise the last one is returned
// after the last record. No root or no records: 0. `versionWord` names the
// version in the log line.
template <class Begin, class Field, class End>
int ReadXmlTable(const tinyxml2::XMLDocument& doc, bool versionOnly, const Site& site, Begin&& begin, Field&& field,
                 End&& end, const char* versionWord = "version") {
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    if (!root) return 0;
    int version = 0;
    for (const tinyxml2::XMLElement* rec = root->FirstChildElement(); rec; rec = rec->NextSiblingElement()) {
        begin();
        for (const tinyxml2::XMLElement* e = rec->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (XmlIs(e, "version")) {
                if (!e->GetText()) continue;
                const int v = XmlVersion(e);
                LogVersion(site, versionWord, v);
                if (versionOnly) return v;
                version = v;
                continue;
            }
            if (field(e) == FieldStep::Stop) return 0;
            if (!e) break;  // the field took the rest of the record
        }
        if (!end()) return 0;
    }
    return version;
}

// Reads only what every table has, its version, with the mode's rules; the
// fields of the records are passed over. The reader of a table whose fields
// are not parsed yet.
int ReadXmlTableVersion(const tinyxml2::XMLDocument& doc, bool versionOnly, const Site& site,
                        const char* versionWord = "version");

}  // namespace tables
