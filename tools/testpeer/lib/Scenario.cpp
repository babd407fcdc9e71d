#include "tools/testpeer/lib/Scenario.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace testpeer {

namespace {
bool toNumber(const std::string& s, long lo, long hi, int& v) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 10);
    if (errno || !end || *end || n < lo || n > hi) return false;
    v = int(n);
    return true;
}

bool onOff(const std::string& s, bool& v) {
    if (s == "on") v = true;
    else if (s == "off") v = false;
    else return false;
    return true;
}
}  // namespace

bool parseScenario(const std::string& text, Scenario& out, std::string& err) {
    Scenario sc;
    std::istringstream in(text);
    std::string line, conn;
    int n = 0;
    auto fail = [&](const std::string& why) {
        err = "scenario line " + std::to_string(n) + ": " + why;
        return false;
    };
    auto known = [&](const std::string& name) {
        for (auto& l : sc.listeners)
            if (l.name == name) return true;
        return false;
    };
    while (std::getline(in, line)) {
        ++n;
        // A '#' inside quotes belongs to the text.
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
            if (line[i] == '#' && !quoted) {
                line.erase(i);
                break;
            }
        }
        std::vector<std::string> w;
        std::string werr;
        if (!words(line, w, werr)) return fail(werr);
        if (w.empty()) continue;
        const std::string& op = w[0];
        std::vector<std::string> rest(w.begin() + 1, w.end());

        if (op == "var") {
            if (rest.size() < 2) return fail("var NAME VALUE");
            std::string v = rest[1];
            for (size_t i = 2; i < rest.size(); ++i) v += " " + rest[i];
            sc.vars[rest[0]] = v;
            continue;
        }
        if (op == "listen") {
            if (rest.empty()) return fail("listen NAME [key=ENTRY] [clear=IDS]");
            if (known(rest[0])) return fail("listener " + rest[0] + " declared twice");
            Listener l;
            l.name = rest[0];
            for (size_t i = 1; i < rest.size(); ++i) {
                const std::string& o = rest[i];
                if (o.rfind("key=", 0) == 0) {
                    l.keyEntry = o.substr(4);
                } else if (o.rfind("clear=", 0) == 0) {
                    std::stringstream ids(o.substr(6));
                    std::string id;
                    while (std::getline(ids, id, ',')) {
                        int v;
                        if (!toNumber(id, 0, 65535, v)) return fail("bad clear id " + id);
                        l.clear.insert(v);
                    }
                } else {
                    return fail("unknown listen option " + o);
                }
            }
            sc.listeners.push_back(l);
            continue;
        }
        if (op == "pings" || op == "answer") {
            PingRule p;
            if (rest.size() < 3 || !known(rest[0]) || !toNumber(rest[1], 0, 65535, p.request) ||
                !toNumber(rest[2], 0, 65535, p.answer))
                return fail(op + " NAME REQ ANS [FIELDS] with a declared listener");
            p.conn = rest[0];
            p.fields.assign(rest.begin() + 3, rest.end());
            sc.pings.push_back(p);
            continue;
        }
        if (op == "answerif") {
            PingRule p;
            if (rest.size() < 4 || !known(rest[0]) || !toNumber(rest[1], 0, 65535, p.request) ||
                !toNumber(rest[3], 0, 65535, p.answer))
                return fail(op + " NAME REQ MATCH ANS [FIELDS] with a declared listener");
            p.conn = rest[0];
            p.match.push_back(rest[2]);
            p.fields.assign(rest.begin() + 4, rest.end());
            sc.pings.push_back(p);
            continue;
        }
        if (op == "on") {
            if (rest.size() != 1 || !known(rest[0])) return fail("on NAME with a declared listener");
            conn = rest[0];
            continue;
        }

        Step s;
        s.line = n;
        s.conn = conn;
        if (conn.empty()) return fail("a step before any \"on NAME\"");
        if (op == "accept") {
            s.kind = Step::Kind::Accept;
            if (rest.size() > 1 || (rest.size() == 1 && !toNumber(rest[0], 0, 65535, s.id))) return fail("accept [ID]");
        } else if (op == "send" || op == "closemid") {
            s.kind = op == "send" ? Step::Kind::Send : Step::Kind::CloseMid;
            if (rest.empty() || !toNumber(rest[0], 0, 65535, s.id)) return fail(op + " ID [FIELDS]");
            s.fields.assign(rest.begin() + 1, rest.end());
        } else if (op == "frame") {
            s.kind = Step::Kind::Frame;
            if (rest.size() < 2 || !toNumber(rest[0], 0, 65535, s.size) || !toNumber(rest[1], 0, 65535, s.id))
                return fail("frame SIZE ID [FIELDS]");
            s.fields.assign(rest.begin() + 2, rest.end());
        } else if (op == "raw") {
            s.kind = Step::Kind::Raw;
            if (rest.size() != 1) return fail("raw HEX");
            s.text = rest[0];
        } else if (op == "expect") {
            s.kind = Step::Kind::Expect;
            if (rest.empty() || !toNumber(rest[0], 0, 65535, s.id)) return fail("expect ID [FIELDS|any]");
            s.fields.assign(rest.begin() + 1, rest.end());
            s.anyBody = s.fields.size() == 1 && s.fields[0] == "any";
            if (s.anyBody) s.fields.clear();
            // "expect ID" alone means an empty body.
        } else if (op == "closed") {
            s.kind = Step::Kind::Closed;
        } else if (op == "split" || op == "silent") {
            s.kind = op == "split" ? Step::Kind::Split : Step::Kind::Silent;
            if (rest.size() != 1 || !onOff(rest[0], s.on)) return fail(op + " on|off");
        } else if (op == "glue") {
            s.kind = Step::Kind::Glue;
            if (rest.size() != 1 || !toNumber(rest[0], 1, 1000, s.count)) return fail("glue N");
        } else if (op == "close") {
            s.kind = Step::Kind::Close;
        } else {
            return fail("unknown step \"" + op + "\"");
        }
        sc.steps.push_back(s);
    }
    out = std::move(sc);
    return true;
}

}  // namespace testpeer
