// The local test peer: plays servers on loopback from a scenario. It knows
// framing, scrambling, the accept notification and pings; every message
// body is data from the scenario. It records each frame it receives (hex of
// the unscrambled frame, one a line, after the connection's name).
//
// Lockstep use: a test calls pump() between the client's frames. Steps run
// until one must wait; a wait for the client (a connection, a frame) lasts up
// to the real-time bound given to pump. What the peer writes is on the wire
// before pump returns (in split mode, one byte each pump).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/testpeer/lib/Scenario.h"

namespace testpeer {

class Peer {
public:
    enum class State { Blocked, Done, Failed };

    Peer();
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    // The shared settings (keys and other values); load before start.
    bool loadSettingsFile(const std::string& path, std::string& err);
    bool loadSettings(const std::string& text, std::string& err);
    bool loadScenarioFile(const std::string& path, std::string& err);
    bool loadScenario(const std::string& text, std::string& err);
    // Binds every listener to an ephemeral port on 127.0.0.1.
    bool start(std::string& err);
    int port(const std::string& listener) const;
    const std::vector<std::string>& listenerNames() const;

    // Appends each record line to this file as well.
    bool setRecordFile(const std::string& path);

    State pump(int waitMs = 0);
    // As pump, but once the scenario is done it still waits on its sockets
    // for the rest of the bound, reading and answering pings, instead of
    // returning at once: a loop round it sleeps rather than spins.
    State serve(int waitMs);
    State state() const;
    const std::string& error() const;
    // The current step ("line 12: expect 7"), or "" when done.
    std::string where() const;

    const std::vector<std::string>& records() const;
    // The hex frames received on one connection, in order.
    std::vector<std::string> framesOf(const std::string& conn) const;
    // True while the named connection is open from both ends.
    bool connected(const std::string& conn) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace testpeer
