/*
 * Turns the text of table elements into numbers, flags, strings and enumeration values, and writes
 * the readers' log lines. A number goes from the element's text through ParseFloatText or
 * ParseDoubleText, which try a cheap path for plain decimals and fall back to tinyxml2; the
 * range-checked conversions then cut an integer from that result. The functions keep no state
 * between calls, and the element helpers treat a null element as one without text.
 */
#include "Server/CommonData/TableXml.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tables {
namespace {

// What the plain decimal `[-]digits[.digits]` at text holds: its end, whether
// it has a fraction, and, without one, its value as an integer. Null when the
// text is anything else (an exponent, a sign '+', spaces, letters), which the
// general reader takes.
struct PlainDecimal {
    const char* end = nullptr;
    bool fraction = false;
    bool negative = false;
    int64_t integer = 0;
};

bool tableXmlPlainDecimal(const char* t, PlainDecimal& d) {
    const char* p = t;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    // Counts the digits on both sides of the point, so "-" and "." are refused while "5." and ".5"
    // pass.
    int digits = 0;
    uint64_t v = 0;
    // A long digit run can wrap v, which is defined for unsigned. The wrapped value is never used:
    // without a fraction more than 18 digits are refused, and with one the callers read the text
    // again.
    for (; *p >= '0' && *p <= '9'; ++p, ++digits) v = v * 10 + uint64_t(*p - '0');
    if (*p == '.') {
        d.fraction = true;
        ++p;
        int after = 0;
        for (; *p >= '0' && *p <= '9'; ++p) ++after;
        digits += after;
    }
    // 18 digits still fit an int64 exactly.
    if (*p != '\0' || digits == 0 || (!d.fraction && digits > 18)) return false;
    d.end = p;
    d.integer = d.negative ? -int64_t(v) : int64_t(v);
    return true;
}

}  // namespace

// An integer converts to the nearest float exactly as its decimal text does,
// and from_chars rounds a decimal correctly as the C library does, so the
// fast paths give tinyxml2's value.
bool ParseFloatText(const char* text, float& out) {
    out = 0.0f;
    if (!text) return false;
    PlainDecimal d;
    if (tableXmlPlainDecimal(text, d)) {
        if (!d.fraction) {
            out = static_cast<float>(d.integer);
            // The integer 0 has lost the sign of "-0", so it is put back here.
            if (d.negative && d.integer == 0) out = -0.0f;
            return true;
        }
        if (std::from_chars(text, d.end, out).ec == std::errc()) return true;
        out = 0.0f;
    }
    // Texts that are not plain, such as "1e3", arrive here, as do decimals from_chars reports as
    // out of range.
    if (tinyxml2::XMLUtil::ToFloat(text, &out)) return true;
    out = 0.0f;
    return false;
}

bool ParseDoubleText(const char* text, double& out) {
    out = 0.0;
    if (!text) return false;
    PlainDecimal d;
    if (tableXmlPlainDecimal(text, d)) {
        // Below 2^53 in magnitude a double holds every integer exactly. 9007199254740991 is
        // converted directly, 9007199254740992 goes on to from_chars.
        if (!d.fraction && d.integer > -(int64_t(1) << 53) && d.integer < (int64_t(1) << 53)) {
            out = static_cast<double>(d.integer);
            if (d.negative && d.integer == 0) out = -0.0;
            return true;
        }
        if (std::from_chars(text, d.end, out).ec == std::errc()) return true;
        out = 0.0;
    }
    if (tinyxml2::XMLUtil::ToDouble(text, &out)) return true;
    out = 0.0;
    return false;
}

float XmlFloat(const tinyxml2::XMLElement* e) {
    float f = 0.0f;
    ParseFloatText(e ? e->GetText() : nullptr, f);
    return f;
}

double XmlDouble(const tinyxml2::XMLElement* e) {
    double d = 0.0;
    ParseDoubleText(e ? e->GetText() : nullptr, d);
    return d;
}

// The range test is negated so that NaN, which fails every comparison, takes the lowest value too.
// -2.9 gives -2, and 3000000000 gives -2147483648.
int32_t FloatToInt32(float f) {
    // -2^31 is exact in float; 2^31 is the first value out of range.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
}

int64_t FloatToInt64(float f) {
    if (!(f >= -9223372036854775808.0f && f < 9223372036854775808.0f)) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(f);
}

int32_t DoubleToInt32(double d) {
    // The lower bound is one below the type's minimum and exclusive, because a double can hold
    // -2147483648.5, which still truncates to a value that fits.
    if (!(d > -2147483649.0 && d < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

int64_t DoubleToInt64(double d) {
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

bool XmlBool(const tinyxml2::XMLElement* e) {
    const char* t = e ? e->GetText() : nullptr;
    return t && t[0] == 'y' && t[1] == '\0';
}

std::string XmlString(const tinyxml2::XMLElement* e) {
    const char* t = e ? e->GetText() : nullptr;
    return t ? std::string(t) : std::string();
}

// The value comes from the name's position, so a name list must follow its enumeration without
// gaps. On a miss value is left untouched.
bool MatchEnumName(const tinyxml2::XMLElement* e, const EnumNames& names, int32_t& value) {
    const char* t = e ? e->GetText() : nullptr;
    if (!t) return false;
    for (int i = 0; i < names.count; ++i) {
        if (std::strcmp(t, names.names[i]) == 0) {
            value = names.firstValue + i;
            return true;
        }
    }
    return false;
}

void LogInvalidEnum(const Site& s, int level, const char* message, const tinyxml2::XMLElement* e) {
    const char* t = e ? e->GetText() : nullptr;
    const char* word = level == LOG_CRASH ? "CRASH" : "ERROR";
    Log::Print(level, "%s,%s,%d,%s,%s, textValue:%s", s.file, s.func, s.line, word, message, t ? t : "");
}

void LogInvalidField(const Site& s, const char* tableWords, const tinyxml2::XMLElement* e) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field type of %s, elementName:%s", s.file, s.func, s.line,
               tableWords, e ? e->Name() : "");
}

// Only the low 16 bits of the 32-bit result are kept: 40000 comes out as -25536.
int16_t XmlVersion(const tinyxml2::XMLElement* e) { return static_cast<int16_t>(FloatToInt32(XmlFloat(e))); }

void LogVersion(const Site& s, const char* word, int version) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%s:%d", s.file, s.func, s.line, word, version);
}

int ReadXmlTableVersion(const tinyxml2::XMLDocument& doc, bool versionOnly, const Site& site,
                        const char* versionWord) {
    // The callbacks accept every field and store nothing, so only a version element in
    // version-only mode ends the walk early.
    return ReadXmlTable(
        doc, versionOnly, site, [] {}, [](const tinyxml2::XMLElement*&) { return FieldStep::Next; },
        [] { return true; }, versionWord);
}

}  // namespace tables
