// Fetches one URL with a GET through the engine's HTTP client, saves the body
// under the writable directory and tells its owner through a callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Fwd.h"

class HttpDownloader {
public:
    using CompletionCallback = std::function<void(int32_t tag, const std::string& filePath)>;

    HttpDownloader();
    ~HttpDownloader();
    // The request's callback points at this object.
    HttpDownloader(const HttpDownloader&) = delete;
    HttpDownloader& operator=(const HttpDownloader&) = delete;

    // A file name that would leave the writable directory is refused: nothing
    // is sent and the downloader keeps its earlier state.
    void DownloadData(const std::string& url, const std::string& fileName, int32_t tag, CompletionCallback callback);
    // Told at the end of every answer, good or failed, after the completion
    // callback; the owner may destroy this downloader from it. A downloader
    // destroyed first, or an answer that never comes, tells nobody.
    void OnFinished(std::function<void()> fn) { finished_ = std::move(fn); }
    void onHttpRequest(eng::HttpClient* client, eng::HttpResponse* response);

private:
    eng::HttpRequest* request_ = nullptr;
    CompletionCallback callback_;
    std::function<void()> finished_;
    int32_t tag_ = 0;
    std::string filePath_;
    int64_t startTime_ = 0;
};
