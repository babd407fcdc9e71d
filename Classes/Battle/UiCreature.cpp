/*
 * Builds a figure as a node with a skeleton child, exchanges that child when a costume needs
 * another skeleton, and dresses it through GameLogic. Init or InitParallaxNode comes first,
 * because no skeleton is made without the node. UpdateApperance then settles the skeleton and its
 * look, and UpdateEquipment the worn pieces and the weapon type. That type outlives a skeleton
 * change, so a new skeleton starts in the matching idle.
 */
#include "Classes/Battle/UiCreature.h"

#include <string>

#include "Classes/App/SpineManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/ParallaxNode.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
constexpr int kCreatureSkeletonZ = 100;
constexpr int kCreatureWeaponEntry = 1;
}  // namespace

UiCreature::~UiCreature() {
    if (node_) {
        node_->stopAllActions();
        if (node_->parent()) node_->removeFromParent(true);
    }
}

bool UiCreature::Init(eng::Node* parent, const eng::Vec2& position, float scale, bool mirrored, int zOrder) {
    node_ = eng::create<eng::Node>();
    // Success is reported even without a node; later calls then find no skeleton and draw nothing.
    if (!node_) return true;
    node_->setAnchorPoint(eng::Vec2(0, 0));
    node_->setPosition(position);
    if (parent) parent->addChild(node_.get(), zOrder);
    return startFigure(scale, mirrored);
}

bool UiCreature::InitParallaxNode(eng::ParallaxNode* parent, int zOrder, const eng::Vec2& ratio,
                                  const eng::Vec2& offset, float scale, bool mirrored) {
    node_ = eng::create<eng::Node>();
    if (!node_) return true;
    node_->setAnchorPoint(eng::Vec2(0.5f, 0));
    if (parent) parent->addChild(node_.get(), zOrder, ratio, offset);
    return startFigure(scale, mirrored);
}

bool UiCreature::startFigure(float scale, bool mirrored) {
    // Both values are stored first because setSkeletonForHero reads them when it creates and
    // mirrors the skeleton.
    scale_ = scale;
    mirrored_ = mirrored;
    setSkeletonForHero(0);
    return true;
}

bool UiCreature::CostumeSkeleton(int16_t costumeId, std::string& name, const char* file, const char* func,
                                 int line) {
    // Filled before any check, so the name is set even when the result is false.
    name = kHeroSkeleton;
    if (costumeId <= 0) return true;
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    const CostumeData* row = tables ? GetCostumeData(*tables, costumeId) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid costume id, dataId:%d", file, func, line, int(costumeId));
        return false;
    }
    // A costume with its own skeleton names its files here: a spineSkin of "abc" leads to abc.skel
    // and abc.atlas.txt.
    if (!row->heroSpine) name = row->spineSkin;
    return true;
}

bool UiCreature::setSkeletonForHero(int16_t costumeId) {
    if (!node_) return false;
    SpineManager* spines = GameManager::GetInstance()->GetSpineManager();
    std::string ownSkin;
    // A costume without a row leaves the current skeleton as it is.
    if (!CostumeSkeleton(costumeId, ownSkin, LOG_SRC)) return false;
    const bool hero = ownSkin == kHeroSkeleton;
    // Takes the old child off before adding the new one. When creation failed and fresh is null,
    // skeleton_ ends up null rather than pointing at the removed child.
    auto replace = [&](skel::SkeletonNode* fresh) {
        if (skeleton_) {
            skeleton_->stopAllActions();
            skeleton_->removeFromParent(true);
            skeleton_ = nullptr;
        }
        if (fresh) {
            node_->addChild(fresh, kCreatureSkeletonZ);
            skeleton_ = fresh;
        }
    };
    if (!hero) {
        replace(spines ? spines->CreateWithBinary(ownSkin + ".skel", ownSkin + ".atlas.txt", scale_, false) : nullptr);
    } else if (!usesHeroSkeleton_ || !skeleton_) {
        // A common skeleton already on show is kept. usesHeroSkeleton_ starts out true, so it is
        // the test for a null skeleton that gets the first one made, and that tries again after a
        // failed creation.
        replace(spines ? spines->CreateWithBinary("hero.skel", "hero.atlas.txt", scale_, true) : nullptr);
    }
    // Set, not negated: a kept skeleton is mirrored already, and the size
    // lives in the skeleton data, not in the node's scale.
    if (skeleton_ && mirrored_) skeleton_->setScaleX(-1);
    usesHeroSkeleton_ = hero;
    playIdleAnim();
    return true;
}

void UiCreature::playIdleAnim() {
    if (!skeleton_) return;
    const char* anim = "idle_robby2";
    switch (weaponType_) {
        case WEAPON_TYPE_BOW: anim = "idle_dungeon_bow"; break;
        case WEAPON_TYPE_GUN: anim = "idle_dungeon_gun"; break;
        case WEAPON_TYPE_WAND: anim = "idle_dungeon"; break;
        default: break;
    }
    // The lobby redresses its figures every frame: a figure already in its
    // idle loop keeps running instead of starting over each time.
    if (skel::TrackState* t = skeleton_->current(0); t && t->loop && t->name == anim) return;
    skeleton_->play(0, anim, true);
}

void UiCreature::UpdateApperance(const AppearanceProperty& look, int16_t costumeId) {
    // The skeleton is settled before the look, since a replacement would discard a look put on the
    // old one.
    setSkeletonForHero(costumeId);
    if (skeleton_) GameLogic::ChangeHeroAppearance(skeleton_, look, costumeId);
}

void UiCreature::UpdateEquipment(int16_t costumeId, int16_t weaponLookId, int16_t shieldLookId, const int16_t* worn,
                                 bool hideHelmet, bool hideShield) {
    if (!worn) return;
    if (worn[kCreatureWeaponEntry] > 0) {
        // A look id above 0 decides the stance in place of the worn weapon: worn 12 with look 30
        // reads the type from row 30. An empty weapon entry skips this block and leaves the
        // earlier type standing.
        const int16_t weaponId = weaponLookId > 0 ? weaponLookId : worn[kCreatureWeaponEntry];
        const WeaponData* weapon = GameData::GetInstance()->GetWeaponData(weaponId);
        if (!weapon) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon id, dataId:%d", LOG_SRC, int(weaponId));
            // An unknown weapon ends the whole update, so the other pieces are not changed either.
            return;
        }
        weaponType_ = weapon->weaponType;
        playIdleAnim();
    }
    if (skeleton_)
        GameLogic::ChangeHeroEquipment(skeleton_, costumeId, weaponLookId, shieldLookId, worn, false, hideHelmet,
                                       hideShield);
}

void UiCreature::SetVisible(bool visible) {
    if (node_) node_->setVisible(visible);
}
