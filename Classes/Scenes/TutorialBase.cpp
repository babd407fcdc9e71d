/*
 * Plays one tutorial script at a time as a small state machine. Init builds the nodes once, Ready
 * loads a script and resets the step, and ProceedStep, called with the frame time, moves through
 * main texts, guide dialogue and input. The steps share one countdown, delay_, and nothing
 * advances in ProceedStep while it is above zero. Two moves come from outside it: the end of the
 * fade-in, and the player's touch on the spot. Both endings meet in finishTutorial, which saves
 * the tutorial and hides the panel.
 */
#include "Classes/Scenes/TutorialBase.h"

#include <cstdio>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpineManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/VisibleRect.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Scenes/TutorialPanel.h"
#include "Classes/Scenes/TutorialScripts.h"
#include "framework/Base/PacketBase.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

const char kTutorialMusic[] = "SOUND_BGM_FIRST_TUTORIAL";
constexpr int kNodeZ = 100;
constexpr int kRootZ = 110;  // above the panel's touch block
// Five pictures at 0.15 s each make one swing of 0.75 s.
constexpr float kArrowFrameSeconds = 0.15f;
// Pictures 1, 2, 3, 3, 2: the arrow swings out and back.
constexpr int kArrowPictures[TutorialBase::kArrowFrames] = {1, 2, 3, 3, 2};
constexpr float kBackgroundFadeSeconds = 3.0f;
// As long as the background's fade, so the first page starts when the picture is fully in.
constexpr float kFirstPageWait = 3.0f;
constexpr float kMainTextHold = 4.0f;
constexpr float kMainTextFontSize = 65;
// In, stay and out add up to 3.8 s, within the 4.0 s hold, so one text is gone 0.2 s before the
// next appears. Keep the sum below kMainTextHold or texts will overlap.
constexpr float kMainTextIn = 1.5f, kMainTextStay = 0.8f, kMainTextOut = 1.5f;
constexpr float kSpotWidth = 250, kSpotHeight = 150;

std::string arrowPicture(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "tutorial_arrow%d.png", number);
    return name;
}

}  // namespace

TutorialBase::TutorialBase() = default;

TutorialBase::~TutorialBase() {
    for (eng::Sprite*& frame : arrowFrames_) {
        // Balances the retain made for each entry in Init. Pictures 2 and 3 fill two entries each,
        // and each entry holds its own reference.
        if (frame) frame->release();
        frame = nullptr;
    }
}

// Fails only when the parent is not a TutorialPanel or the root can't be made. The other nodes may
// stay null, which is why later code tests them before use.
bool TutorialBase::Init(eng::Node* parent) {
    owner_ = dynamic_cast<TutorialPanel*>(parent);
    if (!owner_) return false;
    BuildNodes(owner_, {
        GroupRow(VisibleSize(), {0, 0}, kRootZ).Anchor(0.5f, 0.5f).Cascade()
            .Tweak([](eng::Node* n) { n->setPosition(GameManager::GetVisiblePos(0.5f, 0.5f)); }).Keep(root_),
    }, owner_);
    if (!root_) return false;
    const eng::Size rootSize = root_->contentSize();
    // Built in this order: nodes of one z-order draw in the order added, so
    // the talk box lies over the backdrops and under the arrow.
    BuildNodes(root_, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, kNodeZ).Anchor(0.5f, 0.5f).Keep(mask_),
    }, owner_);
    if (SpineManager* spines = GameManager::GetInstance()->GetSpineManager()) {
        background_ = spines->CreateWithBinary("prologue_bg.skel", "prologue_bg.atlas.txt", 1.0f, false);
        if (background_) {
            background_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            // In points, unlike the fractions the rows take: the middle of the root's lower edge.
            background_->setPosition(eng::Vec2(rootSize.width * 0.5f, 0));
            root_->addChild(background_, kNodeZ);
            background_->play(0, "idle", true);
        }
    }
    talk_ = eng::create<NpcDialoguePanel>();
    if (talk_) talk_->Init(root_);
    BuildNodes(root_, {
        SpriteRow(arrowPicture(kArrowPictures[0]), {0, 0}, kNodeZ).Hidden().Keep(arrow_),
        ButtonRow("transparent_10x10.png", {0, 0}, kNodeZ, [this](eng::ui::Button*) { onInput(); })
            .Size(Points(kSpotWidth, kSpotHeight)).Keep(inputButton_),
    }, owner_);
    SpriteCache* cache = GameManager::GetInstance()->GetSpriteCache();
    for (int i = 0; i < kArrowFrames; ++i) {
        arrowFrames_[i] = cache ? cache->GetSprite(arrowPicture(kArrowPictures[i])) : nullptr;
        // These sprites are never added to a node and serve only as a source of frames, so they
        // need a reference of their own to outlive this call.
        if (arrowFrames_[i]) arrowFrames_[i]->retain();
    }
    if (arrow_)
        arrow_->runAction(eng::RepeatForever::create(eng::Sequence::make(
            eng::Delay::create(kArrowFrameSeconds), eng::Call::create([this] { setArrowSprite(); }))));
    return true;
}

