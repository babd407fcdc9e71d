/*
 * Turns the step table into a chain of timed actions. init builds the nodes, pictures and texts
 * and, after a delay, sends the first step; actionStep receives a step, playPrologueImage runs its
 * row as a sequence, and that sequence ends by sending the next step. Captions, shakes, flicker
 * and fades read currentStep_ when they start and then run beside the sequence. The end step and a
 * skip both arrive in goNextScene, where ended_ stops whatever is still running from going
 * further.
 */
#include "Classes/Scenes/PrologueScene.h"

#include <cstdio>
#include <functional>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/VisibleRect.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace {

// The prologue's sprite sheets, "prologue_1.plist" to "prologue_6.plist".
constexpr TextureSet kFirstPrologueSheet = 45;
constexpr TextureSet kLastPrologueSheet = 50;

std::string soundFile(const char* alias) { return SoundManager::GetInstance()->GetSoundData(alias); }

// Anchor and position are both central, so half the size is the rest position. shakeCamera moves
// the camera around that point and hideCurrentSprite puts it back there.
eng::Node* fullScreenNode(const eng::Size& size) {
    eng::Node* node = eng::create<eng::Node>();
    node->setContentSize(size);
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    node->setPosition(size.width * 0.5f, size.height * 0.5f);
    return node;
}

}  // namespace

bool PrologueScene::init() {
    if (!eng::ColourLayer::init()) return false;
    // A skip fades the whole scene, pictures and caption with it.
    setCascadeOpacityEnabled(true);
    GameManager* gm = GameManager::GetInstance();
    SpriteCache* sprites = gm->GetSpriteCache();
    if (sprites)
        for (TextureSet sheet = kFirstPrologueSheet; sheet <= kLastPrologueSheet; ++sheet) sprites->InitCache(sheet);

    const eng::Size visible = VisibleRect::GetVisibleRect().size;
    // Pictures hang under camera_, the caption and skip button under overlay_ with the higher z. A
    // shake therefore moves the pictures while the text and the button stay still and on top.
    overlay_ = fullScreenNode(visible);
    overlay_->setCascadeOpacityEnabled(true);
    addChild(overlay_, 2);
    camera_ = fullScreenNode(visible);
    camera_->setCascadeOpacityEnabled(true);
    addChild(camera_);

    TextManager* texts = TextManager::GetInstance();
    skipButton_ = eng::ui::Button::create("transparent_10x10.png", "", "", eng::ui::TextureType::FRAME);
    skipButton_->setNineSlice(true);
    skipButton_->setPosition(visible.width * 0.92f, visible.height * 0.935f);
    skipButton_->setContentSize(eng::Size(100, 50));
    overlay_->addChild(skipButton_, zSkip_);
    const eng::Size button = skipButton_->contentSize();
    if (sprites) {
        if (eng::Sprite* icon = sprites->GetSprite("icon_skip.png")) {
            icon->setAnchorPoint(eng::Vec2(0, 0.5f));
            icon->setPosition(button.width * 0.09f, button.height * 0.5f);
            icon->setScale(0.5f);
            skipButton_->addChild(icon);
        }
    }
    if (eng::Label* label = eng::Label::create("SKIP", texts->GetFont(), 25)) {
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(button.width * 0.5f, button.height * 0.5f);
        label->setOutline(eng::Color4B(255, 194, 31, 255), 1);
        skipButton_->addChild(label);
    }
    skipButton_->onTouch([this](eng::Ref*, eng::ui::TouchEventType type) {
        if (type == eng::ui::TouchEventType::ENDED) skip();
    });

    caption_ = eng::Label::create("", texts->GetFont(), 34, eng::Size(), eng::TextHAlignment::CENTER,
                                  eng::TextVAlignment::BOTTOM);
    if (caption_) {
        caption_->setAnchorPoint(eng::Vec2(0.5f, 0));
        caption_->setPosition(visible.width * 0.5f, visible.height * 0.03f);
        caption_->setOutline(eng::Color4B::BLACK, 2);
        overlay_->addChild(caption_, zCaption_);
    }

    loadAllPrologueEffectSound();
    // This needs camera_ to exist, or it returns without placing a picture. Pictures and texts
    // must both be ready before the first step, which the delayed call below sends.
    setPrologueImage();
    setPrologueScript();

    currentStep_ = 0;
    runAction(eng::Sequence::make(eng::Delay::create(prologue::kFirstStepDelay),
                                  eng::Call::create([this] { sendActionPacket(prologue::kFirstStep); })));

    // The prologue plays at half volume whatever is stored; the end restores it.
    musicVolume_ = kPrologueMusicVolume;
    CSoundManager* sound = CSoundManager::GetInstance();
    sound->playBgm(soundFile(prologue::kMusic), true, true, 1.0f);
    sound->setBgmVolume(kPrologueMusicVolume, false);
    return true;
}

