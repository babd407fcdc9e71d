// The local test peer as a program: plays the servers of a scenario on
// loopback until it is stopped.
//   testpeer [--scenario FILE] [--settings FILE] [--port-file FILE] [--record FILE]
// The port file gets the inquiry listener's port on its first line, then
// "name port" for every listener.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/testpeer/lib/Peer.h"

namespace {
volatile sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

int usage() {
    std::fprintf(stderr,
                 "usage: testpeer [--scenario FILE] [--settings FILE] [--port-file FILE] [--record FILE]\n"
                 "  defaults: --scenario assets/testpeer/main.scenario --settings assets/net/keys.conf\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string scenario = "assets/testpeer/main.scenario";
    std::string settings = "assets/net/keys.conf";
    std::string portFile, recordFile;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--scenario") ok = value(scenario);
        else if (a == "--settings") ok = value(settings);
        else if (a == "--port-file") ok = value(portFile);
        else if (a == "--record") ok = value(recordFile);
        else if (a == "--help" || a == "-h") return usage(), 0;
        else ok = false;
        if (!ok) return usage();
    }

    testpeer::Peer peer;
    std::string err;
    if (!peer.loadSettingsFile(settings, err) || !peer.loadScenarioFile(scenario, err) || !peer.start(err)) {
        std::fprintf(stderr, "testpeer: %s\n", err.c_str());
        return 1;
    }
    if (!recordFile.empty() && !peer.setRecordFile(recordFile)) {
        std::fprintf(stderr, "testpeer: cannot write %s\n", recordFile.c_str());
        return 1;
    }
    if (!portFile.empty()) {
        std::string tmp = portFile + ".tmp";
        FILE* f = std::fopen(tmp.c_str(), "w");
        if (!f) {
            std::fprintf(stderr, "testpeer: cannot write %s\n", portFile.c_str());
            return 1;
        }
        const auto& names = peer.listenerNames();
        std::string first = names.empty() ? "" : names[0];
        for (auto& n : names)
            if (n == "inquiry") first = n;
        std::fprintf(f, "%d\n", peer.port(first));
        for (auto& n : names) std::fprintf(f, "%s %d\n", n.c_str(), peer.port(n));
        std::fclose(f);
        // Whoever waits for the file sees it whole.
        std::rename(tmp.c_str(), portFile.c_str());
    }

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = onSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);

    bool reportedDone = false;
    while (!g_stop) {
        testpeer::Peer::State s = peer.serve(20);
        if (s == testpeer::Peer::State::Failed) {
            std::fprintf(stderr, "testpeer: %s\n", peer.error().c_str());
            return 1;
        }
        if (s == testpeer::Peer::State::Done && !reportedDone) {
            std::fprintf(stderr, "testpeer: scenario done; answering pings until stopped\n");
            reportedDone = true;
        }
    }
    return 0;
}