void TutorialBase::setArrowSprite() {
    // Advances before it draws, because the arrow was built with picture 0 of the list: the index
    // runs 1, 2, 3, 4, 0. A missing frame leaves the former picture up for that beat.
    if (++arrowFrameIndex_ > kArrowFrames - 1) arrowFrameIndex_ = 0;
    if (arrow_ && arrowFrames_[arrowFrameIndex_]) arrow_->setFrame(arrowFrames_[arrowFrameIndex_]->frame());
}

bool TutorialBase::Ready(int32_t type) {
    const TutorialScript* script = FindTutorialScript(type);
    if (!script || !root_) return false;
    script_ = script;
    type_ = type;
    step_ = STEP_FADING_IN;
    mainTextIndex_ = 0;
    delay_ = 0.0f;
    mainTexts_.clear();

    // Stops a fade-in left from an earlier script; its callback could otherwise end this script's
    // fade step too early.
    root_->stopAllActions();
    root_->setOpacity(0);
    if (mask_) mask_->setVisible(false);
    if (background_) background_->setVisible(false);
    if (arrow_) arrow_->setVisible(false);
    if (inputButton_) inputButton_->setEnabled(false);
    if (talk_) {
        talk_->SetDialogueBoxPos(eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.12f));
        talk_->HidePanel(false);
    }

    // Such a script has no fade, texts or dialogue. With delay_ at 0 the next ProceedStep goes
    // straight to setUserInput.
    if (script->pointerOnly()) {
        step_ = STEP_INPUT_DUE;
        root_->setOpacity(255);
        return true;
    }
    switch (script->backdrop) {
        case TutorialBackdrop::Mask:
            if (mask_) mask_->setVisible(true);
            break;
        case TutorialBackdrop::Background:
            if (background_) background_->setVisible(true);
            break;
        case TutorialBackdrop::BackgroundFadingIn:
            // Only made transparent here; it stays hidden until the dialogue step shows it and
            // fades it in.
            if (background_) background_->setOpacity(0);
            break;
        case TutorialBackdrop::None: break;
    }
    // Counts down during the fade-in as well. With a 2 s delay the first text comes at about 2 s;
    // with 1 s it comes when the 1.5 s fade ends.
    delay_ = script->firstDelay;
    // Looked up now: a change of language during the tutorial changes nothing.
    TextManager* texts = TextManager::GetInstance();
    if (talk_) {
        talk_->SetNpcId(script->npcId);
        for (const char* page : script->pages) talk_->AddText(texts->GetTextData(page));
    }
    for (const char* text : script->mainTexts) mainTexts_.push_back(texts->GetTextData(text));
    root_->runAction(
        eng::Sequence::make(eng::FadeIn::create(kFadeInSeconds), eng::Call::create([this] { afterFadeIn(); })));
    return true;
}

void TutorialBase::afterFadeIn() {
    if (step_ == STEP_FADING_IN) step_ = STEP_MAIN_TEXTS;
}

void TutorialBase::ProceedStep(float dt) {
    if (step_ == STEP_IDLE || step_ == STEP_FINISHED) return;
    // May run below zero, which means the same as zero; each step that needs a pause assigns a
    // fresh value. A call performs at most one step's work.
    delay_ -= dt;
    if (delay_ > 0) return;
    switch (step_) {
        case STEP_MAIN_TEXTS: printMainText(); break;
        case STEP_DIALOGUE:
            // The first visit of such a script only brings in the picture and music and waits 3 s;
            // the dialogue starts on the visit after that.
            if (script_ && script_->backdrop == TutorialBackdrop::BackgroundFadingIn && !backgroundShown_) {
                backgroundShown_ = true;
                if (background_) {
                    background_->setVisible(true);
                    background_->runAction(eng::FadeIn::create(kBackgroundFadeSeconds));
                }
                CSoundManager::GetInstance()->playBgm(SoundManager::GetInstance()->GetSoundData(kTutorialMusic),
                                                      true, true, 1.0f);
                delay_ = kFirstPageWait;
            } else if (!talk_ || talk_->isFinished) {
                // Cleared so that the next script's dialogue does not count as finished from the
                // start.
                if (talk_) talk_->isFinished = false;
                step_ = STEP_INPUT_DUE;
            } else {
                talk_->UpdateUi(dt);
            }
            break;
        case STEP_INPUT_DUE: setUserInput(); break;
        default: break;
    }
}

