/*
 * Builds the bingo window once in Init and afterwards changes it through plain members that the
 * nodes' callbacks read: the cells, line marks, reward rows, texts, gauge percentage and draw
 * flag. The update methods copy the player's Bingo, quota and held items into those members and
 * then call Refresh, so nothing new shows until both steps have run. A press of the draw button
 * checks the quota and the held items, notes the completed-line count and opens a confirmation.
 * The answer arrives in drawn(), which starts the reveal and leaves copying the new board to a
 * delayed updateList().
 */
#include "Classes/Events/EventBingoPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/Bingo.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EventTables.h"
#include "Server/CommonData/PotionTables.h"

namespace bingo_board {

constexpr TextureSet kBingoSheet = 39;
constexpr int8_t kEventItemType = 3;
constexpr int32_t kBingoQuota = 24;  // CONTENT_QUOTA_EVENT_BINGO
constexpr int8_t kBingoQuotaSubType = 1;
const eng::Color4B kBrownOutline(60, 27, 27, 255);

// The grocery id of the item that pays for a draw, or 0 while no rules are loaded. Init,
// heldItems() and draw() all take the id from here, so they agree on the item.
int16_t bingoItemId() {
    const CommonRuleData* r = CurrentCommonRules();
    return r ? r->event_item_grocery_id : 0;
}
// With no rules loaded the price reads 0, which is why callers also test for holding no items at
// all.
int64_t bingoPrice() {
    const CommonRuleData* r = CurrentCommonRules();
    return r ? r->event_bingo_draw_price : 0;
}
User* bingoUser() {
    World* w = World::GetInstance();
    return w ? w->GetUser() : nullptr;
}
Bingo* playerBingo() {
    User* u = bingoUser();
    return u ? u->GetBingo() : nullptr;
}
std::string bingoLeftTime(const std::string& left) {
    return TextFormat::Format("%s : %s", TextFor("TEXT_LEFT_TIME_REFRESH"), left);
}

}  // namespace bingo_board

using namespace bingo_board;

// The table is indexed by completed lines, 0 to 12, so it needs Bingo::kLines + 1 entries. The
// steps are uneven: 5 lines give 50, 6 give 55, 12 give 100.
float EventBingoPanel::GaugePercent(int count) {
    static const float kPercent[Bingo::kLines + 1] = {0, 10, 20, 30, 40, 50, 55, 63, 69, 73, 80, 85, 100};
    return count >= 0 && count <= Bingo::kLines ? kPercent[count] : 0;
}

