// An HTTP request and its answer, as the HTTP client takes and delivers them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"

namespace eng {

class HttpClient;
class HttpResponse;

using HttpCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public Ref {
public:
    enum class Type { GET };

    // Autoreleased; plain new works as well.
    static HttpRequest* create();

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& url() const { return url_; }
    void setRequestType(Type t) { type_ = t; }
    Type requestType() const { return type_; }
    // Read when the answer is delivered: a callback cleared before then reaches nobody.
    void setResponseCallback(HttpCallback cb) { callback_ = std::move(cb); }
    const HttpCallback& responseCallback() const { return callback_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& tag() const { return tag_; }

private:
    std::string url_;
    Type type_ = Type::GET;
    HttpCallback callback_;
    std::string tag_;
};

// What a request got: the status code (0 when no answer came), the body and
// an error text.
struct HttpResult {
    int code = 0;
    std::vector<char> body;
    std::string error;
};

class HttpResponse : public Ref {
public:
    HttpResponse(HttpRequest* request, HttpResult result);
    ~HttpResponse() override;

    HttpRequest* request() const { return request_; }
    int responseCode() const { return result_.code; }
    // A 2xx answer.
    bool succeeded() const { return result_.code >= 200 && result_.code < 300; }
    const std::vector<char>& data() const { return result_.body; }
    const std::string& errorBuffer() const { return result_.error; }

private:
    HttpRequest* request_;
    HttpResult result_;
};

}  // namespace eng
