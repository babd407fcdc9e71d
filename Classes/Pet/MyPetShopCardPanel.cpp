/*
 * Plays the reward scene as a small state machine. step_ runs from the idle egg (0) through
 * hatching, flying off and the cards coming down to flipping (5), and nextCard_ counts the cards
 * within step 5. A touch, SKIP or an expired timer in UpdateUi calls updateAnimation, which plays
 * the step and may start the next timer. When a flip ends, showCardBanner reveals that card, and
 * after the third it brings up the extra coins and the close button. The rows are bound to view_,
 * so changes appear with Refresh.
 */
#include "Classes/Pet/MyPetShopCardPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Pet/PetModel.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonNode.h"

namespace pet_card_draw {

// The cards and the SKIP button have a higher z than the big touch area.
constexpr int kTouchZ = 110, kCardZ = 120;
const eng::Color4B kOutline(165, 77, 41, 255);
constexpr float kCardsDownSeconds = 1.0f;

// The seconds of a named animation of the skeleton; negative (no timer)
// without the skeleton or the animation.
float durationOf(const skel::SkeletonNode* node, const std::string& name) {
    // UpdateUi takes a negative timer as stopped, and stepAnimation takes a negative flip length
    // as a card that cannot flip.
    if (!node || name.empty() || !node->data() || !node->data()->hasAnimation(name)) return -1;
    return node->duration(name);
}

// Slots 0 to 2 are the three cards and slot 3 holds the extra coins. Without a manager the answer
// is an empty reward.
ClientGamePacket::RewardAttachmentInfo reward(int slot) {
    const PetManager* pets = pet_model::Pets();
    return pets ? pets->GetRewardInfo(slot) : ClientGamePacket::RewardAttachmentInfo();
}

}  // namespace pet_card_draw

namespace pcd = pet_card_draw;

void MyPetShopCardPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    // These languages get the name and count labels placed slightly higher.
    const bool tall = language == 3 || language == 4;
    view_.touch = TextFor("MYPET_TOUCH_EGG");
    enum { kRoot };
    std::vector<NodeRow> rows = {
        GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Name("cardDraw"),
    };
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Under(kRoot));
    AddRow(rows, SkeletonRow("summon_egg", {0.5f, 0.4f}, pcd::kCardZ).Under(kRoot).Keep(egg_).Name("egg"));
    for (int i = 0; i < kCards; ++i) {
        // The cards stand at 0.2, 0.5 and 0.8 of the width, and the effect, banner and count of a
        // card share its x.
        const float x = 0.2f + 0.3f * float(i);
        const std::string n = std::to_string(i);
        AddRow(rows, SkeletonRow("card_eff", {x, 0.5f}, pcd::kCardZ).Under(kRoot).Hidden().Keep(effects_[i])
                         .Name("effect" + n));
        AddRow(rows, SkeletonRow("summon_card", {x, 0.5f}, pcd::kCardZ).Under(kRoot).Hidden().Keep(cards_[i])
                         .Name("card" + n));
        // The banner's index is kept because the name label is its child and is placed relative to
        // it.
        const int banner = AddRow(rows, SpriteRow("banner_normal.png", {x, 0.8f}, pcd::kCardZ).Under(kRoot).Hidden()
                                            .Name("banner" + n).Image([this, i] { return view_.banners[i]; })
                                            .Shown([this, i] { return view_.bannerShown[i]; }));
        AddRow(rows, LabelRow("", 35, {0.5f, tall ? 0.65f : 0.63f}, pcd::kCardZ).Under(banner).Color(255, 255, 255)
                         .Outline(pcd::kOutline, 1).Align(eng::TextHAlignment::CENTER).Hidden().Name("name" + n)
                         .Text([this, i] { return view_.names[i]; }).Shown([this, i] { return view_.cardLabels[i]; }));
        AddRow(rows, LabelRow("x5", 35, {x, tall ? 0.295f : 0.291f}, pcd::kCardZ).Under(kRoot).Color(255, 255, 255)
                         .Outline(pcd::kOutline, 1).Align(eng::TextHAlignment::CENTER).Hidden().Name("count" + n)
                         .Text([this, i] { return view_.counts[i]; }).Shown([this, i] { return view_.cardLabels[i]; }));
    }
    // One transparent button, scaled up, takes the touches for the egg and for the cards;
    // touchAreaTouched tells them apart by step_.
    AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, pcd::kTouchZ,
                           [this](eng::ui::Button*) { touchAreaTouched(); })
                     .Under(kRoot).Scale(200, 70).Sound(Click::Popup).Name("touchArea"));
    // Kept because stepAnimation moves it: 0.3 of the height while the egg waits, 0.1 once the
    // cards are down.
    AddRow(rows, LabelRow("MYPET_TOUCH_EGG", 40, {0.5f, 0.3f}, pcd::kTouchZ).Under(kRoot).Alias().Color(255, 255, 255)
                     .Outline(pcd::kOutline, 1).Align(eng::TextHAlignment::CENTER).Hidden().Keep(touchText_)
                     .Name("touchText").Text([this] { return view_.touch; }).Shown([this] { return view_.touchShown; }));
    const bool narrow = TextManager::GetInstance()->GetDisplayLanguageType() == 0;
    const int strip = AddRow(rows, NineSliceRow("transparent_10x10.png", Points(670, 100), {0.5f, 0.1f}, pcd::kTouchZ)
                                       .Under(kRoot).Hidden().Name("extraStrip")
                                       .Shown([this] { return view_.extraShown; }));
    AddRow(rows, SpriteRow("icon_check.png", {narrow ? 0.01f : 0.05f, 0.5f}, 0).Under(strip));
    AddRow(rows, LabelRow("TEXT_ADDITIONAL_ACQUIRED_ITEM", 35, {narrow ? 0.04f : 0.1f, 0.5f}, 0).Under(strip).Alias()
                     .Anchor(0, 0.5f).Color(255, 193, 26).Outline());
    // Only the coin's icon needs its row: the count, close and SKIP are
    // built without it, so the draw can always be left.
    const CommonData* tables = CurrentTables();
    const GroceryData* coin = tables ? GetGroceryData(*tables, kPetCoin) : nullptr;
    if (coin)
        AddRow(rows, SpriteRow(coin->iconImg, {narrow ? 0.54f : 0.5f, 0.5f}, 0).Under(strip).Scale(1.3f)
                         .Name("coinIcon"));
    else
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,grocery data is null, data id: %d", LOG_SRC, int(kPetCoin));
    AddRow(rows, LabelRow("x0", 42, {narrow ? 0.66f : 0.63f, 0.5f}, 0).Under(strip).Color(255, 255, 255)
                     .Outline(pcd::kOutline, 1).Name("extraCount").Text([this] { return view_.extra; }));
    const int close = AddRow(rows, ButtonRow("public_button17.png", {0.69f, 0.1f}, pcd::kTouchZ,
                                             [this](eng::ui::Button*) { closeTouched(); })
                                       .Under(kRoot).Size(Points(150, 80)).Sound(Click::None).Hidden().Shown([this] { return view_.close; })
                                       .Name("close"));
    AddRow(rows, LabelRow("COMMON_CHECK", 28, {0.5f, 0.5f}, 0).Under(close).Alias().Color(255, 187, 0).Outline()
                     .Align(eng::TextHAlignment::CENTER));
    const int skip = AddRow(rows, ButtonRow("transparent_10x10.png", {0.92f, 0.935f}, pcd::kCardZ,
                                            [this](eng::ui::Button*) { skipTouched(); })
                                      .Under(kRoot).Size(Points(100, 50)).Sound(Click::Popup).Shown([this] { return view_.skip; })
                                      .Name("skip"));
    AddRow(rows, SpriteRow("icon_skip.png", {0.09f, 0.5f}, 0).Under(skip).Anchor(0, 0.5f).Scale(0.5f));
    AddRow(rows, LabelRow("SKIP", 25, {0.5f, 0.5f}, 0).Under(skip).Anchor(0, 0.5f).Color(255, 255, 255)
                     .Outline(eng::Color4B(255, 194, 31, 255), 1));
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kRoot];
    // Built hidden; ShowPanel starts the scene.
    HidePanel(false);
}

void MyPetShopCardPanel::ShowPanel() {
    if (!IsBuilt()) return;
    step_ = 0;
    // Comes before UpdateUi because the timers start as 0, which UpdateUi takes as running.
    // stepAnimation sets both to -1.
    updateAnimation();
    UpdateUi(0);
    setVisible(true);
    view_.skip = true;
    Refresh();
    touchEnable(false);
}

// Joins the action and the kind of draw into the skeleton's animation name: "idle" with kind 3
// gives "idle_rare". Kinds other than 2 and 3 use "random".
std::string MyPetShopCardPanel::eggAnimation(const char* action) const {
    const char* kind = kind_ == 2 ? "normal" : kind_ == 3 ? "rare" : "random";
    return TextFormat::Format("%s_%s", action, kind);
}

