// The picture of the headless screen: small fixture graphs, probed where
// their placement puts them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/CheckBox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/engine/Text.h"
#include "platform/engine/TextField.h"
#include "platform/engine/TileMap.h"
#include "platform/skeleton/SkeletonNode.h"
#include "tests/support/BareScene.h"
#include "tests/support/Fixtures.h"

using namespace eng;
using namespace eng::ui;
using eng::test::Headless;
using eng::test::ScreenPicture;

namespace {

// Positions below are design points with y growing upwards. The picture of the fixture's scene is
// 1280 x 720, so one point is one pixel and the probes can be worked out from node positions and
// sizes.
const float kW = 1280, kH = 720;

// Each channel may differ by 2 from the screen colour, so a small rounding in the painter does not
// count as ink. Alpha is not compared.
bool isBackground(const Color4B& c) {
    const Color4B& b = eng::test::kScreenBackground;
    return std::abs(c.r - b.r) <= 2 && std::abs(c.g - b.g) <= 2 && std::abs(c.b - b.b) <= 2;
}

// Gives the channels as "r,g,b,a" for the failure messages, so that a missed probe tells what
// colour stood there.
std::string show(const Color4B& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

// The strongest of the three channels: 'r', 'g' or 'b'.
char dominant(const Color4B& c) {
    // The comparisons are strict, so a tie for the strongest channel falls through to '=': grey
    // (90,90,90) and yellow (200,200,0) both give it, and neither can pass for a pure colour.
    if (c.r > c.g && c.r > c.b) return 'r';
    if (c.g > c.r && c.g > c.b) return 'g';
    if (c.b > c.r && c.b > c.g) return 'b';
    return '=';
}

// A plain sum of the channels, from 0 for black to 765 for white, with no weighting by eye. The
// thresholds in the tests are on this scale: 450 stands for a mean of 150 a channel.
int brightness(const Color4B& c) { return c.r + c.g + c.b; }

// googletest builds a new fixture object for each test, so each one gets its own harness and
// scene. The members' order matters: scene is initialised from h, so h must be declared first.
struct ShotTest : ::testing::Test {
    Headless h{eng::test::fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = eng::test::startBareScene(h);

    // Registers a frame of the given size under the name, then hangs a tinted sprite of it under
    // the parent. The frame has to be in the cache before fromFrame looks it up. The position is
    // in the parent's coordinates, and the pointer is for the test to change the sprite later.
    Sprite* sprite(Node* parent, const std::string& frame, const Size& size, const Vec2& at,
                   const Color3B& colour = Color3B::WHITE) {
        SpriteFrameCache::get().addFrame(frame, size);
        Sprite* s = Sprite::fromFrame(frame);
        s->setPosition(at);
        s->setColor(colour);
        parent->addChild(s);
        return s;
    }
};

TEST_F(ShotTest, ThePictureIsTheDesignAreaOfTheRunningScene) {
    ScreenPicture pic = h.picture();
    EXPECT_EQ(pic.width, 1280);
    EXPECT_EQ(pic.height, 720);
    EXPECT_TRUE(isBackground(pic.atPoint(Vec2(640, 360))));
    // (0, 0) and (1279, 719) are the first and the last pixel, so the background is seen to reach
    // opposite corners and the index range is used to its ends.
    EXPECT_TRUE(isBackground(pic.at(0, 0)) && isBackground(pic.at(1279, 719)));
}

// Each node is drawn at its world rectangle: through parents, anchors,
// scales and rotations, and nowhere else.
TEST_F(ShotTest, NodesAreDrawnWherePlacementPutsThem) {
    SpriteFrameCache::get().addFrame("ok_button.png", Size(200, 80));
    Button* ok = Button::create("ok_button.png", "ok_button_on.png", "ok_button_off.png", TextureType::FRAME);
    ok->setColor(Color3B::RED);
    // This is (640, 180), and with the button centred there its box runs over x 540..740 and y
    // 140..220. The inside probes lie 5 points within the edges and the outside ones 6 points
    // beyond them.
    ok->setPosition(Vec2(0.5f * kW, 0.25f * kH));
    scene->addChild(ok);

    Node* holder = create<Node>();
    holder->setPosition(Vec2(100, 500));
    holder->setScale(2);
    scene->addChild(holder);
    // The holder's scale applies to the child's offset and its size alike: x starts at 100 + 2 *
    // 20 = 140 and y at 500 + 2 * 10 = 520, and 30 x 20 becomes 60 x 40. The anchor at (0, 0)
    // makes that point the lower left corner.
    Sprite* scaled = sprite(holder, "gem.png", Size(30, 20), Vec2(20, 10), Color3B::GREEN);
    scaled->setAnchorPoint(Vec2(0, 0));

    Sprite* turned = sprite(scene, "bar.png", Size(200, 40), Vec2(1000, 400), Color3B::BLUE);
    // Unturned, the bar would cover x 900..1100 and y 380..420. The outside probes (960, 400) and
    // (1040, 400) lie in that box, so they fail if the rotation is ignored.
    turned->setRotation(90);

    struct Case {
        const char* what;
        std::vector<Vec2> inside, outside;
        char colour;
    } cases[] = {
        {"a button at (0.5 w, 0.25 h), 200 x 80",
         {{640, 180}, {545, 145}, {735, 215}},
         {{640, 226}, {640, 134}, {534, 180}, {746, 180}},
         'r'},
        {"a sprite in a parent at (100, 500) scaled twice: (140..200, 520..560)",
         {{141, 521}, {170, 540}, {199, 559}},
         {{138, 540}, {202, 540}, {170, 518}, {170, 562}},
         'g'},
        {"a 200 x 40 bar turned a quarter: (980..1020, 300..500)",
         {{1000, 305}, {1000, 495}, {985, 400}},
         {{1000, 290}, {1000, 510}, {960, 400}, {1040, 400}},
         'b'},
    };
    // One picture serves all three cases, so the nodes are also shown not to disturb each other.
    ScreenPicture pic = h.picture();
    for (const Case& c : cases) {
        for (const Vec2& p : c.inside) {
            Color4B px = pic.atPoint(p);
            EXPECT_EQ(dominant(px), c.colour) << c.what << " at " << p.x << "," << p.y << ": " << show(px);
        }
        // The outside probes must match the background, not merely lack the node's colour, so a
        // stray frame line or shadow there fails too.
        for (const Vec2& p : c.outside)
            EXPECT_TRUE(isBackground(pic.atPoint(p))) << c.what << ": nothing at " << p.x << "," << p.y;
    }
}

// A white picture on a white layer (as the lobby's background is), and a
// black one on the dark screen, still show where their box runs.
TEST_F(ShotTest, APicturesBoxShowsOnAnyBackground) {
    // Samples one row at steps of one point, both ends included, so a span of 80 gives 81 samples.
    // With dark set it counts points below 400, otherwise points above 300: marks on white in the
    // first case, marks on black in the second.
    auto count = [](const ScreenPicture& pic, float x0, float x1, float y, bool dark) {
        int n = 0;
        for (float x = x0; x <= x1; x += 1) {
            const int b = brightness(pic.atPoint(Vec2(x, y)));
            n += dark ? b < 400 : b > 300;
        }
        return n;
    };
    // The white layer is half the screen wide, x 0..640. The white sprite at x 300 lies on it and
    // the black one at x 900 lies on the bare screen, so one picture holds both backgrounds.
    auto* day = create<ColourLayer>();
    day->initWithColor(Color4B(255, 255, 255, 255), kW / 2, kH);
    scene->addChild(day);
    sprite(day, "white.png", Size(100, 60), Vec2(300, 300), Color3B::WHITE);
    sprite(scene, "black.png", Size(100, 60), Vec2(900, 300), Color3B::BLACK);
    ScreenPicture pic = h.picture();
    // Each box runs from y 270 to 330: the most of a row just inside its
    // lower edge.
    auto edge = [&](float x0, bool dark) {
        // Six rows, y 324.5 to 329.5, are tried and the fullest one counts, so the test does not
        // depend on which of them carries the line. More than 60 of the 81 samples must then show
        // it.
        int most = 0;
        for (float y = 324.5f; y < 330; y += 1) most = std::max(most, count(pic, x0, x0 + 80, y, dark));
        return most;
    };
    EXPECT_GT(edge(260, true), 60) << "the white picture's edge on white";
    // Without this check a sprite darkened all over would pass for one with a visible edge. The
    // row at y 300 runs through the middle of the box, clear of its borders.
    EXPECT_EQ(count(pic, 260, 340, 300, true), 0) << "its middle keeps its fill";
    EXPECT_GT(edge(860, false), 60) << "the black picture's edge on the dark screen";
}

TEST_F(ShotTest, AButtonShowsItsState) {
    SpriteFrameCache::get().addFrame("buy.png", Size(160, 60));
    Button* b = Button::create("buy.png", "buy_on.png", "buy_off.png", TextureType::FRAME);
    b->setColor(Color3B(60, 200, 90));
    b->setPosition(Vec2(640, 360));
    scene->addChild(b);
    // The button covers x 560..720 and y 330..390, so the rim probe sits right on its top edge.
    const Vec2 centre(640, 360), rim(640, 390);  // the middle, and the top frame line

    // A picture is a snapshot, so each state needs a new one: untouched, then between touchDown
    // and touchUp, then disabled. The touch is released before setEnabled(false), so the last
    // picture does not mix the two states.
    Color4B normal = h.picture().atPoint(centre);
    h.touchDown(0, centre);
    ASSERT_TRUE(b->isHighlighted());
    ScreenPicture pressedPic = h.picture();
    Color4B pressed = pressedPic.atPoint(centre);
    h.touchUp(0, centre);
    b->setEnabled(false);
    Color4B disabled = h.picture().atPoint(centre);

    EXPECT_EQ(dominant(normal), 'g') << show(normal);
    EXPECT_EQ(dominant(pressed), 'g') << show(pressed);
    // The pressed look is told by brightness because the tint stays green: the sum of the channels
    // has to rise by more than 60.
    EXPECT_GT(brightness(pressed), brightness(normal) + 60) << "a pressed button lights up";
    // The tint (60, 200, 90) has channels far apart. Grey is taken as red, green and blue within
    // 12 of their neighbours, which the tint could not meet if it were still drawn.
    EXPECT_LE(std::abs(disabled.r - disabled.g), 12) << "a disabled button is grey: " << show(disabled);
    EXPECT_LE(std::abs(disabled.g - disabled.b), 12) << show(disabled);
    EXPECT_FALSE(isBackground(disabled));
    Color4B pressedRim = pressedPic.atPoint(rim);
    // Yellow here means strong red and strong green together. The button's own red is 60, so its
    // tint alone cannot reach 200.
    EXPECT_GT(pressedRim.r, 200) << "the pressed frame is yellow: " << show(pressedRim);
    EXPECT_GT(pressedRim.g, 180) << show(pressedRim);
}

// The mask a panel lays over the screen is a dim layer, not a window: what
// lies behind it shows darker, evenly, with no frame or name of its own.
TEST_F(ShotTest, TheMaskUnderAPanelDimsTheScreenBehindIt) {
    // The white layer gives the mask something bright to dim: on the dark screen the difference
    // between open and dimmed would be too small to judge.
    auto* day = create<ColourLayer>();
    day->initWithColor(Color4B(255, 255, 255, 255), kW, kH);
    scene->addChild(day);
    SpriteFrameCache::get().addFrame("mask_bg.png", Size(64, 64));
    NineSliceSprite* mask = NineSliceSprite::fromFrame("mask_bg.png");
    ASSERT_NE(mask, nullptr);
    // The 64 x 64 frame is stretched over the left half, x 0..640. The probe at x 320 is then
    // under the mask and the one at x 960 beside it in the same picture. The z of 10 puts the mask
    // over the white layer.
    mask->setContentSize(Size(kW / 2, kH));
    mask->setAnchorPoint(Vec2(0, 0));
    scene->addChild(mask, 10);
    const ScreenPicture pic = h.picture();
    const int open = brightness(pic.atPoint(Vec2(960, 360)));
    const int dimmed = brightness(pic.atPoint(Vec2(320, 360)));
    EXPECT_EQ(open, 3 * 255) << "beside the mask the screen keeps its colour";
    // Open is 765, so the dimmed sum must stay under 382. The check that follows keeps it above 0,
    // since a mask that blacks out the screen would pass this one alone.
    EXPECT_LT(dimmed, open / 2) << "under it the screen is dimmed";
    EXPECT_GT(dimmed, 0) << "and still shows";
    // These points lie where a window's border would show: two in the upper left corner, one 2
    // points from the mask's right edge at x 640, one 2 points from the bottom. Each must equal
    // the middle exactly, with no tolerance.
    for (const Vec2& p : {Vec2(2, 718), Vec2(10, 705), Vec2(638, 360), Vec2(320, 2)})
        EXPECT_EQ(brightness(pic.atPoint(p)), dimmed) << "evenly, at " << p.x << "," << p.y;
}

// A screen's background as large as the screen hides the screen behind
// it; a smaller picture, or a touch area of a transparent picture as large
// as the screen, lets it show.
TEST_F(ShotTest, AFullScreenBackgroundHidesWhatLiesBehindIt) {
    struct Case {
        const char* what;
        const char* frame;
        Size size;
        bool hides;
    } cases[] = {
        {"a background at the screen's size", "bg_hall.png", Size(kW, kH), true},
        {"a background larger than the screen", "bg_wide.png", Size(kW + 200, kH + 100), true},
        {"a window inside the screen", "window.png", Size(kW - 100, kH - 100), false},
        {"a transparent touch area over the screen", "transparent_10x10.png", Size(kW, kH), false},
    };
    for (const Case& c : cases) {
        // The cases share the scene. Without clearing it, a full-screen picture from an earlier
        // case would still lie under the new one.
        scene->removeAllChildren();
        auto* day = create<ColourLayer>();
        day->initWithColor(Color4B(255, 255, 255, 255), kW, kH);
        scene->addChild(day);
        SpriteFrameCache::get().addFrame(c.frame, c.size);
        sprite(scene, c.frame, c.size, Vec2(kW / 2, kH / 2));
        // (640, 240) lies inside all four pictures: even the smallest, 1180 x 620, covers x
        // 50..1230 and y 50..670. So the probe tests what the picture lets through, not whether it
        // reaches that far.
        const Color4B mid = h.picture().atPoint(Vec2(kW / 2, kH / 3));
        // White behind gives 765. Hidden means below 600 and showing means above 690; a value
        // between the two fails either way, so a half-hidden screen cannot pass.
        if (c.hides) EXPECT_LT(brightness(mid), 3 * 200) << c.what << ": " << show(mid);
        else EXPECT_GT(brightness(mid), 3 * 230) << c.what << ": " << show(mid);
    }
}

// A touch area over an icon has no pressed picture: held down it looks as
// it does untouched, and so does a button left highlighted by a touch whose
// end went to an overlay shown meanwhile.
TEST_F(ShotTest, AButtonWithoutAPressedPictureLooksTheSameHeldDown) {
    SpriteFrameCache::get().addFrame("area.png", Size(160, 60));
    // The empty second and third names mean that there is no pressed and no disabled picture. The
    // pressed look must then fall back to the normal one.
    Button* b = Button::create("area.png", "", "", TextureType::FRAME);
    b->setColor(Color3B(60, 200, 90));
    b->setPosition(Vec2(640, 360));
    scene->addChild(b);
    // The rim is one point inside the top edge at y 390, where a pressed frame would be the first
    // thing to show.
    const Vec2 centre(640, 360), rim(640, 389);
    const ScreenPicture before = h.picture();
    h.touchDown(0, centre);
    // This proves that the touch reached the button. Without it, a touch that missed would leave
    // equal pictures and the test would pass for the wrong reason.
    ASSERT_TRUE(b->isHighlighted());
    const ScreenPicture held = h.picture();
    h.touchUp(0, centre);
    for (const Vec2& p : {centre, rim}) {
        // Compared exactly, alpha included, since the same button in the same place should give
        // the same pixels. Both pictures were kept, so they can be probed after the touch has
        // ended.
        const Color4B a = before.atPoint(p), c = held.atPoint(p);
        EXPECT_TRUE(a.r == c.r && a.g == c.g && a.b == c.b && a.a == c.a) << show(a) << " then " << show(c);
    }
}

TEST_F(ShotTest, HiddenSubtreesAndInvisibleNodesAreNotDrawn) {
    // The control: a picture with nothing drawn at all would satisfy the four background checks
    // below, but not the one for this sprite.
    Sprite* shown = sprite(scene, "shown.png", Size(60, 60), Vec2(100, 100));

    Sprite* hidden = sprite(scene, "hidden.png", Size(60, 60), Vec2(300, 100));
    hidden->setVisible(false);

    Node* hiddenParent = create<Node>();
    hiddenParent->setVisible(false);
    scene->addChild(hiddenParent);
    sprite(hiddenParent, "child.png", Size(60, 60), Vec2(500, 100));

    Sprite* clear = sprite(scene, "clear.png", Size(60, 60), Vec2(700, 100));
    clear->setOpacity(0);

    Node* faded = create<Node>();
    // The child's own opacity is left alone. What has to hide it is the parent's 0, handed down
    // because cascading is switched on.
    faded->setCascadeOpacityEnabled(true);
    faded->setOpacity(0);
    scene->addChild(faded);
    sprite(faded, "faded_child.png", Size(60, 60), Vec2(900, 100));

    ScreenPicture pic = h.picture();
    EXPECT_FALSE(isBackground(pic.atPoint(Vec2(100, 100)))) << "the visible one is drawn";
    const char* what[] = {"a hidden sprite", "the child of a hidden node", "a sprite of opacity 0",
                          "the child of a faded parent with cascading opacity"};
    // The nodes stand 200 points apart in the order of the names: index 0 is x 300, index 1 is
    // 500, index 2 is 700 and index 3 is 900. A new case has to keep that spacing and order.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(isBackground(pic.atPoint(Vec2(300.f + 200.f * float(i), 100)))) << what[i];
    ASSERT_NE(shown, nullptr);
}

// A tile map draws its tiles; a tile whose sprite was asked for is that
// sprite, so hiding it hides the tile.
TEST_F(ShotTest, TileMapsDrawTheirTilesAndHiddenTilesAreGone) {
    TileMap* map = TileMap::load("maps/board.tmx");
    ASSERT_NE(map, nullptr);
    // Tiles are 32 points square, with columns counted from the left and rows from the top. Tile
    // (1, 0) has its centre at x 100 + 1.5 * 32 = 148 and y 180; row 1 lies one tile lower, at y
    // 148.
    map->setPosition(Vec2(100, 100));
    scene->addChild(map);
    TileLayer* layer = map->layer("Tile Layer 1");
    ASSERT_NE(layer, nullptr);
    layer->tileAt(Vec2(0, 0))->setVisible(false);
    // Asking for tile (1, 1) turns it into a sprite without changing how it looks. It has to
    // happen before the picture, which then shows that such a tile is still drawn, and in its
    // place.
    ASSERT_NE(layer->tileAt(Vec2(1, 1)), nullptr);
    ScreenPicture pic = h.picture();
    // Row 0 is the top row: (100..228, 164..196).
    EXPECT_TRUE(isBackground(pic.atPoint(Vec2(116, 180)))) << "the hidden tile (0, 0)";
    EXPECT_FALSE(isBackground(pic.atPoint(Vec2(148, 180)))) << "tile (1, 0)";
    EXPECT_TRUE(isBackground(pic.atPoint(Vec2(180, 180)))) << "no tile at (2, 0)";
    EXPECT_FALSE(isBackground(pic.atPoint(Vec2(148, 148)))) << "tile (1, 1), drawn as its sprite";
    EXPECT_TRUE(isBackground(pic.atPoint(Vec2(116, 148)))) << "no tile at (0, 1)";
}

TEST_F(ShotTest, OpacityAndColourAreDrawn) {
    Sprite* full = sprite(scene, "a.png", Size(80, 80), Vec2(200, 300), Color3B(40, 220, 40));
    Sprite* half = sprite(scene, "b.png", Size(80, 80), Vec2(400, 300), Color3B(40, 220, 40));
    // Size and colour match the first sprite, so opacity is the one thing that can make the two
    // probes differ.
    half->setOpacity(100);
    ScreenPicture pic = h.picture();
    Color4B a = pic.atPoint(Vec2(200, 300)), b = pic.atPoint(Vec2(400, 300));
    EXPECT_EQ(dominant(a), 'g') << show(a);
    EXPECT_EQ(dominant(b), 'g') << show(b);
    EXPECT_GT(a.g - b.g, 20) << "the fainter sprite is fainter: " << show(a) << " vs " << show(b);
    ASSERT_NE(full, nullptr);
}

TEST_F(ShotTest, DrawingOrderFollowsZAndNegativeChildrenGoUnderTheirParent) {
    // Red covers x 250..350 and blue x 290..390. They share x 290..350, and the probe at 320 is
    // the middle of that strip.
    Sprite* red = sprite(scene, "red.png", Size(100, 100), Vec2(300, 300), Color3B::RED);
    Sprite* blue = sprite(scene, "blue.png", Size(100, 100), Vec2(340, 300), Color3B::BLUE);
    const Vec2 overlap(320, 300);
    EXPECT_EQ(dominant(h.picture().atPoint(overlap)), 'b') << "the later arrival on top";
    // Up to here both have the same z and the order of arrival decides. Raising the earlier one to
    // 1 has to override that order.
    red->setLocalZOrder(1);
    EXPECT_EQ(dominant(h.picture().atPoint(overlap)), 'r') << "the higher z on top";
    ASSERT_NE(blue, nullptr);

    Sprite* parent = sprite(scene, "parent.png", Size(100, 100), Vec2(800, 300), Color3B::RED);
    // This reuses the 100 x 100 frame registered for the blue sprite above, so it depends on that
    // call. At (50, 50) in the parent's coordinates it covers the parent exactly, and drawing
    // order alone decides the colour at the centre.
    Sprite* under = Sprite::fromFrame("blue.png");
    under->setPosition(Vec2(50, 50));
    under->setColor(Color3B::BLUE);
    parent->addChild(under, -1);
    EXPECT_EQ(dominant(h.picture().atPoint(Vec2(800, 300))), 'r') << "a child of negative z is drawn first";
    under->setLocalZOrder(0);
    EXPECT_EQ(dominant(h.picture().atPoint(Vec2(800, 300))), 'b');
}

// The text box on the picture is the label's laid-out size, by the metric
// the layout uses: a text that overflows there overflows on the picture.
TEST_F(ShotTest, ALabelsTextBoxHasTheMetricsWidth) {
    struct Case {
        const char* what;
        std::string text;
        float size;
        Size box;
        float wantW, wantH;
    } cases[] = {
        {"12 ASCII code points at 20", "Hello, world", 20, {}, 120, 24},
        {"2 wide code points and 2 ASCII at 16", "\xea\xb0\x80\xeb\x82\x98" "ab", 16, {}, 48, 19.2f},
        {"wrapped into a box 100 wide", "one two three four", 20, {100, 0}, 100, 48},
    };
    // The labels hang from their upper left corner at y 650, 500 and 350, far enough apart that no
    // box reaches the next one's probes.
    float y = 650;
    for (const Case& c : cases) {
        Label* l = Label::create(c.text, "", c.size, c.box);
        ASSERT_NE(l, nullptr);
        l->setAnchorPoint(Vec2(0, 1));
        l->setPosition(Vec2(100, y));
        scene->addChild(l);
        // The layout is checked before the picture: if the size itself is wrong, the test stops
        // here and the pixel probes are not blamed for it.
        ASSERT_FLOAT_EQ(l->contentSize().width, c.wantW) << c.what;
        ASSERT_FLOAT_EQ(l->contentSize().height, c.wantH) << c.what;
        ScreenPicture pic = h.picture();
        // Both rows lie one point inside the box. The side probes lie half a point inside and
        // those beyond it 1.5 points outside, so a box off by two points is caught.
        const float top = y - 1, bottom = y - c.wantH + 1;
        EXPECT_FALSE(isBackground(pic.atPoint(Vec2(100.5f, top)))) << c.what << ": left edge";
        EXPECT_FALSE(isBackground(pic.atPoint(Vec2(100 + c.wantW - 0.5f, top)))) << c.what << ": right edge";
        EXPECT_FALSE(isBackground(pic.atPoint(Vec2(100 + c.wantW - 0.5f, bottom)))) << c.what << ": bottom";
        EXPECT_TRUE(isBackground(pic.atPoint(Vec2(100 + c.wantW + 1.5f, top)))) << c.what << ": past the width";
        EXPECT_TRUE(isBackground(pic.atPoint(Vec2(98.5f, top)))) << c.what << ": before the start";
        EXPECT_TRUE(isBackground(pic.atPoint(Vec2(100.5f, y - c.wantH - 1.5f)))) << c.what << ": below";
        l->setVisible(false);
        y -= 150;
    }
}

// Ink, not only the box: each glyph is drawn in the cell the metric gives it,
// whether that is narrower than the font's own advance (the standard half
// size) or wider (a metric a test installs).
TEST_F(ShotTest, GlyphsStandInTheirMetricCells) {
    // The lambda below captures this by reference and reads whatever was last assigned. Take a new
    // picture after each change to the scene, or it searches the old one.
    ScreenPicture pic;
    auto inkIn = [&](float x0, float x1, float y0, float y1) {
        for (float x = x0; x < x1; x += 1)
            for (float y = y0; y < y1; y += 1)
                if (brightness(pic.atPoint(Vec2(x, y))) > 450) return true;
        return false;
    };
    for (float cellW : {20.f, 40.f}) {
        SCOPED_TRACE("cells " + std::to_string(int(cellW)) + " wide");
        // The first pass uses the standard metric, 20 points for a letter of size 40. The second
        // installs one as wide as the font size. The order matters, because the installed metric
        // stays in force for the rest of the test.
        if (cellW == 40) {
            TextMetric m;
            m.advance = [](uint32_t, float size) { return 1.0f * size; };
            TextMetrics::get().install(m);
        }
        Label* l = Label::create("WWWW", "", 40);
        l->setAnchorPoint(Vec2(0, 0));
        l->setPosition(Vec2(200, 300));
        scene->addChild(l);
        // If the label were laid out by another metric, the cells computed below would not be
        // where its letters are, so the test stops here.
        ASSERT_EQ(l->contentSize().width, 4 * cellW) << "the metric in force";
        pic = h.picture();
        for (int cell = 0; cell < 4; ++cell) {
            float x0 = 200.f + cellW * float(cell);
            // The search leaves 3 points free at both sides of the cell, so that a neighbour's
            // overhanging stroke does not count as this letter's ink.
            EXPECT_TRUE(inkIn(x0 + 3, x0 + cellW - 3, 300, 348)) << "cell " << cell;
        }
        EXPECT_FALSE(inkIn(200 + 4 * cellW + 3, 500, 300, 348)) << "no ink past the last cell";
        // The next label goes to the same place. This one left there would add ink to its cells.
        l->removeFromParent();
    }

    // Text past a fixed box height runs on below it, as the layout lets it.
    Label* tall = Label::create("aa bb cc dd", "", 20, Size(50, 24));
    tall->setAnchorPoint(Vec2(0, 0));
    tall->setPosition(Vec2(700, 400));
    scene->addChild(tall);
    // The metric installed in the second pass still holds: a letter of size 20 is 20 wide, so "aa"
    // takes 40 and "aa bb" would take 100. In a box 50 wide each word gets a line. With half-size
    // letters "aa bb" would be exactly 50 and fit.
    ASSERT_EQ(tall->lineCount(), 4u);
    pic = h.picture();
    // The box is y 400..424 and holds the first line. The other three lines, 24 each, reach down
    // to 400 - 72 = 328. The search ends at 398, so ink of the first line at the box's edge is not
    // counted.
    EXPECT_TRUE(inkIn(700, 750, 400 - 3 * 24, 398)) << "the lines past the box are drawn under it";
}

// A font without a script draws every letter of it as one and the same box,
// so two letters of each script must leave different ink; a Thai mark
// stands over its letter.
TEST_F(ShotTest, EveryScriptOfTheLanguagesDrawsItsOwnGlyphs) {
    // Draws a text at a fixed place and returns which points of an area 80 wide and 48 high are
    // bright. Since place and area are the same for each call, two results can be compared element
    // by element. The label is removed before returning, so that the next text is drawn alone.
    auto inkOf = [&](const std::string& text) {
        Label* l = Label::create(text, "", 40);
        l->setAnchorPoint(Vec2(0, 0));
        l->setPosition(Vec2(200, 300));
        scene->addChild(l);
        ScreenPicture pic = h.picture();
        l->removeFromParent();
        std::vector<bool> ink;
        // The rows go one after another with 80 points each, so an index i stands for x = 200 + i
        // % 80. The mark's check further down relies on this layout.
        for (float y = 300; y < 348; y += 1)
            for (float x = 200; x < 280; x += 1) ink.push_back(brightness(pic.atPoint(Vec2(x, y))) > 450);
        return ink;
    };
    const std::vector<std::pair<const char*, std::pair<std::string, std::string>>> scripts = {
        {"Hangul", {"\xea\xb0\x80", "\xeb\x82\x98"}},    // U+AC00, U+B098
        {"kana", {"\xe3\x81\x82", "\xe3\x81\x84"}},      // U+3042, U+3044
        {"Han", {"\xe4\xb8\x80", "\xe5\xa4\xa7"}},       // U+4E00, U+5927
        {"Thai", {"\xe0\xb8\x81", "\xe0\xb8\x82"}},      // U+0E01, U+0E02
        {"Latin", {"A", "B"}},
    };
    for (const auto& [script, letters] : scripts) {
        SCOPED_TRACE(script);
        const std::vector<bool> a = inkOf(letters.first), b = inkOf(letters.second);
        // Needed beside the comparison: a letter that draws nothing would still differ from one
        // that does.
        EXPECT_NE(std::count(a.begin(), a.end(), true), 0) << "the letter left no ink";
        EXPECT_NE(a, b) << "two letters drew the same";
    }
    // U+0E01 with U+0E49 over it: the mark's ink falls in the letter's cell,
    // and the mark's own cell stays empty.
    const std::vector<bool> marked = inkOf("\xe0\xb8\x81\xe0\xb9\x89"), plain = inkOf("\xe0\xb8\x81");
    EXPECT_NE(marked, plain) << "the mark drew nothing";
    size_t inSecondCell = 0;
    // The letter's cell is columns 0..39 and a second cell would begin at column 40. Counting
    // starts at 44, so strokes may overhang by up to 4 points. For example i = 204 gives 204 % 80
    // = 44, which is x 244 and counts.
    for (size_t i = 0; i < marked.size(); ++i)
        if (marked[i] && i % 80 >= 44) ++inSecondCell;
    EXPECT_EQ(inSecondCell, 0u) << "the mark stood in a cell of its own";
}

// A Thai word shows no gaps: its marks take no cell, so every cell of the
// label's width holds a letter's ink.
TEST_F(ShotTest, AThaiWordDrawsWithoutGaps) {
    // "ได้รับ": U+0E44 U+0E14 U+0E49 U+0E23 U+0E31 U+0E1A, two marks on four letters.
    Label* l = Label::create(
        "\xe0\xb9\x84\xe0\xb8\x94\xe0\xb9\x89\xe0\xb8\xa3\xe0\xb8\xb1\xe0\xb8\x9a", "", 40);
    l->setAnchorPoint(Vec2(0, 0));
    l->setPosition(Vec2(200, 300));
    scene->addChild(l);
    // Six code points, but the two marks add no width: four letters at the full size of 40 make
    // 160. The cells probed below rest on this.
    ASSERT_EQ(l->contentSize().width, 4 * 40) << "four letters wide";
    // Leaves the word as a picture file for people to look at; the checks below use a picture of
    // their own.
    h.panelScreenshot("Thai-word");
    ScreenPicture pic = h.picture();
    // Each cell is searched over 32 x 48 = 1536 points, 4 points in from its sides. Ink is
    // counted, not just found, and more than 20 points are asked for, so that a speck from a
    // neighbour does not fill a gap.
    for (int cell = 0; cell < 4; ++cell) {
        const float x0 = 200.f + 40.f * float(cell);
        int ink = 0;
        for (float x = x0 + 4; x < x0 + 36; x += 1)
            for (float y = 300; y < 348; y += 1) ink += brightness(pic.atPoint(Vec2(x, y))) > 450;
        EXPECT_GT(ink, 20) << "cell " << cell << " is a gap";
    }
}

TEST_F(ShotTest, ScrollAndListViewsClipTheirChildren) {
    // A view 300 x 200 at (400, 200); inside it a sprite across its bottom edge.
    ScrollView* sv = ScrollView::create();
    sv->setAnchorPoint(Vec2(0, 0));
    sv->setPosition(Vec2(400, 200));
    sv->setContentSize(Size(300, 200));
    // The inner area is 600 high in a view of 200, and at the start their tops meet. Its bottom
    // therefore lies 400 below the view's, and inner y 400 falls on the view's lower edge at world
    // y 200.
    sv->setInnerSize(Size(300, 600));
    scene->addChild(sv);
    SpriteFrameCache::get().addFrame("row.png", Size(280, 100));
    Sprite* row = Sprite::fromFrame("row.png");
    row->setColor(Color3B::RED);
    row->setPosition(Vec2(150, 400));  // inner at y -400: the row spans 150..250 in world
    sv->addChild(row);

    // A list 300 x 200 at (800, 200) of 80-high rows: the third spans 160..240 from the top.
    ListView* list = ListView::create();
    list->setAnchorPoint(Vec2(0, 0));
    list->setPosition(Vec2(800, 200));
    list->setContentSize(Size(300, 200));
    scene->addChild(list);
    SpriteFrameCache::get().addFrame("item.png", Size(300, 80));
    // Five rows of 80 make 400 points in a view of 200, so the list has to clip. The third row
    // covers world y 160..240 and the view ends at 200: the probe at 215 meets its visible part
    // and the one at 185 its clipped part.
    for (int i = 0; i < 5; ++i) {
        Button* item = Button::create("item.png", "", "", TextureType::FRAME);
        item->setColor(Color3B::BLUE);
        list->pushBack(item);
    }

    ScreenPicture pic = h.picture();
    struct Case {
        const char* what;
        Vec2 inside, clipped;
        char colour;
    } cases[] = {
        {"scroll view", {550, 230}, {550, 170}, 'r'},
        {"list view", {950, 215}, {950, 185}, 'b'},
    };
    // Each pair of probes falls on one and the same child, above and below the view's edge. A
    // missing child fails the first check and missing clipping the second.
    for (const Case& c : cases) {
        EXPECT_EQ(dominant(pic.atPoint(c.inside)), c.colour) << c.what << ": inside the view";
        EXPECT_TRUE(isBackground(pic.atPoint(c.clipped))) << c.what << ": clipped below the view";
    }
    // What the picture leaves out cannot be touched either.
    EXPECT_EQ(h.topTouchTarget(Vec2(950, 185)).node, nullptr);
    // The same two points as in the list's case above: where the row is drawn it takes the touch,
    // and where it is cut off nothing does.
    EXPECT_EQ(h.topTouchTarget(Vec2(950, 215)).node, list->itemAt(2));

    // Scrolled to the bottom, the row that was clipped is drawn.
    list->jumpToBottom();
    // The earlier picture was taken before the jump, so a new one is needed. The last row now
    // stands on the view's lower edge, y 200..280, and the probe lies in it.
    EXPECT_EQ(dominant(h.picture().atPoint(Vec2(950, 210))), 'b');
}

// Before the game sets its design size the picture is the frame's; one too
// large for memory is scaled down, not refused.
TEST(ShotArea, ALargeFrameIsScaledDownToFit) {
    eng::test::HeadlessConfig cfg = eng::test::fixtureConfig(AssetPolicy::Strict);
    // The longer side sets the scale: 30000 points have to fit into 8192 pixels, about 0.273
    // pixels a point. The height follows the same scale, 819.2 pixels, which is why 820 is
    // expected.
    cfg.frameSize = Size(30000, 3000);
    Headless big{cfg};
    Scene* s = create<Scene>();
    big.engine().runScene(s);
    SpriteFrameCache::get().addFrame("middle.png", Size(3000, 1000));
    Sprite* mid = Sprite::fromFrame("middle.png");
    mid->setPosition(Vec2(15000, 1500));
    s->addChild(mid);
    ScreenPicture pic = big.picture();
    EXPECT_EQ(pic.width, eng::test::kMaxPictureSide);
    EXPECT_EQ(pic.height, 820) << "3000 points at 8192 / 30000 pixels a point, rounded up";
    // The sprite covers x 13500..16500, about pixels 3686..4505. The middle column 4096 is inside
    // it and the quarter column 2048 well outside, so the contents were scaled along with the
    // picture and not cropped.
    EXPECT_FALSE(isBackground(pic.at(pic.width / 2, pic.height / 2)));
    EXPECT_TRUE(isBackground(pic.at(pic.width / 4, pic.height / 2)));
}

// Reads the file as it is, without newline translation. A file that cannot be opened gives an
// empty string, so callers need a check on the bytes that follow.
std::string readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST_F(ShotTest, PicturesAreWrittenAsPngAndFailuresSayWhy) {
    eng::test::TempDir dir;
    sprite(scene, "x.png", Size(40, 40), Vec2(20, 20));
    ASSERT_TRUE(h.screenshot(dir.path + "shot.png"));
    std::string bytes = readBytes(dir.path + "shot.png");
    Image img;
    // The size is read back from the file's own header, so the file is shown to be a picture of
    // the right size and not just to exist.
    ASSERT_TRUE(Image::readHeader(bytes.data(), bytes.size(), img));
    EXPECT_EQ(img.width(), 1280u);
    EXPECT_EQ(img.height(), 720u);

    std::string why;
    // The reason is the system's own text for the error, here for a missing folder. The second
    // case names the folder itself as the target, and why is overwritten by the new failure.
    EXPECT_FALSE(h.screenshot(dir.path + "no/such/folder.png", &why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_FALSE(h.screenshot(dir.path, &why));
    EXPECT_EQ(why, "Is a directory");
}

// A picture that cannot be written destroys nothing: what stood at the path
// stays as it was, and no temporary is left beside it.
TEST_F(ShotTest, AFailedPictureLeavesWhatStoodAtItsPath) {
    eng::test::TempDir dir;
    sprite(scene, "x.png", Size(40, 40), Vec2(20, 20));
    const std::string old = dir.path + "old.png";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the harness touches the path.
    std::ofstream(old, std::ios::binary) << "the picture of yesterday";
    // Lists the names in the folder. The directory iterator promises no order, so they are sorted;
    // otherwise two listings of the same files could differ.
    auto entries = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> before = entries();

    // A write cut short (here by a file-size limit, as a full disk would).
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error instead, which is the case to be tested.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // 64 bytes are too few for the picture. Only the soft limit is lowered: with the hard one
    // untouched, the process may raise it again afterwards.
    tiny.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    std::string why;
    // The result is kept and checked further down, because the limit holds for each file the
    // process writes. A check here could return or print while it is still in force.
    const bool written = h.screenshot(old, &why);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(why, "File too large");
    EXPECT_EQ(readBytes(old), "the picture of yesterday");
    // The whole listing is compared, so a temporary left behind under whatever name is noticed.
    EXPECT_EQ(entries(), before);

    // Not a file: a link to a device is refused, and stays a link.
    const std::string link = dir.path + "device.png";
    // /dev/null would accept each byte, so a plain write through the link would seem to succeed,
    // and replacing the path would destroy the link. Both must be ruled out.
    ASSERT_EQ(::symlink("/dev/null", link.c_str()), 0);
    EXPECT_FALSE(h.screenshot(link, &why));
    EXPECT_EQ(why, "not a regular file");
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // And a good write replaces the old picture whole.
    ASSERT_TRUE(h.screenshot(old, &why)) << why;
    std::string bytes = readBytes(old);
    Image img;
    EXPECT_TRUE(Image::readHeader(bytes.data(), bytes.size(), img));
    // That makes two entries, old.png and device.png: the successful write has left no temporary
    // either.
    EXPECT_EQ(entries().size(), before.size() + 1) << "only the link was added";
}

TEST(PanelScreens, OnePicturePerPanelTypeInItsSubsystemsFolderUnderTheBuildFolder) {
    std::string path = eng::test::panelScreenPath("InventoryPanel");
    const std::string tail = "/screens/harness/InventoryPanel.png";
    // The subtraction below is unsigned. A path shorter than the tail would wrap it to a huge
    // position and substr would throw, so the test stops here first.
    ASSERT_GT(path.size(), tail.size());
    EXPECT_EQ(path.substr(path.size() - tail.size()), tail);
    EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    // The two dots, both slashes and the space each become one underscore: "../" turns into "___",
    // and "Evil/Panel Type" into "Evil_Panel_Type". With no slash left the name cannot climb out
    // of the folder.
    std::string odd = eng::test::panelScreenPath("../Evil/Panel Type");
    EXPECT_EQ(odd, path.substr(0, path.size() - tail.size()) + "/screens/harness/___Evil_Panel_Type.png")
        << "no name leaves the folder";
}

TEST(PanelScreens, TheFolderIsTheTestBinarysSubsystem) {
    // The directory part is dropped, then the prefix "test_game_", or else "test_". For
    // "test_game_" alone the longer prefix would leave an empty name, so just "test_" goes and
    // "game_" remains. A name without a prefix is kept, and a space becomes an underscore.
    const std::pair<const char*, const char*> cases[] = {
        {"/work/build/default/tests/test_game_Pet", "Pet"},
        {"test_game_MiniGame", "MiniGame"},
        {"tests/test_harness", "harness"},
        {"test_host", "host"},
        {"corehost", "corehost"},
        {"test_game_", "game_"},
        {"../odd name", "odd_name"},
    };
    for (const auto& [program, folder] : cases) EXPECT_EQ(eng::test::pictureFolderOf(program), folder) << program;
}

// Every kind the painter knows, in one picture people can look at:
// <build folder>/screens/harness/ScreenshotFixture.png.
TEST(PanelScreens, AFixtureOfEveryKindIsWrittenWhereTheSmokeTestPutsItsPictures) {
    Headless h{eng::test::fixtureConfig(AssetPolicy::Strict)};
    Scene* scene = eng::test::startBareScene(h);
    auto& frames = SpriteFrameCache::get();
    frames.addFrame("window_bg.png", Size(60, 60));
    frames.addFrame("title_bar.png", Size(500, 50));
    frames.addFrame("btn_ok.png", Size(160, 56));
    frames.addFrame("btn_close.png", Size(48, 48));
    frames.addFrame("icon_sword.png", Size(72, 72));
    frames.addFrame("check_bg.png", Size(40, 40));
    frames.addFrame("check_tick.png", Size(30, 30));
    frames.addFrame("gauge_hp.png", Size(240, 24));
    frames.addFrame("row_bg.png", Size(340, 64));

    NineSliceSprite* window = NineSliceSprite::fromFrame("window_bg.png");
    window->setContentSize(Size(760, 560));
    // Centred, the window covers x 260..1020 and y 80..640 on the screen. Its children are placed
    // from its lower left corner, so x 380 is its middle and y 530 is 30 below its top.
    window->setPosition(Vec2(0.5f * kW, 0.5f * kH));
    scene->addChild(window);
    Sprite* bar = Sprite::fromFrame("title_bar.png");
    bar->setPosition(Vec2(380, 530));
    bar->setColor(Color3B(255, 200, 120));
    window->addChild(bar);
    Label* title = Label::create("Inventory", "", 28);
    title->setPosition(Vec2(380, 530));
    title->setOutline(Color4B::BLACK, 2);
    window->addChild(title);
    Button* close = Button::create("btn_close.png", "btn_close_on.png", "", TextureType::FRAME);
    close->setPosition(Vec2(730, 530));
    window->addChild(close);

    Sprite* icon = Sprite::fromFrame("icon_sword.png");
    icon->setPosition(Vec2(80, 440));
    icon->setColor(Color3B(120, 200, 255));
    window->addChild(icon);
    Label* desc = Label::create("A plain sword. Its description wraps inside a box 300 wide, by the label metric.",
                                "", 18, Size(300, 0));
    desc->setAnchorPoint(Vec2(0, 1));
    desc->setPosition(Vec2(130, 476));
    window->addChild(desc);
    // By the standard metric the 51 characters at size 22 take 51 * 11 = 561 points. Starting at x
    // 300 the text ends at 861, about 100 past the window's width of 760.
    Label* wide = Label::create("A label too long for the window runs past its frame", "", 22);
    wide->setAnchorPoint(Vec2(0, 0.5f));
    wide->setPosition(Vec2(300, 40));
    wide->setTextColor(Color4B(255, 120, 120, 255));
    window->addChild(wide);

    ProgressTimer* hp = ProgressTimer::create(Sprite::fromFrame("gauge_hp.png"));
    hp->setType(ProgressTimer::Type::BAR);
    // With the midpoint at the left end and change along x alone, the bar fills sideways. At 65
    // percent of 240 points it ends at 156.
    hp->setMidpoint(Vec2(0, 0.5f));
    hp->setBarChangeRate(Vec2(1, 0));
    hp->setPercentage(65);
    hp->setColor(Color3B(220, 60, 60));
    hp->setPosition(Vec2(250, 340));
    window->addChild(hp);
    ProgressTimer* cool = ProgressTimer::create(Sprite::fromFrame("icon_sword.png"));
    cool->setPercentage(30);
    cool->setPosition(Vec2(490, 440));
    window->addChild(cool);

    CheckBox* box = CheckBox::create("check_bg.png", "check_bg.png", "check_tick.png", "", "", TextureType::FRAME);
    box->setSelected(true);
    box->setPosition(Vec2(560, 440));
    window->addChild(box);
    Text* boxText = Text::create("Auto", "", 18);
    boxText->setPosition(Vec2(620, 440));
    window->addChild(boxText);
    TextField* field = TextField::create("Type a name", "", 20);
    field->setFixedSize(true);
    field->setContentSize(Size(260, 36));
    field->setPosition(Vec2(580, 380));
    window->addChild(field);
    field->attachInput();

    ListView* list = ListView::create();
    list->setAnchorPoint(Vec2(0, 0));
    list->setPosition(Vec2(30, 80));
    list->setContentSize(Size(340, 220));
    // Five rows of 64 with four gaps of 6 need 344 points in a list 220 high, so the fixture also
    // shows rows that are cut off.
    list->setMargin(6);
    window->addChild(list);
    for (int i = 0; i < 5; ++i) {
        Button* row = Button::create("row_bg.png", "", "", TextureType::FRAME);
        row->setColor(i % 2 ? Color3B(180, 180, 255) : Color3B(255, 255, 180));
        Text* t = Text::create("Row " + std::to_string(i + 1), "", 20);
        t->setPosition(Vec2(170, 32));
        row->addChild(t);
        list->pushBack(row);
    }

    Button* ok = Button::create("btn_ok.png", "btn_ok_on.png", "btn_ok_off.png", TextureType::FRAME);
    ok->setPosition(Vec2(480, 150));
    window->addChild(ok);
    Button* buy = Button::create("btn_ok.png", "btn_ok_on.png", "btn_ok_off.png", TextureType::FRAME);
    buy->setPosition(Vec2(660, 150));
    // Three buttons share one frame name so that their states can be compared side by side: ok is
    // left alone, buy is disabled, and held is pressed just before the picture.
    buy->setEnabled(false);
    window->addChild(buy);
    Button* held = Button::create("btn_ok.png", "btn_ok_on.png", "btn_ok_off.png", TextureType::FRAME);
    held->setPosition(Vec2(570, 250));
    window->addChild(held);

    skel::SkeletonNode* hero = skel::SkeletonNode::fromFile("skeletons/hero.skel", "skeletons/hero.atlas.txt");
    ASSERT_NE(hero, nullptr);
    hero->setPosition(Vec2(1140, 200));
    hero->play(0, "idle", true);
    scene->addChild(hero);
    TileMap* map = TileMap::load("maps/board.tmx");
    ASSERT_NE(map, nullptr);
    map->setPosition(Vec2(20, 20));
    scene->addChild(map);
    Label* hidden = Label::create("never drawn", "", 30);
    // Above the window's top at y 640, so if it were drawn by mistake it would stand out on the
    // bare screen.
    hidden->setPosition(Vec2(640, 700));
    hidden->setVisible(false);
    scene->addChild(hidden);

    h.step(1);
    // The touch has to be down while the picture is taken, so it is released after
    // panelScreenshot. worldCentre is needed because the button's position is relative to the
    // window: (570, 250) there is (830, 330) on the screen.
    h.touchDown(0, Headless::worldCentre(held));
    std::string path = h.panelScreenshot("ScreenshotFixture");
    h.touchUp(0, Headless::worldCentre(held));
    // The returned path is checked before the file is read, so a failed or misplaced write is
    // reported as such and not as a broken header.
    ASSERT_EQ(path, eng::test::panelScreenPath("ScreenshotFixture"));
    std::string bytes = readBytes(path);
    Image img;
    ASSERT_TRUE(Image::readHeader(bytes.data(), bytes.size(), img));
    EXPECT_EQ(img.width(), 1280u);
    EXPECT_EQ(img.height(), 720u);
}

}  // namespace
