/*
 * Runs the duel's display from two sides: packets, which reach the private handlers through the
 * kHears table, and the frame update, which counts the buttons down and starts the finishing
 * skill's box. Init builds everything once; the enter message then gives the buttons their owner
 * and contents and shows the panel. The countdowns are told to run only between the battle's start
 * event and its end, through skillTimersRunning_. The handlers pass the potion and skill widgets
 * on to shared HUD helpers, so little button logic lives here.
 */
#include "Classes/Hud/UiDuelPanel.h"

#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Hud/BattleDisplaySteps.h"
#include "Classes/Hud/BuffItemNotificationWidget.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Hud/IngamePotionSlot.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/NotificationType.h"

namespace duel_display {

constexpr NotificationType kDuelStarted = 3;
constexpr size_t kItemEntrySize = 24;  // ItemListNotify: count, then the entries
constexpr size_t kItemTypeAt = 9;
constexpr int8_t kFeverItem = 7;

// Subtracting the position of fraction (0, 0) leaves an offset measured from the corner of the
// visible area, which suits children of the panel.
eng::Vec2 visibleAt(float fx, float fy) { return HudVisiblePos(fx, fy) - HudVisiblePos(0, 0); }

}  // namespace duel_display

using namespace duel_display;

UiDuelPanel::UiDuelPanel() : HudDisplay(110) {}
UiDuelPanel::~UiDuelPanel() = default;

void UiDuelPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    setContentSize(parent->contentSize());
    const eng::Vec2 plate = visibleAt(0.5f, 0.96f), box = visibleAt(0.5f, 0.77f);
    const BuiltNodes n = BuildNodes(this, {
        SpriteRow("ingame_stage.png", {0, 0}, 100).Offset(plate.x, plate.y).Name("stagePlate"),
        LabelRow("DUEL_STAGE_NAME", 25, {0.5f, 0.245f}, 100).Under(0).Alias().Color(255, 255, 255).Anchor(0.5f, 0.5f)
            .Name("stageName")
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.5f, 0.258f))
            .Lang(ChineseLanguages(), Look().At(0.5f, 0.26f)),
        NineSliceRow("mail_box.png", Points(490, 110), {0, 0}, 100).Offset(box.x, box.y).Cascade().Opacity(0)
            .Name("finishSkillBox").Keep(finishSkillBox_),
    }, this);
    // The root also marks the panel as built, so the panel itself stands in when the plate could
    // not be made; otherwise ShowPanel would refuse to run.
    rootNode = n[0] ? n[0] : this;
    BuildFinishSkillLines(finishSkillBox_);
    potionSlot_ = std::make_unique<IngamePotionSlot>();
    potionSlot_->Init(this, visibleAt(0.465f, 0.498f), false);
    potionSlot_->UpdatePotionSlot();
    actionSkillSlot_ = std::make_unique<ActionSkillSlotWidget>();
    actionSkillSlot_->Init(this, visibleAt(0.5f, 0.5f), true);
    // The array is indexed by buff type, and the fever entry is the one filled here. The other
    // entries stay null, which is why updateBuffIcon tests each.
    buffWidgets_[BUFF_ITEM_TYPE_FEVER] = std::make_unique<BuffItemNotificationWidget>();
    buffWidgets_[BUFF_ITEM_TYPE_FEVER]->Init(this, visibleAt(0.35f, 0.923f), BUFF_ITEM_TYPE_FEVER);
    skillTimersRunning_ = false;
    HidePanel(false);
}

