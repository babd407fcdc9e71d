/*
 * Exercises three small helpers against a headless engine: a layer that outlines sprites with
 * circles, raw file saving and reading, and a parallax node whose children can be shifted one at a
 * time. Every test starts from a bare scene and a writable directory that the fixture sets up. The
 * drawing test reads back the recorded primitives, the file tests compare bytes on disk, and the
 * parallax test checks the stored offsets first and then the positions one frame later.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/DrawLayer.h"
#include "framework/FileOperation.h"
#include "framework/ParallaxNodeExtras.h"
#include "platform/engine/FileUtilities.h"
#include "platform/engine/Sprite.h"
#include "tests/support/BareScene.h"
#include "tests/support/Headless.h"

using eng::Vec2;
using eng::test::Headless;

namespace {

class Helpers : public ::testing::Test {
protected:
    Headless h;
    eng::Scene* scene = nullptr;
    std::string root;

    void SetUp() override {
        scene = eng::test::startBareScene(h);
        root = eng::FileUtilities::get().writablePath();
    }

    // Opens in binary mode so that line endings and zero bytes come back unchanged. A file that is
    // missing or empty gives an empty string, so a caller that needs to tell the two apart has to
    // test for existence itself.
    static std::string slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(Helpers, DrawLayerOutlinesUpToTenSpritesAtTheirCurrentPositions) {
    DrawLayer* layer = eng::create<DrawLayer>();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);

    std::vector<eng::Sprite*> sprites;
    // Eleven sprites is one more than the layer accepts. Sprite i stands at (10i, 5i), so a circle
    // drawn for the wrong sprite shows up in its centre as well as in its radius.
    for (int i = 0; i < 11; ++i) {
        eng::Sprite* s = eng::Sprite::create();
        s->setPosition(10.0f * i, 5.0f * i);
        layer->addChild(s);
        sprites.push_back(s);
    }
    EXPECT_FALSE(layer->AddSpriteCircle(nullptr, 3));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(layer->AddSpriteCircle(sprites[i], 20.0f + i)) << i;
    EXPECT_FALSE(layer->AddSpriteCircle(sprites[10], 99));

    h.step(3);
    EXPECT_TRUE(h.draw().primitives().empty());  // only the owner draws

    // Moved after it was added, and removed from the tree: drawn where it is now.
    sprites[3]->setPosition(400, 300);
    // The circle for this sprite is still expected at (90, 45) with radius 29, so the layer's
    // entry must stay usable after the sprite has left the tree.
    sprites[9]->removeFromParent(true);
    // Colour and line width are set to values that differ from the expected ones, so the checks
    // below pass only if drawSpriteCircle sets both itself.
    eng::draw::setColor4B(1, 2, 3, 4);
    eng::draw::setLineWidth(6);
    layer->drawSpriteCircle();

    const auto& prims = h.draw().primitives();
    ASSERT_EQ(prims.size(), 10u);  // the eleventh sprite changed nothing
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const auto& p = prims[i];
        EXPECT_EQ(p.kind, "circle");
        EXPECT_EQ(p.color, eng::Color4B(30, 144, 255, 70));
        EXPECT_FLOAT_EQ(p.lineWidth, 1.0f);
        Vec2 want = i == 3 ? Vec2(400, 300) : Vec2(10.0f * i, 5.0f * i);
        EXPECT_FLOAT_EQ(p.center.x, want.x);
        EXPECT_FLOAT_EQ(p.center.y, want.y);
        EXPECT_FLOAT_EQ(p.radius, 20.0f + i);
        EXPECT_FLOAT_EQ(p.angle, 0);
        EXPECT_EQ(p.segments, 20);
        EXPECT_FALSE(p.lineToCenter);
        EXPECT_FLOAT_EQ(p.scaleX, 1);
        EXPECT_FLOAT_EQ(p.scaleY, 1);
    }
}

TEST_F(Helpers, FileOperationSavesAndReadsRawBytesUnderTheWritableDirectory) {
    EXPECT_EQ(FileOperation::getFilePath("save.dat"), root + "save.dat");

    // Contains a zero byte, both line-ending characters and 0xff, so treating the data as a C
    // string or as text would change it. The size is six bytes.
    const char bytes[] = {'a', '\0', '\n', '\r', char(0xff), 'z'};
    FileOperation::SaveFile("save.dat", bytes, sizeof bytes);
    EXPECT_EQ(slurp(root + "save.dat"), std::string(bytes, sizeof bytes));

    char back[sizeof bytes] = {};
    FileOperation::ReadFile("save.dat", back, sizeof back);
    EXPECT_EQ(std::memcmp(back, bytes, sizeof bytes), 0);

    // Asking for more than the file holds reads what is there and leaves the rest.
    char more[10];
    // The fill character marks bytes that ReadFile did not touch. The file holds 6 bytes and the
    // buffer 10, so the last 4 must still be the fill.
    std::memset(more, '#', sizeof more);
    FileOperation::ReadFile("save.dat", more, sizeof more);
    EXPECT_EQ(std::memcmp(more, bytes, sizeof bytes), 0);
    EXPECT_EQ(std::string(more + sizeof bytes, 4), "####");

    // A shorter save replaces the whole file.
    FileOperation::SaveFile("save.dat", "xy", 2);
    EXPECT_EQ(slurp(root + "save.dat"), "xy");
    // A negative length writes nothing.
    FileOperation::SaveFile("save.dat", "xy", -5);
    // The two bytes from the save before are gone as well: the file is emptied even though the
    // negative length adds nothing to it.
    EXPECT_EQ(slurp(root + "save.dat"), "");
}

TEST_F(Helpers, FileOperationLeavesTheBufferAloneWhenItCannotOpen) {
    std::filesystem::create_directories(root + "dir");
    const std::string names[] = {"missing.dat", "no/such/dir.dat", "../outside.dat"};
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        // Known contents make any write to the buffer visible, including one that merely clears it
        // after a failed open.
        char buf[4] = {'k', 'e', 'e', 'p'};
        FileOperation::ReadFile(name, buf, sizeof buf);
        EXPECT_EQ(std::string(buf, 4), "keep");
    }
    // Saving where nothing can be opened, or outside the directory, creates nothing.
    FileOperation::SaveFile("no/such/dir.dat", "abc", 3);
    EXPECT_FALSE(std::filesystem::exists(root + "no"));
    // With the trailing slash on root, the first parent_path only drops that slash and the second
    // one steps up to the directory above. A single call would look inside the writable directory.
    std::filesystem::path outside = std::filesystem::path(root).parent_path().parent_path() / "outside.dat";
    FileOperation::SaveFile("../outside.dat", "abc", 3);
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(Helpers, ParallaxIncrementOffsetMovesOnlyThatChild) {
    ParallaxNodeExtras* node = ParallaxNodeExtras::node();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getReferenceCount(), 1);

    eng::Node* a = eng::create<eng::Node>();
    eng::Node* b = eng::create<eng::Node>();
    eng::Node* c = eng::create<eng::Node>();
    node->addChild(a, 0, Vec2(1, 1), Vec2(0, 0));
    node->addChild(b, 1, Vec2(0.5f, 1), Vec2(100, 50));
    node->addChild(c, 2, Vec2(2, 0.5f), Vec2(-30, 7));
    scene->addChild(node);
    node->setPosition(200, 40);

    // Two equal calls show that increments add up: b starts at x 100 and ends at 110, while its y
    // stays 50.
    node->incrementOffset(Vec2(5, 0), b);
    node->incrementOffset(Vec2(5, 0), b);
    eng::Node* stranger = eng::create<eng::Node>();
    // Neither a node that was not added nor a null pointer may move an entry. The large value
    // would make a change to any of the three offsets obvious.
    node->incrementOffset(Vec2(1000, 1000), stranger);
    node->incrementOffset(Vec2(1000, 1000), nullptr);

    struct Want {
        eng::Node* child;
        Vec2 offset;
    } wants[] = {{a, Vec2(0, 0)}, {b, Vec2(110, 50)}, {c, Vec2(-30, 7)}};
    const auto& entries = node->entries();
    ASSERT_EQ(entries.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].child, wants[i].child);
        EXPECT_FLOAT_EQ(entries[i].offset.x, wants[i].offset.x);
        EXPECT_FLOAT_EQ(entries[i].offset.y, wants[i].offset.y);
    }

    // The next frame places the children from the moved offsets:
    // offset + (ratio - 1) x the node's world position.
    h.step(1);
    // Worked through, b lands at x 110 - 100 = 10. Its vertical ratio is 1, so the node's y of 40
    // has no effect. For c the results are -30 + 200 = 170 and 7 - 20 = -13.
    EXPECT_FLOAT_EQ(b->position().x, 110 + (0.5f - 1) * 200);
    EXPECT_FLOAT_EQ(b->position().y, 50);
    EXPECT_FLOAT_EQ(c->position().x, -30 + (2 - 1) * 200);
    EXPECT_FLOAT_EQ(c->position().y, 7 + (0.5f - 1) * 40);
    EXPECT_FLOAT_EQ(a->position().x, 0);

    // Not handed to the frame's release: the caller's reference outlives the drain.
    scene->removeChild(node, true);
    h.step(1);
    EXPECT_EQ(node->getReferenceCount(), 1);
    EXPECT_EQ(node->entries().size(), 3u);
    // Gives back the reference that came with node(). It has to be the last use of the pointer,
    // since the count was just seen to be 1.
    node->release();
}

}  // namespace
