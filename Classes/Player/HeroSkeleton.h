// The five operations the dressing of a hero uses on its skeleton: find a
// slot, put an attachment into a slot or clear it, set the skin, and set a
// slot's colour alpha. The skeletal runtime's node implements them; tests
// record them.
#pragma once

#include <string>

namespace skel {
class SkeletonNode;
}

class HeroSkeleton {
public:
    virtual ~HeroSkeleton() = default;
    virtual bool FindSlot(const std::string& slot) = 0;
    virtual void SetAttachment(const std::string& slot, const std::string& attachment) = 0;
    virtual void ClearAttachment(const std::string& slot) = 0;
    virtual void SetSkin(const std::string& skin) = 0;
    // Changes nothing for a slot the skeleton lacks.
    virtual void SetSlotAlpha(const std::string& slot, float alpha) = 0;
};

// A node of the skeletal runtime, dressed in place.
class HeroSkeletonNode : public HeroSkeleton {
public:
    explicit HeroSkeletonNode(skel::SkeletonNode& node) : node_(node) {}
    bool FindSlot(const std::string& slot) override;
    void SetAttachment(const std::string& slot, const std::string& attachment) override;
    void ClearAttachment(const std::string& slot) override;
    void SetSkin(const std::string& skin) override;
    void SetSlotAlpha(const std::string& slot, float alpha) override;

private:
    skel::SkeletonNode& node_;
};