// Without the event item's data the method returns before attaching or building anything.
// mainWindow_ and board_ then stay null, and ShowPanel, UpdateUi and the animations test them and
// do nothing.
void EventBingoPanel::Init(eng::Node* parent) {
    const int16_t itemId = bingoItemId();
    const GroceryData* item = GameData::Exists() ? GameData::GetInstance()->GetGroceryData(itemId) : nullptr;
    if (!item) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,event item grocery data is null, data id: %d", LOG_SRC, int(itemId));
        return;
    }
    // The sheet is requested before the rows below name their frames.
    SpriteCache::InitRunning({kBingoSheet});
    AttachCounted(parent);
    TextManager* text = TextManager::GetInstance();
    const std::string itemName = text->GetTextData(item->titleAlias);
    const int language = text->GetLanguageType();
    // Three text layouts follow: Japanese and Chinese use size 22, other languages with display
    // type 0 use 24 in a 300-wide box, and the rest use 25 in a 290-wide box.
    const bool asian = language == TEXT_LANGUAGE_JAPANESE || language == TEXT_LANGUAGE_CHINESE ||
                       language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    const bool longTexts = !asian && text->GetDisplayLanguageType() == 0;
    const float descSize = asian ? 22.0f : longTexts ? 24.0f : 25.0f;
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    // A placeholder that must be set before the rows are built, since the time label is created
    // with it. UpdateUi replaces it at its first counted tick.
    timeText_ = bingoLeftTime("3d 88:88:88");
    // Under(n) and the n[...] lookups after the list both go by a row's position in it, as
    // numbered at the right. Inserting or moving a row shifts every later number, so the Under
    // calls and the indexes 1, 11 and 15 have to be changed along with it.
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", Points(1280, 720), {0, 0}, 110).Anchor(0, 0),                        // 0
        NineSliceRow("bg_bingo.png", Points(1214, 561), {0.5f, 0.46f}, 110).Name("window"),             // 1
        NineSliceRow("window_edge2.png", Points(1228, 571), {0.5f, 0.5f}, 110).Under(1),                // 2
        NineSliceRow("ingame_goodsbox.png", Points(215, 51), {0.15f, 0.65f}, 100).Under(1),             // 3
        SpriteRow(item->iconImg, {0.1f, 0.53f}, 100).Under(3).Scale(0.8f),                              // 4
        LabelRow("0", 23, {0.85f, 0.5f}, 100).Under(3).Anchor(1, 0.5f).Name("itemCount")                // 5
            .Text([this] { return heldText_; }),
        NineSliceRow("public_window03.png", longTexts ? Points(300, 300) : Points(290, 300), {0.15f, 0.3f}, 100)
            .Under(1),                                                                                    // 6
        LabelRow(TextFormat::Format(text->GetTextData("TEXT_BINGO_EVENT_DESC"), itemName), descSize,
                 {0.5f, 0.96f}, 100)
            .Under(6).Anchor(0.5f, 1).Box(OfParent(0.96f, 0.45f))
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("description1"),            // 7
        LabelRow(TextFormat::Format(text->GetTextData("TEXT_BINGO_EVENT_DESC2"), itemName), descSize,
                 {0.5f, 0.47f}, 100)
            .Under(6).Anchor(0.5f, 1).Box(OfParent(0.96f, 0.4f)).Color(255, 146, 173)
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("description2"),            // 8
        NineSliceRow("event_box4.png", Points(302, 35), {0.5f, 0.94f}, 0).Under(1),                     // 9
        LabelRow(timeText_, 20, {0.5f, 0.5f}, 100).Under(9).Outline().Name("time")                       // 10
            .Text([this] { return timeText_; }),
        NineSliceRow("bingo_board.png", Points(493, 493), {0.5f, 0.46f}, 100).Under(1).Name("board"),   // 11
        ButtonRow("talk_back2.png", {0.945f, 0.935f}, 110).Sound(Click::Popup).Closes().Name("close"),  // 12
        LabelRow("BACK", 32, {0.525f, 0.5f}, 100).Under(12),                                             // 13
        LabelRow("COMMON_TEXT_REWARD", japanese ? 45.0f : 50.0f, {0.85f, 0.92f}, 100).Under(1).Alias()
            .Outline(kBrownOutline, 2).Name("rewardTitle"),                                               // 14
        ButtonRow("skin_buttonon.png", {0.85f, 0.09f}, 110, [this](eng::ui::Button*) { draw(); })
            .Under(1).Size(Points(260, 77)).Sound(Click::Popup).Name("draw")                              // 15
            .Enabled([this] { return drawOn_; }),
        SpriteRow(item->iconImg, {0.19f, 0.5f}, 100).Under(15).Scale(0.6f),                              // 16
        LabelRow(TextFormat::Format("%lld", static_cast<long long>(bingoPrice())), 30, {0.475f, 0.5f}, 100)
            .Under(15).Anchor(1, 0.5f).Outline(kBrownOutline, 2).Name("price"),                           // 17
        LabelRow(quotaText_, 30, {0.9f, 0.5f}, 100).Under(15).Anchor(1, 0.5f).Outline(kBrownOutline, 2)
            .Name("quota").Text([this] { return quotaText_; }),                                           // 18
        GaugeRow("bingo_gauge_back.png", "bingo_gauge.png", 17, {0.85f, 0.52f}, 100).Under(1).GaugeVertical()
            .Name("gauge").Percent([this] { return gaugePercent_; }),                                     // 19
    }, this);
    mainWindow_ = n[1];
    board_ = n[11];
    drawButton_ = dynamic_cast<eng::ui::Button*>(n[15]);
    rootNode = mainWindow_;
    // The cells and reward rows hang under nodes made above, so they are built last. HidePanel
    // then leaves the finished panel hidden until ShowPanel.
    if (board_) buildBoard(board_);
    if (mainWindow_) buildRewardRows(mainWindow_);
    HidePanel(false);
}

