/*
 * Turns asset names into file paths under the configured folders, reads files whole or up to a
 * limit, and passes missing or refused assets on to the Runtime. read() and exists() go through
 * resolve(), where an empty path means the name was refused.
 */
#include "platform/engine/AssetRead.h"

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "platform/engine/Runtime.h"

namespace eng::assetread {
namespace {

// Splits on '/', dropping "" and "." and folding ".." into its parent;
// false when a ".." would climb above the start.
bool cleanParts(const std::string& path, std::vector<std::string>& parts) {
    // For example, "a/./b//../c" becomes a, c. On false, parts holds what was gathered so far.
    size_t i = 0;
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        std::string part = path.substr(i, j - i);
        if (part == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    return true;
}

std::string join(const std::vector<std::string>& parts, bool absolute) {
    std::string s = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) s += '/';
        s += parts[i];
    }
    return s;
}

// Compares whole parts, so "/data/app2" is not under "/data/app". The root itself does not count
// as under it.
bool under(const std::vector<std::string>& path, const std::string& root) {
    if (root.empty()) return false;
    std::vector<std::string> r;
    if (!cleanParts(root, r) || r.size() >= path.size()) return false;
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i] != path[i]) return false;
    return true;
}

}  // namespace

std::string resolve(const std::string& name) {
    // The C file calls stop at a NUL, so they would open a shorter name than the one checked here.
    if (name.empty() || name.find('\0') != std::string::npos) return "";
    std::vector<std::string> parts;
    if (!cleanParts(name, parts) || parts.empty()) return "";
    const RuntimeConfig& cfg = Runtime::get().config();
    if (name[0] == '/') {
        if (under(parts, cfg.assetRoot) || under(parts, cfg.writablePath)) return join(parts, true);
        return "";
    }
    // Relative names hang off the asset root, or the current directory if none is set.
    std::string root = cfg.assetRoot.empty() ? "." : cfg.assetRoot;
    if (root.back() != '/') root += '/';
    return root + join(parts, false);
}

bool read(const std::string& name, std::string& out, size_t maxBytes) {
    out.clear();
    std::string path = resolve(name);
    if (path.empty()) return false;
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // A file longer than maxBytes is cut there and still counts as a success, as does an empty
    // file. After a short read the result is false, with out holding the bytes that did arrive.
    size_t want = size_t(st.st_size) < maxBytes ? size_t(st.st_size) : maxBytes;
    out.resize(want);
    size_t got = want ? std::fread(&out[0], 1, want, f) : 0;
    std::fclose(f);
    out.resize(got);
    return got == want;
}

bool exists(const std::string& name) {
    std::string path = resolve(name);
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool lenient() { return Runtime::get().config().assets == AssetPolicy::Lenient; }

void noteSubstitute(const std::string& kind, const std::string& name) {
    Runtime& rt = Runtime::get();
    // A null result means there is nothing to log.
    if (const std::string* what = rt.noteMissingAsset(kind, name))
        log("asset missing, substituted: %s", what->c_str());
}

void noteRefused(const std::string& kind, const std::string& name) { Runtime::get().noteRefusedAsset(kind + " " + name); }

std::string folderOf(const std::string& name) {
    size_t p = name.rfind('/');
    // Keeps the slash, so "img/ui/a.png" gives "img/ui/" and a sibling's name can be appended
    // directly.
    return p == std::string::npos ? "" : name.substr(0, p + 1);
}

}  // namespace eng::assetread
