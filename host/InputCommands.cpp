// Script commands that touch the screen and press keys.
#include <cmath>
#include <cstdlib>

#include "host/Host.h"
#include "host/NodePick.h"
#include "platform/engine/Button.h"
#include "platform/engine/Sprite.h"

namespace host {
namespace {

// The whole word must be a finite number: "12.5" passes, "12px" leaves "px" unread and fails, and
// "nan" or "1e999" (infinite once parsed) fails too. The empty word needs its own test, since
// strtod stops at its end just as it does after a good number. v is written only on success.
bool number(const std::string& s, float& v) {
    char* e = nullptr;
    double d = std::strtod(s.c_str(), &e);
    if (s.empty() || *e != 0 || !std::isfinite(d)) return false;
    v = float(d);
    return true;
}

// Reads the two words from index at, so a drag takes its ends from 0 and 2. The count is tested
// before any word is indexed; p may be half filled when this returns false.
bool point(const std::vector<std::string>& w, size_t at, eng::Vec2& p) {
    return w.size() >= at + 2 && number(w[at], p.x) && number(w[at + 1], p.y);
}

// Input as a player gives it: once the spinner of a request under way has
// gone, since the waiting overlay takes every touch meanwhile.
struct InputRegistrar {
    // The wait is put in front of the command itself, so it runs before the words are checked: a
    // badly written command also waits first.
    InputRegistrar(const std::string& name, Command c)
        : registrar(name, [c = std::move(c)](Host& host, const std::vector<std::string>& w) {
              // Any code but EXIT_DONE (0) ends the command here, with no input given.
              if (int rc = host.awaitAnswer()) return rc;
              return c(host, w);
          }) {}
    CommandRegistrar registrar;
};

InputRegistrar tapCmd("tap", [](Host& host, const std::vector<std::string>& w) {
    eng::Vec2 p;
    if (w.size() != 2 || !point(w, 0, p)) {
        host.say("usage: tap <x> <y> | tap text \"<text>\" | tap node <Type>[#tag]");
        return int(EXIT_USAGE);
    }
    host.h().tap(p);
    host.noteTutorial();
    return int(EXIT_DONE);
});

InputRegistrar tapText("tap text", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1) {
        host.say("usage: tap text \"<text>\"");
        return int(EXIT_USAGE);
    }
    // A label drawn under another one, or standing off the screen, is not
    // what a player would touch.
    const eng::Node* n = topShown(host.h(), [&](const eng::Node* c) {
        const std::string* t = c->shownText();
        // Null means the node has no text to compare. The match is on the whole label, so "OK"
        // does not find "OK!".
        return t && *t == w[0];
    });
    if (n) {
        host.h().tap(n);
        host.noteTutorial();
        return int(EXIT_DONE);
    }
    host.say("corehost: tap text: not shown on the screen: \"" + w[0] + "\"");
    // A well-formed command that finds no target ends with EXIT_TIMEOUT although nothing was
    // waited for, which keeps EXIT_USAGE for badly written words.
    return int(EXIT_TIMEOUT);
});

// A node by kind and tag, "<Type>[#tag]"; false for a bad tag.
bool nodeSelector(const std::string& word, std::string& type, bool& anyTag, int& tag) {
    type = word;
    anyTag = true;
    tag = -1;
    // The first '#' splits the word: "Button#7" gives type "Button", tag 7 and anyTag false, while
    // plain "Button" leaves anyTag true and the tag of -1 unused.
    size_t hash = type.find('#');
    if (hash == std::string::npos) return !type.empty();
    std::string t = type.substr(hash + 1);
    char* e = nullptr;
    long v = std::strtol(t.c_str(), &e, 10);
    // Refuses "Button#" and "Button#7x", and a number that the cast to int below would cut short.
    if (t.empty() || *e != 0 || v < INT32_MIN || v > INT32_MAX) return false;
    type = type.substr(0, hash);
    tag = int(v);
    anyTag = false;
    // A tag alone, such as "#7", leaves an empty type and is refused.
    return !type.empty();
}

// The first shown node of that kind in drawing order.
eng::Node* shownNode(eng::test::Headless& h, const std::string& type, bool anyTag, int tag) {
    return eng::test::Headless::find(h.scene(), [&](eng::Node* c) {
        // The tag counts only when the selector named one; a hidden match is passed over in favour
        // of a later shown one.
        return eng::typeName(c) == type && (anyTag || c->tag() == tag) && h.isShown(c);
    });
}

// The picture a node draws by name: a sprite's frame, a button's normal image.
bool drawsImage(const eng::Node* n, const std::string& name) {
    // A sprite is settled here by its frame name, whether it matches or not; only other nodes are
    // tried as buttons.
    if (auto* s = dynamic_cast<const eng::Sprite*>(n)) return s->frameName() == name;
    if (auto* b = dynamic_cast<const eng::ui::Button*>(n)) return b->normalImage() == name;
    return false;
}

eng::Node* shownImage(eng::test::Headless& h, const std::string& name) {
    // Asks for isShown alone, whereas topShown also wants the centre on the screen. A picture this
    // finds can therefore still be refused by "tap image".
    return eng::test::Headless::find(h.scene(), [&](eng::Node* c) { return drawsImage(c, name) && h.isShown(c); });
}