// Makes the 25 cells and the 12 line marks as children of the board. Both lists are filled in the
// order that updateBingoLine() and hideCircle() compute their indexes from.
void EventBingoPanel::buildBoard(eng::Node* board) {
    for (int i = 0; i < Bingo::kCells; ++i) {
        // Cells run row by row from the top left. Cell 7 is row 1, column 2, so its square sits at
        // x = 0.117 + 0.384 = 0.501 and y = 0.886 - 0.192 = 0.694 of the board.
        const int r = i / Bingo::kSide, c = i % Bingo::kSide;
        const std::string name = "cell" + std::to_string(i);
        // The callbacks capture the index, not a pointer to the cell, because cells_ grows with
        // each push_back and may move its elements. Their size tests cover a call made before this
        // cell's entry is added: the square then counts as closed and the circle as shown.
        const size_t at = size_t(i);
        BuiltNodes n = BuildNodes(board, {
            NineSliceRow("bingo_square.png", Points(90, 90), {0.117f + 0.192f * float(c), 0.886f - 0.192f * float(r)},
                         0).Hidden().Name(name).Shown([this, at] { return at < cells_.size() && cells_[at].open; }),
            LabelRow(TextFormat::Format("%d", i + 1), 45, {0.5f, 0.5f}, 100).Under(0)
                .Font(TextManager::GetInstance()->GetNameFont())
                .Outline(eng::Color4B(0, 113, 208, 255), 2),
            SpriteRow("check_circle.png", {0.5f, 0.5f}, 100).Under(0).Name(name + "Circle")
                .Shown([this, at] { return at >= cells_.size() || cells_[at].circled; }),
        }, this);
        BingoBoardCell cell;
        cell.square = n[0];
        cell.circle = n[2];
        cells_.push_back(cell);
    }
    // The order is five rows, five columns, then two diagonals, and updateBingoLine() counts
    // through the marks in the same order. The upright stroke is turned 90 degrees for the rows
    // and used as it is for the columns.
    std::vector<NodeRow> marks;
    for (int r = 0; r < Bingo::kSide; ++r)
        marks.push_back(SpriteRow("check_straight.png", {0.5f, 0.89f - 0.195f * float(r)}, 100).Hidden()
                            .Tweak([](eng::Node* m) { m->setRotation(90); }).Name("row" + std::to_string(r)));
    for (int c = 0; c < Bingo::kSide; ++c)
        marks.push_back(SpriteRow("check_straight.png", {0.115f + 0.195f * float(c), 0.5f}, 100).Hidden()
                            .Name("column" + std::to_string(c)));
    marks.push_back(SpriteRow("check_cross.png", {0.5f, 0.5f}, 100).Hidden()
                        .Tweak([](eng::Node* m) { m->setRotation(90); }).Name("diagonal0"));
    marks.push_back(SpriteRow("check_cross.png", {0.5f, 0.5f}, 100).Hidden().Name("diagonal1"));
    // The callbacks are set before BuildNodes takes the rows, while lineMarks_ is still empty, so
    // the size test keeps each mark hidden until its entry exists.
    for (size_t m = 0; m < marks.size(); ++m)
        marks[m].Shown([this, m] { return m < lineMarks_.size() && lineMarks_[m].complete; });
    BuiltNodes built = BuildNodes(board, marks, this);
    for (size_t i = 0; i < built.size(); ++i) lineMarks_.push_back(LineMark{built[i]});
}

