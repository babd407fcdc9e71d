#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/HttpDownloader.h"
#include "platform/engine/FileUtilities.h"
#include "tests/support/BareScene.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::logLinesOf;

namespace {

struct Call {
    int32_t tag;
    std::string path;
};

// The writable directory sits one level below a folder of the test's own, so
// a name that climbs out would land where the test can look for it.
std::string makeParent() {
    // mkdtemp replaces the six X characters in place, so the template must be a writable array.
    // The string returned below copies the result before the array goes out of scope.
    char tmpl[] = "/tmp/httpdl-XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    return d ? d : "";
}

// Creates the directory before the engine starts with it. The trailing slash lets the tests append
// a file name directly.
HeadlessConfig configUnder(const std::string& parent) {
    HeadlessConfig c;
    c.writablePath = parent + "/writable/";
    std::filesystem::create_directories(c.writablePath);
    return c;
}

class Download : public ::testing::Test {
protected:
    // Must stay declared before the engine, whose configuration is built from it: members are
    // initialised in the order of declaration.
    std::string parent = makeParent();
    Headless h{configUnder(parent)};
    std::string root;
    std::vector<Call> calls;

    void SetUp() override {
        ASSERT_FALSE(parent.empty());
        eng::test::startBareScene(h);
        h.http();  // from here on requests wait for the test's answers, never the network
        root = eng::FileUtilities::get().writablePath();
        ASSERT_EQ(root, parent + "/writable/");
    }
    ~Download() override {
        // The engine is shut down before its writable directory is removed. The removal uses the
        // error code form, because an exception leaving a destructor would end the test program.
        h.teardown();
        std::error_code ec;
        std::filesystem::remove_all(parent, ec);
    }

    // The callback captures the fixture, so it may run only while the fixture exists. It appends
    // each call, which makes a repeated callback visible as a second entry.
    HttpDownloader::CompletionCallback record() {
        return [this](int32_t tag, const std::string& path) { calls.push_back({tag, path}); };
    }

    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Picks out the lines logged while a response is handled. Lines from starting a download are
    // kept apart, so tests can count exactly what one answer adds.
    std::vector<std::string> responseLines() const { return logLinesOf("HttpDownloader.cpp", "onHttpRequest"); }
};

TEST_F(Download, WritesTheWholeBodyThenCallsBackWithTagAndPath) {
    // An older, longer file of the same name is replaced, not overlaid.
    std::ofstream(root + "banner.png", std::ios::binary) << std::string(64, 'z');
    // The length is given because the body contains zero bytes. Without it the string would end
    // after the first 8 of its 17 bytes. It is also shorter than the 64 bytes already in the file,
    // so leftovers would show.
    const std::string body("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17);

    HttpDownloader d;
    d.DownloadData("http://images.test/event/banner.png", "banner.png", 2, record());
    ASSERT_EQ(h.http().pending().size(), 1u);
    EXPECT_EQ(h.http().pending()[0].url, "http://images.test/event/banner.png");
    EXPECT_EQ(logLinesOf("HttpDownloader.cpp", "DownloadData"),
              std::vector<std::string>{"DEBUG,url:http://images.test/event/banner.png, fileName:" + root +
                                       "banner.png"});

    h.step(3);  // no answer yet: nothing happens
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(h.http().respond(0, 200, body));
    EXPECT_TRUE(calls.empty());  // delivered in the next frame, not at once
    h.step(1);

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].tag, 2);
    EXPECT_EQ(calls[0].path, root + "banner.png");
    EXPECT_EQ(slurp(root + "banner.png"), body);

    std::vector<std::string> lines = responseLines();
    ASSERT_EQ(lines.size(), 2u);
    const std::string timing = "DEBUG,statusCode:200, responseTime:";
    ASSERT_EQ(lines[0].compare(0, timing.size(), timing), 0) << lines[0];
    // strtol starts right after the fixed text and stops at the first character that is not a
    // digit, so the time can be checked as a range while the text before it is compared exactly.
    long ms = std::strtol(lines[0].c_str() + timing.size(), nullptr, 10);
    EXPECT_GT(ms, 0);  // frames passed between the send and the answer
    EXPECT_LT(ms, 1000);
    EXPECT_EQ(lines[1], "DEBUG,response finished , buffer Size : 17 ");
}

