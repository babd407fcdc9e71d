// A fresh folder for a test's files, in memory where the machine has one
// (/dev/shm), else under /tmp. The store's durability barrier syncs the
// file system it writes to; on a disk shared with running builds one sync
// can wait for seconds on their writes, in memory it returns at once. What
// a kill leaves behind is the same on both.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace eng::test {

// The folder's path, without a trailing '/'; "" when none could be made.
inline std::string makeScratchDir(const char* name) {
    struct stat st;
    const bool memory = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && ::access("/dev/shm", W_OK) == 0;
    std::string tmpl = memory ? "/dev/shm/" : "/tmp/";
    tmpl += name;
    tmpl += "-XXXXXX";
    if (!::mkdtemp(tmpl.data())) return {};
    return tmpl;
}

}  // namespace eng::test