// Makes one row per entry in the bingo reward table, counted by asking for successive indexes
// until one is missing. Without tables there are no rows, and TierCount() is 0.
void EventBingoPanel::buildRewardRows(eng::Node* window) {
    const CommonData* tables = CurrentTables();
    if (!tables) return;
    const eng::Size w = window->contentSize();
    int count = 0;
    while (GetBingoRewardDataByIndex(*tables, count)) ++count;
    const bool japanese = TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE;
    for (int i = 0; i < count; ++i) {
        const BingoRewardData* reward = GetBingoRewardDataByIndex(*tables, i);
        // Rows step down by 77 from 0.8 of the window's height, and the last one drops 15 more. In
        // a window 561 high, row 0 is at 448.8 and row 1 at 371.8.
        const float y = 0.8f * w.height - 77.0f * float(i) - (i == count - 1 ? 15.0f : 0.0f);
        const std::string name = "tier" + std::to_string(i);
        BuiltNodes n = BuildNodes(window, {
            NineSliceRow("transparent_10x10.png", Points(270, 70), {0.85f, y / w.height}, 0).Name(name),
            LabelRow(TextFormat::Format("%d %s", int(reward->bingoCount),
                                        TextFor("TEXT_BINGO")),
                     japanese ? 27.0f : 30.0f, {0.35f, 0.5f}, 100)
                .Under(0).Font(TextManager::GetInstance()->GetNameFont()).Anchor(1, 0.5f).Outline(kBrownOutline, 2),
            SpriteRow("icon_arrow3.png", {0.4f, 0.5f}, 100).Under(0),
            RewardIconRow(reward->reward, {0.75f, 0.5f}, 100).Under(0).Name(name + "Icon"),
            SpriteRow("complete_text.png", {0.75f, 0.5f}, 100).Under(0).Name(name + "Complete")
                .Shown([this, at = size_t(i)] { return at >= rewardRows_.size() || rewardRows_[at].done; }),
            ButtonRow("magnifier.png", {0.96f, 0.5f}, 100,
                      [](eng::ui::Button* b) {
                          // The press finds its reward again through the button's tag, in the
                          // tables current at that moment, so no table pointer is held between
                          // building and pressing.
                          const CommonData* t = CurrentTables();
                          const BingoRewardData* r = t && b ? GetBingoRewardDataByIndex(*t, b->tag()) : nullptr;
                          if (r) ShowRandomProbInfoPanel("bingo_reward", r->dataId);
                      })
                .Under(0).Tag(i).Name(name + "Info"),
        }, this);
        // n[4] is the completion stamp, the fifth row of the list above; its index must follow any
        // change to that list.
        rewardRows_.push_back(BingoRewardRow{n[4]});
    }
}

// Does nothing if the panel was never built or is already visible. The members are refilled before
// it becomes visible, so it doesn't open on old counts.
void EventBingoPanel::ShowPanel() {
    if (!mainWindow_ || isVisible()) return;
    updateEventItem();
    updateList();
    setVisible(true);
    touchEnable(true);
}

// Runs whether or not the panel is visible. The countdown text is rewritten just when the ticker
// returns a nonzero count, and a missing world gives a countdown of 0.
void EventBingoPanel::UpdateUi(float dt) {
    if (!mainWindow_) return;
    if (timeTicker_.Tick(dt) == 0) return;
    World* world = World::GetInstance();
    const int64_t left = world ? world->GetResetCountdown(World::RESET_WEEKLY) : 0;
    timeText_ = bingoLeftTime(GameLogic::GetTimeInfo(left));
    Refresh();
}

const PanelHear<EventBingoPanel> EventBingoPanel::kHears[] = {
    {panel_steps::ByController(GameMessage::DrawRandomBingoRes), &EventBingoPanel::drawn},
};

PanelHearsSpan EventBingoPanel::Hearing() { return PanelHearsOf(kHears); }

// Handles the answer to a confirmed draw. The cell, marks, gauge and button wait for the delayed
// updateList(), while the held count is updated at once.
void EventBingoPanel::drawn(const PacketBase& packet) {
    // The event value, the drawn number (1 to 25), the count after the draw.
    if (!packet.has(0, 12)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short bingo draw answer, length:%d", LOG_SRC, int(packet.size()));
        return;
    }
    const int16_t number = packet.i16(8);
    const int16_t count = packet.i16(10);
    // The answer counts numbers from 1 and the cells count from 0, so number 25 turns over cell
    // 24. A number outside the range is logged and gets no reveal, but the board is still redrawn
    // after the same delay.
    if (number >= 1 && number <= Bingo::kCells) {
        runOpenNumberAnim(number - 1);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid bingo number, number:%d", LOG_SRC, int(number));
        Timeline().At(kRefreshDelay).Call([this] { updateList(); }).Run(this);
    }
    // countBeforeDraw_ was stored by draw(). Going from 2 lines to 3 celebrates; an unchanged
    // count doesn't.
    if (countBeforeDraw_ < count) runBingoAnim();
    updateEventItem();
}

