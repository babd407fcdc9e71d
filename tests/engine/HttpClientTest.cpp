/*
 * Checks HttpClient with answers handed in by the test, with a served fixture folder, and over
 * real sockets to a server thread on the loopback address. Each request carries a callback that
 * copies the response into an Answer, and it runs while frames are stepped, so a test has to step
 * before it looks. Without the network the tests count exact frames; with it they poll under a
 * deadline, because the reply comes from another thread. Counting live HttpRequest objects shows
 * that the client lets go of each finished request.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/engine/HttpClient.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using namespace std::string_literals;
using eng::test::Headless;
using eng::test::HeadlessConfig;

namespace {

using eng::test::engineFixtures;

// What the callback saw. The code starts at a value that no test here expects, so an answer that
// never came cannot pass for a failure with code 0, and calls reveals a second delivery as well as
// a missing one.
struct Answer {
    int code = -2;
    std::string body;
    std::string error;
    std::string tag;
    uint64_t frame = 0;
    int calls = 0;
};

// The callback keeps a and h by reference, so both must be alive whenever it can run.
HttpRequest* makeRequest(const std::string& url, Answer& a, Headless& h, const std::string& tag = "") {
    HttpRequest* r = HttpRequest::create();
    r->setUrl(url);
    r->setRequestType(HttpRequest::Type::GET);
    r->setTag(tag);
    r->setResponseCallback([&a, &h](HttpClient*, HttpResponse* resp) {
        ++a.calls;
        a.code = resp->responseCode();
        // Copied by range, not as a C string, so zero bytes in the body survive.
        a.body.assign(resp->data().begin(), resp->data().end());
        a.error = resp->errorBuffer();
        a.tag = resp->request()->tag();
        a.frame = h.frame();
    });
    return r;
}

int liveRequests(Headless& h) {
    auto m = h.liveObjects();
    // A type without live objects may have no entry, which counts as 0.
    return m.count("HttpRequest") ? m["HttpRequest"] : 0;
}

TEST(Http, TheResponderAnswerIsDeliveredInTheNextFrame) {
    Headless h;
    test::startBareScene(h);
    auto& net = h.http();
    Answer a;
    // This run has no http_root setting, so the request stays pending until the test answers it by
    // its index.
    HttpClient::get().send(makeRequest("http://images.example/image/info", a, h, "7"));
    ASSERT_EQ(net.pending().size(), 1u);
    EXPECT_EQ(net.pending()[0].url, "http://images.example/image/info");
    EXPECT_EQ(net.pending()[0].tag, "7");
    h.step(5);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(liveRequests(h), 1) << "the client holds the request until delivery";
    uint64_t answeredAt = h.frame();
    // The explicit length keeps all four bytes; built from the bare literal, the string would end
    // after "ab".
    ASSERT_TRUE(net.respond(0, 200, std::string("ab\0c", 4)));
    EXPECT_TRUE(net.pending().empty());
    EXPECT_EQ(a.calls, 0) << "delivered on the main thread, not inside respond";
    h.step(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.frame, answeredAt + 1);
    EXPECT_EQ(a.code, 200);
    EXPECT_EQ(a.body, std::string("ab\0c", 4));
    EXPECT_EQ(a.tag, "7");
    // One more frame lets the delivered request be freed before it is counted.
    h.step(1);
    EXPECT_EQ(liveRequests(h), 0);
    EXPECT_FALSE(net.respond(0, 200, "late"));
}

TEST(Http, AnAnswerGivenDuringAFrameWaitsForTheNext) {
    HeadlessConfig cfg;
    cfg.settings["http_root"] = engineFixtures() + "http";
    Headless h(cfg);
    Scene* scene = test::startBareScene(h);
    // Sends from inside update, so the request starts in the middle of a frame. Dropping fn after
    // the call keeps the later frames from sending again.
    struct Sender : Node {
        std::function<void()> fn;
        void update(float) override {
            if (fn) fn();
            fn = nullptr;
        }
    };
    auto* s = create<Sender>();
    scene->addChild(s);
    s->scheduleUpdate();
    Answer a;
    uint64_t sentAt = 0;
    s->fn = [&] {
        sentAt = h.frame();
        HttpClient::get().send(makeRequest("http://127.0.0.1:35100/images/info", a, h));
    };
    // The first step sends in frame N and must deliver nothing; the second delivers in frame N +
    // 1.
    h.step(1);
    EXPECT_EQ(a.calls, 0);
    h.step(1);
    ASSERT_EQ(a.calls, 1);
    EXPECT_EQ(a.frame, sentAt + 1);
    EXPECT_EQ(a.code, 200);
}

TEST(Http, TheServedFolderAnswersFilesAndRefusesPathsOutsideIt) {
    HeadlessConfig cfg;
    cfg.settings["http_root"] = engineFixtures() + "http";
    Headless h(cfg);
    test::startBareScene(h);
    // The port, query and fragment play no part in finding the file, and %69 decodes to "i". The
    // dots are checked after decoding: %2e%2e twice climbs from images to above the served folder,
    // which gives 403. A folder or a missing file gives 404.
    struct Case {
        const char* url;
        int code;
        const char* body;
    } cases[] = {
        {"http://host:35100/images/info", 200, "hello from the served folder\n"},
        {"http://host/images/info?lang=3#top", 200, "hello from the served folder\n"},
        {"http://host/images/%69nfo", 200, "hello from the served folder\n"},
        {"http://host/images/missing.png", 404, ""},
        {"http://host/images", 404, ""},
        {"http://host/../engine/http/images/info", 403, ""},
        {"http://host/images/%2e%2e/%2e%2e/skeletons/hero.skel", 403, ""},
        {"http://host/images/%zz", 403, ""},
        {"http://host", 403, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Answer a;
        HttpClient::get().send(makeRequest(c.url, a, h));
        // Sent between frames, so a single step is enough, unlike a request sent from inside
        // update.
        h.step(1);
        ASSERT_EQ(a.calls, 1);
        EXPECT_EQ(a.code, c.code);
        EXPECT_EQ(a.body, c.body);
        if (c.code != 200) {
            EXPECT_FALSE(a.error.empty());
        }
    }
}

TEST(Http, AClearedCallbackReachesNobodyAndTheRequestIsFreed) {
    Headless h;
    test::startBareScene(h);
    auto& net = h.http();
    Answer a;
    HttpRequest* r = makeRequest("http://x/y", a, h);
    HttpClient::get().send(r);
    h.step(1);
    // The client still holds the request, so r can be used here although a frame has passed since
    // it was sent.
    r->setResponseCallback(nullptr);  // its owner went away
    net.respond(0, 200, "body");
    h.step(2);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(liveRequests(h), 0);
}

// A loopback HTTP server of the test's own: it answers each connection with
// the scripted bytes, then closes it (or holds it open when told to stall).
class LoopbackServer {
public:
    // Port 0 lets the system pick a free port, which getsockname then reads back. If bind or
    // listen fails, port_ stays 0 and no thread starts.
    explicit LoopbackServer(std::string reply, bool stall = false) : reply_(std::move(reply)), stall_(stall) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0) return;
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started in the constructor body, when m_ and request_ exist although they are declared
        // after thread_, and when the socket already listens.
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // Set first so that a stalled connection ends its wait; the shutdown then wakes a blocked
        // accept, and only after that can the join return.
        done_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Empty until serve has finished reading a request; the lock is needed because serve writes it
    // on the server thread.
    std::string request() {
        std::lock_guard<std::mutex> lk(m_);
        return request_;
    }

private:
    void serve() {
        while (!done_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string req;
            char buf[4096];
            // The headers may come in pieces, so the search covers all bytes so far and finds a
            // blank line split across two reads.
            while (req.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, size_t(n));
            }
            {
                // Stored before the reply goes out, so a test that has its answer can read the
                // request. The lock ends here, or request() would block during a stall.
                std::lock_guard<std::mutex> lk(m_);
                request_ = req;
            }
            if (stall_) {
                while (!done_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            } else {
                ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            }
            ::close(c);
        }
    }
    std::string reply_;
    bool stall_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> done_{false};
    std::thread thread_;
    std::mutex m_;
    std::string request_;
};

// Steps frames in real time until the answer comes (the network runs on its own clock).
bool waitForAnswer(Headless& h, const Answer& a, double seconds = 10) {
    // On a timeout the result is false, so callers assert it before they look at the answer.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (a.calls == 0 && std::chrono::steady_clock::now() < end) {
        h.step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return a.calls > 0;
}

TEST(HttpNetwork, ARealRequestToALoopbackServerIsAnswered) {
    // The s suffix keeps the zero byte, so the body has 5 + 1 + 5 = 11 bytes, as Content-Length
    // says.
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\nhello\0world"s);
    ASSERT_GT(server.port(), 0);
    Headless h;
    test::startBareScene(h);
    Answer a;
    HttpClient::get().send(makeRequest(server.url("/image/event_image_1.png"), a, h, "tag1"));
    ASSERT_TRUE(waitForAnswer(h, a));
    EXPECT_EQ(a.code, 200);
    EXPECT_EQ(a.body, std::string("hello\0world", 11));
    EXPECT_EQ(a.tag, "tag1");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // check.
    EXPECT_EQ(server.request().rfind("GET /image/event_image_1.png HTTP/1.1\r\n", 0), 0u) << server.request();
    h.step(1);
    EXPECT_EQ(liveRequests(h), 0);
}

TEST(HttpNetwork, FailuresComeBackAsAnswersWithoutABody) {
    // Code 0 means that no complete HTTP answer came, and then an error text is expected. A 404 is
    // a complete answer, so it keeps its code and has no error text. The short reply promises 100
    // bytes and sends 9.
    struct Case {
        const char* what;
        std::string reply;
        int code;
        bool errorText;
    } cases[] = {
        {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\nConnection: close\r\n\r\nnop", 404, false},
        // A body cut short is no answer: its bytes must not pass for the file.
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly part", 0, true},
        {"not http", "garbage\r\n\r\n", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.reply);
        Headless h;
        test::startBareScene(h);
        Answer a;
        HttpClient::get().send(makeRequest(server.url("/x"), a, h));
        ASSERT_TRUE(waitForAnswer(h, a));
        EXPECT_EQ(a.code, c.code);
        if (c.code == 0) {
            EXPECT_TRUE(a.body.empty());
        }
        EXPECT_EQ(!a.error.empty(), c.errorText) << a.error;
    }
    // Nobody listening.
    int port;
    {
        // Lives just long enough to obtain a port number; once it is destroyed, nothing listens
        // there.
        LoopbackServer gone("");
        port = gone.port();
    }
    Headless h;
    test::startBareScene(h);
    Answer a;
    HttpClient::get().send(makeRequest("http://127.0.0.1:" + std::to_string(port) + "/x", a, h));
    ASSERT_TRUE(waitForAnswer(h, a));
    EXPECT_EQ(a.code, 0);
    EXPECT_FALSE(a.error.empty());
    // Only HTTP goes out.
    Answer f;
    HttpClient::get().send(makeRequest("file:///etc/hostname", f, h));
    ASSERT_TRUE(waitForAnswer(h, f));
    EXPECT_EQ(f.code, 0);
    EXPECT_TRUE(f.body.empty());
}

TEST(HttpNetwork, EndingTheRunWithARequestInFlightNeitherHangsNorCalls) {
    LoopbackServer server("", /*stall=*/true);
    // Declared outside the block, so the callback's reference to it stays valid while the run is
    // torn down.
    Answer a;
    auto t0 = std::chrono::steady_clock::now();
    {
        Headless h;
        test::startBareScene(h);
        HttpClient::get().send(makeRequest(server.url("/slow"), a, h));
        // Teardown must meet a request that is really in flight, so this waits until the server
        // has read it, for at most 500 rounds.
        for (int i = 0; i < 500 && server.request().empty(); ++i) {
            h.step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(server.request().empty());
        auto left = h.teardown();
        EXPECT_EQ(left.count("HttpRequest"), 0u);
    }
    EXPECT_EQ(a.calls, 0);
    // The server holds the connection until its destructor runs, after this check, so a teardown
    // that waited for the reply would not get here.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
}

}  // namespace
