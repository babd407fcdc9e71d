// A panel's node by the name its row gave it, for the tests that look at one
// node of a panel: FindNode(panel, "confirm"), FindNode<eng::Label>(panel, "title").
#pragma once

#include <string>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Node.h"

namespace eng::test {

// The first node so named under root (root included), depth first; null for none.
inline eng::Node* FindNode(const eng::Node* root, const std::string& name) { return FindNamed(root, name); }

// The same, null also when the node is no T.
template <class T>
T* FindNode(const eng::Node* root, const std::string& name) {
    return dynamic_cast<T*>(FindNamed(root, name));
}

}  // namespace eng::test
