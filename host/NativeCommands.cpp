// The `native` script command: fires a native callback as the app's platform
// part would, between frames on the main thread.
#include "host/Host.h"
#include "platform/app/NativeCallbacks.h"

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
