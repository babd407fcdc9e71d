// Script commands that play the game's tutorials as a player does.
#include <cmath>
#include <cstdlib>
#include <string>

#include "Classes/App/GameController.h"
#include "Classes/Scenes/TutorialBase.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "host/Host.h"
#include "platform/engine/Button.h"

namespace host {
namespace {

TutorialBase* runner() {
    GameController* gc = GameController::GetInstance();
    TutorialPanel* panel = gc ? gc->tutorialPanel() : nullptr;
    return panel ? panel->runner() : nullptr;
}

const char kUsage[] = "usage: tutorial <type> [timeout]";

// The tutorials by type, as the host's log names them.
const char* tutorialName(int32_t type) {
    switch (type) {
    case TUTORIAL_CHARACTER_INTRO: return "character intro";
    case TUTORIAL_CHARACTER_AFTER_NICKNAME: return "character after nickname";
    case TUTORIAL_CHARACTER_AFTER_APPEARANCE: return "character after appearance";
    case TUTORIAL_LOBBY_ARRIVAL: return "lobby arrival";
    case TUTORIAL_POTION_SHOP_AND_PETS: return "potion shop and pets";
    case TUTORIAL_FIRST_RANDOM_QUEST: return "first random quest";
    case TUTORIAL_WORLD_MAP: return "world map";
    case TUTORIAL_REGION_SELECTION: return "region selection";
    case TUTORIAL_FIELD_RETURN: return "field return";
    case TUTORIAL_CHARACTER_STATUS_TAB: return "character status tab";
    case TUTORIAL_FIRST_REINCARNATION: return "first reincarnation";
    case TUTORIAL_SINGLE_PAGE: return "single page";
    case TUTORIAL_SP_LEVEL_RESET_QUEST: return "SP level reset quest";
    case TUTORIAL_CHARACTER_SCREEN_CLOSED: return "character screen closed";
    case TUTORIAL_LEAGUE_INFO: return "league info";
    case TUTORIAL_FIVE_PAGES: return "five pages";
    case TUTORIAL_NO_RANDOM_QUEST: return "no random quest";
    case TUTORIAL_RANDOM_QUEST_DIALOG: return "random quest dialog";
    }
    return nullptr;
}

struct TutorialProbeInstaller {
    TutorialProbeInstaller() {
        Host::tutorialProbe() = []() -> std::string {
            TutorialBase* r = runner();
            if (!r || r->step() == TutorialBase::STEP_IDLE || r->step() == TutorialBase::STEP_FINISHED) return "";
            const char* name = tutorialName(r->type());
            return std::to_string(r->type()) + (name ? std::string(" (") + name + ")" : std::string());
        };
    }
} tutorialProbeInstaller;

// Waits for tutorial <type> to start, then reads each page with a touch in
// the middle of the screen while the guide talks and touches the offered
// spot when the tutorial waits for it, until the tutorial ends. The timeout
// (virtual seconds) spans the whole of it.
CommandRegistrar tutorialCmd("tutorial", [](Host& host, const std::vector<std::string>& w) {
    char* e = nullptr;
    long type = w.empty() ? 0 : std::strtol(w[0].c_str(), &e, 10);
    double timeout = host.options().timeout;
    bool ok = !w.empty() && w.size() <= 2 && !w[0].empty() && *e == 0 && type > 0 && type < 1000;
    if (ok && w.size() == 2) {
        timeout = std::strtod(w[1].c_str(), &e);
        ok = !w[1].empty() && *e == 0 && std::isfinite(timeout) && timeout >= 0;
    }
    if (!ok) {
        host.say(kUsage);
        return int(EXIT_USAGE);
    }
    const eng::Rect screen = host.h().screenArea();
    const eng::Vec2 middle(screen.origin.x + screen.size.width / 2, screen.origin.y + screen.size.height / 2);
    bool started = false;
    int rc = host.waitFor(
        [&] {
            TutorialBase* r = runner();
            // Once it ran, another tutorial in its place means it ended and
            // its last touch started the next one at once.
            if (started && r && r->type() != type) return true;
            if (!r || r->type() != type) return false;
            const int step = r->step();
            if (step == TutorialBase::STEP_IDLE) return false;
            started = true;
            if (step == TutorialBase::STEP_FINISHED) return true;
            // A tap steps a frame of its own; the condition is asked again after it.
            if (step == TutorialBase::STEP_WAITING_TOUCH && r->inputButton())
                host.h().tap(r->inputButton());
            else if (step == TutorialBase::STEP_DIALOGUE && r->talkShown())
                host.h().tap(middle);
            host.noteTutorial();
            TutorialBase* after = runner();
            return after && (after->type() != type || after->step() == TutorialBase::STEP_FINISHED);
        },
        timeout);
    if (rc == EXIT_TIMEOUT) {
        TutorialBase* r = runner();
        if (!started)
            host.say("corehost: tutorial " + w[0] + " did not start");
        else
            host.say("corehost: tutorial " + w[0] + " did not end (step " + std::to_string(r ? r->step() : -1) + ")");
    }
    return rc;
});

}  // namespace
}  // namespace host
