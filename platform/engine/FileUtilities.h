// Files of the app: the writable directory (a real directory, the game opens
// files there itself) and the read-only asset root.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"

namespace eng {

class FileUtilities : public Service {
public:
    FileUtilities();
    static FileUtilities& get() { return Runtime::get().service<FileUtilities>(); }

    // Ends in '/'. Made when it does not exist yet.
    const std::string& writablePath() const { return writable_; }
    // Ends in '/', or "" when the run has no assets.
    const std::string& assetRoot() const { return assets_; }

    // The full path of an asset name, "" when it is missing. A full path
    // inside the asset root or the writable path is taken as it is.
    std::string fullPath(const std::string& name) const;

    // `path` is a full path inside the writable path or the asset root, or an
    // asset name. Anything else, and a name whose ".." would climb out of its
    // root, is refused with an ERROR line.
    bool exists(const std::string& path) const;
    bool readData(const std::string& path, std::vector<uint8_t>& out) const;
    // The whole file as text; "" when it cannot be read.
    std::string readText(const std::string& path) const;

    // Only inside the writable path; a relative name is taken from there.
    bool remove(const std::string& path);

    // The lexical form of a path: no "." or empty parts, ".." applied. A
    // relative path whose ".." climbs above its start gives "".
    static std::string normalize(const std::string& path);

private:
    bool inside(const std::string& path, const std::string& root) const;

    std::string writable_;
    std::string assets_;
};

}  // namespace eng