TEST_F(Download, AnAnswerOtherThan200WritesNothingAndCallsNobody) {
    struct Case {
        int code;
        const char* body;
        const char* error;
    } cases[] = {
        {404, "<html>not found</html>", "HTTP 404"},
        {500, "oops", "server error"},
        {206, "partial", ""},  // a success code, but not the one asked for
        {0, "", "Could not resolve host: images.test"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case gets its own file name, so a file left by one case cannot hide or cause a
        // failure in the next.
        const std::string name = "fail" + std::to_string(n++) + ".png";
        HttpDownloader d;
        d.DownloadData("http://images.test/" + name, name, 1, record());
        ASSERT_TRUE(h.http().respond(0, c.code, c.body, c.error));  // an answered request leaves the list
        // Taken after the answer is queued but before the frame that delivers it, so the
        // difference is what handling this answer logs: one line for the status and one for the
        // error.
        size_t before = responseLines().size();
        h.step(1);
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(std::filesystem::exists(root + name));
        std::vector<std::string> lines = responseLines();
        ASSERT_EQ(lines.size(), before + 2);
        EXPECT_EQ(lines[before].rfind("DEBUG,statusCode:" + std::to_string(c.code) + ", responseTime:", 0), 0u)
            << lines[before];
        EXPECT_EQ(lines[before + 1], std::string("ERROR,response failed, error:") + c.error);
    }
}

TEST_F(Download, AnEmptyBodyTruncatesTheFileButCallsNobody) {
    std::ofstream(root + "info.xml") << "old contents";
    // The old contents must go even though no callback comes. An empty success is therefore
    // visible only as a file of size 0 and in the log, not to the caller.
    HttpDownloader d;
    d.DownloadData("http://images.test/info.xml", "info.xml", 1, record());
    ASSERT_TRUE(h.http().respond(0, 200, ""));
    h.step(1);
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(std::filesystem::exists(root + "info.xml"));
    EXPECT_EQ(std::filesystem::file_size(root + "info.xml"), 0u);
    EXPECT_EQ(responseLines().back(), "DEBUG,response finished , buffer Size : 0 ");
}

TEST_F(Download, AWriteThatCannotCompleteIsLoggedAndNotReported) {
    // A folder where the file should be, a missing folder on the way, and a
    // full device that takes the bytes into the buffer and fails at the flush
    // (small body) or during the write itself (large body).
    std::filesystem::create_directories(root + "taken.png");
    // On Linux, writing to this device fails as if the disk were full. The link gives it an
    // ordinary name inside the writable directory, which the name check accepts.
    std::filesystem::create_symlink("/dev/full", root + "full.png");
    struct Case {
        const char* name;
        size_t bodySize;
    } cases[] = {
        {"taken.png", 10},
        {"missing/dir/a.png", 10},
        {"full.png", 10},
        {"full.png", 1 << 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.bodySize));
        HttpDownloader d;
        d.DownloadData("http://images.test/x", c.name, 2, record());
        ASSERT_TRUE(h.http().respond(0, 200, std::string(c.bodySize, 'b')));
        size_t before = responseLines().size();
        h.step(1);
        EXPECT_TRUE(calls.empty());
        std::vector<std::string> lines = responseLines();
        // A failed save logs three lines: the status, the error and the closing line. The closing
        // line still gives the size of the received body, so it does not prove that the file was
        // written.
        ASSERT_EQ(lines.size(), before + 3);
        EXPECT_EQ(lines[before + 1], "ERROR,file save failed");
        EXPECT_EQ(lines[before + 2], "DEBUG,response finished , buffer Size : " + std::to_string(c.bodySize) + " ");
    }
    // The failed save must not have created the folders that were missing from its path.
    EXPECT_FALSE(std::filesystem::exists(root + "missing"));
}

TEST_F(Download, NamesAreKeptInsideTheWritableDirectory) {
    std::filesystem::create_directories(root + "events");
    struct Accepted {
        const char* name;
        const char* file;  // below the writable directory
    } accepted[] = {
        {"plain.png", "plain.png"},
        {"events/e1.png", "events/e1.png"},
        {"./dot.png", "dot.png"},
        {"events/../back.png", "back.png"},
        {"/rooted.png", "rooted.png"},  // taken as below the directory, not as an absolute path
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.name);
        HttpDownloader d;
        d.DownloadData("http://images.test/a", c.name, 3, record());
        ASSERT_EQ(h.http().pending().size(), 1u);
        ASSERT_TRUE(h.http().respond(0, 200, "img"));
        h.step(1);
        // Exactly one call per name, which is why the list is cleared at the end of each pass.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].path, root + c.file);
        EXPECT_EQ(slurp(root + c.file), "img");
        calls.clear();
    }

    // The second name goes down one folder and up two, so it ends outside. The third leads to a
    // neighbour whose name begins like the writable directory's, which a comparison of leading
    // characters without the separator would let through. The last one hides its climb behind a
    // zero byte: read as a C string it is just "a", so the full 19 characters are passed.
    const std::string refused[] = {
        "../escape.png", "events/../../escape.png", "../writable2/escape.png", "/../escape.png",
        "..",            ".",                       "",                        std::string("a\0/../../escape.png", 19),
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(name);
        size_t errors = logLinesOf("WritableFile.cpp", "PathOf").size();
        HttpDownloader d;
        d.DownloadData("http://images.test/escape.png", name, 3, record());
        EXPECT_TRUE(h.http().pending().empty());  // nothing sent
        std::vector<std::string> lines = logLinesOf("WritableFile.cpp", "PathOf");
        // Each refusal adds one line, including those for the empty name and for names that mean
        // the directory itself.
        ASSERT_EQ(lines.size(), errors + 1);
        EXPECT_EQ(lines.back().rfind("ERROR,refused file name outside the writable path:", 0), 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(parent + "/escape.png"));
    EXPECT_FALSE(std::filesystem::exists(parent + "/writable2"));
}

