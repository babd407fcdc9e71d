// The lobby map's three top rankers, standing as character figures. The
// figures are views, so the map's part that makes, dresses and drops them
// lives here, beside them, and the map's other files stay below the views.
#include <cstdio>
#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Battle/MapAssets.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Battle/WorldMap.h"
#include "Classes/Net/Messages/TopRankerRecords.h"
#include "Classes/Player/World.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace {
constexpr float kMapRankerScale = 0.35f;
// Fractions of the layer's width and height, first rank first: on a layer 1000 by 1000 the first
// figure stands at (481, 555).
const eng::Vec2 kMapRankerSpots[WorldMap::kRankerFigures] = {{0.481f, 0.555f}, {0.432f, 0.507f}, {0.521f, 0.486f}};
}  // namespace

// rankers_ owns the figures, while the icons and labels belong to the layer. The labels start
// empty and get their text in updateTopRankerList.
void WorldMap::buildRankerFigures(eng::Node* layer, float w, float h) {
    if (!layer) return;
    const std::string nameFont = TextManager::GetInstance()->GetCharacterNameFont();
    for (int i = 0; i < kRankerFigures; ++i) {
        const eng::Vec2& at = kMapRankerSpots[i];
        rankers_[i] = new UiCreature();
        rankers_[i]->Init(layer, eng::Vec2(at.x * w, at.y * h), kMapRankerScale, false, 0);
        char icon[32];
        std::snprintf(icon, sizeof icon, "ranking_icon%d.png", i + 1);
        if (eng::Sprite* s = CreateMapSprite(icon)) {
            s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            s->setPosition(eng::Vec2(at.x * w, (at.y + 0.17f) * h));
            s->setScale(0.5f);
            layer->addChild(s);
        }
        if (eng::Label* name = eng::Label::create("", nameFont, 18)) {
            name->setTextColor(eng::Color4B::WHITE);
            name->setOutline(eng::Color4B::BLACK, 1);
            name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // The name sits between figure and icon: at a height of 1000 the first figure stands
            // at 555, its name at 690 and its icon at 725.
            name->setPosition(eng::Vec2(at.x * w, (at.y + 0.135f) * h));
            layer->addChild(name, 100);
            rankerNames_[i] = name;
        }
    }
}

void WorldMap::deleteRankerFigures() {
    for (int i = 0; i < kRankerFigures; ++i) {
        // Deleting null does nothing, so clearMap and the destructor may both come through here.
        // The labels are only forgotten, because the layer owns them.
        delete rankers_[i];
        rankers_[i] = nullptr;
        rankerNames_[i] = nullptr;
    }
}

void WorldMap::updateTopRankerList() {
    TopRankerList list;
    list.LoadBytes(World::GetInstance()->GetTopRankerList(), World::kTopRankerListSize);
    for (int i = 0; i < kRankerFigures; ++i) {
        // The slots are null while no ranker figures are built, so a list arriving then changes
        // nothing.
        if (!rankers_[i]) continue;
        const TopRankerInfo ranker = list.ranker(i);
        int16_t worn[TopRankerInfo::kWornPieces];
        // Copied into a plain array because UpdateEquipment reads the pieces through a pointer.
        for (int k = 0; k < TopRankerInfo::kWornPieces; ++k) worn[k] = ranker.worn(k);
        // Appearance goes before equipment: it may replace the skeleton, and pieces already put on
        // the old one would be lost.
        rankers_[i]->UpdateApperance(ranker.appearance(), ranker.costumeId());
        rankers_[i]->UpdateEquipment(ranker.costumeId(), ranker.weaponLookId(), ranker.shieldLookId(), worn, false,
                                     false);
        if (rankerNames_[i]) rankerNames_[i]->setText(std::string(ranker.nickname()));
    }
}