const Hears<PrologueScene> PrologueScene::kHears[] = {
    {ClientEvent::PrologueActionEvent, &PrologueScene::actionStep},
};

HearsSpan<PrologueScene> PrologueScene::Hearing() { return HearsOf(kHears); }

void PrologueScene::ProcessPacket(const PacketBase* packet) {
    HearOwn(*this, packet);
}

// currentStep_ changes only after both checks, so a malformed event leaves the running step as it
// is. Step 17 has no row in the table and is refused as well; its picture appears during step 16.
void PrologueScene::actionStep(const PacketBase& packet) {
    if (!packet.has(0, 1)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,prologue step event without a step", LOG_SRC);
        return;
    }
    const int32_t step = packet.i8(0);
    if (!prologue::StepOf(step)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,prologue step out of range:%d", LOG_SRC, int(step));
        return;
    }
    currentStep_ = step;
    playPrologueImage();
}

// The step travels as one signed byte, matching i8(0) in actionStep, so step numbers must stay
// below 128. After the end nothing is sent, which breaks the chain even though a running sequence
// still reaches this call.
void PrologueScene::sendActionPacket(PrologueSpriteNumber n) {
    if (ended_) return;
    const int8_t step = int8_t(n);
    PacketBase event(0, ClientEvent::PrologueActionEvent, &step, 1);
    if (GameController* gc = GameController::GetInstance()) gc->ProcessPacket(&event);
}

// Apart from Wait, these are instant calls: what they start runs beside the step's sequence and
// does not lengthen it. A step thus lasts its leadIn, waits and hold together, such as 0.1 + 2.0 +
// 0.5 = 2.6 seconds for step 7.
eng::Action* PrologueScene::stepCall(const prologue::StepCall& call) {
    using prologue::CallKind;
    switch (call.kind) {
        case CallKind::Caption: return eng::Call::create([this] { printScript(); });
        case CallKind::Shake: return eng::Call::create([this] { shakeCamera(); });
        case CallKind::Effect: {
            const std::string alias = call.alias ? call.alias : "";
            return eng::Call::create([this, alias] { playEffectSound(alias); });
        }
        case CallKind::Wait: return eng::Delay::create(call.seconds);
        case CallKind::Flicker: return eng::Call::create([this] { showTwoImageCross(); });
        case CallKind::FadeMusic: return eng::Call::create([this] { fadeOutPrologueBGMSound(); });
        case CallKind::FadePicture: return eng::Call::create([this] { fadeOutPrologueImage(); });
        case CallKind::FadeSkip: return eng::Call::create([this] { fadeOutSkipButton(); });
        case CallKind::End: return eng::Call::create([this] { goNextScene(this); });
    }
    return eng::Delay::create(0);
}