void TutorialBase::printMainText() {
    // Past the last text this draws nothing and sets no pause. Two texts print at 0 and 4 s after
    // the start, and the call at 8 s moves on to the dialogue; an empty list moves on at once.
    if (mainTextIndex_ >= int32_t(mainTexts_.size())) {
        mainTextIndex_ = 0;
        step_ = STEP_DIALOGUE;
        return;
    }
    delay_ = kMainTextHold;
    eng::Label* label = eng::Label::create("", TextManager::GetInstance()->GetFont(), kMainTextFontSize);
    if (label) {
        label->setPosition(FractionOf(root_, 0.5f, 0.5f));
        label->setTextColor(eng::Color4B::WHITE);
        label->setOpacity(0);
        root_->addChild(label, kNodeZ);
        label->setText(mainTexts_[size_t(mainTextIndex_)]);
        label->runAction(eng::Sequence::make(eng::FadeIn::create(kMainTextIn), eng::Delay::create(kMainTextStay),
                                             eng::FadeOut::create(kMainTextOut), eng::RemoveSelf::create()));
    }
    // Counts on even if the label could not be made, so a failed text costs its hold time but does
    // not stall the script.
    ++mainTextIndex_;
}

void TutorialBase::setUserInput() {
    if (talk_) talk_->HidePanel(false);
    if (arrow_) arrow_->setRotation(0);
    // A script without input ends here, and finishTutorial posts its event.
    if (!script_ || !script_->hasInput) {
        finishTutorial();
        return;
    }
    if (arrow_) {
        arrow_->setRotation(script_->arrowRotation);
        arrow_->setPosition(FractionOf(root_, script_->arrow.x, script_->arrow.y));
    }
    if (inputButton_) inputButton_->setPosition(FractionOf(root_, script_->spot.x, script_->spot.y));
    // The block stops touches on what lies below, while the root, at a higher z-order, keeps the
    // spot touchable. onInput lifts it again.
    if (owner_) owner_->SetTouchBlock(true);
    step_ = STEP_WAITING_TOUCH;
    if (mask_) mask_->setVisible(false);
    if (arrow_) arrow_->setVisible(true);
    if (inputButton_) inputButton_->setEnabled(true);
}

void TutorialBase::onInput() {
    // A late touch (the spot is disabled outside the input step) does nothing.
    if (step_ != STEP_WAITING_TOUCH || !script_) return;
    // Keeps this row for the event below, even if script_ changes while the tutorial is being
    // finished.
    const TutorialScript* script = script_;
    finishTutorial();
    if (owner_) owner_->SetTouchBlock(false);
    // Posted last, when the tutorial is saved, the panel hidden and the block lifted, so a
    // listener that starts another tutorial is not undone by this one's clean-up. An event of 0
    // posts nothing.
    if (script->endEvent) post(script->endEvent, script->endByte);
}

void TutorialBase::finishTutorial() {
    // Set first, so ProceedStep and any further touch do nothing from here on.
    step_ = STEP_FINISHED;
    if (inputButton_) inputButton_->setEnabled(false);
    if (StoredData* stored = GameManager::GetInstance()->GetStoredData()) stored->SaveTutorial(type_);
    if (owner_) owner_->HidePanel(false);
    // The character-creation types report their end without a touch spot.
    if (script_ && !script_->hasInput && script_->endEvent) post(script_->endEvent, script_->endByte);
}

void TutorialBase::ReadFullText() {
    if (talk_) talk_->ReadFullText();
}

bool TutorialBase::talkShown() const { return step_ == STEP_DIALOGUE && talk_ && talk_->isVisible(); }

void TutorialBase::post(uint16_t event, int8_t byte) {
    // The signed byte keeps its bits, so -1 travels as 255.
    const uint8_t body[1] = {uint8_t(byte)};
    PacketBase packet(0, event, body, sizeof body);
    // A poster, when set, replaces the controller rather than adding to it. With neither, the
    // event is dropped.
    if (poster_) {
        poster_(packet);
    } else if (GameController* gc = GameController::GetInstance()) {
        gc->ProcessPacket(&packet);
    }
}
