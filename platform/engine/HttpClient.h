// The HTTP client: each request runs with libcurl on a worker thread and its
// answer is delivered on the main thread, through the main-thread queue. A
// responder can take the network's place: the tests answer by hand, and the
// host serves the files of its --http-root folder.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/HttpRequest.h"
#include "platform/engine/Runtime.h"

namespace eng {

class Scheduler;

// Answers requests in place of the network.
class HttpResponder {
public:
    virtual ~HttpResponder() = default;
    // Called on the main thread when a request is sent. The answer goes back
    // through client.deliver(ticket, …), at once or later.
    virtual void receive(HttpClient& client, uint64_t ticket, const HttpRequest& request) = 0;
};

// Serves GET requests from the files under a folder: the URL's path names the
// file. A path that would leave the folder is refused (403), a missing file is 404.
class HttpFileResponder : public HttpResponder {
public:
    explicit HttpFileResponder(std::string root);
    void receive(HttpClient& client, uint64_t ticket, const HttpRequest& request) override;
    // The file a URL names, "" when it would leave the folder or has no path.
    std::string fileFor(const std::string& url) const;

private:
    std::string root_;
};

// Keeps every request until the test answers it.
class HttpManualResponder : public HttpResponder {
public:
    struct Pending {
        uint64_t ticket;
        uint64_t frame;   // when it was sent
        std::string url;
        std::string tag;
    };
    void receive(HttpClient& client, uint64_t ticket, const HttpRequest& request) override;
    const std::vector<Pending>& pending() const { return pending_; }
    // Answers the i-th pending request; it is delivered in the next frame.
    // False for an index past the list.
    bool respond(size_t i, int code, const std::string& body, const std::string& error = "");

private:
    HttpClient* client_ = nullptr;
    std::vector<Pending> pending_;
};

class HttpClient : public Service {
public:
    // Serves the run's "http_root" setting through a file responder when it is set.
    HttpClient();
    ~HttpClient() override;
    static HttpClient& get() { return Runtime::get().service<HttpClient>(); }

    // Retains the request until its answer has been delivered. The callback
    // is read at delivery.
    void send(HttpRequest* request);

    // Replaces the network (null gives it back).
    void setResponder(std::unique_ptr<HttpResponder> r) { responder_ = std::move(r); }
    HttpResponder* responder() const { return responder_.get(); }

    // On the main thread: the answer to a responder's ticket, delivered in a
    // later frame than the one it is given in. Unknown tickets are ignored.
    void deliver(uint64_t ticket, HttpResult result);

    // Sent and not yet delivered.
    size_t inFlight() const { return inFlight_.size(); }

    // Connection and stall limits of network requests, in seconds.
    void setTimeouts(long connectSeconds, long stallSeconds);

private:
    struct Job {
        uint64_t ticket;
        std::string url;
    };
    void post(uint64_t ticket, HttpResult result, uint64_t notBeforeFrame);
    static void arrive(uint64_t ticket, HttpResult result, uint64_t notBeforeFrame);
    void complete(uint64_t ticket, HttpResult result);
    void work();
    HttpResult fetch(const std::string& url);

    Scheduler* scheduler_;
    std::unique_ptr<HttpResponder> responder_;
    std::map<uint64_t, HttpRequest*> inFlight_;   // each retained
    uint64_t nextTicket_ = 1;

    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};
    std::atomic<long> connectTimeout_{30};
    std::atomic<long> stallTimeout_{30};
};

}  // namespace eng
