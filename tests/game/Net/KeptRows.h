// The game rows fed without sockets, as OfflineGameRows.h feeds them, with
// a recorder that also keeps the bytes of each record handed on (for records
// too long for the call lines), and the requests a game sender writes, read
// back from a socket pair in clear.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/Net/OfflineGameRows.h"
#include "tests/game/Net/SentBytes.h"

namespace gamerows {

struct KeepingRecorder : fixtures::GameRecorder {
    std::vector<std::vector<uint8_t>> kept;
    void ToWorld(const PacketBase& p) override {
        GameRecorder::ToWorld(p);
        keep(p);
    }
    void ToController(const PacketBase& p) override {
        GameRecorder::ToController(p);
        keep(p);
    }
    void keep(const PacketBase& p) { kept.emplace_back(p.body(), p.body() + p.bodyLength()); }
};

struct KeptOffline {
    MessageTable table{"GamePacketHandler", kGameAcceptFailId};
    KeepingRecorder rx;
    FreeingManager manager;
    std::unique_ptr<GameChannel> channel;
    int beats = 0;
    std::unique_ptr<BeatingHandler> handler;
    Session* session = nullptr;

    KeptOffline() {
        AddGameMessages(table);
        channel = std::make_unique<GameChannel>(table, &rx, nullptr);
        handler = std::make_unique<BeatingHandler>(table, rx, manager, channel.get(), &beats);
        session = handler->Accept(-1, nullptr);
    }
    void deliver(uint16_t id, const std::vector<uint8_t>& body) {
        handler->Handle(id, session, body.empty() ? nullptr : body.data(), body.size());
    }
};

// A game sender on one end of a socket pair, with no body key: the frames
// it wrote come back as "size id body" in hex.
struct SentFrames {
    MessageTable table{"GamePacketHandler", kGameAcceptFailId};
    fixtures::GameRecorder rx;
    std::unique_ptr<GameChannel> channel;
    FreeingManager manager;
    int beats = 0;
    std::unique_ptr<BeatingHandler> handler;
    Session* accepted = nullptr;
    std::unique_ptr<Session> session;
    int fds[2] = {-1, -1};

    // Messages delivered here may send follow-up requests on the pair.
    SentFrames() {
        AddGameMessages(table);
        channel = std::make_unique<GameChannel>(table, &rx, nullptr);
        handler = std::make_unique<BeatingHandler>(table, rx, manager, channel.get(), &beats);
        accepted = handler->Accept(-1, nullptr);
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) {
            session = std::make_unique<Session>();
            session->InitSession(fds[0]);
            channel->SetSession(session.get());
        }
    }
    ~SentFrames() {
        channel->SetSession(nullptr);
        session.reset();
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
    void deliver(uint16_t id, const std::vector<uint8_t>& body) {
        handler->Handle(id, accepted, body.empty() ? nullptr : body.data(), body.size());
    }
    // Each frame as hex: its size and id (little-endian) and its body.
    std::vector<std::string> frames() {
        std::vector<uint8_t> all;
        uint8_t buf[4096];
        for (;;) {
            ssize_t r = ::recv(fds[1], buf, sizeof buf, MSG_DONTWAIT);
            if (r <= 0) break;
            all.insert(all.end(), buf, buf + r);
        }
        std::vector<std::string> out;
        size_t at = 0;
        while (at + 4 <= all.size()) {
            size_t size = size_t(all[at] | (all[at + 1] << 8));
            if (size < 4 || at + size > all.size()) break;
            out.push_back(fixtures::GameRecorder::hex(all.data() + at, size));
            at += size;
        }
        return out;
    }
};

}  // namespace gamerows
