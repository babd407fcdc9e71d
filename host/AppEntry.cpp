// The host launches the game through its app-init entry, as the engine does.
#include "Classes/App/AppDelegate.h"
#include "Classes/App/GameController.h"
#include "Classes/App/StoredData.h"
#include "Classes/Panels/ResponseWaitingPanel.h"
#include "framework/Main/GameManager.h"
#include "framework/Network/Network.h"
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
        Host::sceneSettledProbe() = [] {
            GameController* gc = GameController::GetInstance();
            return !gc || (!gc->outgoingScene() && (!gc->currentScene() || gc->currentScene()->displayedOpacity() == 255));
        };
        // The spinner up over a connection a server holds open: an answer is
        // on its way (a server that never took the connection answers nothing).
        Host::answerAwaitedProbe() = [] {
            GameController* gc = GameController::GetInstance();
            const ResponseWaitingPanel* waiting = gc ? gc->responseWaitingPanel() : nullptr;
            const Network* net = Network::Current();
            return waiting && waiting->isVisible() && net && net->HasOpenSession();
        };
    }
} installer;
}  // namespace

eng::test::AppInitEntry appEntry() { return &AppInitEntry; }

bool storeReturningPlayer(int language, const std::string& account) {
    GameManager* gm = GameManager::GetInstance();
    StoredData* stored = gm ? gm->GetStoredData() : nullptr;
    GameController* gc = GameController::GetInstance();
    uuid_t id;
    if (!stored || !gc || language < 0 || language > 7 || uuid_parse(account.c_str(), id) != 0) return false;
    stored->SaveLanguageType(int8_t(language));
    stored->SaveIsSelectLanguage();
    stored->SaveTutorial(1);
    stored->SaveUserId(1, id);
    stored->SaveSelectedHeroNo(1);
    // Started again, the game reads the store as a phone does on its start.
    gc->Restart();
    return true;
}

bool storeNewPlayer(int language) {
    GameManager* gm = GameManager::GetInstance();
    StoredData* stored = gm ? gm->GetStoredData() : nullptr;
    GameController* gc = GameController::GetInstance();
    if (!stored || !gc || language < 0 || language > 7) return false;
    // As the language dialog keeps the player's choice; the game then starts
    // again to read it, before the first frame here.
    stored->SaveLanguageType(int8_t(language));
    stored->SaveIsSelectLanguage();
    gc->Restart();
    return true;
}
}  // namespace host