// Copies the player's Bingo into the members the nodes read. Because the nodes never read Bingo
// directly, a Refresh during the reveal, such as the one from the countdown, can't open the new
// cell early.
void EventBingoPanel::updateList() {
    const Bingo* bingo = playerBingo();
    if (!bingo) return;
    for (int i = 0; i < int(cells_.size()); ++i)
        if (bingo->IsOpenIndex(i)) cells_[size_t(i)].open = true;
    updateBingoLine();
    updateRewardBar();
    if (drawButton_) {
        // Called on its own line because it also writes the quota label. Inside the condition
        // below, a shortage of items would skip the call and leave the label old.
        const bool quotaLeft = isQuotaLeft();
        // The test for 0 matters when the price is 0: holding nothing would otherwise pass 0 >= 0
        // and enable the button.
        drawOn_ = heldItems() >= bingoPrice() && heldItems() != 0 && !bingo->IsBingoFinished() && quotaLeft;
    }
    Refresh();
}

void EventBingoPanel::updateBingoLine() {
    const Bingo* bingo = playerBingo();
    if (!bingo) return;
    const int kinds[] = {Bingo::kRow, Bingo::kColumn, Bingo::kDiagonal};
    // Runs on across all three kinds, not restarting for each. Column 2 comes after the five rows,
    // so it is mark 5 + 2 = 7, and the second diagonal is mark 11.
    size_t mark = 0;
    for (int kind : kinds) {
        const int lines = kind == Bingo::kDiagonal ? 2 : Bingo::kSide;
        for (int index = 0; index < lines; ++index, ++mark) {
            const bool complete = bingo->IsBingoLine(kind, index);
            if (mark < lineMarks_.size()) lineMarks_[mark].complete = complete;
            if (complete) hideCircle(kind, index);
        }
    }
}

// Takes the circles off the five cells of one complete line, since the line's own mark covers
// them. A cell shared by two complete lines is simply cleared twice.
void EventBingoPanel::hideCircle(int kind, int index) {
    for (int k = 0; k < Bingo::kSide; ++k) {
        int cell = -1;
        if (kind == Bingo::kRow) cell = index * Bingo::kSide + k;
        if (kind == Bingo::kColumn) cell = k * Bingo::kSide + index;
        // With a side of 5, diagonal 0 steps by 6 through cells 0, 6, 12, 18 and 24, and diagonal
        // 1 steps by 4 through 4, 8, 12, 16 and 20.
        if (kind == Bingo::kDiagonal) cell = index == 0 ? k * (Bingo::kSide + 1) : (k + 1) * (Bingo::kSide - 1);
        if (cell >= 0 && cell < int(cells_.size())) cells_[size_t(cell)].circled = false;
    }
}

// Stamps each tier whose required line count has been reached, then sets the gauge. It doesn't
// refresh the nodes itself; updateList() does that after calling it.
void EventBingoPanel::updateRewardBar() {
    const Bingo* bingo = playerBingo();
    const CommonData* tables = CurrentTables();
    if (!bingo || !tables) return;
    const int count = bingo->GetBingoCount();
    for (int n = 0; n < kTiers; ++n) {
        const BingoRewardData* reward = GetBingoRewardDataByIndex(*tables, n);
        if (!reward) return;  // the gauge stays as it was
        if (size_t(n) < rewardRows_.size()) rewardRows_[size_t(n)].done = count >= reward->bingoCount;
    }
    gaugePercent_ = GaugePercent(count);
}

// A missing world, user, inventory or item all count as holding 0.
int64_t EventBingoPanel::heldItems() const {
    User* u = bingoUser();
    Inventory* inventory = u ? u->GetInventory() : nullptr;
    const Item* item = inventory ? inventory->GetItemByDataId(kEventItemType, bingoItemId()) : nullptr;
    return item ? item->GetCount() : 0;
}

// The held count as the board shows it, read anew at each fill.
void EventBingoPanel::updateEventItem() {
    heldText_ = TextFormat::Format("%d", static_cast<int32_t>(heldItems()));
    Refresh();
}

