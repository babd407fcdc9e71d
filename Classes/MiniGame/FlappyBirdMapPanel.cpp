/*
 * Runs a game in which taps make a dragon jump between moving columns. ShowPanel calls resetGame,
 * which puts the background, columns and dragon back and hands the start to runReadyStart as a
 * callback. From then on UpdateUi drives the play: its collision test also counts the score and
 * speeds up the columns, and a hit leads to endGame. playing_ and gameOver_ decide when taps and
 * tests count.
 */
#include "Classes/MiniGame/FlappyBirdMapPanel.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/HurdleColumn.h"
#include "Classes/MiniGame/PlayerCharacter.h"
#include "Classes/Panels/PanelKit.h"
#include "platform/engine/Actions.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

const char kMusic[] = "SOUND_BGM_MINIGAME_FLAPPY_BIRD";
const char kGameOverSound[] = "SOUND_EFFECT_MINIGAME_FLAPPY_DRAGON_GAMEOVER";

std::string flappySound(const char* alias) { return SoundManager::GetInstance()->GetSoundData(alias); }

}  // namespace

// The columns and the dragon are owned by plain pointers and deleted here.
FlappyBirdMapPanel::~FlappyBirdMapPanel() {
    for (HurdleColumn* c : columns_) delete c;
    delete dragon_;
}

void FlappyBirdMapPanel::Init(eng::Node* parent) {
    attachMap(parent);
    const eng::Size s = contentSize();
    // These names index the rows below and must keep their order, as must the Under() calls that
    // use them.
    enum { kStrip, kBack1, kBack2, kBack3, kTemple1, kTemple2, kReady, kPlate, kScore, kTap };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0, 0}, 0).Name("background"),
        NineSliceRow("Flappy_BGImage.png", VisibleSize(), {0, 0}, 0).Under(kStrip).Anchor(0, 0),
        NineSliceRow("Flappy_BGImage.png", VisibleSize(), {0, 0}, 0).Under(kStrip).Anchor(0, 0)
            .Offset(s.width - 6, 0),
        NineSliceRow("Flappy_BGImage.png", VisibleSize(), {0, 0}, 0).Under(kStrip).Anchor(0, 0)
            .Offset(2 * s.width - 10, 0),
        SpriteRow("Flappy_Temple.png", {0, 0}, 1).Under(kStrip).Anchor(0, 0),
        SpriteRow("Flappy_Temple.png", {0, 0}, 1).Under(kStrip).Anchor(0, 0).Name("temple2"),
        LabelRow("READY", 70, {0.5f, 0.5f}, 6).Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE)
            .Outline(eng::Color4B::BLACK, 3).Hidden().Name("ready"),
        SpriteRow("ingame_stage.png", {0.5f, 0.985f}, 3).Name("plate"),
        LabelRow("0", 25, {0.5f, 0.245f}, 3).Under(kPlate).Anchor(0.5f, 0.5f).Color(255, 255, 255).Name("score")
            .Text([this] { return TextFormat::Format("%d", int(score_)); }),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 4, [this](eng::ui::Button*) { tapped(); })
            .Size(VisibleSize()).OnBegan().Sound(Click::None).Name("tap"),
    }, this);
    strip_ = n[kStrip];
    ready_ = dynamic_cast<eng::Label*>(n[kReady]);
    // The second temple follows the first.
    if (n[kTemple1] && n[kTemple2]) n[kTemple2]->setPositionX(n[kTemple1]->contentSize().width);
    rootNode = strip_;
    // The columns are made once, even if Init runs again.
    if (columns_.empty()) {
        for (int i = 0; i < kColumnCount; ++i) {
            auto* c = new HurdleColumn();
            // A column that fails or has no root is dropped, so the loops can use GetRoot()
            // without a test. columns_ may then hold fewer than kColumnCount, which is why loops
            // go by its size.
            if (!c->Init(this) || !c->GetRoot()) {
                delete c;
                continue;
            }
            c->GetRoot()->setPositionX(kColumnEntry * s.width);
            c->ChangeColumnImage();
            addChild(c->GetRoot(), 1);
            columns_.push_back(c);
        }
    }
    dragon_ = new PlayerCharacter();
    dragon_->SetZOrder(2);
    dragon_->Init(this);
    gameOver_ = false;
    buildResultDialog();
    setVisible(false);
}

void FlappyBirdMapPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    CSoundManager::GetInstance()->playBgm(flappySound(kMusic), true, true, 1.0f);
    resetGame();
    setVisible(true);
    touchEnable(true);
}

