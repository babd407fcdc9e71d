#include "Classes/Scenes/PrologueAnimationPanel.h"

#include "Classes/App/ButtonSound.h"
#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Data/GameDataLists.h"
#include "Classes/Panels/PanelNodes.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {
const char kLobbyMusic[] = "SOUND_BGM_LOBBY";
}  // namespace

void PrologueAnimationPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    enum { kRoot, kBackdrop, kSkeletons, kTalk, kCaption, kSkip, kSkipIcon, kSkipText, kFade };
    BuildNodes(this, {
        GroupRow(VisibleSize(), {0, 0}, 0).Anchor(0.5f, 0.5f)
            .Tweak([](eng::Node* n) { n->setPosition(GameManager::GetVisiblePos(0.5f, 0.5f)); }).Keep(root_),
        NineSliceRow("black.png", VisibleSize(), {0.5f, 0.5f}, 0).Under(kRoot).Anchor(0.5f, 0.5f),
        GroupRow(VisibleSize(), {0.5f, 0.5f}, zSkeletons_).Under(kRoot).Anchor(0.5f, 0.5f).Cascade()
            .Keep(skeletonLayer_),
        NineSliceRow("talk_window.png", Points(1000, 150), {0.5f, 0.12f}, zTalkWindow_).Under(kRoot)
            .Anchor(0.5f, 0.5f).Cascade().Hidden().Keep(talkWindow_),
        LabelRow("", 34, {0.5f, 0.035f}, zCaption_).Under(kRoot).Anchor(0.5f, 0).Outline(eng::Color4B::BLACK, 2)
            .Box(Points(980, 130)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Keep(caption_),
        ButtonRow("transparent_10x10.png", {0.92f, 0.935f}, zSkip_, [this](eng::ui::Button*) { skip(); })
            .Under(kRoot).Pressed("transparent_10x10.png").Disabled("transparent_10x10.png").Size(Points(100, 50))
            .Sound(Click::None).Keep(skipButton_),
        SpriteRow("icon_skip.png", {0.09f, 0.5f}, 0).Under(kSkip).Anchor(0, 0.5f).Scale(0.5f),
        LabelRow("SKIP", 25, {0.5f, 0.5f}, 0).Under(kSkip).Anchor(0, 0.5f).Outline(eng::Color4B(255, 194, 31, 255)),
        NineSliceRow("black.png", VisibleSize(), {0.5f, 0.5f}, zFade_).Under(kRoot).Anchor(0.5f, 0.5f).Hidden()
            .Keep(fadeLayer_),
    }, this);
    rootNode = root_;
    HidePanel(false);
}

void PrologueAnimationPanel::SetData() {
    GameData* data = GameData::GetInstance();
    scenes_.clear();
    for (long i = 0;; ++i) {
        const SceneInfoData* scene = data->GetSceneInfoDataByIndex(i);
        if (!scene) break;
        scenes_.push_back(scene);
    }
    SpineManager* spines = GameManager::GetInstance()->GetSpineManager();
    if (!spines || !skeletonLayer_) return;
    for (const SceneInfoData* scene : scenes_) {
        for (const SceneAnimationData& a : scene->animations) {
            if (skeletons_.count(a.skeleton)) continue;
            skel::SkeletonNode* node = spines->CreateWithBinary(a.skeleton + ".skel", a.skeleton + ".atlas.txt", 1.0f,
                                                                false);
            if (!node) continue;
            node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            node->setVisible(false);
            skeletonLayer_->addChild(node);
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
    if (fadeLayer_ && !fadeLayer_->isVisible() && !fading_) {
        fading_ = true;
        fadeLayer_->setVisible(true);
        fadeLayer_->setOpacity(0);
        fadeLayer_->runAction(eng::FadeIn::create(kEndFade));
        root_->runAction(eng::Sequence::make(eng::Delay::create(kEndFade),
                                             eng::Call::create([this] { closePrologue(); })));
    }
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
    if (scene->texts.empty() || !caption_) return;
    std::vector<eng::Action*> steps;
    for (const SceneTextData& t : scene->texts) {
        const bool box = t.dialogueBox;
        if (talkWindow_)
            talkWindow_->runAction(eng::Sequence::make(eng::Delay::create(kCaptionDelay),
                                                       eng::Call::create([this, box] { setDialogueBoxVisible(box); })));
        const std::string alias = t.textAlias;
        steps.push_back(eng::Delay::create(kCaptionDelay));
        steps.push_back(eng::Call::create([this, alias] { setTextScript(alias); }));
        steps.push_back(eng::Call::create([this] { setTextVisible(true); }));
        steps.push_back(eng::Delay::create(t.time));
    }
    caption_->runAction(eng::Sequence::create(steps));
}

void PrologueAnimationPanel::setTextScript(const std::string& alias) {
    if (caption_) caption_->setText(TextManager::GetInstance()->GetTextData(alias));
}

void PrologueAnimationPanel::setTextVisible(bool visible) {
    if (caption_) caption_->setVisible(visible);
}

void PrologueAnimationPanel::setDialogueBoxVisible(bool visible) {
    if (talkWindow_) talkWindow_->setVisible(visible);
}

void PrologueAnimationPanel::skip() {
    if (!fadeLayer_ || !root_ || fading_ || fadeLayer_->runningActionCount() > 0) return;
    fading_ = true;
    PlayPopupSound();
    fadeLayer_->setVisible(true);
    fadeLayer_->setOpacity(0);
    fadeLayer_->runAction(eng::FadeIn::create(kSkipFade));
    root_->runAction(eng::Sequence::make(eng::Delay::create(kSkipFade), eng::Call::create([this] { closePrologue(); })));
}

void PrologueAnimationPanel::closePrologue() {
    CloseSlot();
    CSoundManager::GetInstance()->playBgm(SoundManager::GetInstance()->GetSoundData(kLobbyMusic), true, true, 1.0f);
}
