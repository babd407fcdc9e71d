/*
 * Carries GET requests to an answer and hands that answer to the request's callback.
 * HttpClient::send files the request under a fresh ticket, then passes it to the responder if one
 * is set, or else queues its URL for the worker thread. Both routes end in post, which sends the
 * result through the scheduler's main-thread queue to arrive and on to complete, where the
 * callback runs and the request is released. The mutex guards the job list and the stop flag; the
 * ticket map is left to the main thread and takes no lock.
 */
#include "platform/engine/HttpClient.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <cstdio>
#include <limits>

#include "platform/app/Platform.h"
#include "platform/engine/FileUtilities.h"
#include "platform/engine/Scheduler.h"

namespace eng {

// ---------- request and response ----------

HttpRequest* HttpRequest::create() {
    auto* r = new HttpRequest();
    r->autorelease();
    return r;
}

HttpResponse::HttpResponse(HttpRequest* request, HttpResult result) : request_(request), result_(std::move(result)) {
    // The response holds its own reference, so a callback that retains the response can still use
    // request() after the client has let the request go.
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

// ---------- responders ----------

HttpFileResponder::HttpFileResponder(std::string root) : root_(std::move(root)) {
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

std::string HttpFileResponder::fileFor(const std::string& url) const {
    size_t scheme = url.find("://");
    if (scheme == std::string::npos) return "";
    size_t slash = url.find('/', scheme + 3);
    if (slash == std::string::npos) return "";
    std::string path = url.substr(slash + 1);
    size_t cut = path.find_first_of("?#");
    if (cut != std::string::npos) path.erase(cut);
    std::string decoded;
    for (size_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        if (c == '%') {
            // An escape needs two digits after the '%': in "a%4" the '%' is at 1 and 1 + 2 reaches
            // the size 3, so the URL is refused.
            if (i + 2 >= path.size()) return "";
            auto hex = [](char h) -> int {
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                return -1;
            };
            int hi = hex(path[i + 1]), lo = hex(path[i + 2]);
            if (hi < 0 || lo < 0) return "";
            c = char(hi * 16 + lo);
            i += 2;
        }
        // A zero byte would end the C string given to stat and fopen earlier than the name checked
        // here.
        if (c == 0) return "";
        decoded += c;
    }
    std::string rel = FileUtilities::normalize(decoded);
    if (rel.empty() || rel == "." || rel[0] == '/') return "";
    return root_ + rel;
}

void HttpFileResponder::receive(HttpClient& client, uint64_t ticket, const HttpRequest& request) {
    HttpResult r;
    std::string file = fileFor(request.url());
    struct stat st;
    if (file.empty()) {
        r.code = 403;
        r.error = "refused: " + request.url();
        log("ERROR HttpClient: refused %s: its path leaves the served folder", request.url().c_str());
    } else if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        r.code = 404;
        r.error = "not found";
    } else if (FILE* f = std::fopen(file.c_str(), "rb")) {
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.body.insert(r.body.end(), buf, buf + n);
        bool bad = std::ferror(f);
        std::fclose(f);
        if (bad) {
            // A partly read file must not pass for a whole one, so its bytes are dropped and the
            // code becomes 500.
            r.body.clear();
            r.code = 500;
            r.error = "read failed";
        } else {
            r.code = 200;
        }
    } else {
        r.code = 403;
        r.error = "unreadable";
    }
    client.deliver(ticket, std::move(r));
}

void HttpManualResponder::receive(HttpClient& client, uint64_t ticket, const HttpRequest& request) {
    // respond gets no client argument, so the one seen here is kept for it.
    client_ = &client;
    pending_.push_back(Pending{ticket, Runtime::get().frame(), request.url(), request.tag()});
}

bool HttpManualResponder::respond(size_t i, int code, const std::string& body, const std::string& error) {
    if (i >= pending_.size() || !client_) return false;
    uint64_t ticket = pending_[i].ticket;
    // Later entries move down by one: after respond(0, …) the former entry 1 is entry 0.
    pending_.erase(pending_.begin() + long(i));
    HttpResult r;
    r.code = code;
    r.body.assign(body.begin(), body.end());
    r.error = error;
    client_->deliver(ticket, std::move(r));
    return true;
}

// ---------- client ----------

namespace {
// Marks an answer that need not wait for another frame; the worker's answers carry it.
const uint64_t kAnyFrame = std::numeric_limits<uint64_t>::max();

// libcurl takes any return value other than the byte count it passed as a write error and ends the
// transfer.
size_t onBody(char* data, size_t size, size_t n, void* user) {
    auto* body = static_cast<std::vector<char>*>(user);
    body->insert(body->end(), data, data + size * n);
    return size * n;
}

// A non-zero return makes libcurl abort, so the destructor need not sit out a slow download.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}
}  // namespace

HttpClient::HttpClient() : scheduler_(&Runtime::get().scheduler()) {
    static std::once_flag curlInit;
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::string root = plat::setting("http_root");
    if (!root.empty()) responder_ = std::make_unique<HttpFileResponder>(root);
}

// The stop flag is set under the mutex so the worker cannot miss it between its test and its wait.
// abort_ then ends a running transfer, and the join must come before the members the worker uses
// are destroyed.
HttpClient::~HttpClient() {
    {
        std::lock_guard<std::mutex> lk(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    abort_ = true;
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    // Answers that never arrived: nobody is called, the requests go.
    auto left = std::move(inFlight_);
    for (auto& kv : left) kv.second->release();
}

void HttpClient::setTimeouts(long connectSeconds, long stallSeconds) {
    connectTimeout_ = connectSeconds;
    stallTimeout_ = stallSeconds;
}

// Each send has its own ticket and its own retain, so the same request may be in flight twice. The
// map entry exists before the responder or the worker hears of the ticket.
void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    request->retain();
    uint64_t ticket = nextTicket_++;
    inFlight_[ticket] = request;
    if (responder_) {
        responder_->receive(*this, ticket, *request);
        return;
    }
    {
        std::lock_guard<std::mutex> lk(mutex_);
        // The URL is copied into the job, so the worker never touches the HttpRequest itself.
        jobs_.push_back(Job{ticket, request->url()});
        // The thread starts with the first network request. There is one worker, so requests run
        // one after another in the order sent.
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

void HttpClient::deliver(uint64_t ticket, HttpResult result) { post(ticket, std::move(result), Runtime::get().frame()); }

void HttpClient::post(uint64_t ticket, HttpResult result, uint64_t notBeforeFrame) {
    // The closure holds a ticket and no client pointer: it may run after the client is gone, and
    // arrive looks the client up anew.
    scheduler_->performInMainThread([ticket, r = std::move(result), notBeforeFrame]() mutable {
        arrive(ticket, std::move(r), notBeforeFrame);
    });
}

void HttpClient::arrive(uint64_t ticket, HttpResult result, uint64_t postedFrame) {
    Runtime* rt = Runtime::current();
    if (!rt) return;
    HttpClient* client = rt->findService<HttpClient>();
    if (!client) return;
    // An answer given in frame 10 and reached by the queue still in frame 10 is posted again; in
    // frame 11 the test fails and it is completed.
    if (postedFrame != kAnyFrame && rt->frame() == postedFrame) {
        // Given during this frame: the queue already runs this frame's batch,
        // so a second post lands in the next frame.
        client->post(ticket, std::move(result), postedFrame);
        return;
    }
    client->complete(ticket, std::move(result));
}

void HttpClient::complete(uint64_t ticket, HttpResult result) {
    auto it = inFlight_.find(ticket);
    if (it == inFlight_.end()) return;
    HttpRequest* req = it->second;
    // The entry goes before the callback runs, so inFlight() no longer counts it and a second
    // answer to this ticket finds nothing.
    inFlight_.erase(it);
    auto* resp = new HttpResponse(req, std::move(result));
    // A copy, so the callback may replace or clear the request's callback while it is running.
    HttpCallback cb = req->responseCallback();
    if (cb) cb(this, resp);
    // Drops the reference from new; a callback that wants the response for longer must retain it.
    resp->release();
    req->release();
}

void HttpClient::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lk(mutex_);
            wake_.wait(lk, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResult r = fetch(job.url);
        // Posting under the mutex means an answer is either queued before the destructor sets
        // stopping_ or not queued at all.
        std::lock_guard<std::mutex> lk(mutex_);
        if (stopping_) return;
        post(job.ticket, std::move(r), kAnyFrame);
    }
}

HttpResult HttpClient::fetch(const std::string& url) {
    HttpResult r;
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = "cannot start a transfer";
        return r;
    }
    char err[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its timeouts, which is not sound off the main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, err);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, connectTimeout_.load());
    // Less than 1 byte per second for stallTimeout_ seconds ends the transfer. There is no limit
    // on the total time, so a slow download that keeps moving goes on.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, stallTimeout_.load());
    // libcurl calls the progress function only while NOPROGRESS is 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &abort_);
    CURLcode rc = curl_easy_perform(c);
    // This means the transfer finished, not that the status is good: a 404 comes through here with
    // its body and no error text. Redirects are not followed, so a 301 is reported as 301.
    if (rc == CURLE_OK) {
        long code = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &code);
        r.code = int(code);
    } else {
        // A transfer cut short is no answer: a partial body must not pass for a whole one.
        r.code = 0;
        r.body.clear();
        r.error = err[0] ? err : curl_easy_strerror(rc);
    }
    curl_easy_cleanup(c);
    return r;
}

}  // namespace eng