void MyPetShopCardPanel::updateAnimation() {
    stepAnimation();
    Refresh();
}

// Stops both timers first, so at most one runs after a step and an old one cannot fire into a new
// step. A step that waits for time sets its own timer; steps 0 and 4 wait for a touch.
void MyPetShopCardPanel::stepAnimation() {
    eggTimer_ = -1;
    bannerTimer_ = -1;
    view_.touchShown = false;
    switch (step_) {
        case 0:
            view_.touch = TextFor("MYPET_TOUCH_EGG");
            view_.touchShown = true;
            if (touchText_) PlaceInParent(touchText_, 0.5f, 0.3f);
            if (egg_) egg_->play(0, eggAnimation("idle"), true);
            return;
        case 1:
        case 2: {
            // Taken before step_ is raised below, as it depends on the step now being played.
            const std::string name = eggAnimation(step_ == 1 ? "summon" : "fly");
            if (egg_) egg_->play(0, name, false);
            eggTimer_ = pcd::durationOf(egg_, name);
            // step_ already names what follows when the timer ends. While "summon" plays it is 2,
            // and while "fly" plays it is 3.
            ++step_;
            return;
        }
        case 3:
            if (egg_) egg_->setVisible(false);
            for (skel::SkeletonNode* card : cards_) {
                if (!card) continue;
                card->setVisible(true);
                card->play(0, "down", false);
            }
            // A fixed wait, not the length of "down", before the prompt to touch a card appears.
            eggTimer_ = pcd::kCardsDownSeconds;
            step_ = 4;
            return;
        case 4:
            view_.touch = TextFor("MYPET_TOUCH_CARD");
            view_.touchShown = true;
            if (touchText_) PlaceInParent(touchText_, 0.5f, 0.1f);
            // When skipping, nobody has to touch the cards, so the first flip starts from here.
            if (skip_) {
                step_ = 5;
                updateAnimation();
            }
            return;
        default: break;
    }
    // Step 5: flip the next card.
    busy_ = true;
    view_.touch = TextFor("MYPET_TOUCH_CARD");
    view_.touchShown = true;
    if (touchText_) PlaceInParent(touchText_, 0.5f, 0.1f);
    // Names the card being flipped. It is raised in showCardBanner, not here, so it stays the same
    // until the card is revealed.
    const int r = nextCard_;
    if (r > 2) return;
    // With the last card under way there is nothing left to skip. Setting skip_ also makes
    // touchAreaTouched ignore further touches.
    if (r == 2) {
        skip_ = true;
        view_.skip = false;
    }
    const ClientGamePacket::RewardAttachmentInfo info = pcd::reward(r);
    const CommonData* tables = CurrentTables();
    std::string cardAnimation, banner, effect, name;
    switch (info.type()) {
        case REWARD_ATTACHMENT_PET: {
            // The level 1 row supplies the card's look whatever level the player's pet has. Grades
            // 2 and 3 get their own banner and a looping effect, other grades the normal banner
            // and none.
            const PetData* pet = tables ? GetPetData(*tables, info.dataId(), 1) : nullptr;
            if (!pet) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet data is null, dataId: %d, level: %d", LOG_SRC,
                           int(info.dataId()), 1);
                // Revealing at once keeps the draw going; a bare return would leave busy_ set with
                // no timer to clear it. Nothing may follow but the return, since while skipping
                // this call may already have started the next card's timer.
                revealAtOnce(r, info.amount());
                return;
            }
            cardAnimation = pet->spineCard;
            banner = pet->grade == 2 ? "banner_rare.png" : pet->grade == 3 ? "banner_unique.png" : "banner_normal.png";
            effect = pet->grade == 2 ? "idle_rare" : pet->grade == 3 ? "idle_unique" : "";
            name = TextFor(pet->nameAlias);
            break;
        }
        case REWARD_ATTACHMENT_GROCERY: {
            // Groceries share one flip animation and the normal banner; just the name comes from
            // the item's row.
            cardAnimation = "flip_normal_coin";
            banner = "banner_normal.png";
            const GroceryData* item = tables ? GetGroceryData(*tables, info.dataId()) : nullptr;
            if (!item) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,grocery data is null, data id: %d", LOG_SRC, int(info.dataId()));
                revealAtOnce(r, info.amount());
                return;
            }
            name = TextFor(item->titleAlias);
            break;
        }
        // Other reward types leave the animation name empty, so durationOf gives -1 and the card
        // is revealed at once.
        default: break;
    }
    // Also negative for a missing card node, so cards_[r] can be used freely after this check.
    const float seconds = pcd::durationOf(cards_[r], cardAnimation);
    if (seconds < 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,card cannot flip, slot: %d, type: %d, animation: %s", LOG_SRC, r,
                   int(info.type()), cardAnimation.c_str());
        revealAtOnce(r, info.amount());
        return;
    }
    bannerTimer_ = seconds;
    cards_[r]->play(0, cardAnimation, false);
    if (effects_[r]) {
        effects_[r]->setVisible(!effect.empty());
        if (!effect.empty()) effects_[r]->play(0, effect, true);
    }
    // The banner, name and count are filled in now but stay hidden until the flip ends and
    // showCardBanner sets their flags.
    bannerEmpty_[r] = false;
    view_.banners[r] = banner;
    view_.names[r] = name;
    view_.counts[r] = TextFormat::Format("x%lld", info.amount());
}

