// A built panel's nodes counted, and as many bare nodes made: the plain way
// of building what a panel builds, for the baselines of the openings.
#pragma once

#include "platform/engine/Core.h"
#include "platform/engine/Node.h"

inline int CountNodes(const eng::Node* n) {
    int count = 1;
    for (const eng::Node* child : n->children()) count += CountNodes(child);
    return count;
}

// `count` bare nodes in all: a holder on `parent` and the others under it.
inline eng::Node* AddBareNodes(eng::Node* parent, int count) {
    eng::Node* holder = eng::create<eng::Node>();
    parent->addChild(holder, 0);
    for (int i = 1; i < count; ++i) holder->addChild(eng::create<eng::Node>(), 0);
    return holder;
}
