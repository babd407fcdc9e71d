/*
 * Parses the flags, opens the run's log and hands both to a Host, whose exit code becomes that of
 * the process.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "host/Host.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    host::Options o;
    std::string err;
    if (!host::parseOptions(args, o, err)) {
        if (!err.empty()) std::fprintf(stderr, "corehost: %s\n", err.c_str());
        std::fputs(host::usage().c_str(), stderr);
        // False with err empty is no error: the usage is printed and the exit code is 0.
        return err.empty() ? 0 : host::EXIT_USAGE;
    }
    FILE* log = nullptr;
    if (!host::openRun(o, log, err)) {
        std::fprintf(stderr, "corehost: %s\n", err.c_str());
        return host::EXIT_USAGE;
    }
    int rc;
    {
        host::Host h(o, log);
        rc = h.run();
    }
    return rc;
}
