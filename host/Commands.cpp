// Script commands that need only time and observation.
#include <cmath>
#include <cstdlib>

#include "host/Host.h"
#include "platform/engine/Engine.h"

namespace host {
namespace {

// The whole word must be a number: "1.5" passes, while "1.5s" leaves the end pointer on the "s"
// and fails. The empty check is needed because strtod stops at once on "" and *e is 0 there too.
// Zero is accepted; v is overwritten even when the answer is false.
bool seconds(const std::string& s, double& v) {
    char* e = nullptr;
    v = std::strtod(s.c_str(), &e);
    return !s.empty() && *e == 0 && std::isfinite(v) && v >= 0;
}

int usage(Host& host, const char* text) {
    host.say(text);
    return int(EXIT_USAGE);
}

// Matches a whole text exactly, case included; part of a longer text does not count.
bool textShown(Host& host, const std::string& text) {
    for (auto& t : host.h().visibleTexts())
        if (t.text == text) return true;
    return false;
}

// runScript tries the two-word names first, so "wait scene 2" never gets here, but a misspelt
// "wait scen 2" does and is answered with every form of wait.
CommandRegistrar waitCmd("wait", [](Host& host, const std::vector<std::string>& w) {
    double s;
    if (w.size() != 1 || !seconds(w[0], s)) {
        host.say("usage: wait <seconds> | wait scene <n|name> [timeout] | wait text \"<text>\" [timeout] | "
                 "wait node <Type>[#tag] [timeout] | wait image \"<picture>\" [timeout]");
        return int(EXIT_USAGE);
    }
    return host.runSeconds(s);
});

CommandRegistrar waitScene("wait scene", [](Host& host, const std::vector<std::string>& w) {
    const char* kUsage = "usage: wait scene <n|name> [timeout]";
    if (w.empty() || w.size() > 2) return usage(host, kUsage);
    int want = Host::sceneNumber(w[0]);
    double t = host.options().timeout;
    if (want < 0 || (w.size() == 2 && !seconds(w[1], t))) return usage(host, kUsage);
    // An unset probe is an empty std::function, and calling it would throw.
    if (!Host::sceneProbe()) {
        host.say("corehost: wait scene: this build shows no game scenes yet");
        return int(EXIT_USAGE);
    }
    // The condition is tested before the first frame, so a scene already showing costs no time and
    // a timeout of 0 still gets one look. Other failures, such as the wall time-out, pass through
    // without the message below.
    int rc = host.waitFor([&] { return Host::sceneProbe()() == want; }, t);
    if (rc == EXIT_TIMEOUT) host.say("corehost: scene " + w[0] + " not reached");
    return rc;
});

CommandRegistrar waitText("wait text", [](Host& host, const std::vector<std::string>& w) {
    const char* kUsage = "usage: wait text \"<text>\" [timeout]";
    if (w.empty() || w.size() > 2) return usage(host, kUsage);
    double t = host.options().timeout;
    if (w.size() == 2 && !seconds(w[1], t)) return usage(host, kUsage);
    int rc = host.waitFor([&] { return textShown(host, w[0]); }, t);
    if (rc == EXIT_TIMEOUT) host.say("corehost: text not shown: \"" + w[0] + "\"");
    return rc;
});

// Looks once and runs no frame. A miss returns EXIT_TIMEOUT rather than EXIT_USAGE because
// runScript blames the current step only for codes other than EXIT_USAGE.
CommandRegistrar expectText("expect text", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1) return usage(host, "usage: expect text \"<text>\"");
    if (textShown(host, w[0])) return int(EXIT_DONE);
    host.say("corehost: expected text not shown: \"" + w[0] + "\"");
    return int(EXIT_TIMEOUT);
});

// Names the script's next step; a failure from here on names it.
CommandRegistrar stepCmd("step", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1 || w[0].empty()) {
        host.say("usage: step \"<name>\"");
        return int(EXIT_USAGE);
    }
    // The step's number becomes part of the exit code, hence the upper limit.
    if (!host.beginStep(w[0])) {
        host.say("corehost: step: more than " + std::to_string(kMaxScriptSteps) + " steps");
        return int(EXIT_USAGE);
    }
    return int(EXIT_DONE);
});

CommandRegistrar dumpCmd("dump", [](Host& host, const std::vector<std::string>& w) {
    if (!w.empty()) return usage(host, "usage: dump");
    // say flushes the log first, so earlier log lines stay above the dump.
    host.say("--- scene dump (frame " + std::to_string(host.h().frame()) + ") ---");
    std::fputs(host.h().dump().c_str(), stdout);
    return int(EXIT_DONE);
});

CommandRegistrar screenshotCmd("screenshot", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1 || w[0].empty()) {
        host.say("usage: screenshot <file.png>");
        return int(EXIT_USAGE);
    }
    return host.writeScreenshot(w[0], "screenshot");
});

CommandRegistrar background("background", [](Host& host, const std::vector<std::string>& w) {
    double s;
    if (w.size() != 1 || !seconds(w[0], s)) return usage(host, "usage: background <wall seconds>");
    // The clock moves between the two calls, so the time passes while the app is in the
    // background.
    host.h().enterBackground();
    host.h().advanceWallClock(float(s));
    host.h().enterForeground();
    return int(EXIT_DONE);
});

}  // namespace
}  // namespace host
