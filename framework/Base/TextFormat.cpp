#include "framework/Base/TextFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/Base/Log.h"

namespace {

template <class V>
bool appendFormatted(std::string& out, const std::string& directive, V value) {
    char small[128];
    int n = std::snprintf(small, sizeof small, directive.c_str(), value);
    if (n < 0) return false;
    if (size_t(n) < sizeof small) {
        out.append(small, size_t(n));
        return true;
    }
    std::vector<char> big(size_t(n) + 1);
    if (std::snprintf(big.data(), big.size(), directive.c_str(), value) != n) return false;
    out.append(big.data(), size_t(n));
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal number of at most kMaxWidth at text[j]; false past the limit.
bool readNumber(const std::string& text, size_t& j, int& value) {
    value = 0;
    while (j < text.size() && isDigit(text[j])) {
        value = value * 10 + (text[j] - '0');
        if (value > TextFormat::kMaxWidth) return false;
        ++j;
    }
    return true;
}

// One pass over the text; false on the first placeholder that does not match.
bool fill(const std::string& text, const TextFormat::Arg* args, size_t argCount, std::string& out) {
    const size_t n = text.size();
    size_t next = 0;
    bool positional = false, sequential = false;
    size_t i = 0;
    while (i < n) {
        size_t pct = text.find('%', i);
        if (pct == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, pct - i);
        size_t j = pct + 1;
        if (j >= n) return false;
        if (text[j] == '%') {
            out.push_back('%');
            i = j + 1;
            continue;
        }

        // "%2$d": the argument by its number.
        size_t argIndex = 0;
        {
            size_t k = j;
            int number = 0;
            if (!readNumber(text, k, number)) return false;
            if (k > j && k < n && text[k] == '$') {
                if (number == 0) return false;
                argIndex = size_t(number - 1);
                positional = true;
                j = k + 1;
            } else {
                argIndex = next++;
                sequential = true;
            }
        }
        if (positional && sequential) return false;

        std::string directive = "%";
        while (j < n && std::strchr("-+ #0", text[j]) && text[j] != '\0') directive.push_back(text[j++]);
        if (j < n && text[j] == '*') return false;
        {
            size_t start = j;
            int width = 0;
            if (!readNumber(text, j, width)) return false;
            directive.append(text, start, j - start);
        }
        if (j < n && text[j] == '.') {
            directive.push_back(text[j++]);
            if (j < n && text[j] == '*') return false;
            size_t start = j;
            int precision = 0;
            if (!readNumber(text, j, precision)) return false;
            directive.append(text, start, j - start);
        }
        std::string length;
        if (j < n && std::strchr("hljztL", text[j]) && text[j] != '\0') {
            length.push_back(text[j++]);
            if (j < n && (length == "h" || length == "l") && text[j] == length[0]) length.push_back(text[j++]);
        }
        if (j >= n) return false;
        const char conv = text[j++];
        if (argIndex >= argCount) return false;
        const TextFormat::Arg& arg = args[argIndex];

        bool ok = false;
        switch (conv) {
            case 'd':
            case 'i':
            case 'u':
            case 'o':
            case 'x':
            case 'X':
            case 'c': {
                if (arg.kind() != TextFormat::Arg::Integer || length == "L") return false;
                const int64_t v = arg.integer();
                if (conv == 'c') {
                    directive.push_back('c');
                    ok = appendFormatted(out, directive, int(static_cast<unsigned char>(v)));
                } else if (conv == 'd' || conv == 'i') {
                    long long s = length == "hh" ? (long long)static_cast<signed char>(v)
                                  : length == "h" ? (long long)static_cast<short>(v)
                                  : arg.wide()    ? (long long)v
                                                  : (long long)static_cast<int32_t>(v);
                    directive += "ll";
                    directive.push_back(conv);
                    ok = appendFormatted(out, directive, s);
                } else {
                    unsigned long long u = length == "hh" ? (unsigned long long)static_cast<unsigned char>(v)
                                           : length == "h" ? (unsigned long long)static_cast<unsigned short>(v)
                                           : arg.wide()    ? (unsigned long long)static_cast<uint64_t>(v)
                                                           : (unsigned long long)static_cast<uint32_t>(v);
                    directive += "ll";
                    directive.push_back(conv);
                    ok = appendFormatted(out, directive, u);
                }
                break;
            }
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                if (arg.kind() != TextFormat::Arg::Floating) return false;
                if (!length.empty() && length != "l" && length != "L") return false;
                directive.push_back(conv);
                ok = appendFormatted(out, directive, arg.floating());
                break;
            case 's': {
                if (arg.kind() != TextFormat::Arg::Text || !length.empty()) return false;
                directive.push_back('s');
                const std::string value(arg.text());
                ok = appendFormatted(out, directive, value.c_str());
                break;
            }
            default:
                // %n, %p and anything unknown.
                return false;
        }
        if (!ok) return false;
        i = j;
    }
    return true;
}

}  // namespace

std::string TextFormat::FormatArgs(const std::string& text, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(text.size() + 16);
    if (fill(text, args.begin(), args.size(), out)) return out;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,text does not match its arguments: %s", LOG_SRC, text.c_str());
    return text;
}
