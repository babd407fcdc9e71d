/*
 * Turns "name = value" text into a map and answers typed queries on it. Load reads the whole file
 * and passes it to LoadText, which fills a separate map and moves it in only after the last line
 * has parsed, so a failed load leaves the earlier values in place. Values stay text: Numbers
 * converts them on each call, and Int and BodyKey add their own checks on count and range.
 */
#include "framework/Network/NetSettings.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "framework/Base/Log.h"

namespace {
// Strips '\r' as well, because the file is opened in binary mode and CRLF line ends would
// otherwise stay in the values.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

bool NetSettings::Load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,cannot read net settings, path:%s", LOG_SRC, path.c_str());
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return LoadText(ss.str());
}

bool NetSettings::LoadText(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        size_t eq = line.find('=');
        std::string name = eq == std::string::npos ? "" : trim(line.substr(0, eq));
        // Catches both a line without '=' and one with nothing before it. It must come before the
        // substr below, where npos + 1 would wrap to 0 and take the whole line as the value.
        if (name.empty()) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid net settings line:%d", LOG_SRC, n);
            return false;
        }
        // The first '=' splits, so "a = b = c" stores "b = c" under "a". An empty value is
        // accepted, and a repeated name replaces the earlier one.
        values[name] = trim(line.substr(eq + 1));
    }
    values_ = std::move(values);
    return true;
}

std::string NetSettings::Get(const std::string& name, const std::string& def) const {
    auto it = values_.find(name);
    return it == values_.end() ? def : it->second;
}

bool NetSettings::Numbers(const std::string& name, std::vector<long long>& out) const {
    out.clear();
    auto it = values_.find(name);
    if (it == values_.end()) return false;
    std::istringstream in(it->second);
    std::string word;
    while (in >> word) {
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(word.c_str(), &end, 10);
        // errno catches a number too large for long long; *end catches trailing text, as in "12x".
        if (errno != 0 || !end || *end != 0) {
            out.clear();
            return false;
        }
        out.push_back(v);
    }
    return !out.empty();
}

bool NetSettings::Int(const std::string& name, long long& out) const {
    std::vector<long long> v;
    if (!Numbers(name, v) || v.size() != 1) return false;
    out = v[0];
    return true;
}

bool NetSettings::BodyKey(const std::string& name, char out[kBodyKeyLength + 1]) const {
    std::vector<long long> v;
    out[0] = 0;
    // The range is tested before narrowing to int: 4294967297 goes on as -1, where a plain cast
    // would commonly give 1.
    if (!Numbers(name, v) || v.size() != 3 || !BuildBodyKey(int(v[0] < 0 || v[0] > 999 ? -1 : v[0]),
                                                          int(v[1] < 0 || v[1] > 999 ? -1 : v[1]),
                                                          int(v[2] < 0 || v[2] > 999 ? -1 : v[2]), out)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid body key setting:%s", LOG_SRC, name.c_str());
        return false;
    }
    return true;
}
