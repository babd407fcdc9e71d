/*
 * Builds the hall's node tree once in Init, then changes it through a few members that the rows
 * read back through callbacks. The schedule fills featured_ and enabled_, the clock fills
 * countdown_, and Refresh makes the nodes take the new values. Touches go through
 * changeActionState, which records whether the grid or the card is in front and shows or hides the
 * card to match. Packets either re-read the schedule or are passed to the card.
 */
#include "Classes/MiniGame/MiniGamePanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/MiniGame/MiniGameCardPanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelShapes.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/NotificationType.h"
#include "Server/CommonData/UpgradeTables.h"

namespace {

// Loaded in Init and cleared in the destructor, so both must go on using the same list.
constexpr TextureSet kHallSheets[] = {40, 41, 42};
// The frame's size: three columns of 268-point cells at 0.2417 of its width,
// three rows of 122 at 0.2132 of its height.
constexpr float kFrameW = 1120, kFrameH = 640;

struct GameButton {
    const char* on;
    const char* off;
    // A text alias, not the text itself: the title's row resolves it through Alias().
    const char* title;
};
// By MinigameType 1..4.
const GameButton kGameButtons[] = {
    {"flappydragon_on.png", "flappydragon_off.png", "MINIGAME_FLAPPY_BIRD_TITLE"},
    {"gostop_on.png", "gostop_off.png", "MINIGAME_DICE_GAME_TITLE"},
    {"slimestravel_on.png", "slimestravel_off.png", "MINIGAME_AVOID_POO_TITLE"},
    {"spacerun_on.png", "spacerun_off.png", "MINIGAME_MISSILE_WAR_TITLE"},
};

// A cell's centre and its title's height, as fractions of the frame.
float cellX(int cell) { return 0.2563f + float(cell % 3) * 0.2417f; }
// Rows are measured from the top but positions run upwards, hence the subtraction from 1. Cell 4
// is column 1, row 1: x = 0.2563 + 0.2417 = 0.498 and y = 1 - (0.3735 + 0.2132) = 0.4133.
float cellY(int cell) { return 1.0f - (0.3735f + float(cell / 3) * 0.2132f); }
float titleY(int cell) { return 1.0f - (0.4795f + float(cell / 3) * 0.2132f); }

std::string id(const char* stem, int type) { return stem + std::to_string(type); }

}  // namespace

MiniGamePanel::~MiniGamePanel() {
    SpriteCache::ClearRunning(kHallSheets);
}

// Zero and negative times give the same fixed text, so a schedule that has already ended does not
// count below zero.
std::string MiniGamePanel::CountdownText(int64_t secondsLeft) {
    if (secondsLeft <= 0) return "[NEXT GAME : 00:00:00]";
    return TextFormat::Format("[NEXT GAME : %s]", GameLogic::GetTimeInfo(secondsLeft));
}

void MiniGamePanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(kHallSheets);
    AttachCounted(parent);
    const eng::Vec2 centre = VisiblePos(0.5f, 0.5f);
    std::vector<NodeRow> rows = {
        NineSliceRow("minigame_panel.png", Points(kFrameW, kFrameH), {0, 0}, 100).Anchor(0.5f, 0.5f)
            .Offset(centre.x, centre.y).Cascade().Name("frame"),
    };
    // Rows name their parent by its index in the list, so the frame must stay the first row.
    constexpr int kFrame = 0;
    for (int cell = 0; cell < kCellCount; ++cell)
        rows.push_back(NineSliceRow("boxselect_gray.png", Points(268, 122), {cellX(cell), cellY(cell)}, 115)
                           .Under(kFrame).Anchor(0.5f, 0.5f));
    // Game types start at 1 while cells and the flag arrays start at 0: type 3 sits in cell 2 and
    // reads enabled_[2] and featured_[2].
    for (int t = 1; t <= kGameCount; ++t) {
        const int cell = t - 1;
        const GameButton& g = kGameButtons[t - 1];
        rows.push_back(ButtonRow(g.on, {cellX(cell), cellY(cell)}, 110, [this, t](eng::ui::Button*) { gameTouched(t); })
                           .Under(kFrame).Disabled(g.off).Tag(t).Name(id("game", t))
                           .Enabled([this, t] { return enabled_[t - 1]; }));
        rows.push_back(NineSliceRow("boxselect_blue.png", Points(268, 122), {cellX(cell), cellY(cell)}, 116)
                           .Under(kFrame).Anchor(0.5f, 0.5f).Hidden().Name(id("featured", t))
                           .Shown([this, t] { return featured_[t - 1]; }));
        rows.push_back(LabelRow(g.title, 25, {cellX(cell), titleY(cell)}, 110).Under(kFrame).Alias()
                           .Anchor(0.5f, 0.5f).Outline(eng::Color4B(62, 67, 255, 255), 1));
    }
    for (int cell = kGameCount; cell < kCellCount; ++cell)
        rows.push_back(LabelRow("COMMING\nSOON", 30, {cellX(cell), cellY(cell)}, 110).Under(kFrame)
                           .Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                           .Color(255, 0, 0));
    rows.push_back(LabelRow(countdown_, 25, {0.58f, 0.9f}, 100).Under(kFrame).Anchor(0, 0.5f)
                       .Color(255, 252, 0).Name("countdown").Text([this] { return countdown_; }));
    // AddRow gives back the button's index, which the BACK label needs as its parent.
    const int back = AddRow(rows, ButtonRow("talk_back2.png", {0.93f, 0.93f}, 110, [this](eng::ui::Button*) {
                                      backTouched();
                                  }).Name("back"));
    rows.push_back(LabelRow("BACK", 32, {0.5f, 0.5f}, 100).Under(back).Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE));
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kFrame];
    // The card must exist before updateActionState, which returns at once without it. That call
    // then starts the hall with the card hidden, as actionState_ is still kGrid.
    const std::vector<PanelBase*> made = BuildChildPanels(this, {ChildPanel<MiniGameCardPanel>("card", "frame")});
    card_ = static_cast<MiniGameCardPanel*>(made[0]);
    updateActionState();
}

