// A panel's node by the name its row gave it (NodeRow::Name, eng::Node::setName),
// for the tests that tap or read one part of a panel instead of going through
// getters kept for them: FindNode(panel, "confirm"), FindNode<eng::Label>(panel,
// "title"), FindShownByName(h, panel, "tab") for the one on screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Node.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/support/Headless.h"

namespace eng::test {

// The one search: the first node under root (root itself included), depth
// first in child order, named name and, when keep is given, kept by it; null
// when none is.
inline eng::Node* FindNamedWhere(const eng::Node* root, const std::string& name,
                                 const std::function<bool(const eng::Node*)>& keep = {}) {
    if (!root || name.empty()) return nullptr;
    return Headless::find(const_cast<eng::Node*>(root),
                          [&](eng::Node* n) { return n->name() == name && (!keep || keep(n)); });
}

// The first node so named under root; null for none.
inline eng::Node* FindNode(const eng::Node* root, const std::string& name) { return FindNamedWhere(root, name); }

// The same, null also when the node is no T.
template <class T>
T* FindNode(const eng::Node* root, const std::string& name) {
    return dynamic_cast<T*>(FindNode(root, name));
}

inline eng::Node* FindByName(const eng::Node* root, const std::string& name) { return FindNode(root, name); }

// The same among the nodes shown on h's screen: a hidden node of that name
// (another tab's, a closed page's) is passed over for a shown one.
inline eng::Node* FindShownByName(const Headless& h, const eng::Node* root, const std::string& name) {
    return FindNamedWhere(root, name, [&](const eng::Node* n) { return h.isShown(n); });
}

// What a card or row shows in the node so named under root: a label's text
// and a sprite's frame name ("<none>" when no such node is there), and
// whether the node is there and itself visible.
inline std::string LabelTextOf(const eng::Node* root, const std::string& name) {
    auto* l = FindNode<eng::Label>(root, name);
    return l ? l->text() : "<none>";
}
inline std::string FrameNameOf(const eng::Node* root, const std::string& name) {
    auto* s = FindNode<eng::Sprite>(root, name);
    return s && s->frame() ? s->frame()->name() : "<none>";
}
inline bool VisibleNamed(const eng::Node* root, const std::string& name) {
    eng::Node* n = FindNode(root, name);
    return n && n->isVisible();
}

// The fill and the text of the gauge row so named under root (GaugeRow: the
// widget's timer and label inside its background); null for none.
template <class T>
T* GaugePartOf(const eng::Node* root, const std::string& name) {
    eng::Node* gauge = FindNode(root, name);
    if (!gauge) return nullptr;
    for (eng::Node* c : gauge->children())
        if (auto* part = dynamic_cast<T*>(c)) return part;
    return nullptr;
}
inline eng::ProgressTimer* GaugeFillOf(const eng::Node* root, const std::string& name) {
    return GaugePartOf<eng::ProgressTimer>(root, name);
}
inline eng::Label* GaugeTextOf(const eng::Node* root, const std::string& name) {
    return GaugePartOf<eng::Label>(root, name);
}

// The items of the list view so named under root, in list order (none
// without such a list): the rows a list panel shows.
inline std::vector<eng::ui::Widget*> ListItemsOf(const eng::Node* root, const std::string& name) {
    auto* list = FindNode<eng::ui::ListView>(root, name);
    return list ? list->items() : std::vector<eng::ui::Widget*>();
}

// A tap on the shown node so named under root, then one frame of the game
// (any fixture with h() and frame()); false when no such node is shown or
// the tap reached nothing.
template <class Fixture>
bool TapShownAndStep(Fixture& w, const eng::Node* root, const std::string& name) {
    eng::Node* n = FindShownByName(w.h(), root, name);
    if (!n || !w.h().tap(n)) return false;
    w.frame();
    return true;
}

}  // namespace eng::test
