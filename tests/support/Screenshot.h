// A picture of the headless screen: the scene graph drawn as the player
// would see its layout. Our pictures have no pixels, so every sprite and
// nine-slice is a framed rectangle carrying its picture's name; texts are
// drawn glyph by glyph where the label metric places them, so a text that
// overflows in the layout overflows on the picture.
//
// What is drawn, in drawing order (children of negative z before their
// parent), at each node's world geometry, tinted by its displayed colour and
// faded by its displayed opacity:
//   colour layers and solid layout backgrounds as filled rectangles, and so
//   is the mask a panel lays over the screen ("mask_bg.png"): a dim layer;
//   sprites, nine-slices (with their cap lines), layout background images,
//   buttons and check boxes as framed rectangles with the shown picture's
//   name (a picture that covers the whole screen, a screen's background,
//   hides what lies behind it, as on the phone; a transparent touch area
//   does not); a button shows its state (normal, pressed, disabled), pressed
//   only when it has a pressed picture to show;
//   labels, texts and text fields as their laid-out lines over a faint box of
//   the laid-out size (a text field with the keyboard gets a caret);
//   progress timers with their filled part; skeletons as their bounds with
//   the skeleton file and animation; tile layers as their tiles;
//   scroll and list views clip their children to the view rectangle.
// Hidden subtrees are not drawn. The picture is not compared with anything:
// it is for people to look at, and for tests to probe at chosen points.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Types.h"

namespace eng {
class Node;
}

namespace eng::test {

// Pixels of a picture, row 0 at the top, straight (not premultiplied) RGBA.
struct ScreenPicture {
    int width = 0, height = 0;
    float scale = 1;   // pixels per design point
    Vec2 origin;       // the design point at the bottom left
    float pointsHigh = 0;
    std::vector<Color4B> pixels;

    Color4B at(int x, int y) const;
    // The pixel under a design point (origin at the bottom left, y up);
    // transparent black outside the picture.
    Color4B atPoint(const Vec2& p) const;
};

// The colour of the screen where nothing is drawn.
inline constexpr Color4B kScreenBackground{28, 30, 36, 255};
// Neither side of a picture exceeds this; a larger area is scaled down.
inline constexpr int kMaxPictureSide = 8192;

// Draws root's tree over the area of `points` design points whose bottom
// left is `origin`. A null root gives the bare background.
ScreenPicture paintScreen(const Node* root, const Size& points, const Vec2& origin = Vec2());

// The same, written as a PNG file. False, with why filled, when the area is
// empty or the file cannot be written.
bool writeScreenPng(const Node* root, const Size& points, const Vec2& origin, const std::string& path,
                    std::string& why);

// Where a panel smoke test puts its picture of one panel type:
// <build folder>/screens/<Subsystem>/<PanelType>.png, the build folder being
// that of the preset that built the harness and the subsystem the running
// test binary's (pictureFolderOf), so each subsystem's set can be looked
// through after a run. Characters other than letters, digits, '_' and '-'
// become '_'. The folder is made when it is missing.
std::string panelScreenPath(const std::string& panelType);

// The picture folder of a program: a test binary's subsystem
// ("test_game_Pet" -> "Pet", "test_harness" -> "harness"), any other program
// its own name.
std::string pictureFolderOf(const std::string& program);

}  // namespace eng::test