// Passing a full second makes updateLeftTime pass its threshold whatever has gathered so far. With
// 0.4 stored, the sum is 1.4, the text is renewed and 0.4 remains, so the ticking keeps its phase.
void MiniGamePanel::ShowPanel() {
    if (!rootNode) return;
    updateMinigameInfo();
    UpdateUi(1.0f);
    setVisible(true);
    touchEnable(true);
}

// Reads the current schedule's row and turns its list of types into the two flag arrays. With no
// schedule or no row it returns before touching them, so the last known state stays on screen.
void MiniGamePanel::updateMinigameInfo() {
    World* w = World::GetInstance();
    const int16_t scheduleId = w ? w->GetEnhanceBonusScheduleId() : 0;
    if (scheduleId == 0) return;
    GameData* data = GameData::GetInstance();
    const CommonData* tables = data ? data->GetCommonData() : nullptr;
    const EnhanceBonusScheduleData* row = tables ? GetEnhanceBonusScheduleData(*tables, scheduleId) : nullptr;
    if (!row) {
        // The buttons stay as they are, as before the first schedule.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no enhance bonus schedule data, schedule_id : %d", LOG_SRC,
                   int(scheduleId));
        return;
    }
    // Cleared only once the new row is in hand; otherwise games of the previous schedule would
    // stay lit beside the new ones.
    for (bool& f : featured_) f = false;
    for (bool& e : enabled_) e = false;
    for (int32_t t : row->minigame) {
        // A zero entry names no game and is passed over without a log line, unlike other values
        // out of range.
        if (t == 0) continue;
        if (t < 1 || t > kGameCount) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid mini-game type %d, schedule_id : %d", LOG_SRC, int(t),
                       int(scheduleId));
            continue;
        }
        featured_[t - 1] = enabled_[t - 1] = true;
    }
    Refresh();
}

// Counts frame time and renews the text at most once a call. The time left comes from the
// schedule's end minus the server clock, not from the accumulator, so a late tick does not make
// the countdown drift. Without a World the difference is negative and the text shows zeros.
void MiniGamePanel::updateLeftTime(float dt) {
    accumulator_ += dt;
    if (accumulator_ < 1.0f) return;
    World* w = World::GetInstance();
    const int64_t left = (w ? w->GetEnhanceBonusEndTime() : 0) - CurrentServerTime();
    countdown_ = CountdownText(left);
    Refresh();
    accumulator_ -= 1.0f;
}

void MiniGamePanel::changeActionState(int state) {
    actionState_ = state;
    updateActionState();
}

void MiniGamePanel::updateActionState() {
    if (!card_) return;
    // Hidden first, so every opening refreshes the card for the game just set.
    card_->HidePanel(false);
    if (actionState_ == kCard) card_->ShowPanel();
}

// The type goes to the card before the state changes, because changeActionState shows the card
// within the same call.
void MiniGamePanel::gameTouched(int type) {
    if (!card_) return;
    card_->SetData(type);
    changeActionState(kCard);
}

// The first press with the card open only returns to the grid; the panel itself is hidden by a
// press made in the grid state.
void MiniGamePanel::backTouched() {
    if (actionState_ == kCard) {
        changeActionState(kGrid);
        return;
    }
    if (actionState_ != kGrid) return;
    World* w = World::GetInstance();
    if (w && w->GetNotificationCount(NOTIFICATION_SHOW_ADS) > 0) {
        // The pending notice is cleared before the ad is shown, so the same notice does not bring
        // up another ad at the next closing.
        w->ClearNotification(NOTIFICATION_SHOW_ADS);
        w->AddNotification(NOTIFICATION_FULL_ADS_SHOWN);
        ShowFullScreenAd();
    }
    PanelManager::GetInstance()->HidePanel(PanelType::MiniGamePanel);
}

const PanelHear<MiniGamePanel> MiniGamePanel::kHears[] = {
    {ByController(GameMessage::EnhancementBonusNotify),
     [](MiniGamePanel& p, const PacketBase&) { p.updateMinigameInfo(); }},
    // The games hear the start after the hall (its catalogue row).
    {ByController(GameMessage::StartMiniGameRes), &MiniGamePanel::handCard},
    {ByController(GameMessage::ContentQuotaNotify), &MiniGamePanel::handCard},
    // The finish answer comes from the catalogue row's list of the games, in their order.
    {Asked(GameMessage::FinishMiniGameRes), &MiniGamePanel::handCard},
};

PanelHearsSpan MiniGamePanel::Hearing() { return PanelHearsOf(kHears); }

// Before Init has made the card, card_ is null and the packet is dropped.
void MiniGamePanel::handCard(const PacketBase& packet) {
    if (card_) card_->ProcessPacket(&packet);
}
