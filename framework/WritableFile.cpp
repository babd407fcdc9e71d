/*
 * Joins a name to the writable root and normalizes before comparing prefixes, so ".." parts are
 * resolved first.
 */
#include "framework/WritableFile.h"

#include "framework/Base/Log.h"
#include "platform/engine/FileUtilities.h"

namespace WritableFile {

// With root "/w/", "../x" becomes "/x", fails the prefix test and returns "".
std::string PathOf(const std::string& name) {
    const std::string& root = eng::FileUtilities::get().writablePath();
    std::string path;
    if (!name.empty() && name.find('\0') == std::string::npos)
        path = eng::FileUtilities::normalize(root + name);
    // Inside means below the root, never the root itself.
    if (path.size() > root.size() && path.compare(0, root.size(), root) == 0) return path;
    // Empty and NUL-holding names land here too, since path stayed empty; c_str() logs only what
    // precedes the NUL.
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,refused file name outside the writable path:%s", LOG_SRC, name.c_str());
    return "";
}

}  // namespace WritableFile
