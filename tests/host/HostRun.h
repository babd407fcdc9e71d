// Runs the built corehost as a user does, its standard output and error
// caught in a file of the test's folder.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Fixtures.h"

extern char** environ;

namespace hosttest {

struct HostRun {
    int rc = -1;  // the exit code, or 128 + the signal that ended it
    std::string out;  // standard output and standard error together
};

inline std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// whileRunning, when given, is called again and again until corehost ends
// (a test peer pumped meanwhile).
inline HostRun runHost(const std::vector<std::string>& args, const eng::test::TempDir& dir,
                       const std::function<void()>& whileRunning = {}) {
    const std::string outFile = dir.path + "corehost.out";
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(COREHOST_PATH));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    HostRun r;
    pid_t pid = 0;
    int e = posix_spawn(&pid, COREHOST_PATH, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (e != 0) {
        r.out = "posix_spawn failed";
        return r;
    }
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, whileRunning ? WNOHANG : 0);
        if (done == pid) break;
        if (done < 0) return r;
        whileRunning();
    }
    r.rc = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    r.out = readFile(outFile);
    return r;
}

}  // namespace hosttest
