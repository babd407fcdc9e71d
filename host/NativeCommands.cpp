// The `native` script command fires a native callback as the app's platform
// part would, between frames on the main thread; `expect call` checks a call
// the game made into the platform part.
#include "host/Host.h"
#include "platform/app/NativeCallbacks.h"
#include "tests/support/PhonePlatform.h"

namespace host {
namespace {

CommandRegistrar nativeCmd("native", [](Host& host, const std::vector<std::string>& w) {
    if (w.empty()) {
        host.say("usage: native <callback> [args]");
        return int(EXIT_USAGE);
    }
    std::vector<std::string> args(w.begin() + 1, w.end());
    std::string err;
    if (!plat::NativeCallbacks::call(w[0], args, err)) {
        host.say("corehost: native: " + err);
        return int(EXIT_USAGE);
    }
    return int(EXIT_DONE);
});

}  // namespace
}  // namespace host

namespace host {
namespace {

// "expect call <method> [args]": the game called that Java method of its
// helper class, at least once with these arguments when any are given
// (strings as they are, other values as the fake VM prints them).
std::string callWord(const plat::JniValue& v) { return v.kind == plat::JniValue::String ? v.text : v.toString(); }

CommandRegistrar expectCall("expect call", [](Host& host, const std::vector<std::string>& w) {
    if (w.empty()) {
        host.say("usage: expect call <method> [args]");
        return int(EXIT_USAGE);
    }
    const std::vector<std::string> want(w.begin() + 1, w.end());
    const std::vector<plat::JniCall> calls = eng::test::helperCalls(host.h().jni(), w[0]);
    for (const plat::JniCall& c : calls) {
        if (want.empty()) return int(EXIT_DONE);
        std::vector<std::string> got;
        for (const plat::JniValue& v : c.args) got.push_back(callWord(v));
        if (got == want) return int(EXIT_DONE);
    }
    host.say("corehost: expected call not made: " + w[0] + " (" + std::to_string(calls.size()) + " call(s) of it)");
    for (const plat::JniCall& c : calls) host.say("  " + c.toString());
    return int(EXIT_TIMEOUT);
});

}  // namespace
}  // namespace host