// Answers whether a draw remains and, as a side effect, rewrites the quota label, for example
// "(3/5)" for three left of five. If the quota isn't found it logs, returns false and leaves the
// label as it was.
bool EventBingoPanel::isQuotaLeft() {
    User* u = bingoUser();
    ContentQuotaManager* quotas = u ? u->GetContentQuotaManager() : nullptr;
    const ContentQuota* quota =
        quotas ? quotas->FindContentQuota(ContentQuotaType(kBingoQuota), kBingoQuotaSubType) : nullptr;
    if (!quota) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,bingo quota is null", LOG_SRC);
        return false;
    }
    const int most = quota->GetData() ? quota->GetData()->quota : 0;
    quotaText_ = TextFormat::Format("(%d/%d)", int(quota->GetRemaining()), most);
    Refresh();
    return quota->GetRemaining() > 0;
}

// Checks the quota and items again at the press, because drawOn_ is only as recent as the last
// updateList(). Too few items brings up a toast; a used-up quota ends the press without one.
void EventBingoPanel::draw() {
    if (!isQuotaLeft()) return;
    const int64_t price = bingoPrice();
    const int64_t held = heldItems();
    if (held == 0 || held < price) {
        ShowToast(TextFor("ERROR_NOT_ENOUGH_MATERIAL"), 0, 0.85f);
        return;
    }
    const Bingo* bingo = playerBingo();
    if (!bingo) return;
    // Must be stored before the confirmation opens: when the answer comes, the player's Bingo
    // already includes the draw and the earlier count can't be read from it.
    countBeforeDraw_ = bingo->GetBingoCount();
    ShowConfirmAction(kConfirmBingo, price, bingoItemId(), 0, TextFor("TEXT_BINGO"));
}

// Takes a cell index from 0. The skeleton is made at the first draw and then moved for each later
// one; updateList() runs kRefreshDelay after the start and opens the cell.
void EventBingoPanel::runOpenNumberAnim(int cell) {
    if (!board_) return;
    if (!turnoverAnim_) {
        BuiltNodes n = BuildNodes(board_, {SkeletonRow("bingo_turnover", {0.5f, 0.5f}, 50).Name("turnover")}, this);
        turnoverAnim_ = n[0];
    }
    const int r = cell / Bingo::kSide, c = cell % Bingo::kSide;
    const eng::Size b = board_->contentSize();
    if (turnoverAnim_)
        turnoverAnim_->setPosition(eng::Vec2((0.115f + 0.194f * float(c)) * b.width, (0.888f - 0.194f * float(r)) * b.height));
    Timeline().At(0).Play("turnover", "bingo_turnover").At(kRefreshDelay).Call([this] { updateList(); }).Run(this);
}

// Also made on first use and kept. It is run beside the panel's timeline because drawn() has just
// started the reveal or delayed refresh there.
void EventBingoPanel::runBingoAnim() {
    if (!mainWindow_) return;
    if (!bingoAnim_) {
        BuiltNodes n = BuildNodes(mainWindow_, {SkeletonRow("bingo", {0.5f, 0.5f}, 120).Name("celebration")}, this);
        bingoAnim_ = n[0];
    }
    if (bingoAnim_) Timeline().At(0).Play("celebration", "bingo_idle").RunBeside(this);
}

// This and the queries below ask the nodes, not the members behind them, so a changed member shows
// in the answer after a Refresh. An index out of range gives false.
bool EventBingoPanel::IsCellOpen(int cell) const {
    return cell >= 0 && cell < int(cells_.size()) && cells_[size_t(cell)].square &&
           cells_[size_t(cell)].square->isVisible();
}
// Looks at the circle's own node and not at its square, so pair it with IsCellOpen() to learn
// about an opened cell.
bool EventBingoPanel::IsCircleShown(int cell) const {
    return cell >= 0 && cell < int(cells_.size()) && cells_[size_t(cell)].circle &&
           cells_[size_t(cell)].circle->isVisible();
}
bool EventBingoPanel::IsLineMarkShown(int line) const {
    return line >= 0 && line < int(lineMarks_.size()) && lineMarks_[size_t(line)].node &&
           lineMarks_[size_t(line)].node->isVisible();
}
bool EventBingoPanel::IsTierComplete(size_t tier) const {
    return tier < rewardRows_.size() && rewardRows_[tier].complete && rewardRows_[tier].complete->isVisible();
}
bool EventBingoPanel::IsDrawEnabled() const { return drawButton_ && drawButton_->isEnabled(); }
