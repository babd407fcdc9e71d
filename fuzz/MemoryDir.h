// A writable folder for a fuzz run, in memory where the machine has one: the
// store writes a file on every flush, and a disk would make each input slow.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fuzzing {

struct MemoryDir {
    std::string path;
    explicit MemoryDir(const char* name) {
        struct stat st;
        std::string tmpl = (::stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm/" : "/tmp/");
        tmpl += name;
        tmpl += "-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back(0);
        if (::mkdtemp(buf.data())) path = buf.data();
    }
    ~MemoryDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    MemoryDir(const MemoryDir&) = delete;
    MemoryDir& operator=(const MemoryDir&) = delete;
};

}  // namespace fuzzing
