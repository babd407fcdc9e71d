/*
 * Plays a list of timed scenes frame by frame. SetData gathers the scenes and makes one hidden
 * skeleton for each distinct name, ShowPanel brings the panel up, and UpdateUi counts the current
 * scene down and starts the next. Init has to come first, since the other methods find their nodes
 * by the names given there. Captions and the fade run as timelines on the panel, apart from the
 * scene countdown. A skip and the natural end meet in fadeOut.
 */
#include "Classes/Scenes/PrologueAnimationPanel.h"

#include "Classes/App/ButtonSound.h"
#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpineManager.h"
#include "Classes/Data/GameDataLists.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
const char kLobbyMusic[] = "SOUND_BGM_LOBBY";
}  // namespace

void PrologueAnimationPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    // The enum follows the order of the rows below, because n[kRoot] and Under(kSkip) address a
    // row by its place. A row added or moved needs the same change here, or children land under
    // the wrong parent.
    enum { kRoot, kBackdrop, kSkeletons, kTalk, kCaption, kSkip, kSkipIcon, kSkipText, kFade };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0, 0}, 0).Anchor(0.5f, 0.5f)
            .Tweak([](eng::Node* n) { n->setPosition(GameManager::GetVisiblePos(0.5f, 0.5f)); }),
        NineSliceRow("black.png", VisibleSize(), {0.5f, 0.5f}, 0).Under(kRoot).Anchor(0.5f, 0.5f),
        GroupRow(VisibleSize(), {0.5f, 0.5f}, zSkeletons_).Under(kRoot).Anchor(0.5f, 0.5f).Cascade()
            .Name("skeletons"),
        NineSliceRow("talk_window.png", Points(1000, 150), {0.5f, 0.12f}, zTalkWindow_).Under(kRoot)
            .Anchor(0.5f, 0.5f).Cascade().Hidden().Name("talkWindow"),
        LabelRow("", 34, {0.5f, 0.035f}, zCaption_).Under(kRoot).Anchor(0.5f, 0).Outline(eng::Color4B::BLACK, 2)
            .Box(Points(980, 130)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("caption"),
        ButtonRow("transparent_10x10.png", {0.92f, 0.935f}, zSkip_, [this](eng::ui::Button*) { skip(); })
            .Under(kRoot).Pressed("transparent_10x10.png").Disabled("transparent_10x10.png").Size(Points(100, 50))
            .Sound(Click::None).Name("skip"),
        SpriteRow("icon_skip.png", {0.09f, 0.5f}, 0).Under(kSkip).Anchor(0, 0.5f).Scale(0.5f),
        LabelRow("SKIP", 25, {0.5f, 0.5f}, 0).Under(kSkip).Anchor(0, 0.5f).Outline(eng::Color4B(255, 194, 31, 255)),
        NineSliceRow("black.png", VisibleSize(), {0.5f, 0.5f}, zFade_).Under(kRoot).Anchor(0.5f, 0.5f).Hidden()
            .Name("fade"),
    }, this);
    rootNode = n[kRoot];
    HidePanel(false);
}

void PrologueAnimationPanel::SetData() {
    GameData* data = GameData::GetInstance();
    // The list holds bare pointers into the game data and frees none of them. Indices run from 0
    // up to the first null.
    scenes_.clear();
    for (long i = 0;; ++i) {
        const SceneInfoData* scene = data->GetSceneInfoDataByIndex(i);
        if (!scene) break;
        scenes_.push_back(scene);
    }
    SpineManager* spines = GameManager::GetInstance()->GetSpineManager();
    eng::Node* layer = Named("skeletons");
    if (!spines || !layer) return;
    for (const SceneInfoData* scene : scenes_) {
        for (const SceneAnimationData& a : scene->animations) {
            // Scenes may share a skeleton, and a repeated SetData meets the same names again; both
            // reuse the node already made instead of adding a second.
            if (skeletons_.count(a.skeleton)) continue;
            skel::SkeletonNode* node = spines->CreateWithBinary(a.skeleton + ".skel", a.skeleton + ".atlas.txt", 1.0f,
                                                                false);
            if (!node) continue;
            node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            node->setVisible(false);
            node->setName(a.skeleton);
            layer->addChild(node);
            PlaceInParent(node, 0.5f, 0);
            skeletons_[a.skeleton] = node;
        }
    }
}

void PrologueAnimationPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    setVisible(true);
    CSoundManager::GetInstance()->stopBgm(SoundManager::GetInstance()->GetSoundData(kLobbyMusic));
    touchEnable(true);
}

