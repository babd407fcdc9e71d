// A fresh folder for a test's files, in memory where the machine has one
// with room (/dev/shm), else under /tmp. The store's durability barrier
// syncs the file system it writes to; on a disk shared with running builds
// one sync can wait for seconds on their writes, in memory it returns at
// once. What a kill leaves behind is the same on both.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace eng::test {

// A small /dev/shm (a container's 64 MB) would fill under parallel tests
// and fail them on "no space": memory is used only with this much free.
constexpr uint64_t kScratchMemoryRoom = 2ull << 30;

// Where the tests' folders go: "/dev/shm/" or "/tmp/".
inline std::string scratchRoot() {
    struct stat st;
    struct statvfs fs;
    const bool memory = ::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && ::access("/dev/shm", W_OK) == 0 &&
                        ::statvfs("/dev/shm", &fs) == 0 &&
                        uint64_t(fs.f_bavail) * uint64_t(fs.f_frsize) >= kScratchMemoryRoom;
    return memory ? "/dev/shm/" : "/tmp/";
}

// The folder's path, without a trailing '/'; "" when none could be made.
inline std::string makeScratchDir(const char* name) {
    std::string tmpl = scratchRoot();
    tmpl += name;
    tmpl += "-XXXXXX";
    if (!::mkdtemp(tmpl.data())) return {};
    return tmpl;
}

}  // namespace eng::test