void UiDuelPanel::ShowPanel() {
    // Cleared ahead of the early return, so entering a new duel stops the countdowns even when the
    // panel is still visible.
    skillTimersRunning_ = false;
    if (!rootNode || isVisible()) return;
    InitDuelStartEffect();
    InitDuelResult();
    // A step of 0 seconds brings the buttons and icons up to date without using up any countdown.
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

void UiDuelPanel::UpdateUi(float dt) {
    CountDownButtons(potionSlot_.get(), actionSkillSlot_.get(), dt, skillTimersRunning_);
    World* w = HudWorld();
    if (w && w->GetNotificationCount(kDuelStarted) > 0) {
        // Deleted as it is answered; left in place, it would start the box's sequence again on the
        // next update.
        w->DeleteNotification(kDuelStarted);
        showFinishSkillDesc();
    }
    updateBuffIcon();
}

void UiDuelPanel::showFinishSkillDesc() {
    RunFinishSkillSequence(finishSkillBox_);
}

void UiDuelPanel::updateBuffIcon() {
    for (auto& b : buffWidgets_)
        if (b) b->Update();
}

// Serves both the finished duel and a failed start, so either one stops the countdowns, hides the
// finishing skill's box and closes the buff item panel.
void UiDuelPanel::ended(const PacketBase&) {
    skillTimersRunning_ = false;
    battleFinished = true;
    HideFinishSkillBox(finishSkillBox_);
    PanelManager::GetInstance()->HidePanel(PanelType::BuffItemInfoPanel);
}

// The root hands the display the duel's own answers in a duel, its end
// and start in any state, the skills outside the lobby; the enter comes by
// the root's own step.
const HudHears<UiDuelPanel> UiDuelPanel::kHears[] = {
    {ArenaMessage::EnterDuelBattleNotify, &UiDuelPanel::entered},
    {GameMessage::FinishTrainingNotify, &UiDuelPanel::ended},
    {ArenaMessage::StartDuelFail, &UiDuelPanel::ended},
    {GameMessage::ItemListNotify, &UiDuelPanel::itemsListed, HudWhen::InDuel},
    {GameMessage::FeverNotify, &UiDuelPanel::feverChanged, HudWhen::InDuel},
    {ArenaMessage::SkillNotify, &UiDuelPanel::skillCast, HudWhen::OutsideLobby},
    {ArenaMessage::EffectNotify, &UiDuelPanel::effect, HudWhen::InDuel},
    {ArenaMessage::UsePotionRes, &UiDuelPanel::potionTaken, HudWhen::InDuel},
    {ArenaMessage::UsePetRes, &UiDuelPanel::petTaken, HudWhen::InDuel},
    {ClientEvent::DuelStartBattleEvent, &UiDuelPanel::started},
};

HudHearsSpan<UiDuelPanel> UiDuelPanel::Hearing() { return HudHearsOf(kHears); }

// True for an id whose row runs entered, the handler that calls HandOn itself; a caller that
// passed such a packet on as well would deliver it to the panels twice.
bool UiDuelPanel::HandsOnToPanels(uint16_t id) { return HudRowRuns(Hearing(), id, &UiDuelPanel::entered); }

void UiDuelPanel::ProcessPacket(const PacketBase* packet) {
    if (packet) HudHearOwn(*this, Hearing(), *packet);
}

// Hands the enter on to the panels itself.
void UiDuelPanel::entered(const PacketBase& packet) {
    // The owner comes before the refill, and the id is kept because skillCast compares later skill
    // notices against it.
    creatureId_ = TakeButtonsOwner(potionSlot_.get(), actionSkillSlot_.get(), creatureId_);
    RefillButtons(potionSlot_.get(), actionSkillSlot_.get());
    HideFinishSkillBox(finishSkillBox_);
    battleFinished = false;
    ShowPanel();
    PanelManager::GetInstance()->HandOn(packet, panel_steps::Road::Hud, false, false);
}

// The type sits at byte 9 of each 24-byte entry, so the third entry's type is 2 * 24 + 9 = 57
// bytes past the start of the first. One fever item is enough, because the refresh covers every
// icon.
void UiDuelPanel::itemsListed(const PacketBase& packet) {
    PacketList items = packet.list(0, kItemEntrySize);
    for (int i = 0; i < items.count(); ++i)
        if (items.entry(i).i8(kItemTypeAt) == kFeverItem) {
            updateBuffIcon();
            return;
        }
}

void UiDuelPanel::feverChanged(const PacketBase&) { updateBuffIcon(); }

void UiDuelPanel::skillCast(const PacketBase& packet) {
    SkillNotice s;
    // A notice that cannot be read is dropped before it reaches the buttons.
    if (s.Read(packet)) SkillToButtons(s, creatureId_, actionSkillSlot_.get());
}

void UiDuelPanel::effect(const PacketBase& packet) {
    EffectToButtons(packet, potionSlot_.get(), actionSkillSlot_.get());
}

void UiDuelPanel::potionTaken(const PacketBase&) { PotionTakenToButtons(potionSlot_.get(), false); }

void UiDuelPanel::petTaken(const PacketBase&) { PotionTakenToButtons(potionSlot_.get(), true); }

void UiDuelPanel::started(const PacketBase&) {
    // From here on UpdateUi passes true to the countdown helper, until ended or ShowPanel clears
    // the flag.
    skillTimersRunning_ = true;
    if (actionSkillSlot_) actionSkillSlot_->RunAction();
}