TEST_F(Download, ARefusedNameLeavesTheDownloadInFlightAsItWas) {
    HttpDownloader d;
    d.DownloadData("http://images.test/info.xml", "info.xml", 1, record());
    bool wrongCallback = false;
    // The refused call brings its own tag, path and callback. The name has to be checked before
    // any of them is stored, or the answer to the first request would be reported with the wrong
    // ones.
    d.DownloadData("http://images.test/x", "../x.png", 9, [&](int32_t, const std::string&) { wrongCallback = true; });
    ASSERT_EQ(h.http().pending().size(), 1u);
    ASSERT_TRUE(h.http().respond(0, 200, "<info/>"));
    h.step(1);
    EXPECT_FALSE(wrongCallback);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].tag, 1);
    EXPECT_EQ(calls[0].path, root + "info.xml");
}

TEST_F(Download, ASecondDownloadBeforeTheAnswerTakesOverTheRequest) {
    HttpDownloader d;
    bool firstCalled = false;
    d.DownloadData("http://images.test/a.png", "a.png", 1, [&](int32_t, const std::string&) { firstCalled = true; });
    d.DownloadData("http://images.test/b.png", "b.png", 7, record());
    // The second call does not cancel the first request. Both stay pending while the downloader
    // holds only the newer path, tag and callback.
    ASSERT_EQ(h.http().pending().size(), 2u);
    EXPECT_EQ(h.http().pending()[1].url, "http://images.test/b.png");

    // The first answer is handled with the second call's path, tag and callback.
    ASSERT_TRUE(h.http().respond(0, 200, "first"));
    h.step(1);
    EXPECT_FALSE(firstCalled);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].tag, 7);
    EXPECT_EQ(calls[0].path, root + "b.png");
    EXPECT_EQ(slurp(root + "b.png"), "first");
    EXPECT_FALSE(std::filesystem::exists(root + "a.png"));

    // Index 0 is now the second request, because the answered one has left the list.
    ASSERT_TRUE(h.http().respond(0, 200, "second!"));
    h.step(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(slurp(root + "b.png"), "second!");  // rewritten on every success
}

TEST_F(Download, ALateAnswerAfterDestructionReachesNobody) {
    auto d = std::make_unique<HttpDownloader>();
    d->DownloadData("http://images.test/late.png", "late.png", 2, record());
    // Destroying the downloader does not withdraw the request, which can still be answered below.
    // The answer must find no receiver, so there is no file, callback or log line.
    d.reset();
    ASSERT_TRUE(h.http().respond(0, 200, "late"));
    h.step(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(std::filesystem::exists(root + "late.png"));
    EXPECT_TRUE(responseLines().empty());
    // The client must also have finished with the request, not keep it waiting for a receiver that
    // is gone.
    EXPECT_EQ(eng::HttpClient::get().inFlight(), 0u);

    HttpDownloader idle;  // never sent: nothing to detach
}

TEST_F(Download, AnOwnerMayDestroyTheDownloaderFromItsCallback) {
    auto* d = new HttpDownloader();
    d->DownloadData("http://images.test/once.png", "once.png", 2, [&](int32_t tag, const std::string& path) {
        // The values are copied before the delete, since path is a reference and may point into
        // the downloader.
        calls.push_back({tag, path});
        // Once the callback returns, the downloader no longer exists. The code that invoked it
        // must not touch any member afterwards, so anything it still needs has to be held in local
        // variables.
        delete d;
    });
    ASSERT_TRUE(h.http().respond(0, 200, "once"));
    h.step(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(responseLines().back(), "DEBUG,response finished , buffer Size : 4 ");
}

TEST_F(Download, ANullResponseIsLoggedAndIgnored) {
    HttpDownloader d;
    d.DownloadData("http://images.test/n.png", "n.png", 2, record());
    // Calls the handler directly, since a null response cannot be produced through the pending
    // list here. The check for null must come before the status is read, so the error is the only
    // line logged.
    d.onHttpRequest(nullptr, nullptr);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(responseLines(), std::vector<std::string>{"ERROR,response is null"});
    EXPECT_FALSE(std::filesystem::exists(root + "n.png"));
}

}  // namespace
