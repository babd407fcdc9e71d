/*
 * Creates the walking figure's node, reports its place and size, and on destruction stops its
 * actions and takes it off its parent.
 */
#include "Classes/Battle/PTWalker.h"

#include "platform/engine/Node.h"

PTWalker::~PTWalker() {
    if (!node_) return;
    node_->stopAllActions();
    if (node_->parent()) node_->removeFromParent(true);
}

bool PTWalker::makeNode(eng::Node* parent, const eng::Vec2& position, const eng::Vec2& anchor, int z) {
    node_ = eng::create<eng::Node>();
    if (!node_) return false;
    node_->setPosition(position);
    node_->setAnchorPoint(anchor);
    if (parent) parent->addChild(node_.get(), z);
    return true;
}

// Refreshed from the node at each call, with sizes truncated: 63.9 gives 63.
const PTWalker::Area& PTWalker::GetArea() {
    if (node_) {
        area_.x = node_->position().x;
        area_.y = node_->position().y;
        area_.width = int32_t(node_->contentSize().width);
        area_.height = int32_t(node_->contentSize().height);
    }
    return area_;
}