// With the index at -1 and the timer at 0, the first call goes straight to scene 0. The starting
// frame's dt counts too: for a duration of 1.0 and frames of 0.25 the timer reads 0.75, 0.5, 0.25,
// 0, and the next frame moves on.
void PrologueAnimationPanel::UpdateUi(float dt) {
    if (!isVisible() || scenes_.empty()) return;
    if (sceneTimer_ > 0) {
        sceneTimer_ -= dt;
        return;
    }
    setTextVisible(false);
    goNextScene();
    if (sceneIndex_ < int32_t(scenes_.size())) {
        playScene();
        sceneTimer_ -= dt;
        return;
    }
    eng::Node* fade = Named("fade");
    // After the last scene the timer stays at or below zero, so each later frame gets here again;
    // fading_ keeps the fade from starting over.
    if (fade && !fade->isVisible() && !fading_) fadeOut(kEndFade);
}

void PrologueAnimationPanel::goNextScene() {
    // Past the end the index stops growing.
    if (sceneIndex_ < int32_t(scenes_.size())) ++sceneIndex_;
    if (sceneIndex_ < int32_t(scenes_.size())) sceneTimer_ = scenes_[size_t(sceneIndex_)]->duration;
}

void PrologueAnimationPanel::playScene() {
    playAnim();
    playText();
}

void PrologueAnimationPanel::playAnim() {
    const SceneInfoData* scene = scenes_[size_t(sceneIndex_)];
    if (scene->animations.empty() || skeletons_.empty()) return;
    for (const SceneAnimationData& a : scene->animations) {
        auto it = skeletons_.find(a.skeleton);
        if (it == skeletons_.end()) continue;
        skel::SkeletonNode* node = it->second;
        node->setVisible(true);
        node->setMix(lastAnimationName_, a.animation, kAnimationMix);
        node->queue(0, a.animation, a.loop, 0);
        lastAnimationName_ = a.animation;
    }
}

void PrologueAnimationPanel::playText() {
    const SceneInfoData* scene = scenes_[size_t(sceneIndex_)];
    if (scene->texts.empty() || !Named("caption")) return;
    // The talk window takes its flags a moment into the scene, all at once,
    // so the last caption's flag holds for the whole scene; each caption
    // comes a moment after the one before has had its time.
    Timeline captions;
    captions.At(kCaptionDelay).Call([this, box = scene->texts.back().dialogueBox] { setDialogueBoxVisible(box); });
    float at = 0;
    // Caption times of 2 and 3 put the captions at 0.2 and 2.4 (0.2 + 2 + 0.2). None is hidden
    // when its time is up: it stays until the next replaces it or UpdateUi hides it at the scene's
    // end.
    for (const SceneTextData& t : scene->texts) {
        at += kCaptionDelay;
        const std::string alias = t.textAlias;
        captions.At(at).Call([this, alias] {
            setTextScript(alias);
            setTextVisible(true);
        });
        at += t.time;
    }
    // A scene's captions run on beside the last one's and the fade.
    captions.RunBeside(this);
}

void PrologueAnimationPanel::setTextScript(const std::string& alias) {
    if (auto* caption = Named<eng::Label>("caption")) caption->setText(TextFor(alias));
}

void PrologueAnimationPanel::setTextVisible(bool visible) {
    if (auto* caption = Named("caption")) caption->setVisible(visible);
}

void PrologueAnimationPanel::setDialogueBoxVisible(bool visible) {
    if (auto* window = Named("talkWindow")) window->setVisible(visible);
}

void PrologueAnimationPanel::skip() {
    eng::Node* fade = Named("fade");
    if (!fade || !rootNode || fading_ || fade->runningActionCount() > 0) return;
    // The button row is built with Click::None, so the sound comes from here, and only for a tap
    // that really starts the fade.
    PlayPopupSound();
    fadeOut(kSkipFade);
}

void PrologueAnimationPanel::fadeOut(float seconds) {
    fading_ = true;
    // Opacity drops to 0 after the layer is shown and before the fade begins, so the black rises
    // from nothing and not from whatever opacity the layer had. The close waits the same seconds
    // and so comes at full black.
    Timeline()
        .At(0).Show({"fade"}).Call([this] { if (auto* f = Named("fade")) f->setOpacity(0); }).Fade("fade", seconds, 255)
        .At(seconds).Call([this] { closePrologue(); })
        .RunBeside(this);
}

void PrologueAnimationPanel::closePrologue() {
    // After CloseSlot only the sound singletons are used, so nothing below depends on the panel
    // still being there.
    CloseSlot();
    CSoundManager::GetInstance()->playBgm(SoundManager::GetInstance()->GetSoundData(kLobbyMusic), true, true, 1.0f);
}