// Sound changes and the picture come at once, the row's calls only after leadIn. Hiding is queued
// before the next step is sent, so the old picture goes before the new one is asked for. A row
// whose next is 0, as in the end step, sends nothing and the chain stops.
void PrologueScene::playPrologueImage() {
    const prologue::StepRow* row = prologue::StepOf(currentStep_);
    if (!row) return;
    if (row->stopFirst) CSoundManager::GetInstance()->stopEffect(soundFile(row->stopFirst));
    if (row->effectFirst) playEffectSound(row->effectFirst);
    setSpriteVisible(row->picture, true);

    std::vector<eng::Action*> actions;
    actions.push_back(eng::Delay::create(row->leadIn));
    for (const prologue::StepCall& call : row->calls) actions.push_back(stepCall(call));
    if (row->hold > 0) actions.push_back(eng::Delay::create(row->hold));
    if (row->hideStep) {
        const PrologueSpriteNumber hide = row->hideStep;
        actions.push_back(eng::Call::create([this, hide] { hideCurrentSprite(hide); }));
    }
    if (row->next) {
        const PrologueSpriteNumber next = row->next;
        actions.push_back(eng::Call::create([this, next] { sendActionPacket(next); }));
    }
    eng::Node* runner = this;
    if (row->runner == prologue::Runner::OwnPicture) runner = picture(row->picture);
    else if (row->runner == prologue::Runner::Picture7) runner = picture(7);
    // A picture missing from the sheets still plays its step, on the scene.
    if (!runner) runner = this;
    runner->runAction(eng::Sequence::create(actions));
}

// What disappears depends on the step. Pictures 7 and 8 stay until 9 clears all three with the
// caption and recentres the camera. 17 to 19 lose the picture but keep the line, so no blank gap
// shows before the next caption; 17 comes from step 16, whose row hides that picture.
void PrologueScene::hideCurrentSprite(PrologueSpriteNumber n) {
    switch (n) {
        case 7:
        case 8: return;  // they stay up under the next blast
        case 9:
            for (PrologueSpriteNumber p : {7, 8, 9}) setSpriteVisible(p, false);
            setVisibleTxtScript(false);
            if (camera_) {
                const eng::Size visible = VisibleRect::GetVisibleRect().size;
                camera_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                camera_->setPosition(visible.width * 0.5f, visible.height * 0.5f);
            }
            return;
        case 17:
        case 18:
        case 19: setSpriteVisible(n, false); return;  // the caption waits for the next one
        default:
            setSpriteVisible(n, false);
            setVisibleTxtScript(false);
            return;
    }
}

// Each wait counts from the cue before: step 21 sets its lines at 0 and 2.0 seconds, hides the
// caption at 5.8 and shows the third line at 6.6. This sequence runs beside the step's own, so the
// waits must fit inside the step; a late cue would overwrite the next step's line.
void PrologueScene::printScript() {
    setVisibleTxtScript(true);
    if (!overlay_) return;
    // Cues before the first wait take effect at once, the rest in sequence.
    std::vector<eng::Action*> actions;
    auto cue = [&](std::function<void()> step) {
        if (actions.empty()) return step();
        actions.push_back(eng::Call::create(std::move(step)));
    };
    for (const prologue::CaptionCue& c : prologue::CaptionCuesOf(currentStep_)) {
        if (c.wait > 0) actions.push_back(eng::Delay::create(c.wait));
        if (c.kind == prologue::CueKind::Hide) {
            cue([this] { setVisibleTxtScript(false); });
            continue;
        }
        const PrologueScriptTextSet* set = scriptSet(c.key, size_t(c.index));
        // The wait queued above stays, so a missing entry does not pull the later cues forward.
        if (!set) continue;
        const PrologueScriptTextSet copy = *set;
        const bool show = c.kind == prologue::CueKind::ShowText;
        cue([this, copy, show] {
            // A plain Text cue leaves visibility alone, so after a Hide it would change the line
            // unseen; ShowText brings the caption back.
            if (show) setVisibleTxtScript(true);
            setTxtScript(copy);
        });
    }
    if (!actions.empty()) overlay_->runAction(eng::Sequence::create(actions));
}

void PrologueScene::setTxtScript(const PrologueScriptTextSet& set) {
    if (!caption_) return;
    caption_->setText(set.text);
    caption_->setColor(set.colour);
}

void PrologueScene::setVisibleTxtScript(bool visible) {
    if (caption_) caption_->setVisible(visible);
}

