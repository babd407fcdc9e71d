// The character figure of the panels over the fixture skeletons: its facing
// through repeated look refreshes, on the kept common skeleton (not loaded
// again) and across a costume's own skeleton and back.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "Classes/Battle/UiCreature.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/game/Battle/FigureKit.h"

namespace ui_creature_test {

using namespace figuretest;

std::string fileOf(const UiCreature& f) {
    return f.skeleton() && f.skeleton()->data() ? f.skeleton()->data()->skeletonFile() : "";
}

using Figure = FigureKit;

// Panels refresh a figure each time the look may have changed: the look,
// then the equipment, with the same costume. A mirrored figure must keep
// facing the other way however often that happens, and an unmirrored one
// must never turn.
TEST_F(Figure, KeepsItsFacingThroughEveryRefresh) {
    const int16_t worn[9] = {0, rows::kSword};
    const AppearanceProperty look;
    struct Step {
        int16_t costume;
        const char* skeleton;
    };
    // Twice on the kept common skeleton, twice on a costume's own, back.
    const Step steps[] = {{0, "hero.skel"},
                          {0, "hero.skel"},
                          {rows::kHeroCostume, "hero.skel"},
                          {rows::kOwnSkeletonCostume, "slime.skel"},
                          {rows::kOwnSkeletonCostume, "slime.skel"},
                          {0, "hero.skel"},
                          {0, "hero.skel"}};
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "not mirrored");
        const float facing = mirrored ? -1.0f : 1.0f;
        UiCreature figure;
        ASSERT_TRUE(figure.Init(map, eng::Vec2(100, 50), 0.55f, mirrored, 100));
        ASSERT_NE(figure.skeleton(), nullptr);
        EXPECT_EQ(figure.skeleton()->scaleX(), facing);
        for (size_t i = 0; i < std::size(steps); ++i) {
            SCOPED_TRACE("refresh " + std::to_string(i + 1) + ", costume " + std::to_string(steps[i].costume));
            const skel::SkeletonNode* before = figure.skeleton();
            const bool keptHero = fileOf(figure) == "hero.skel" && std::string(steps[i].skeleton) == "hero.skel";
            figure.UpdateApperance(look, steps[i].costume);
            figure.UpdateEquipment(steps[i].costume, 0, 0, worn, false, false);
            ASSERT_NE(figure.skeleton(), nullptr);
            EXPECT_EQ(fileOf(figure), steps[i].skeleton);
            if (keptHero) {
                EXPECT_EQ(figure.skeleton(), before) << "the common skeleton is not loaded again";
            }
            EXPECT_EQ(figure.skeleton()->scaleX(), facing);
            EXPECT_EQ(figure.skeleton()->scaleY(), 1.0f) << "the size is the skeleton data's";
            EXPECT_FLOAT_EQ(figure.skeleton()->data()->scale(), 0.55f);
        }
    }
}

}  // namespace ui_creature_test