// Zero is accepted and "-1" is not. v is overwritten even when the word is refused, so a caller
// must not go on with it after false.
bool seconds(const std::string& s, double& v) {
    char* e = nullptr;
    v = std::strtod(s.c_str(), &e);
    return !s.empty() && *e == 0 && std::isfinite(v) && v >= 0;
}

InputRegistrar tapNode("tap node", [](Host& host, const std::vector<std::string>& w) {
    std::string type;
    bool anyTag;
    int tag;
    if (w.size() != 1 || w[0].empty()) {
        host.say("usage: tap node <Type>[#tag]");
        return int(EXIT_USAGE);
    }
    if (!nodeSelector(w[0], type, anyTag, tag)) {
        host.say("corehost: tap node: bad tag in " + w[0]);
        return int(EXIT_USAGE);
    }
    eng::Node* n = shownNode(host.h(), type, anyTag, tag);
    if (!n) {
        host.say("corehost: tap node: no shown " + w[0]);
        return int(EXIT_TIMEOUT);
    }
    host.h().tap(n);
    host.noteTutorial();
    return int(EXIT_DONE);
});

// Registered without the InputRegistrar wrapper: it only looks, so an overlay that takes touches
// is no reason to hold it back.
CommandRegistrar waitNode("wait node", [](Host& host, const std::vector<std::string>& w) {
    std::string type;
    bool anyTag;
    int tag;
    double t = host.options().timeout;
    // The tests run left to right: the count comes before w[0] is read, and t keeps the default
    // from the options unless a second word replaces it.
    if (w.empty() || w.size() > 2 || !nodeSelector(w[0], type, anyTag, tag) || (w.size() == 2 && !seconds(w[1], t))) {
        host.say("usage: wait node <Type>[#tag] [timeout]");
        // The casts give the lambda's returns one type. rc below is an int, and a return type is
        // deduced only when all returns agree.
        return int(EXIT_USAGE);
    }
    int rc = host.waitFor([&] { return shownNode(host.h(), type, anyTag, tag) != nullptr; }, t);
    // Only a time-out is explained here; any other code that ended the wait is passed on as it is.
    if (rc == EXIT_TIMEOUT) host.say("corehost: no shown " + w[0]);
    return rc;
});

// Pictures keep their names whatever the language; a button whose label is
// not settled yet is found by its picture.
InputRegistrar tapImage("tap image", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1 || w[0].empty()) {
        host.say("usage: tap image \"<picture>\"");
        return int(EXIT_USAGE);
    }
    // The same picture may be drawn by several nodes; the one on top gets the tap, as with "tap
    // text".
    const eng::Node* n = topShown(host.h(), [&](const eng::Node* c) { return drawsImage(c, w[0]); });
    if (!n) {
        host.say("corehost: tap image: not shown on the screen: \"" + w[0] + "\"");
        return int(EXIT_TIMEOUT);
    }
    host.h().tap(n);
    host.noteTutorial();
    return int(EXIT_DONE);
});

CommandRegistrar waitImage("wait image", [](Host& host, const std::vector<std::string>& w) {
    double t = host.options().timeout;
    if (w.empty() || w.size() > 2 || w[0].empty() || (w.size() == 2 && !seconds(w[1], t))) {
        host.say("usage: wait image \"<picture>\" [timeout]");
        return int(EXIT_USAGE);
    }
    int rc = host.waitFor([&] { return shownImage(host.h(), w[0]) != nullptr; }, t);
    if (rc == EXIT_TIMEOUT) host.say("corehost: image not shown: \"" + w[0] + "\"");
    return rc;
});

InputRegistrar dragCmd("drag", [](Host& host, const std::vector<std::string>& w) {
    eng::Vec2 a, b;
    if (w.size() != 4 || !point(w, 0, a) || !point(w, 2, b)) {
        host.say("usage: drag <x1> <y1> <x2> <y2>");
        return int(EXIT_USAGE);
    }
    host.h().drag(a, b);
    return int(EXIT_DONE);
});

InputRegistrar keyCmd("key", [](Host& host, const std::vector<std::string>& w) {
    float code;
    // The code is read as a float, which holds whole numbers up to 100000 exactly, so the cast to
    // int below loses nothing. "4.5" differs from its floor and is refused.
    if (w.size() != 1 || !number(w[0], code) || code != std::floor(code) || code < 0 || code > 100000) {
        host.say("usage: key <code>");
        return int(EXIT_USAGE);
    }
    host.h().keyPress(int(code));
    return int(EXIT_DONE);
});

// Keyboard text for the text field that has the keyboard: one entry, as the
// on-screen keyboard sends it.
InputRegistrar typeCmd("type", [](Host& host, const std::vector<std::string>& w) {
    if (w.size() != 1) {
        host.say("usage: type \"<text>\"");
        return int(EXIT_USAGE);
    }
    // Tested before typing so that a missing field and a field that refuses the text get different
    // messages.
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

InputRegistrar backCmd("back", [](Host& host, const std::vector<std::string>& w) {
    if (!w.empty()) {
        host.say("usage: back");
        return int(EXIT_USAGE);
    }
    host.h().back();
    return int(EXIT_DONE);
});

}  // namespace
}  // namespace host
