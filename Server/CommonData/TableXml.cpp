#include "Server/CommonData/TableXml.h"

#include <cmath>
#include <limits>

namespace tables {

float XmlFloat(const tinyxml2::XMLElement* e) {
    float f = 0.0f;
    if (!e || e->QueryFloatText(&f) != tinyxml2::XML_SUCCESS) return 0.0f;
    return f;
}

double XmlDouble(const tinyxml2::XMLElement* e) {
    double d = 0.0;
    if (!e || e->QueryDoubleText(&d) != tinyxml2::XML_SUCCESS) return 0.0;
    return d;
}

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
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid field type of %s data, elementName:%s", s.file, s.func, s.line,
               tableWords, e ? e->Name() : "");
}

int16_t XmlVersion(const tinyxml2::XMLElement* e) { return static_cast<int16_t>(FloatToInt32(XmlFloat(e))); }

void LogVersion(const Site& s, const char* word, int version) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,%s:%d", s.file, s.func, s.line, word, version);
}

int ReadXmlTableVersion(const tinyxml2::XMLDocument& doc, bool versionOnly, const Site& site,
                        const char* versionWord) {
    return ReadXmlTable(
        doc, versionOnly, site, [] {}, [](const tinyxml2::XMLElement*&) { return FieldStep::Next; },
        [] { return true; }, versionWord);
}

}  // namespace tables
