/*
 * Checks how pictures get from bytes to the screen: PNG headers decode to a size, sheets and files
 * become cached frames and textures, and sprites, nine-slices and frame animations show those
 * frames. Each engine test starts its own Headless, so the caches, the log and the list of missing
 * assets begin afresh. Many tests are tables whose rows run under a strict policy, where a missing
 * asset fails and is logged, or a lenient one, where it may be replaced and is noted. The fixtures
 * supply real files, while pngHeader builds images in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Image.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/engine/Texture.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogLines.h"

using namespace eng;
using eng::test::Headless;
using eng::test::engineLogged;
namespace fs = std::filesystem;

namespace {

using eng::test::engineFixtures;
using eng::test::fixtureConfig;

// A signature and IHDR chunk, with the checksum it should have.
std::string pngHeader(uint32_t w, uint32_t h, uint8_t depth = 8, uint8_t type = 6) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    // PNG stores integers with the highest byte first: 200 becomes 00 00 00 c8.
    auto be = [&](uint32_t v) {
        for (int i = 3; i >= 0; --i) s += char((v >> (8 * i)) & 0xff);
    };
    // Length of the chunk's data: two 4-byte sizes and five single bytes. The type and checksum
    // are not counted.
    be(13);
    size_t typeAt = s.size();
    s += "IHDR";
    be(w);
    be(h);
    s += char(depth);
    s += char(type);
    // Compression method, filter method and interlacing, each 0.
    s += std::string(3, '\0');
    // The checksum covers the type and the data but not the length before them: 4 + 13 = 17 bytes
    // from typeAt.
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(s.data() + typeAt), 17);
    be(uint32_t(crc));
    return s;
}

// Each bad row breaks one thing. In the checksum row, byte 20 is the top byte of the height (8 + 4
// + 4 + 4 bytes come before it), so the flip turns 2 into 0x01000002, a height that is still
// legal, and just the checksum disagrees. The JPEG row is padded to 41 bytes, longer than a full
// header, so it can't fail for being short. Its explicit length of 11 keeps the zero bytes inside
// the literal.
TEST(Images, OnlyAWholePngHeaderDecodes) {
    Headless h;
    struct Case {
        const char* what;
        std::string bytes;
        // Zero in both marks a row that must fail to decode.
        uint32_t w, hgt;
    } cases[] = {
        {"RGBA 200 x 100", pngHeader(200, 100), 200, 100},
        {"grey 1-bit 1 x 1", pngHeader(1, 1, 1, 0), 1, 1},
        {"header cut short", pngHeader(200, 100).substr(0, 20), 0, 0},
        {"signature only", pngHeader(200, 100).substr(0, 8), 0, 0},
        {"wrong signature", "\x89PNG\r\n\x1a\x0b" + pngHeader(2, 2).substr(8), 0, 0},
        {"checksum mismatch", [] { std::string s = pngHeader(2, 2); s[20] ^= 1; return s; }(), 0, 0},
        {"zero width", pngHeader(0, 5), 0, 0},
        {"width past 2^31", pngHeader(0x80000000u, 5), 0, 0},
        {"RGB at 4 bits", pngHeader(2, 2, 4, 2), 0, 0},
        {"unknown colour type", pngHeader(2, 2, 8, 5), 0, 0},
        {"a JPEG", std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11) + std::string(30, '\0'), 0, 0},
        {"nothing", "", 0, 0},
    };
    for (const auto& c : cases) {
        Image img;
        bool ok = img.decode(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ok, c.w != 0) << c.what;
        // Checked for failing rows too: a refused image must report 0 x 0 and not the sizes it
        // read before giving up.
        EXPECT_EQ(img.width(), c.w) << c.what;
        EXPECT_EQ(img.height(), c.hgt) << c.what;
    }
    Image img;
    // 33 is the length of a whole header, so the null pointer is the reason for the refusal.
    EXPECT_FALSE(img.decode(nullptr, 33));
}

TEST(SpriteSheets, ASheetIsReadOnceWithItsFramesSizes) {
    // A private asset root, so the files can go away after the first load.
    fs::path root = fs::temp_directory_path() / ("sheet-once-" + std::to_string(::getpid()));
    // The process id in the path keeps test processes running at the same time out of each other's
    // files.
    fs::create_directories(root / "ui");
    fs::copy_file(engineFixtures() + "sheet.plist", root / "ui/sheet.plist");
    fs::copy_file(engineFixtures() + "sheet.png", root / "ui/sheet.png");
    {
        // The inner block ends the engine's life before the directory it reads from is removed.
        Headless h{fixtureConfig(AssetPolicy::Strict, root.string())};
        SpriteFrameCache& cache = SpriteFrameCache::get();
        ASSERT_TRUE(cache.loadSheet("ui/sheet.plist"));
        struct Want {
            const char* name;
            Rect rect;
            bool rotated;
            Vec2 offset;
            Size original;
        } wants[] = {
            {"btn_normal.png", Rect(0, 0, 120, 40), false, Vec2(0, 0), Size(120, 40)},
            {"btn_pressed.png", Rect(0, 42, 118, 38), false, Vec2(0, -1), Size(120, 40)},
            {"icon_trim.png", Rect(130, 0, 30, 28), true, Vec2(1, -2), Size(32, 32)},
        };
        for (const auto& w : wants) {
            SpriteFrame* f = cache.findFrame(w.name);
            ASSERT_NE(f, nullptr) << w.name;
            // The icon is trimmed and rotated: its rect keeps the trimmed 30 x 28, while the
            // original size stays 32 x 32.
            EXPECT_EQ(f->rect(), w.rect) << w.name;
            EXPECT_EQ(f->rotated(), w.rotated) << w.name;
            EXPECT_EQ(f->offset(), w.offset) << w.name;
            EXPECT_EQ(f->originalSize(), w.original) << w.name;
            EXPECT_EQ(f->textureName(), "ui/sheet.png") << w.name;
        }
        // Damaged entries are dropped with a line each; the rest of the sheet stays.
        EXPECT_EQ(cache.frameCount(), 3u);
        EXPECT_TRUE(engineLogged("SpriteFrameCache: sheet \"ui/sheet.plist\": bad frame \"broken.png\" skipped"));
        EXPECT_TRUE(engineLogged("SpriteFrameCache: sheet \"ui/sheet.plist\": bad frame \"huge.png\" skipped"));

        SpriteFrame* before = cache.findFrame("btn_normal.png");
        // With the files gone, a second read would have to fail, so success below shows that the
        // cache answered.
        fs::remove_all(root / "ui");
        EXPECT_TRUE(cache.loadSheet("ui/sheet.plist")) << "loaded once: not read again";
        // The same pointer: loading again must not replace frames that sprites may already hold.
        EXPECT_EQ(cache.findFrame("btn_normal.png"), before);
        EXPECT_EQ(cache.frameCount(), 3u);

        Sprite* s = Sprite::fromFrame("icon_trim.png");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->contentSize(), Size(32, 32)) << "a sprite measures the untrimmed size";
    }
    fs::remove_all(root);
}

// A sheet that can't be read fails under both policies, and a lenient run just notes it as well. A
// readable sheet whose texture is missing fails when strict but loads when lenient, with its
// frames intact and the image noted.
TEST(SpriteSheets, FailuresDependOnWhatIsMissingAndThePolicy) {
    struct Case {
        const char* what;
        const char* plist;
        AssetPolicy policy;
        bool loads;
        const char* frame;  // a frame the sheet should (or should not) bring
        const char* noted;  // what a lenient run lists, or ""
    } cases[] = {
        {"no such sheet, strict", "nope.plist", AssetPolicy::Strict, false, nullptr, ""},
        {"no such sheet, lenient", "nope.plist", AssetPolicy::Lenient, false, nullptr, "sheet nope.plist"},
        {"not a list", "logo.png", AssetPolicy::Strict, false, nullptr, ""},
        {"no frames", "no_frames.plist", AssetPolicy::Strict, false, nullptr, ""},
        {"texture missing, strict", "old_sheet.plist", AssetPolicy::Strict, false, "old_a.png", ""},
        {"texture missing, lenient", "old_sheet.plist", AssetPolicy::Lenient, true, "old_a.png",
         "image old_sheet.png"},
    };
    for (const auto& c : cases) {
        Headless h{fixtureConfig(c.policy)};
        SpriteFrameCache& cache = SpriteFrameCache::get();
        EXPECT_EQ(cache.loadSheet(c.plist), c.loads) << c.what;
        // A failed load must not mark the sheet as loaded.
        EXPECT_EQ(cache.isSheetLoaded(c.plist), c.loads) << c.what;
        if (c.frame) {
            // A strict failure must not leave some of the sheet's frames behind in the cache.
            EXPECT_EQ(cache.findFrame(c.frame) != nullptr, c.loads) << c.what;
        }
        std::vector<std::string> noted;
        // An empty string stands for an empty list, not for a list with one empty name.
        if (*c.noted) noted.push_back(c.noted);
        EXPECT_EQ(h.missingAssets(), noted) << c.what;
        if (c.loads) {
            // The old list format: sizes from its own keys.
            EXPECT_EQ(cache.findFrame("old_a.png")->rect(), Rect(0, 0, 48, 40));
            // Trimming shows here too: 48 x 40 is what the texture holds, 50 x 44 the size before
            // trimming.
            EXPECT_EQ(cache.findFrame("old_a.png")->originalSize(), Size(50, 44));
        }
    }
}

TEST(SpriteAssets, AMissingFrameOrFileFailsWhenStrictAndStandsInWhenLenient) {
    struct Case {
        const char* what;
        // A function, not a ready sprite, because the sprite has to be made under the Headless of
        // each policy. The lambdas capture nothing, so they convert to a plain pointer.
        Sprite* (*make)();
        const char* noted;
        const char* line;
    } cases[] = {
        {"unknown frame", [] { return Sprite::fromFrame("nope.png"); }, "frame nope.png",
         "SpriteFrameCache: no frame \"nope.png\""},
        {"missing file", [] { return Sprite::fromFile("gone/missing.png"); }, "image gone/missing.png",
         "Texture: cannot load \"gone/missing.png\""},
        {"a file that is not a PNG", [] { return Sprite::fromFile("not_png.png"); }, "image not_png.png",
         "Texture: cannot load \"not_png.png\" (not a PNG)"},
        {"a name that climbs out of the assets", [] { return Sprite::fromFile("../engine/logo.png"); },
         "image ../engine/logo.png", "Texture: cannot load \"../engine/logo.png\""},
    };
    for (const auto& c : cases) {
        for (AssetPolicy p : {AssetPolicy::Strict, AssetPolicy::Lenient}) {
            Headless h{fixtureConfig(p)};
            Sprite* s = c.make();
            if (p == AssetPolicy::Strict) {
                EXPECT_EQ(s, nullptr) << c.what;
                EXPECT_TRUE(engineLogged(c.line)) << c.what;
                EXPECT_TRUE(h.missingAssets().empty()) << c.what;
            } else {
                ASSERT_NE(s, nullptr) << c.what;
                EXPECT_EQ(s->contentSize(), Size(64, 64)) << c.what;
                EXPECT_EQ(h.missingAssets(), std::vector<std::string>{c.noted}) << c.what;
                EXPECT_TRUE(s->frame()->isSubstitute()) << c.what;
            }
        }
    }
}

TEST(SpriteAssets, SpritesMeasureTheirFrameAndKeepItWhenANewOneIsMissing) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    test::startBareScene(h);
    Sprite* s = Sprite::fromFile("logo.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->contentSize(), Size(200, 100)) << "from the PNG header";
    EXPECT_EQ(s->frameName(), "logo.png");
    EXPECT_EQ(s->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Texture::fromFile("logo.png"), Texture::cached("logo.png")) << "files are cached";
    // The ".." cancels "fonts" and the path ends at logo.png in the root, unlike
    // "../engine/logo.png", which leaves the root before coming back.
    Sprite* roundabout = Sprite::fromFile("fonts/../logo.png");
    ASSERT_NE(roundabout, nullptr) << "a \"..\" that stays inside the assets is fine";
    EXPECT_EQ(roundabout->contentSize(), Size(200, 100));
    SpriteFrameCache::get().addFrame("small.png", Size(10, 12));
    EXPECT_TRUE(s->setFrame("small.png"));
    EXPECT_EQ(s->contentSize(), Size(10, 12));
    // A failed change must leave the sprite whole: the name and size checked next are still those
    // of small.png.
    EXPECT_FALSE(s->setFrame("absent.png"));
    EXPECT_EQ(s->frameName(), "small.png");
    EXPECT_EQ(s->contentSize(), Size(10, 12));
    Image img;
    // A header without pixel data is enough, since decoding takes the size from it.
    std::string bytes = pngHeader(33, 44);
    ASSERT_TRUE(img.decode(bytes.data(), bytes.size()));
    // The name given here is what the sprite later reports as its frame name; no such file is
    // needed.
    Sprite* fromBytes = Sprite::fromTexture(Texture::fromImage(&img, "event.png"));
    ASSERT_NE(fromBytes, nullptr);
    EXPECT_EQ(fromBytes->contentSize(), Size(33, 44));
    EXPECT_EQ(fromBytes->frameName(), "event.png");
}

TEST(NineSlice, KeepsItsSizeWhenReskinned) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    SpriteFrameCache::get().addFrame("mask_bg.png", Size(32, 32));
    SpriteFrameCache::get().addFrame("other.png", Size(8, 90));
    NineSliceSprite* n = NineSliceSprite::fromFrame("mask_bg.png");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->contentSize(), Size(32, 32));
    // From here on the size is set by hand. A plain sprite would take the new frame's 8 x 90 in
    // setFrame below, but a nine-slice stretches its frame to the size it has.
    n->setContentSize(Size(1280, 720));
    n->setCapInsets(Rect(10, 10, 12, 12));
    EXPECT_TRUE(n->setFrame("other.png"));
    EXPECT_EQ(n->frameName(), "other.png");
    EXPECT_EQ(n->contentSize(), Size(1280, 720));
    // The insets stay as set too, though at 10 + 12 = 22 they are wider than the new 8-wide frame.
    EXPECT_EQ(n->capInsets(), Rect(10, 10, 12, 12));
    EXPECT_FALSE(n->setFrame("absent.png"));
    EXPECT_EQ(n->frameName(), "other.png");
    EXPECT_EQ(NineSliceSprite::fromFrame("absent.png"), nullptr);
    NineSliceSprite* f = NineSliceSprite::fromFile("digits.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->contentSize(), Size(140, 20));
}

TEST(FrameAnimations, FramesChangeOnFrameTimeAcrossLoops) {
    Headless h{fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = test::startBareScene(h);
    SpriteFrameCache& cache = SpriteFrameCache::get();
    cache.addFrame("f0.png", Size(10, 10));
    cache.addFrame("f1.png", Size(20, 20));
    cache.addFrame("f2.png", Size(30, 30));
    // Three frames of 0.1 s played twice: 0.3 s a loop, 0.6 s in all.
    Animation* anim = Animation::create(0.1f, 2);
    for (const char* n : {"f0.png", "f1.png", "f2.png"}) anim->addFrame(std::string(n));
    AnimationCache::get().add("walk", anim);
    EXPECT_EQ(AnimationCache::get().get("run"), nullptr);
    EXPECT_TRUE(engineLogged("AnimationCache: no animation \"run\""));

    // Starts on f1, so seeing f0 after the first step proves that the action set it.
    Sprite* s = Sprite::fromFrame("f1.png");
    scene->addChild(s);
    s->runAction(FrameAnimate::create(AnimationCache::get().get("walk")));
    // Started now: the first step (next frame) shows frame 0 at time 0.
    struct Want {
        // Times fall in the middle of a frame's 0.1 s, so small rounding errors can't tip a check
        // into its neighbour. At 0.35 s the second loop is 0.05 s old and shows f0 again.
        float seconds;  // after the first step
        const char* frame;
    } wants[] = {{0, "f0.png"},    {0.05f, "f0.png"}, {0.15f, "f1.png"}, {0.25f, "f2.png"},
                 {0.35f, "f0.png"}, {0.45f, "f1.png"}, {0.55f, "f2.png"}};
    h.step(1);
    float at = 0;
    for (const auto& w : wants) {
        // Steps by the difference from the last check: 3 frames to 0.05 s, then 6 for each 0.1 s.
        // Rounding matters, as a float difference just under 0.1 would be cut to 5 frames.
        h.step(int(std::lround((w.seconds - at) * 60)));
        at = w.seconds;
        EXPECT_EQ(s->frameName(), w.frame) << w.seconds << " s";
    }
    EXPECT_EQ(s->contentSize(), Size(30, 30)) << "the sprite measures the frame it shows";
    EXPECT_EQ(s->runningActionCount(), 1);
    // 33 frames have passed since the first step, so 4 more make 37/60 = 0.617 s, one frame beyond
    // the exact end at 36.
    h.step(4);  // 0.6 s and a little: done on the last frame
    EXPECT_EQ(s->runningActionCount(), 0);
    EXPECT_EQ(s->frameName(), "f2.png");
}

}  // namespace