// Stands in for the flip and its timer: no banner, no effect and no name, but the count is shown
// and the draw moves on.
void MyPetShopCardPanel::revealAtOnce(int card, int64_t count) {
    bannerEmpty_[card] = true;
    if (effects_[card]) effects_[card]->setVisible(false);
    view_.names[card].clear();
    view_.counts[card] = TextFormat::Format("x%lld", count);
    showCardBanner();
}

// Ends a card's turn, whether its timer ran out or it was revealed at once.
void MyPetShopCardPanel::showCardBanner() {
    const int r = nextCard_;
    if (r <= 2) {
        view_.bannerShown[r] = !bannerEmpty_[r];
        view_.cardLabels[r] = true;
        ++nextCard_;
    }
    // Tested after the increment: once the third card is revealed nextCard_ is 3, and the coins
    // and the close button appear.
    if (nextCard_ >= 3) {
        view_.close = true;
        view_.extra = TextFormat::Format("x%lld", pcd::reward(3).amount());
        view_.extraShown = true;
        view_.touchShown = false;
    }
    Refresh();
    busy_ = false;
    // Must follow the clearing of busy_, because updateAnimation sets it again for the next card.
    // While skipping, cards that cannot flip make these calls nest, but nextCard_ rises each time,
    // so they end after the third.
    if (skip_ && nextCard_ <= 2) updateAnimation();
}

// Before step 5 it jumps over the egg: step 3 hides it and brings out the cards, and step 4,
// seeing skip_, flips the first at once. That second call also stops the one-second timer set by
// the first. In step 5 a card in mid flip is still nextCard_, so its flip starts again.
void MyPetShopCardPanel::updateSkipAnimation() {
    if (step_ < 5) {
        step_ = 3;
        updateAnimation();
        step_ = 4;
        updateAnimation();
        return;
    }
    updateAnimation();
}

// Each running timer is lowered by the frame time and acts on reaching zero: the egg's moves to
// the next step, the banner's reveals the card.
void MyPetShopCardPanel::UpdateUi(float dt) {
    if (eggTimer_ >= 0) {
        eggTimer_ -= dt;
        if (eggTimer_ <= 0) updateAnimation();
    }
    if (bannerTimer_ >= 0) {
        bannerTimer_ -= dt;
        if (bannerTimer_ <= 0) showCardBanner();
    }
}

void MyPetShopCardPanel::touchAreaTouched() {
    // Steps 1 to 3 run on timers, a flipping card must finish first, and skipping needs no
    // touches.
    if ((step_ >= 1 && step_ <= 3) || busy_ || skip_) return;
    // Goes from 0 to 1 or from 4 to 5. step_ is already 4 while the cards come down, so a touch in
    // that second flips the first card, and updateAnimation stops the waiting timer.
    if (step_ <= 4) {
        ++step_;
        updateAnimation();
        return;
    }
    if (nextCard_ <= 2) updateAnimation();
}

void MyPetShopCardPanel::skipTouched() {
    if (skip_) return;
    // Set before updateSkipAnimation, as step 4 and showCardBanner read it to go on without a
    // touch.
    skip_ = true;
    view_.skip = false;
    Refresh();
    updateSkipAnimation();
}

// Posts the shop event first, then hides the panel through the manager.
void MyPetShopCardPanel::closeTouched() {
    PostClientEvent(ClientEvent::PetShopEvent);
    PanelManager::GetInstance()->HidePanel(PanelType::MyPetShopCardPanel);
}
