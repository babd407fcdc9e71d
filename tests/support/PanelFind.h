// Finding a node under a panel by the engine name its row gave it
// (NodeRow::Name, eng::Node::setName): tests tap and read a panel's parts
// by name instead of through getters kept for them.
#pragma once

#include <string>

#include "platform/engine/Node.h"
#include "tests/support/Headless.h"

namespace eng::test {

// The first node under root (root itself included), depth first in child
// order, named name; null when none is.
inline eng::Node* FindByName(eng::Node* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    return Headless::find(root, [&](eng::Node* n) { return n->name() == name; });
}

// The same among the nodes shown on h's screen: a hidden node of that name
// (another tab's, a closed page's) is passed over for a shown one.
inline eng::Node* FindShownByName(const Headless& h, eng::Node* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    return Headless::find(root, [&](eng::Node* n) { return n->name() == name && h.isShown(n); });
}

}  // namespace eng::test
