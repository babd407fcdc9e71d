/*
 * Builds the tutorial overlay: a hidden full-screen touch button and a runner that plays one
 * script at a time. SetTutorialType asks the runner for a script and ShowPanel plays its first
 * step before anything is visible; UpdateUi then feeds frame time to the runner. Touches go the
 * other way, through onTouchBegan to the runner, which turns pages. Init must come first, since
 * both the runner and rootNode are set there.
 */
#include "Classes/Scenes/TutorialPanel.h"

#include <new>

#include "Classes/App/StoredData.h"
#include "Classes/Panels/PanelKit.h"
#include "framework/Main/GameManager.h"

namespace {
constexpr int kTouchBlockZ = 100;
// transparent_10x10.png scaled over the 1280 x 720 design area.
constexpr float kTouchBlockScaleX = 128, kTouchBlockScaleY = 72;
}  // namespace

TutorialPanel::TutorialPanel() = default;
TutorialPanel::~TutorialPanel() = default;

void TutorialPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, kZOrder);
    BuildNodes(this, {
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, kTouchBlockZ).Sound(Click::None)
            .Scale(kTouchBlockScaleX, kTouchBlockScaleY).Hidden().Name("touchBlock"),
    }, this);
    runner_.reset(new (std::nothrow) TutorialBase());
    // rootNode is set only once the runner is ready, and ShowPanel refuses to show without it.
    if (runner_ && runner_->Init(this)) {
        rootNode = runner_->root();
        HidePanel(false);
    }
}

void TutorialPanel::SetTutorialType(int type) {
    if (!runner_) return;
    const int32_t step = runner_->step();
    if (step != TutorialBase::STEP_IDLE && step != TutorialBase::STEP_FINISHED) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,tutorial already showing, state:%d", LOG_SRC, step);
        return;
    }
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    if (stored && stored->IsTutorialDone(type)) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,already finished, type:%d", LOG_SRC, type);
        return;
    }
    // A type without a script would leave a screen that swallows every touch
    // with nothing to end it.
    if (!runner_->Ready(type)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no tutorial script, type:%d", LOG_SRC, type);
        return;
    }
    ShowPanel();
}

void TutorialPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // A zero step makes the script set up its first content before the overlay is visible, without
    // using up any time.
    UpdateUi(0);
    // A script may end in that step already; it stays hidden then.
    if (runner_->step() == TutorialBase::STEP_FINISHED) return;
    setVisible(true);
    touchEnable(true);
}

void TutorialPanel::UpdateUi(float dt) {
    if (runner_) runner_->ProceedStep(dt);
}

void TutorialPanel::SetTouchBlock(bool shown) {
    if (auto* block = Named("touchBlock")) block->setVisible(shown);
}

void TutorialPanel::ReadingCompleted() {
    if (runner_) runner_->ReadFullText();
}

bool TutorialPanel::onTouchBegan(eng::Touch*, eng::Event*) {
    // Outside the dialogue step the touch is still claimed, but turns no page.
    if (runner_ && runner_->step() == TutorialBase::STEP_DIALOGUE) ReadingCompleted();
    return true;
}
