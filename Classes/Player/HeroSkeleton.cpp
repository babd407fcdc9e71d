/*
 * Passes the dressing calls on to the wrapped runtime node, except the alpha, which is written
 * straight into the slot's state and so needs the null check first.
 */
#include "Classes/Player/HeroSkeleton.h"

#include "platform/skeleton/SkeletonNode.h"

bool HeroSkeletonNode::FindSlot(const std::string& slot) { return node_.slot(slot) != nullptr; }

void HeroSkeletonNode::SetAttachment(const std::string& slot, const std::string& attachment) {
    node_.setAttachment(slot, attachment);
}

void HeroSkeletonNode::ClearAttachment(const std::string& slot) { node_.setAttachment(slot, nullptr); }

void HeroSkeletonNode::SetSkin(const std::string& skin) { node_.setSkin(skin); }

void HeroSkeletonNode::SetSlotAlpha(const std::string& slot, float alpha) {
    if (skel::SlotState* s = node_.slot(slot)) s->a = alpha;
}
