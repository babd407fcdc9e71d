/*
 * Resolves file names against two roots, a read-only use of the assets and a writable directory,
 * and reads or removes files there. The constructor turns both configured roots into absolute
 * paths ending in a slash, a form that inside() relies on. Reads go through fullPath(), which
 * normalizes a name before testing it against the roots, while remove() accepts the writable root
 * alone.
 */
#include "platform/engine/FileUtilities.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace eng {
namespace {
// False for directories as well as for missing files.
bool isRegularFile(const std::string& p) {
    struct stat st;
    return !p.empty() && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string withSlash(std::string p) {
    if (!p.empty() && p.back() != '/') p += '/';
    return p;
}

// mkdir -p, for a writable path given on the command line.
bool makeDirs(const std::string& dir) {
    std::string cur;
    for (size_t i = 0; i < dir.size(); ++i) {
        cur += dir[i];
        // For "/a/b" this calls mkdir on "/a/" and then "/a/b"; the leading slash is skipped.
        // EEXIST also covers a plain file of that name, hence the final stat.
        if ((dir[i] == '/' && i > 0) || i + 1 == dir.size()) {
            if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Absolute form of a configured root: relative roots are taken from the
// working directory the run started in.
std::string absoluteRoot(const std::string& root) {
    // An unset root stays empty, and inside() then matches nothing against it.
    if (root.empty()) return "";
    std::string p = root;
    if (p[0] != '/') {
        char cwd[4096];
        if (::getcwd(cwd, sizeof cwd)) p = std::string(cwd) + "/" + p;
    }
    std::string n = FileUtilities::normalize(p);
    return withSlash(n.empty() ? p : n);
}
}  // namespace

FileUtilities::FileUtilities() {
    const RuntimeConfig& cfg = Runtime::get().config();
    writable_ = absoluteRoot(cfg.writablePath);
    if (writable_.empty()) writable_ = absoluteRoot(".");
    // The trailing slash is dropped for makeDirs().
    if (!makeDirs(writable_.substr(0, writable_.size() - 1)))
        log("ERROR FileUtilities: writable path %s is not a directory", writable_.c_str());
    assets_ = absoluteRoot(cfg.assetRoot);
}

// Works on the text alone, without touching the disk: "a/./b//../c" becomes "a/c". A relative path
// that climbs above its start, such as "../x", gives "", and one that cancels out, such as "a/..",
// gives ".".
std::string FileUtilities::normalize(const std::string& path) {
    bool abs = !path.empty() && path[0] == '/';
    std::vector<std::string> parts;
    size_t i = 0;
    // The bound includes size() so that an empty path still makes one pass; i then moves past the
    // end and the loop stops.
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        std::string part = path.substr(i, j - i);
        i = j + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) {
                if (abs) continue;  // "/.." is "/"
                return "";
            }
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out = abs ? "/" : "";
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out += '/';
        out += parts[k];
    }
    if (!abs && out.empty()) out = ".";
    return out;
}

bool FileUtilities::inside(const std::string& path, const std::string& root) const {
    // The root's trailing slash makes this a whole-directory match: "/data/app/" does not match
    // "/data/apple/x". The root itself is not inside.
    return !root.empty() && path.size() > root.size() && path.compare(0, root.size(), root) == 0;
}

std::string FileUtilities::fullPath(const std::string& name) const {
    if (name.empty()) return "";
    // An absolute name may lie in either root; a relative one is looked up under the assets only.
    if (name[0] == '/') {
        std::string n = normalize(name);
        if (!inside(n, writable_) && !inside(n, assets_)) {
            log("ERROR FileUtilities: refused %s: outside the asset root and the writable path", name.c_str());
            return "";
        }
        return isRegularFile(n) ? n : "";
    }
    std::string n = normalize(name);
    if (n.empty() || n == ".") {
        log("ERROR FileUtilities: refused asset name %s: it leaves the asset root", name.c_str());
        return "";
    }
    if (assets_.empty()) return "";
    std::string p = assets_ + n;
    return isRegularFile(p) ? p : "";
}

bool FileUtilities::exists(const std::string& path) const { return !fullPath(path).empty(); }

bool FileUtilities::readData(const std::string& path, std::vector<uint8_t>& out) const {
    out.clear();
    std::string p = fullPath(path);
    if (p.empty()) return false;
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    // fread returns 0 both at the end and on an error, so ferror decides. After an error the
    // partial data is dropped, leaving out empty on every failure.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) {
        log("ERROR FileUtilities: read of %s failed", p.c_str());
        out.clear();
    }
    return ok;
}

// A file that can't be read and an empty file both give ""; readData() tells them apart.
std::string FileUtilities::readText(const std::string& path) const {
    std::vector<uint8_t> d;
    if (!readData(path, d)) return "";
    return std::string(d.begin(), d.end());
}

bool FileUtilities::remove(const std::string& path) {
    if (path.empty()) return false;
    // Relative names are taken from the writable path here, unlike in fullPath(). Normalizing
    // comes before the check, so with a root of "/data/w/" the name "../x" becomes "/data/x" and
    // is refused.
    std::string n = normalize(path[0] == '/' ? path : writable_ + path);
    if (!inside(n, writable_)) {
        log("ERROR FileUtilities: refused to remove %s: outside the writable path", path.c_str());
        return false;
    }
    return ::unlink(n.c_str()) == 0;
}

}  // namespace eng
