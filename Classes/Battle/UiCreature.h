// A character figure outside battle: the common character skeleton (or a
// costume's own), dressed with a look and worn equipment, playing the idle
// animation of the weapon in hand. The screen that shows it owns it; the
// destructor takes the figure's node off the scene.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}
struct AppearanceProperty;

class UiCreature {
public:
    UiCreature() = default;
    ~UiCreature();
    UiCreature(const UiCreature&) = delete;
    UiCreature& operator=(const UiCreature&) = delete;

    // The figure's node under parent at position and z-order, with the
    // common skeleton at scale (mirrored when set). Always true.
    bool Init(eng::Node* parent, const eng::Vec2& position, float scale, bool mirrored, int zOrder);
    // The same on a parallax node: the figure stands on its feet (anchor at
    // the bottom centre) and the parallax offset places it. Always true.
    bool InitParallaxNode(eng::ParallaxNode* parent, int zOrder, const eng::Vec2& ratio, const eng::Vec2& offset,
                          float scale, bool mirrored);
    // The skeleton the costume needs (0: the common one), then the look.
    void UpdateApperance(const AppearanceProperty& look, int16_t costumeId);
    // worn: nine equipment data ids by equipment type (entry 1 the weapon).
    void UpdateEquipment(int16_t costumeId, int16_t weaponLookId, int16_t shieldLookId, const int16_t* worn,
                         bool hideHelmet, bool hideShield);
    void SetVisible(bool visible);
    // The skeleton a costume is drawn with: "hero" (the common one, for 0 or
    // a costume that dresses it) or the costume's own. False for a
    // costume without a row, logged under the caller's source (LOG_SRC).
    static bool CostumeSkeleton(int16_t costumeId, std::string& name, const char* file, const char* func, int line);
    static constexpr const char* kHeroSkeleton = "hero";

    eng::Node* node() const { return node_.get(); }
    skel::SkeletonNode* skeleton() const { return skeleton_; }

private:
    // The common skeleton at scale on the new node, idling. Always true.
    bool startFigure(float scale, bool mirrored);
    bool setSkeletonForHero(int16_t costumeId);
    void playIdleAnim();

    // Held, so the destructor may take it off a scene that is itself being
    // torn down (the scene's children can go before its owned objects).
    eng::RefPtr<eng::Node> node_;
    skel::SkeletonNode* skeleton_ = nullptr;
    float scale_ = 1;
    bool mirrored_ = false;
    bool usesHeroSkeleton_ = true;
    int32_t weaponType_ = 2;  // a sword until a weapon says otherwise
};
