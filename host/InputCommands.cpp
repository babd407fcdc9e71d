// Script commands that touch the screen and press keys.
#include <cmath>
#include <cstdlib>

#include "host/Host.h"

namespace host {
namespace {

bool number(const std::string& s, float& v) {
    char* e = nullptr;
    double d = std::strtod(s.c_str(), &e);
    if (s.empty() || *e != 0 || !std::isfinite(d)) return false;
    v = float(d);
    return true;
}

bool point(const std::vector<std::string>& w, size_t at, eng::Vec2& p) {
    return w.size() >= at + 2 && number(w[at], p.x) && number(w[at + 1], p.y);
}

CommandRegistrar tapCmd("tap", [](Host& host, const std::vector<std::string>& w) {
    eng::Vec2 p;
    if (w.size() != 2 || !point(w, 0, p)) {
        host.say("usage: tap <x> <y> | tap text \"<text>\" | tap node <Type>[#tag]");
        return int(EXIT_USAGE);
    }
    host.h().tap(p);
    return int(EXIT_DONE);
});

CommandRegistrar tapText("tap text", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1) {
        host.say("usage: tap text \"<text>\"");
        return int(EXIT_USAGE);
    }
    for (auto& t : host.h().visibleTexts())
        if (t.text == w[0]) {
            host.h().tap(t.node);
            return int(EXIT_DONE);
        }
    host.say("corehost: tap text: not shown: \"" + w[0] + "\"");
    return int(EXIT_TIMEOUT);
});

CommandRegistrar tapNode("tap node", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1 || w[0].empty()) {
        host.say("usage: tap node <Type>[#tag]");
        return int(EXIT_USAGE);
    }
    std::string type = w[0];
    bool anyTag = true;
    int tag = -1;
    size_t hash = type.find('#');
    if (hash != std::string::npos) {
        std::string t = type.substr(hash + 1);
        char* e = nullptr;
        long v = std::strtol(t.c_str(), &e, 10);
        if (t.empty() || *e != 0 || v < INT32_MIN || v > INT32_MAX) {
            host.say("corehost: tap node: bad tag in " + w[0]);
            return int(EXIT_USAGE);
        }
        type = type.substr(0, hash);
        tag = int(v);
        anyTag = false;
    }
    eng::test::Headless& h = host.h();
    // The first shown node of that kind in drawing order.
    eng::Node* n = eng::test::Headless::find(h.scene(), [&](eng::Node* c) {
        return eng::typeName(c) == type && (anyTag || c->tag() == tag) && h.isShown(c);
    });
    if (!n) {
        host.say("corehost: tap node: no shown " + w[0]);
        return int(EXIT_TIMEOUT);
    }
    h.tap(n);
    return int(EXIT_DONE);
});

CommandRegistrar dragCmd("drag", [](Host& host, const std::vector<std::string>& w) {
    eng::Vec2 a, b;
    if (w.size() != 4 || !point(w, 0, a) || !point(w, 2, b)) {
        host.say("usage: drag <x1> <y1> <x2> <y2>");
        return int(EXIT_USAGE);
    }
    host.h().drag(a, b);
    return int(EXIT_DONE);
});

CommandRegistrar keyCmd("key", [](Host& host, const std::vector<std::string>& w) {
    float code;
    if (w.size() != 1 || !number(w[0], code) || code != std::floor(code) || code < 0 || code > 100000) {
        host.say("usage: key <code>");
        return int(EXIT_USAGE);
    }
    host.h().keyPress(int(code));
    return int(EXIT_DONE);
});

// Keyboard text for the text field that has the keyboard: one entry, as the
// on-screen keyboard sends it.
CommandRegistrar typeCmd("type", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1) {
        host.say("usage: type \"<text>\"");
        return int(EXIT_USAGE);
    }
    if (!host.h().keyboardField()) {
        host.say("corehost: type: no text field has the keyboard");
        return int(EXIT_TIMEOUT);
    }
    if (!host.h().typeText(w[0])) {
        host.say("corehost: type: the field took none of \"" + w[0] + "\"");
        return int(EXIT_TIMEOUT);
    }
    return int(EXIT_DONE);
});

CommandRegistrar backCmd("back", [](Host& host, const std::vector<std::string>& w) {
    if (!w.empty()) {
        host.say("usage: back");
        return int(EXIT_USAGE);
    }
    host.h().back();
    return int(EXIT_DONE);
});

}  // namespace
}  // namespace host