void PrologueScene::setSpriteVisible(PrologueSpriteNumber n, bool visible) {
    if (eng::Sprite* p = picture(n)) p->setVisible(visible);
}

// Null stands both for a number out of range and for a picture the sheets did not have, so callers
// test the result.
eng::Sprite* PrologueScene::picture(PrologueSpriteNumber n) const {
    if (n < prologue::kFirstStep || n > prologue::kPictureCount) return nullptr;
    return pictures_[size_t(n)];
}

// A round visits four corners around the centre and returns to the centre after each, so the
// camera ends at rest for any repeat count. Step 3 makes 8 moves of 0.05 seconds, 4 times over:
// 1.6 seconds, swinging 5 units either way on a width of 1000 (0.495 to 0.505).
void PrologueScene::shakeCamera() {
    const prologue::ShakeRow* row = prologue::ShakeOf(currentStep_);
    if (!row || !camera_) return;
    const eng::Size s = camera_->contentSize();
    const float a = row->a, b = row->b, m = row->move;
    auto to = [&](float fx, float fy) { return eng::MoveTo::create(m, eng::Vec2(s.width * fx, s.height * fy)); };
    eng::Action* round = eng::Sequence::make(to(a, a), to(0.5f, 0.5f), to(b, b), to(0.5f, 0.5f), to(a, b),
                                             to(0.5f, 0.5f), to(b, a), to(0.5f, 0.5f));
    camera_->runAction(eng::Repeat::create(round, row->repeats));
}

// Swaps picture n with n + 1, starting on n. The 24 waits give 23 swaps, because the last wait has
// none after it; that odd number makes step 16 end on picture 17, the one its row then hides. An
// odd count of waits would end on 16 and leave it up.
void PrologueScene::showTwoImageCross() {
    const PrologueSpriteNumber n = currentStep_;
    std::vector<eng::Action*> actions{
        eng::Call::create([this, n] { setSpriteVisible(n, true); }),
        eng::Call::create([this, n] { setSpriteVisible(n + 1, false); }),
        eng::Call::create([this, n] { setSpriteVisible(n, true); }),
    };
    const std::vector<float>& waits = prologue::FlickerWaits();
    bool firstShown = true;
    for (size_t i = 0; i < waits.size(); ++i) {
        actions.push_back(eng::Delay::create(waits[i]));
        if (i + 1 == waits.size()) break;
        firstShown = !firstShown;
        const PrologueSpriteNumber show = firstShown ? n : n + 1, hide = firstShown ? n + 1 : n;
        actions.push_back(eng::Call::create([this, show, hide] {
            setSpriteVisible(hide, false);
            setSpriteVisible(show, true);
        }));
    }
    runAction(eng::Sequence::create(actions));
}

void PrologueScene::setPrologueImage() {
    SpriteCache* sprites = GameManager::GetInstance()->GetSpriteCache();
    if (!sprites || !camera_) return;
    const eng::Size s = camera_->contentSize();
    for (PrologueSpriteNumber n = prologue::kFirstStep; n <= prologue::kPictureCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "prologue_img%d.png", int(n));
        eng::Sprite* p = sprites->GetSprite(name);
        if (!p) continue;
        p->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        p->setPosition(s.width * 0.5f, s.height * 0.5f);
        p->setVisible(false);
        camera_->addChild(p);
        pictures_[size_t(n)] = p;
    }
}

// texts_ must be filled first, since the lists copy their strings out of it. Texts count from 1;
// number 0, which step 13 uses, is out of range for text() and gives a blank caption.
void PrologueScene::setPrologueScript() {
    TextManager* texts = TextManager::GetInstance();
    for (int32_t n = 1; n <= prologue::kTextCount; ++n) {
        char alias[32];
        std::snprintf(alias, sizeof alias, "TEXT_PROLOGUE_%d", int(n));
        texts_[size_t(n)] = texts->GetTextData(alias);
    }
    script_.clear();
    for (const prologue::CaptionListRow& row : prologue::CaptionLists()) {
        std::vector<PrologueScriptTextSet>& list = script_[row.step];
        for (const prologue::CaptionEntry& e : row.entries)
            list.push_back({text(e.text), eng::Color3B(e.colour.r, e.colour.g, e.colour.b)});
    }
}

