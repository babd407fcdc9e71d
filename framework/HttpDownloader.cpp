/*
 * Turns one GET answer into a saved file and up to two notices. DownloadData stores the callback,
 * tag and path in members, then sends the request; onHttpRequest later reads those members to
 * write the body and report. The members and the request object are reused by each download, so
 * start the next one only after the previous answer has come.
 */
#include "framework/HttpDownloader.h"

#include <cstdio>

#include "framework/Base/Clock.h"
#include "framework/Base/Log.h"
#include "framework/WritableFile.h"
#include "platform/engine/HttpClient.h"
#include "platform/engine/HttpRequest.h"

HttpDownloader::HttpDownloader() = default;

HttpDownloader::~HttpDownloader() {
    if (!request_) return;
    // The client may still hold the request: a late answer must reach nobody.
    request_->setResponseCallback(nullptr);
    request_->release();
    request_ = nullptr;
}

void HttpDownloader::DownloadData(const std::string& url, const std::string& fileName, int32_t tag,
                                  CompletionCallback callback) {
    std::string path = WritableFile::PathOf(fileName);
    if (path.empty()) return;
    callback_ = std::move(callback);
    tag_ = tag;
    filePath_ = path;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,url:%s, fileName:%s", LOG_SRC, url.c_str(), filePath_.c_str());

    if (!request_) request_ = new eng::HttpRequest();
    request_->setUrl(url);
    request_->setRequestType(eng::HttpRequest::Type::GET);
    request_->setResponseCallback(
        [this](eng::HttpClient* client, eng::HttpResponse* response) { onHttpRequest(client, response); });

    // Taken just before sending, so the logged response time includes any wait inside the client.
    startTime_ = Clock::GetCurrentTimeMS();
    eng::HttpClient::get().send(request_);
}

void HttpDownloader::onHttpRequest(eng::HttpClient*, eng::HttpResponse* response) {
    // Told however the answer ends; copied first, since the completion
    // callback may destroy this downloader.
    struct Finish {
        std::function<void()> fn;
        // Runs when onHttpRequest leaves its scope, so the early returns below report too. On the
        // full path it comes after the last log line, and it uses only its own copy of the
        // function.
        ~Finish() {
            if (fn) fn();
        }
    } finish{finished_};
    if (!response) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,response is null", LOG_SRC);
        return;
    }
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,statusCode:%d, responseTime:%ld", LOG_SRC, response->responseCode(),
               static_cast<long>(Clock::GetCurrentTimeMS() - startTime_));
    if (response->responseCode() != 200) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,response failed, error:%s", LOG_SRC, response->errorBuffer().c_str());
        return;
    }

    const std::vector<char>& body = response->data();
    bool complete = false;
    FILE* f = std::fopen(filePath_.c_str(), "wb");
    if (f) {
        size_t written = body.empty() ? 0 : std::fwrite(body.data(), 1, body.size(), f);
        // Buffered bytes can still fail at close (a full disk), so the close counts too.
        bool closed = std::fclose(f) == 0;
        complete = written == body.size() && closed;
        if (!complete) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,file save failed", LOG_SRC);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,file save failed", LOG_SRC);
    }

    // Copies: the owner may destroy this downloader from its callback.
    const int size = static_cast<int>(body.size());
    // An empty 200 answer counts as complete, since 0 bytes written equals a body size of 0, but
    // the size test keeps it from the completion callback. The owner then hears only through
    // finished_, and an empty file is left.
    if (complete && size > 0 && callback_) {
        CompletionCallback callback = callback_;
        const int32_t tag = tag_;
        const std::string path = filePath_;
        callback(tag, path);
    }
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,response finished , buffer Size : %d ", LOG_SRC, size);
}