// Returns everything to the start. playing_ turns false at once, so taps do nothing until
// playAllActions; after a lost game gameOver_ stays true until the callback, so UpdateUi runs no
// collision test meanwhile.
void FlappyBirdMapPanel::resetGame() {
    playing_ = false;
    const eng::Size s = contentSize();
    if (strip_) {
        // The old scroll is stopped before the strip is put back, or two endless moves would run
        // on it together.
        strip_->stopAllActions();
        strip_->setPosition(0, 0);
        // Each round slides the strip left by kScrollDistance and puts it back at 0, so the scroll
        // has no end.
        strip_->runAction(eng::RepeatForever::create(eng::Sequence::make(
            eng::MoveBy::create(kScrollSeconds, eng::Vec2(-kScrollDistance, 0)), eng::Place::create(eng::Vec2(0, 0)))));
    }
    for (HurdleColumn* c : columns_) {
        c->Init(this);
        c->GetRoot()->setPositionX(kColumnEntry * s.width);
        c->SetIsPass(false);
        c->setRootPositionYRandom();
    }
    dragon_->Init(this);
    if (skel::SkeletonNode* k = dragon_->GetSkeleton()) k->play(0, "idle", true);
    dragon_->SetDead(false);
    score_ = 0;
    Refresh();
    if (GetResultDialog()) GetResultDialog()->HidePanel();
    runReadyStart(this, ready_, nullptr, [this] {
        gameOver_ = false;
        playAllActions();
    });
}

// Builds one sequence of waits and starts: column 0 moves after one kColumnStep, column 1 after
// two, and so on. It runs on the panel itself, so the panel's stopAllActions in endGame also
// cancels the starts still to come.
void FlappyBirdMapPanel::playAllActions() {
    dragon_->DragonJump();
    std::vector<eng::Action*> starts;
    for (int i = 0; i < int(columns_.size()); ++i) {
        starts.push_back(eng::Delay::create(kColumnStep));
        starts.push_back(eng::Call::create([this, i] { columnRunAction(i); }));
    }
    if (!starts.empty()) runAction(eng::Sequence::create(starts));
    playing_ = true;
}

void FlappyBirdMapPanel::columnRunAction(int index) {
    if (index >= 0 && index < int(columns_.size())) columns_[size_t(index)]->RunMoveAction();
}

// Both flags are needed: endGame sets gameOver_ but leaves playing_ true.
void FlappyBirdMapPanel::tapped() {
    if (playing_ && !gameOver_ && dragon_) dragon_->DragonJump();
}

void FlappyBirdMapPanel::UpdateUi(float) {
    // gameOver_ is tested first because the collision test has side effects: it would go on
    // scoring after the end.
    if (gameOver_ || !collisionPlayerNColumns()) return;
    endGame();
}

void FlappyBirdMapPanel::endGame() {
    // Set first, so that later updates don't end the game a second time.
    gameOver_ = true;
    if (eng::Node* root = dragon_->GetRoot()) root->stopAllActions();
    stopAllActions();
    for (HurdleColumn* c : columns_) c->GetRoot()->stopAllActions();
    if (strip_) strip_->stopAllActions();
    if (skel::SkeletonNode* k = dragon_->GetSkeleton()) k->play(0, "click", false);
    dragon_->SetDead(true);
    CSoundManager::GetInstance()->playEffect(flappySound(kGameOverSound), false, 1.0f);
    CSoundManager::GetInstance()->stopBgm(flappySound(kMusic));
    checkBestScore();
    runFinishAfterDelay(this);
}

// True when the dragon touches a column or leaves the screen. Also counts the columns it has
// passed, so one call per update is enough.
bool FlappyBirdMapPanel::collisionPlayerNColumns() {
    if (!dragon_) return false;
    const eng::Rect r = dragon_->GetRcCollision();
    const float half = contentSize().width / 2;
    for (HurdleColumn* c : columns_) {
        const float x = c->GetRoot()->position().x;
        // The dragon is compared with columns near the middle of the panel; one outside the window
        // is neither tested for a hit nor scored.
        if (x < half - kTestWindow || x > half + kTestWindow) continue;
        const std::vector<eng::Rect> rects = c->GetColumnsRect();
        for (const eng::Rect& rc : rects)
            if (r.intersectsRect(rc)) return true;
        // A column scores once its first rectangle's left edge is kPassLine or more left of the
        // middle. The pass flag keeps the following updates from counting it again.
        if (!rects.empty() && rects[0].origin.x <= half - kPassLine && !c->IsPass()) {
            c->SetIsPass(true);
            ++score_;
            Refresh();
            // Speeds up at scores 1, 4, 7 and so on: the first pass and every third after it.
            if (score_ % 3 == 1) hurdlesSpeedUp();
        }
    }
    // Touching the bottom or top edge of the panel counts as a hit too, even with no column near.
    return r.origin.y <= 0 || r.origin.y + r.size.height >= contentSize().height;
}

// The speed-up goes to all the columns, not just the one passed, so they keep the same step in
// speed.
void FlappyBirdMapPanel::hurdlesSpeedUp() {
    for (HurdleColumn* c : columns_) c->AddSpeed(kSpeedUp);
}