const std::string& PrologueScene::text(int32_t n) const {
    static const std::string empty;
    if (n < 1 || n > prologue::kTextCount) return empty;
    return texts_[size_t(n)];
}

// The pointer leads into script_ and holds only until setPrologueScript rebuilds the lists.
const PrologueScene::PrologueScriptTextSet* PrologueScene::scriptSet(PrologueSpriteNumber k, size_t i) const {
    auto it = script_.find(k);
    if (it == script_.end() || i >= it->second.size()) return nullptr;
    return &it->second[i];
}

void PrologueScene::loadAllPrologueEffectSound() {
    SoundManager* sounds = SoundManager::GetInstance();
    for (const char* alias : prologue::PreloadedEffects()) sounds->LoadSound(alias);
}

void PrologueScene::playEffectSound(const std::string& alias) {
    if (ended_) return;
    CSoundManager::GetInstance()->playEffect(SoundManager::GetInstance()->GetSoundData(alias), false, 1.0f);
}

void PrologueScene::unloadAllSound() { SoundManager::GetInstance()->UnloadSoundAll(); }

void PrologueScene::fadeOutPrologueBGMSound() {
    if (!ended_) scheduleUpdate();
}

// Runs once fadeOutPrologueBGMSound has scheduled it. Each frame takes 0.5 percent off what is
// left (0.5, 0.4975, 0.4950...), so the pace follows the frame rate and the drop slows as the
// music gets quieter; goNextScene makes the final stop. A volume already at zero is left there.
void PrologueScene::update(float) {
    CSoundManager* sound = CSoundManager::GetInstance();
    if (ended_ || sound->getBgmVolume() <= 0 || musicVolume_ <= 0) return;
    musicVolume_ *= kMusicFadeFactor;
    sound->setBgmVolume(musicVolume_, false);
}

// The wait of 1.5 and the fade of 6.2 seconds make 7.7, the hold of step 21, so the picture has
// just faded out when the step hides it. Changing either constant means changing that hold too.
void PrologueScene::fadeOutPrologueImage() {
    if (eng::Sprite* p = picture(currentStep_))
        p->runAction(eng::Sequence::make(eng::Delay::create(kClosingFadeWait), eng::FadeOut::create(kClosingFade)));
}

void PrologueScene::fadeOutSkipButton() {
    if (!skipButton_) return;
    // Without this the icon and the label, both children, would not fade with the button.
    skipButton_->setCascadeOpacityEnabled(true);
    skipButton_->runAction(eng::Sequence::make(eng::Delay::create(kClosingFadeWait), eng::FadeOut::create(kClosingFade)));
}

void PrologueScene::skip() {
    // One skip ends the scene; taps during its fade or after the end add nothing.
    if (skipping_ || ended_) return;
    skipping_ = true;
    CSoundManager::GetInstance()->playEffect(soundFile(prologue::kPopup), false, 1.0f);
    // Steps play on during this half-second fade, since they look at ended_ and not at skipping_.
    // If the end step gets to goNextScene first, the ended_ check there turns this later call into
    // nothing.
    runAction(eng::Sequence::make(eng::FadeOut::create(kSkipFade), eng::Call::create([this] { goNextScene(this); })));
}

void PrologueScene::goNextScene(eng::Ref*) {
    if (ended_) return;
    // Raised before the sounds go, so that no step still running can start an effect after the
    // unload. The music is likewise stopped before the unload.
    ended_ = true;
    if (GameController* gc = GameController::GetInstance()) gc->SetPendingSceneType(SceneType::CharacterMaking);
    musicVolume_ = 1.0f;
    CSoundManager* sound = CSoundManager::GetInstance();
    sound->setBgmVolume(musicVolume_, true);
    sound->stopBgm(soundFile(prologue::kMusic));
    unloadAllSound();
    unscheduleUpdate();
}
