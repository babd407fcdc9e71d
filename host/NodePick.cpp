#include "host/NodePick.h"

namespace host {
namespace {

// Visits a subtree in drawing order: children below zero, the node, the
// rest; a hidden node hides its subtree.
void inDrawingOrder(const eng::Node* n, const std::function<void(const eng::Node*)>& visit) {
    if (!n || !n->isVisible()) return;
    const std::vector<eng::Node*>& kids = n->children();
    size_t firstAbove = 0;
    while (firstAbove < kids.size() && kids[firstAbove]->localZOrder() < 0) ++firstAbove;
    for (size_t i = 0; i < firstAbove; ++i) inDrawingOrder(kids[i], visit);
    visit(n);
    for (size_t i = firstAbove; i < kids.size(); ++i) inDrawingOrder(kids[i], visit);
}

}  // namespace

const eng::Node* topShown(const eng::test::Headless& h, const std::function<bool(const eng::Node*)>& matches) {
    const eng::Rect screen = h.screenArea();
    const eng::Node* top = nullptr;
    inDrawingOrder(h.scene(), [&](const eng::Node* n) {
        if (matches(n) && h.isShown(n) && screen.containsPoint(eng::test::Headless::worldCentre(n))) top = n;
    });
    return top;
}

}  // namespace host
