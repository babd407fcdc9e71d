// What the battle field draws in depth order: an object with its root node.
#pragma once

#include "platform/engine/Fwd.h"

class PTObject {
public:
    // Raids draw the lower figures over the higher ones.
    struct ComparePosition {
        bool operator()(const PTObject* a, const PTObject* b) const;
    };
    eng::Node* node = nullptr;  // the object's root node
};
