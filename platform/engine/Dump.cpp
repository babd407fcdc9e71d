/*
 * Writes a node tree as text, one line per node, indented two spaces a level. dumpNode() writes
 * the type, tag and name, lets the node's describe() add fields to a Dump, then appends action,
 * update and marker details before going on to the children.
 */
#include "platform/engine/Dump.h"

#include <cstdio>

#include "platform/engine/Actions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scheduler.h"

namespace eng {

std::string Dump::number(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    std::string s = buf;
    // Trailing zeros go only after a decimal point: 2.50 becomes 2.5 and 100.00 becomes 100. Text
    // such as "inf" has no point and is left alone.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A small negative such as -0.001 prints as -0.00 and is trimmed to -0, so the sign is removed
    // here.
    if (s == "-0") s = "0";
    return s;
}

std::string Dump::quote(const std::string& s) {
    std::string o = "\"";
    for (char c : s) {
        switch (c) {
            case '"': o += "\\\""; break;
            case '\\': o += "\\\\"; break;
            case '\n': o += "\\n"; break;
            case '\t': o += "\\t"; break;
            default: o += c;
        }
    }
    return o + "\"";
}

void Dump::field(const std::string& key, const std::string& value) {
    line_ += ' ';
    line_ += key;
    line_ += '=';
    line_ += value;
}

void Dump::num(const std::string& key, float v) { field(key, number(v)); }

void Dump::pair(const std::string& key, float a, float b, char sep) {
    field(key, number(a) + sep + number(b));
}

void Dump::str(const std::string& key, const std::string& v) { field(key, quote(v)); }

void Dump::flag(const std::string& key) {
    line_ += ' ';
    line_ += key;
}

namespace {
void dumpNode(const Node* n, const DumpOptions& o, int depth, std::string& out) {
    // Returning here leaves out the whole subtree, visible children included.
    if (o.pruneHidden && !n->isVisible()) return;
    out.append(size_t(depth) * 2, ' ');
    out += typeName(n);
    if (n->tag() != -1) out += "#" + std::to_string(n->tag());
    if (!n->name().empty()) out += " " + Dump::quote(n->name());
    Dump d(o);
    n->describe(d);
    Runtime& rt = Runtime::get();
    int acts = rt.actions().countFor(n);
    if (acts > 0) d.num("act", float(acts));
    if (rt.scheduler().isUpdateScheduled(n)) d.flag("upd");
    std::string markers;
    for (auto& m : rt.dumpMarkers()) m(n, markers);
    out += d.text();
    out += markers;
    out += '\n';
    // Depth 0 writes just the root, 1 adds its children, and a negative limit writes every level.
    if (o.depth >= 0 && depth >= o.depth) return;
    for (const Node* c : n->children()) dumpNode(c, o, depth + 1, out);
}
}  // namespace

std::string dumpTree(const Node* root, const DumpOptions& opts) {
    std::string out;
    if (root) dumpNode(root, opts, 0, out);
    return out;
}

}  // namespace eng
