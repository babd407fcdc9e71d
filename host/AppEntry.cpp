// The host launches the game through its app-init entry, as the engine does.
#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "host/AppEntry.h"
#include "host/Host.h"

namespace host {
namespace {
struct SceneProbeInstaller {
    SceneProbeInstaller() {
        Host::sceneProbe() = [] {
            GameController* gc = GameController::GetInstance();
            return gc ? gc->currentSceneType() : -1;
        };
    }
} installer;
}  // namespace

eng::test::AppInitEntry appEntry() { return &AppInitEntry; }
}  // namespace host
