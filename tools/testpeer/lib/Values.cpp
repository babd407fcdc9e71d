#include "tools/testpeer/lib/Values.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "tools/testpeer/lib/Wire.h"

namespace testpeer {

namespace {
std::string strip(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

bool toInt(const std::string& s, long long& v) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    v = std::strtoll(s.c_str(), &end, 0);
    return errno == 0 && end && *end == 0;
}

bool toUInt(const std::string& s, unsigned long long& v) {
    if (s.empty() || s[0] == '-') return false;
    errno = 0;
    char* end = nullptr;
    v = std::strtoull(s.c_str(), &end, 0);
    return errno == 0 && end && *end == 0;
}

std::string unquote(const std::string& s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return s;
    std::string out;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] == '\\' && i + 2 < s.size()) ++i;
        out.push_back(s[i]);
    }
    return out;
}

void putLE(std::vector<uint8_t>& out, unsigned long long v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t((v >> (8 * i)) & 0xff));
}
}  // namespace

bool parseSettings(const std::string& text, Vars& out, std::string& err) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        std::string s = strip(line.substr(0, line.find('#')));
        if (s.empty()) continue;
        size_t eq = s.find('=');
        if (eq == std::string::npos || strip(s.substr(0, eq)).empty()) {
            err = "settings line " + std::to_string(n) + ": expected name = value";
            return false;
        }
        out[strip(s.substr(0, eq))] = strip(s.substr(eq + 1));
    }
    return true;
}

bool numbers(const std::string& value, std::vector<long long>& out) {
    out.clear();
    std::istringstream in(value);
    std::string w;
    while (in >> w) {
        long long v;
        if (!toInt(w, v)) return false;
        out.push_back(v);
    }
    return !out.empty();
}

bool substitute(const std::string& in, const Vars& vars, std::string& out, std::string& err) {
    std::string cur = in;
    // Values may name other values; a cycle ends at the depth bound.
    for (int depth = 0; depth < 8; ++depth) {
        size_t at = cur.find("${");
        if (at == std::string::npos) {
            out = cur;
            return true;
        }
        std::string next;
        size_t pos = 0;
        while ((at = cur.find("${", pos)) != std::string::npos) {
            size_t end = cur.find('}', at);
            if (end == std::string::npos) {
                err = "unterminated ${ in \"" + in + "\"";
                return false;
            }
            std::string name = cur.substr(at + 2, end - at - 2);
            auto it = vars.find(name);
            if (it == vars.end()) {
                err = "unknown value ${" + name + "}";
                return false;
            }
            next += cur.substr(pos, at - pos) + it->second;
            pos = end + 1;
        }
        cur = next + cur.substr(pos);
    }
    err = "values nest too deeply in \"" + in + "\"";
    return false;
}

bool words(const std::string& line, std::vector<std::string>& out, std::string& err) {
    out.clear();
    std::string cur;
    bool quoted = false, any = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size()) {
                cur.push_back(c);
                cur.push_back(line[++i]);
            } else {
                cur.push_back(c);
                if (c == '"') quoted = false;
            }
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            if (c == '"') quoted = true;
            cur.push_back(c);
            any = true;
        }
    }
    if (quoted) {
        err = "unterminated quote";
        return false;
    }
    if (any) out.push_back(cur);
    return true;
}

bool encode(const std::vector<std::string>& tokens, const Vars& vars, std::vector<uint8_t>& out, std::string& err) {
    out.clear();
    for (const std::string& raw : tokens) {
        std::string tok;
        if (!substitute(raw, vars, tok, err)) return false;
        size_t colon = tok.find(':');
        if (colon == std::string::npos) {
            err = "field \"" + raw + "\" is not TYPE:VALUE";
            return false;
        }
        std::string type = tok.substr(0, colon), value = tok.substr(colon + 1);
        auto bad = [&](const std::string& why) {
            err = "field \"" + raw + "\": " + why;
            return false;
        };
        static const struct {
            const char* name;
            int bytes;
            bool isSigned;
        } ints[] = {{"i8", 1, true},  {"u8", 1, false}, {"i16", 2, true}, {"u16", 2, false},
                    {"i32", 4, true}, {"u32", 4, false}, {"i64", 8, true}, {"u64", 8, false}};
        bool done = false;
        for (const auto& t : ints) {
            // "i16s:1 2 3" is a run of values of one type (a setting that
            // holds several numbers).
            bool run = type == std::string(t.name) + "s";
            if (type != t.name && !run) continue;
            done = true;
            std::vector<std::string> values;
            if (run) {
                std::istringstream in(value);
                std::string w;
                while (in >> w) values.push_back(w);
                if (values.empty()) return bad("no values");
            } else {
                values.push_back(value);
            }
            for (const std::string& one : values) {
                if (t.isSigned) {
                    long long v;
                    if (!toInt(one, v)) return bad("not an integer");
                    if (t.bytes < 8) {
                        long long lo = -(1LL << (8 * t.bytes - 1)), hi = (1LL << (8 * t.bytes - 1)) - 1;
                        if (v < lo || v > hi) return bad("out of range");
                    }
                    putLE(out, (unsigned long long)v, t.bytes);
                } else {
                    unsigned long long v;
                    if (!toUInt(one, v)) return bad("not an unsigned integer");
                    if (t.bytes < 8 && v >> (8 * t.bytes)) return bad("out of range");
                    putLE(out, v, t.bytes);
                }
            }
        }
        if (done) continue;
        if (type == "f32" || type == "f64") {
            char* end = nullptr;
            double d = std::strtod(value.c_str(), &end);
            if (value.empty() || !end || *end) return bad("not a number");
            if (type == "f32") {
                float f = float(d);
                uint32_t bits;
                std::memcpy(&bits, &f, 4);
                putLE(out, bits, 4);
            } else {
                uint64_t bits;
                std::memcpy(&bits, &d, 8);
                putLE(out, bits, 8);
            }
        } else if (type == "hex") {
            std::vector<uint8_t> b;
            if (!unhex(value, b)) return bad("not hex");
            out.insert(out.end(), b.begin(), b.end());
        } else if (type == "zeros") {
            unsigned long long n;
            if (!toUInt(value, n) || n > 65535) return bad("not a count");
            out.insert(out.end(), size_t(n), 0);
        } else if (type.rfind("text", 0) == 0 || type.rfind("bytes", 0) == 0) {
            bool text = type[0] == 't';
            unsigned long long n;
            if (!toUInt(type.substr(text ? 4 : 5), n) || n == 0 || n > 65535) return bad("needs a width");
            std::vector<uint8_t> b;
            if (text) {
                std::string s = unquote(value);
                b.assign(s.begin(), s.end());
            } else if (!unhex(value, b)) {
                return bad("not hex");
            }
            if (b.size() > n) return bad("longer than its width");
            b.resize(size_t(n), 0);
            out.insert(out.end(), b.begin(), b.end());
        } else {
            return bad("unknown type");
        }
    }
    return true;
}

}  // namespace testpeer
