/*
 * Checks how sprite sheets are loaded by number, which animations and sprites come out of them,
 * and how skeleton data is shared between nodes. A SpriteCache takes its tables from GameData in
 * Initialize; InitCache then loads one sheet and registers the animations that live on it with the
 * engine's animation cache, from which PlayAnimation is served. The engine's frame and animation
 * caches are shared state, so a SpriteCache has to be gone before its successor starts. The
 * skeleton tests follow the same idea with a SpineManager that keeps one template per file and
 * scale.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Data/GameData.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/SpriteInfoData.h"
#include "framework/Base/Singleton.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Image.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/BareScene.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using eng::test::Headless;
using eng::test::HeadlessConfig;
using eng::test::logged;
using eng::test::Match;

namespace {

HeadlessConfig spriteConfig(eng::AssetPolicy policy, const std::string& assets = "assets/") {
    HeadlessConfig c;
    c.assetRoot = assets;
    c.assets = policy;
    return c;
}

eng::Animation* registered(const std::string& name) { return eng::AnimationCache::get().get(name); }

// Members are destroyed in reverse order, so the cache goes while the engine in h still exists;
// its destruction removes frames and animations from the engine's caches.
struct SpriteCacheUse : ::testing::Test {
    Headless h{spriteConfig(eng::AssetPolicy::Strict)};
    eng::Scene* scene = eng::test::startBareScene(h);
    std::unique_ptr<SpriteCache> cache = std::make_unique<SpriteCache>();
    void SetUp() override { ASSERT_TRUE(cache->Initialize(GameData::GetInstance())); }
};

TEST(SpriteCacheTables, SheetsAndAnimationsByNumber) {
    Headless h;
    GameData* data = GameData::GetInstance();
    const auto& sheets = data->GetTextureData();
    ASSERT_EQ(sheets.size(), 53u);
    EXPECT_EQ(&sheets, &data->GetTextureData()) << "one table for the life of the process";
    std::map<int, std::string> spot{{0, "ui_common.plist"},   {17, "ui_common_button.plist"},
                                    {28, "object.plist"},     {35, "effect.plist"},
                                    {34, "bg_orc_dungoen.plist"}, {51, "ui_common_9sprite.plist"},
                                    {52, "ui_char_make.plist"}};
    // The position in this table is the sheet's number, the one InitCache takes and each sprite
    // record stores, so inserting a name in the middle would shift all later sheets.
    for (const auto& [i, name] : spot) EXPECT_EQ(sheets[size_t(i)], name) << i;
    const auto& info = data->GetSpriteInfoData();
    ASSERT_EQ(info.size(), size_t(SPRITE_TYPE_COUNT));
    EXPECT_EQ(info[SPRITE_TYPE_FOUNTAIN_LOW].prefix, "low_Fountain_0");
    // Number 31 is the link between the two tables: loading that sheet is what registers
    // low_Fountain_0.
    EXPECT_EQ(info[SPRITE_TYPE_FOUNTAIN_LOW].sheet, 31);
    EXPECT_EQ(info[SPRITE_TYPE_RED_EFFECT].frameCount, 8);
    EXPECT_EQ(info[SPRITE_TYPE_RED_EFFECT].delay, 0.25f);
    for (const auto& r : info) EXPECT_TRUE(r.animated) << r.prefix;
}

TEST(SpriteCacheSheets, LoadingASheetRegistersTheAnimationsThatLiveOnIt) {
    const std::vector<std::string> prefixes{"fx_explosion_0", "Fountain_0",  "low_Fountain_0", "feather_arrow_",
                                            "feather_effect_", "redeff_",    "billboard_"};
    struct Case {
        int sheet;
        eng::AssetPolicy policy;
        std::map<std::string, size_t> frames;  // the animations it registers, with their frame counts
        const char* error;                     // an ERROR line it logs, or null
    } cases[] = {
        {35, eng::AssetPolicy::Strict,
         {{"fx_explosion_0", 6}, {"feather_arrow_", 3}, {"feather_effect_", 3}, {"redeff_", 8}, {"billboard_", 5}},
         nullptr},
        {30, eng::AssetPolicy::Lenient, {{"Fountain_0", 4}}, nullptr},
        {31, eng::AssetPolicy::Lenient, {{"low_Fountain_0", 4}}, nullptr},
        // The lobby's sheets are shipped with their fountain frames.
        {30, eng::AssetPolicy::Strict, {{"Fountain_0", 4}}, nullptr},
        {31, eng::AssetPolicy::Strict, {{"low_Fountain_0", 4}}, nullptr},
        {0, eng::AssetPolicy::Strict, {}, nullptr},
        // The list is not shipped: nothing to draw, and the gap is logged.
        {40, eng::AssetPolicy::Strict, {}, "ERROR,failed to load sprite sheet:ui_minigame.plist"},
        {53, eng::AssetPolicy::Strict, {}, nullptr},
        {-1, eng::AssetPolicy::Strict, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sheet " << c.sheet);
        // Each case gets a fresh engine, since an animation registered by an earlier sheet would
        // break the checks for absent ones.
        Headless h{spriteConfig(c.policy)};
        SpriteCache cache;
        cache.Initialize(GameData::GetInstance());
        size_t framesBefore = eng::SpriteFrameCache::get().frameCount();
        cache.InitCache(c.sheet);
        // IsLoaded says that the number is in range and was asked for, not that frames exist:
        // sheet 40 counts as loaded even though its list cannot be read.
        EXPECT_EQ(cache.IsLoaded(c.sheet), c.sheet >= 0 && c.sheet < 53);
        // All prefixes are checked for every sheet, so an animation registered from the wrong one
        // is caught too.
        for (const auto& p : prefixes) {
            auto want = c.frames.find(p);
            eng::Animation* a = registered(p);
            if (want == c.frames.end()) {
                EXPECT_EQ(a, nullptr) << p;
                continue;
            }
            ASSERT_NE(a, nullptr) << p;
            EXPECT_EQ(a->frameCount(), want->second) << p;
            EXPECT_EQ(a->frameAt(0)->name(), p + "0.png");
            // Frames are numbered from 0 without gaps, so the 8 frames of redeff_ end with
            // redeff_7.png.
            EXPECT_EQ(a->frameAt(want->second - 1)->name(), p + std::to_string(want->second - 1) + ".png");
            // The animation itself runs once; repeats are asked for by whoever plays it.
            EXPECT_EQ(a->loops(), 1);
        }
        if (c.error) {
            EXPECT_TRUE(logged(c.error, Match::Prefix));
        }
        if (c.sheet < 0 || c.sheet > 52) {
            // 53 and -1 lie just outside the table of 53 sheets and must add no frames.
            EXPECT_EQ(eng::SpriteFrameCache::get().frameCount(), framesBefore);
        }
    }
}

TEST_F(SpriteCacheUse, ASheetLoadsOnceAndStaysUntilANewCacheStarts) {
    cache->InitCache(35);
    // Holding a reference keeps this object's address in use, so the pointer comparisons below,
    // above all the one after the restart, cannot be fooled by a new animation placed at the old
    // address.
    eng::RefPtr<eng::Animation> first(registered("redeff_"));
    ASSERT_TRUE(first);
    EXPECT_FLOAT_EQ(first->delay(), 0.25f);
    cache->InitCache(35);
    EXPECT_EQ(registered("redeff_"), first.get()) << "the second load does nothing";
    cache->ClearCache(35);
    EXPECT_TRUE(cache->IsLoaded(35)) << "other screens may still draw from it";
    cache->InitCache(35);
    EXPECT_EQ(registered("redeff_"), first.get());

    // The restart: every sheet is released, the cache goes, a new one starts clear.
    eng::RefPtr<eng::Sprite> shown(cache->GetSprite("redeff_0.png"));
    ASSERT_TRUE(shown);
    // Only the address is kept here; the sprite's own reference is what keeps the frame alive once
    // the engine's cache lets go of it.
    eng::SpriteFrame* shownFrame = shown->frame();
    for (int i = 0; i < 53; ++i) cache->ClearCache(i);
    // The old cache is destroyed before the new one is built. Assigning directly would construct
    // the new one first, and the old one's cleanup would then run on engine caches that both use.
    cache.reset();
    EXPECT_EQ(registered("redeff_"), nullptr) << "the animations went with the cache";
    EXPECT_EQ(eng::SpriteFrameCache::get().frameCount(), 0u) << "and so did the engine's frames";
    EXPECT_FALSE(eng::SpriteFrameCache::get().isSheetLoaded("effect.plist"));
    EXPECT_EQ(shown->frame(), shownFrame) << "a sprite keeps the frame it shows";
    cache = std::make_unique<SpriteCache>();
    cache->Initialize(GameData::GetInstance());
    EXPECT_FALSE(cache->IsLoaded(35));
    cache->InitCache(35);
    ASSERT_NE(registered("redeff_"), nullptr);
    EXPECT_NE(registered("redeff_"), first.get()) << "loaded again";
}

// The size a picture file's header gives; none when it cannot be read.
eng::Size fileSize(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    // The extra parentheses around the first iterator stop the line from being read as a function
    // declaration. A file that cannot be opened gives an empty string, which fails the header
    // check below.
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    eng::Image img;
    if (!eng::Image::readHeader(bytes.data(), bytes.size(), img)) return {};
    return eng::Size(float(img.width()), float(img.height()));
}

TEST_F(SpriteCacheUse, SpritesComeFromALoadedSheetElseFromTheFileOfTheName) {
    cache->InitCache(35);
    struct Case {
        std::string name;
        bool made;
        std::string texture;
        eng::Size size;
    } cases[] = {
        {"redeff_3.png", true, "effect.png", {64, 64}},
        {"ui_common.png", true, "ui_common.png", fileSize("assets/ui_common.png")},  // on no loaded sheet: the picture file
        {"textbox.png", false, "", {}},                     // its sheet is not loaded, and no such file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite* s = cache->GetSprite(c.name, eng::Vec2(12, 34));
        // Tests for null in both directions, so a sprite made for textbox.png fails as surely as a
        // missing one.
        ASSERT_EQ(s != nullptr, c.made);
        if (!s) continue;
        EXPECT_EQ(s->frame()->textureName(), c.texture);
        EXPECT_EQ(s->contentSize(), c.size);
        EXPECT_EQ(s->position(), eng::Vec2(12, 34));
    }
    // Asking by type looks for "redeff_" as it stands, without a frame number or ".png".
    EXPECT_EQ(cache->GetSprite(SPRITE_TYPE_RED_EFFECT), nullptr) << "the bare prefix names no frame or file";
    // Loading sheet 0 makes the name that just failed resolve, with no other change.
    cache->InitCache(0);
    ASSERT_NE(cache->GetSprite("textbox.png"), nullptr);
}

TEST_F(SpriteCacheUse, AnAnimationWithoutItsSheetIsRefusedWithAnErrorLine) {
    // No sheet has been loaded in this test, so the type is valid but its animation is not
    // registered.
    EXPECT_EQ(cache->GetAnimate(SPRITE_TYPE_BILLBOARD, 1), nullptr);
    EXPECT_TRUE(logged("ERROR,animation not registered:billboard_", Match::Prefix));
    // A number that is no sprite type gets its own error line, apart from the one for an
    // unregistered animation.
    EXPECT_EQ(cache->GetAnimate(SpriteType(7), 1), nullptr);
    EXPECT_TRUE(logged("ERROR,invalid sprite type:7", Match::Prefix));
}

TEST_F(SpriteCacheUse, PlayAnimationLastsItsRunsOrTheGivenTime) {
    cache->InitCache(35);
    // 8 frames of 0.25 seconds make 2 seconds for one run.
    EXPECT_FLOAT_EQ(cache->GetAnimationPlayTime(SPRITE_TYPE_RED_EFFECT), 2.0f);
    EXPECT_EQ(cache->GetAnimationPlayTime(SPRITE_TYPE_EXPLOSION), 6 * 0.1f);
    // With no positive duration the length is runs times 2 seconds: two runs last 4, and -1 with
    // one run lasts 2. A positive duration wins over the repeat count, so 3 seconds stay 3
    // although two runs would take 4.
    struct Case {
        float duration;
        int repeat;
        float lasts;
    } cases[] = {{0, 2, 4.0f}, {3, 2, 3.0f}, {-1, 1, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " repeat " << c.repeat);
        eng::Node* parent = eng::create<eng::Node>();
        scene->addChild(parent);
        float got = cache->PlayAnimation(parent, 7, 3, SPRITE_TYPE_RED_EFFECT, eng::Vec2(5, 6), eng::Vec2(0, 1), true,
                                         c.duration, c.repeat, false, 2.0f, 256 + 100);
        EXPECT_FLOAT_EQ(got, c.lasts);
        auto* s = dynamic_cast<eng::Sprite*>(parent->childByTag(7));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->localZOrder(), 3);
        EXPECT_EQ(s->position(), eng::Vec2(5, 6));
        EXPECT_EQ(s->anchorPoint(), eng::Vec2(0, 1));
        EXPECT_TRUE(s->isFlippedX());
        // 256 + 100 is 356, which leaves 100 when cut to one byte.
        EXPECT_EQ(s->opacity(), 100) << "the low 8 bits";
        EXPECT_FLOAT_EQ(s->scaleX(), 2.0f);
        EXPECT_FLOAT_EQ(s->scaleY(), 2.0f);
        EXPECT_EQ(s->frameName(), "redeff_0.png");

        // Frames advance every 0.25 s; with a set time the run starts over until it ends.
        std::vector<std::string> seen;
        uint64_t start = h.frame();
        // The sprite removes itself when its time is up. The limit of 600 frames ends the loop if
        // it never does, and the time check below then fails.
        while (parent->childByTag(7) && h.frame() - start < 600) {
            // A name is added only when it changes, so seen counts the pictures shown and not the
            // engine frames.
            if (seen.empty() || seen.back() != s->frameName()) seen.push_back(s->frameName());
            h.step(1);
        }
        float seconds = float(h.frame() - start) * h.dt();
        // Start and removal fall on whole engine frames, hence a margin of three of them.
        EXPECT_NEAR(seconds, c.lasts, 3 * h.dt());
        // The added 0.5 rounds to the nearest whole number before the cast cuts it: 4 seconds give
        // 16 pictures, 3 give 12 and 2 give 8.
        size_t shown = size_t(c.lasts / 0.25f + 0.5f);
        EXPECT_EQ(seen.size(), shown) << "frames shown before the sprite went";
        // For 3 seconds the last of 12 pictures has index 11, and 11 % 8 = 3, so the sprite goes
        // while it shows redeff_3.png in its second run.
        EXPECT_EQ(seen.back(), "redeff_" + std::to_string((shown - 1) % 8) + ".png");
        parent->removeFromParent();
    }
}

// The given scale is multiplied by the longer side over 64: a 200x100 parent gives 2 * 200 / 64 =
// 6.25 and a 100x300 one gives 9.375. Both axes take the same factor, so the picture is not
// distorted but can reach past the parent's shorter side.
TEST_F(SpriteCacheUse, FittingScalesToTheParentsLongerSide) {
    cache->InitCache(35);
    struct Case {
        eng::Size parent;
        bool fit;
        float scale;
    } cases[] = {
        {{200, 100}, true, 2 * 200 / 64.0f},
        {{100, 300}, true, 2 * 300 / 64.0f},
        {{100, 300}, false, 2},
    };
    for (const auto& c : cases) {
        eng::Node* parent = eng::create<eng::Node>();
        parent->setContentSize(c.parent);
        scene->addChild(parent);
        cache->PlayAnimation(parent, 1, 0, SPRITE_TYPE_EXPLOSION, eng::Vec2(), eng::Vec2(0.5f, 0.5f), false, 1, 1,
                             c.fit, 2.0f, 255);
        eng::Node* s = parent->childByTag(1);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->scaleX(), c.scale) << c.parent.width << "x" << c.parent.height;
        EXPECT_FLOAT_EQ(s->scaleY(), c.scale);
        parent->removeFromParent();
    }
}

// The manager is declared after the engine and so is destroyed before it, which lets its templates
// be released while the engine still runs.
struct SpineManagerCache : ::testing::Test {
    Headless h{spriteConfig(eng::AssetPolicy::Strict, "tests/fixtures/engine/")};
    std::unique_ptr<SpineManager> spine = std::make_unique<SpineManager>();
    skel::SkeletonNode* make(float scale, bool cache) {
        return spine->CreateWithBinary("skeletons/hero.skel", "skeletons/hero.atlas.txt", scale, cache);
    }
};

TEST_F(SpineManagerCache, CachedSkeletonsShareDataByFileAndScaleToTwoDecimals) {
    eng::RefPtr<skel::SkeletonNode> a(make(1.0f, true));
    // The scale is part of the cache key as text with two decimals. This node therefore shares
    // data built for 1.0 and is not drawn at 1.004.
    eng::RefPtr<skel::SkeletonNode> b(make(1.004f, true));
    skel::SkeletonNode* c = make(0.8f, true);
    skel::SkeletonNode* d = make(1.0f, false);
    skel::SkeletonNode* e = make(1.0f, false);
    for (auto* n : {a.get(), b.get(), c, d, e}) {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->parent(), nullptr) << "not added anywhere";
    }
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->data(), b->data()) << "1.004 prints as 1.00";
    EXPECT_NE(c->data(), a->data());
    EXPECT_FLOAT_EQ(c->data()->scale(), 0.8f);
    EXPECT_NE(d->data(), a->data()) << "without the cache every node reads the files again";
    EXPECT_NE(d->data(), e->data());
    // The template holds one reference, and each node one of its own.
    h.runtime().pool().drain();
    // One template plus the nodes a and b make 3; c has data for another scale, and d and e read
    // their own.
    EXPECT_EQ(a->data()->getReferenceCount(), 3u);
}

TEST_F(SpineManagerCache, AMissingSkeletonGivesNullAndTheTemplatesGoWithTheManager) {
    EXPECT_EQ(spine->CreateWithBinary("skeletons/none.skel", "skeletons/hero.atlas.txt", 1.0f, true), nullptr);
    EXPECT_TRUE(logged("ERROR,failed to create skeleton, file:skeletons/none.skel", Match::Prefix));
    // The returned nodes are dropped, so draining the pool frees them and leaves just what the
    // manager holds. Two scales make two templates, and the failed file above adds none.
    make(1.0f, true);
    make(0.5f, true);
    h.runtime().pool().drain();
    auto live = h.liveObjects();
    EXPECT_EQ(live["SkeletonNode"], 2) << "the two templates";
    EXPECT_EQ(live["SkeletonData"], 2);
    spine.reset();
    live = h.liveObjects();
    // count is used because indexing a map with [] would itself add the missing entry.
    EXPECT_EQ(live.count("SkeletonNode"), 0u);
    EXPECT_EQ(live.count("SkeletonData"), 0u);
}

}  // namespace
