// Script commands that play the game's tutorials as a player does.
#include <cmath>
#include <cstdlib>

#include "Classes/App/GameController.h"
#include "Classes/Scenes/TutorialBase.h"
#include "Classes/Scenes/TutorialPanel.h"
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
