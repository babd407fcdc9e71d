#include "framework/Base/TextFormat.h"

#include <cstdio>
#include <cstring>
#include <string_view>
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

// Reads the decimal number at text[j] whole; false when it is larger than
// kMaxWidth (j still moves past it).
bool readNumber(const std::string& text, size_t& j, int& value) {
    value = 0;
    bool fits = true;
    while (j < text.size() && isDigit(text[j])) {
        if (fits) value = value * 10 + (text[j] - '0');
        if (value > TextFormat::kMaxWidth) fits = false;
        ++j;
    }
    return fits;
}

bool takesArgument(char conv) { return conv != '\0' && std::strchr("diuoxXcfFeEgGaAsnp", conv) != nullptr; }

// Appends the value of one placeholder (printf's directive without its
// conversion, the length letters and the conversion) filled from arg; false
// when arg does not fit it, with nothing appended.
bool fillOne(std::string directive, const std::string& length, char conv, const TextFormat::Arg& arg,
             std::string& out) {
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
                return appendFormatted(out, directive, int(static_cast<unsigned char>(v)));
            }
            directive += "ll";
            directive.push_back(conv);
            if (conv == 'd' || conv == 'i') {
                long long sv = length == "hh" ? (long long)static_cast<signed char>(v)
                               : length == "h" ? (long long)static_cast<short>(v)
                               : arg.wide()    ? (long long)v
                                               : (long long)static_cast<int32_t>(v);
                return appendFormatted(out, directive, sv);
            }
            unsigned long long u = length == "hh" ? (unsigned long long)static_cast<unsigned char>(v)
                                   : length == "h" ? (unsigned long long)static_cast<unsigned short>(v)
                                   : arg.wide()    ? (unsigned long long)static_cast<uint64_t>(v)
                                                   : (unsigned long long)static_cast<uint32_t>(v);
            return appendFormatted(out, directive, u);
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
            return appendFormatted(out, directive, arg.floating());
        case 's': {
            if (arg.kind() != TextFormat::Arg::Text || !length.empty()) return false;
            directive.push_back('s');
            const std::string value(arg.text());
            return appendFormatted(out, directive, value.c_str());
        }
        default:
            // %n, %p: never filled.
            return false;
    }
}

// One pass over the text. A placeholder without a fitting argument stays in
// out as it stands; it still takes its argument's place in the order, as in
// printf, so the later ones get theirs. False when any stayed.
bool fill(const std::string& text, const TextFormat::Arg* args, size_t argCount, std::string& out) {
    const size_t n = text.size();
    size_t next = 0;
    enum { Unknown, Sequential, Positional } style = Unknown;
    bool all = true;
    size_t i = 0;
    while (i < n) {
        size_t pct = text.find('%', i);
        if (pct == std::string::npos) {
            out.append(text, i, std::string::npos);
            break;
        }
        out.append(text, i, pct - i);
        size_t j = pct + 1;
        if (j < n && text[j] == '%') {
            out.push_back('%');
            i = j + 1;
            continue;
        }
        bool fits = true;

        // "%2$d": the argument by its number.
        bool positional = false;
        int number = 0;
        {
            size_t k = j;
            bool numberFits = readNumber(text, k, number);
            if (k > j && k < n && text[k] == '$') {
                positional = true;
                fits = numberFits && number > 0;
                j = k + 1;
            }
        }

        std::string directive = "%";
        while (j < n && text[j] != '\0' && std::strchr("-+ #0", text[j])) directive.push_back(text[j++]);
        // A '*' takes its value from an argument, which a translated text
        // cannot be trusted with; the placeholder stays as it stands.
        int stars = 0;
        auto skipStar = [&] {
            if (j >= n || text[j] != '*') return;
            ++stars;
            fits = false;
            ++j;
            size_t k = j;
            int unused = 0;
            readNumber(text, k, unused);
            if (k > j && k < n && text[k] == '$') j = k + 1;
        };
        skipStar();
        {
            size_t start = j;
            int width = 0;
            if (!readNumber(text, j, width)) fits = false;
            directive.append(text, start, j - start);
        }
        if (j < n && text[j] == '.') {
            directive.push_back(text[j++]);
            skipStar();
            size_t start = j;
            int precision = 0;
            if (!readNumber(text, j, precision)) fits = false;
            directive.append(text, start, j - start);
        }
        std::string length;
        if (j < n && text[j] != '\0' && std::strchr("hljztL", text[j])) {
            length.push_back(text[j++]);
            if (j < n && (length == "h" || length == "l") && text[j] == length[0]) length.push_back(text[j++]);
        }
        if (j >= n) {
            // The text ends inside the placeholder.
            out.append(text, pct, std::string::npos);
            all = false;
            break;
        }
        const char conv = text[j++];
        const std::string_view as(text.data() + pct, j - pct);
        i = j;
        if (!takesArgument(conv)) {
            // Not a conversion ("%q", "%-%"): plain text, no argument.
            out.append(as);
            all = false;
            continue;
        }
        // Numbered and unnumbered placeholders do not mix; the first decides.
        if (style == Unknown) style = positional ? Positional : Sequential;
        if ((style == Positional) != positional) {
            out.append(as);
            all = false;
            continue;
        }
        size_t argIndex;
        if (positional) {
            argIndex = number > 0 ? size_t(number - 1) : argCount;
        } else {
            argIndex = next + size_t(stars);
            next += size_t(stars) + 1;
        }
        if (!fits || argIndex >= argCount || !fillOne(directive, length, conv, args[argIndex], out)) {
            out.append(as);
            all = false;
        }
    }
    return all;
}

}  // namespace

std::string TextFormat::FormatArgs(const std::string& text, std::initializer_list<Arg> args) {
    std::string out;
    out.reserve(text.size() + 16);
    // The text is shown either way; the line points at the translation to mend.
    if (!fill(text, args.begin(), args.size(), out))
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,text does not match its arguments: %s", LOG_SRC, text.c_str());
    return out;
}
