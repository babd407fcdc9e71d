// Loopback sockets for tests: one bound to an ephemeral port, and a listener
// that never accepts, its accept queue filled: a connect to it neither
// completes nor fails, as with a server swamped by clients.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace eng::test {

// A TCP socket bound to an ephemeral loopback port; the port, or -1 (the
// socket, if any, is still the caller's to close).
inline int bindLoopback(int& fd, sockaddr_in& a) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    a = sockaddr_in{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return -1;
    return ntohs(a.sin_port);
}

struct FullListener {
    int fd = -1;
    int port = -1;
    std::vector<int> fillers;

    FullListener() {
        sockaddr_in a;
        if (bindLoopback(fd, a) < 0 || ::listen(fd, 0) != 0) return;
        port = ntohs(a.sin_port);
        // A backlog of 0 holds one connection; the rest wait for a SYN answer.
        for (int i = 0; i < 3; ++i) {
            int c = ::socket(AF_INET, SOCK_STREAM, 0);
            if (c < 0) continue;
            fcntl(c, F_SETFL, fcntl(c, F_GETFL, 0) | O_NONBLOCK);
            ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
            fillers.push_back(c);
        }
        usleep(20000);
    }
    ~FullListener() {
        for (int c : fillers) ::close(c);
        if (fd >= 0) ::close(fd);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;
};

}  // namespace eng::test
