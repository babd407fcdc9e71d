// The scene-graph dump: one node per line, children in drawing order.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Types.h"

namespace eng {

class Node;

struct DumpOptions {
    bool pruneHidden = false;
    bool world = false;   // world coordinates instead of local
    int depth = -1;       // -1: no limit
};

// Collects the key=value fields of one line. Nodes describe themselves
// through it; keys appear only when they differ from the kind's default.
class Dump {
public:
    explicit Dump(const DumpOptions& o) : opts_(o) {}
    const DumpOptions& options() const { return opts_; }
    void field(const std::string& key, const std::string& value);
    void num(const std::string& key, float v);
    void pair(const std::string& key, float a, float b, char sep = ',');
    void str(const std::string& key, const std::string& v);  // quoted, escaped
    void flag(const std::string& key);                         // bare word
    const std::string& text() const { return line_; }
    void clear() { line_.clear(); }

    static std::string number(float v);
    static std::string quote(const std::string& s);

private:
    DumpOptions opts_;
    std::string line_;
};

std::string dumpTree(const Node* root, const DumpOptions& opts = {});

}  // namespace eng
