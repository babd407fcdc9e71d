// The game launched headless and brought straight to one scene, for tests of
// what a scene shows and receives:
//   eng::test::GameInScene game(1);  // the title, over the run's assets
//   game.h.tap(...);
// A scene is reached through the controller's own scene change, not through
// the connection chain, so no server is needed to stand in the lobby or the
// world.
#pragma once

#include <utility>

#include "tests/support/Fixtures.h"
#include "tests/support/Headless.h"

class GameController;

namespace eng::test {

// Scene numbers as the controller counts them: 0 logo, 1 title, 2 lobby,
// 3 prologue, 4 character making, 5 world.
constexpr int kFirstScene = 0;
constexpr int kLastScene = 5;

// Changes the launched game to `scene` (unless it is there already) and
// steps frames until it has faded in and the scene it replaced is gone.
// False when the controller refuses the change or the scene does not settle.
bool bringToScene(Headless& h, int scene);
// The same for a scene enum (its values are the scene numbers).
template <class Scene>
bool bringToScene(Headless& h, Scene scene) {
    return bringToScene(h, static_cast<int>(scene));
}

// The launched game's controller (null before the launch).
GameController* gc();

class GameInScene {
public:
    template <class Scene>
    explicit GameInScene(Scene scene, HeadlessConfig cfg = gameConfig()) : h(std::move(cfg)) {
        start(static_cast<int>(scene));
    }
    GameInScene(const GameInScene&) = delete;
    GameInScene& operator=(const GameInScene&) = delete;

    Headless h;

    // The scene showed and settled; a test checks it first.
    bool ready() const { return ready_; }
    GameController* controller() const;
    eng::Node* scene() const;

private:
    void start(int scene);
    bool ready_ = false;
};

}  // namespace eng::test
