/*
 * Offers ready-made potion decks from the game data and orders the potions of the chosen one. Init
 * builds a cell for each data row and keeps it for the panel's life, while UpdateUi puts only the
 * cells that fit the player's level into the list. Touching a cell moves the selection; applying
 * turns the row's shares into counts under the player's weight limit, then asks the server to
 * clear the deck and to buy each place. A cell is known by its position in cells_, not in the
 * visible list, so refilling the list does not disturb the selection.
 */
#include "Classes/Shops/RecommendPotionDeckPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameDataLists.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Net/Messages/MoneyPotionMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Shops/PotionSettingPanel.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/engine/Core.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/NineSliceSprite.h"

namespace recommend_deck {

constexpr int kSystemMessage = 0;
constexpr float kMessageSeconds = 0.85f;
constexpr int kMaxCount = 32767;  // counts travel as 16 bits
constexpr int kApplyQuest = 3;     // RANDOM_QUEST_APPLY_POTION_DECK
constexpr float kCellHeight = 230;
const char kPlateOff[] = "button_optionoff.png";
const char kPlateOn[] = "button_optionon.png";

User* player() { return World::CurrentUser(); }

}  // namespace recommend_deck

namespace rd = recommend_deck;

RecommendPotionDeckPanel::~RecommendPotionDeckPanel() {
    // The panel holds its own reference to each cell, since a cell outside the player's level is
    // in no list that would keep it alive. That reference is given back here, once.
    for (Cell& c : cells_)
        if (c.cell) c.cell->release();
}

void RecommendPotionDeckPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    // These values are the positions of the rows below, used by Under and to fetch the built
    // nodes. A row added or moved there needs the same change here.
    enum { kMask, kContent, kWindow, kInner, kEdge, kApply, kApplyLabel, kClose };
    const BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", Points(1280, 720), {0, 0}, 110).Anchor(0, 0),
        GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f),
        NineSliceRow("popup_window1.png", Points(700, 620), {0.5f, 0.5f}, 100).Under(kContent).Cascade(),
        NineSliceRow("popup_window2.png", OfParent(0.94f, 0.795f), {0.5f, 0.57f}, 100).Under(kWindow).Cascade()
            .Name("inner"),
        NineSliceRow("window_edge.png", Points(700, 620), {0.5f, 0.5f}, 100).Under(kContent).Cascade(),
        ButtonRow("public_button18.png", {0.33f, 0.1f}, 0, [this](eng::ui::Button*) { TouchApply(); }).Under(kWindow)
            .Size(Points(180, 70)).Sound(Click::None).Name("apply"),
        LabelRow("COMMON_TEXT_APPLY", 30, {0.5f, 0.5f}, 100).Under(kApply).Alias().Looks(Plain()),
        ButtonRow("public_button11.png", {0.67f, 0.1f}, 0).Under(kWindow).Size(Points(180, 70)).Sound(Click::None)
            .Closes().Name("close"),
        LabelRow("CLOSE", 30, {0.5f, 0.5f}, 100).Under(kClose).Alias().Looks(Plain()),
    }, this);
    // The list needs a second build because its size comes from the inner window, which exists
    // only after the first.
    if (eng::Node* inner = n[kInner]) {
        const eng::Size s = inner->contentSize();
        list_ = BuildNodes(inner, {
            ListRow(Points(s.width, s.height - 10), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f).Margin(5)
                .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).NoScrollBar().Name("deckList"),
        }, this).Get<eng::ui::ListView>("deckList");
    }
    const float width = list_ ? list_->contentSize().width : 0;
    for (int i = 0;; ++i) {
        // The first index without a row ends the table, so rows behind a gap would not be reached.
        const PotionRecommendData* row = GameData::GetInstance()->GetPotionRecommendDataByIndex(i);
        if (!row) break;
        buildCell(*row, width);
    }
    rootNode = n[kContent];
    HidePanel(false);
}

void RecommendPotionDeckPanel::buildCell(const PotionRecommendData& data, float width) {
    // The position this cell will have once pushed at the end. A cell that fails to build is not
    // pushed, and the next one takes the same number, so button and position stay in step.
    const int index = int(cells_.size());
    const float buttonWidth = 0.92f * width;
    std::vector<NodeRow> r;
    AddRow(r, LayoutRow("", Points(0.92f * width, rd::kCellHeight), {0, 0}, 0));
    const int button = AddRow(r, ButtonRow("public_window02.png", {0.5f, 0.398f}, 100,
                                           [this, index](eng::ui::Button*) { TouchCell(index); })
                                     .Under(0).Pressed("public_window02.png").Disabled("public_window02.png")
                                     .Size(Points(buttonWidth, 160)).Tag(index).Sound(Click::None)
                                     .Name("cell" + std::to_string(index)));
    AddRow(r, NineSliceRow("public_window03.png", OfParent(0.91f, 0.86f), {0.5f, 0.5f}, 100).Under(button));
    const int plate = AddRow(r, NineSliceRow(rd::kPlateOff, Points(60, 60), {0.023f, 0.73f}, 100).Under(0)
                                    .Anchor(0, 0).Name("plate"));
    AddRow(r, LabelRow(data.groupName, 30, {0.5f, 0.5f}, 100).Under(plate).Alias().Looks(Plain())
                  .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("title"));
    AddRow(r, NineSliceRow("boxselect_green.png", Points(1.02f * buttonWidth, 1.07f * 160), {0.5f, 0.398f}, 100)
                  .Under(0).Hidden().Name("selection"));
    for (int j = 0; j < kPotions; ++j) {
        // A place without a potion is left blank and the rest do not move up, since the position
        // comes from j: place 2 sits at 0.15 + 0.175 * 2 = 0.5.
        const PotionData* potion = GameData::GetInstance()->GetPotionData(data.potionIds[j]);
        if (!potion) continue;
        const int frame = AddRow(r, NineSliceRow("public_equipbox1.png", Points(100, 100),
                                                 {0.15f + 0.175f * float(j), 0.5f}, 100).Under(button));
        AddRow(r, SpriteRow(potion->iconImg, {0.4915f, 0.5f}, 100).Under(frame).Scale(0.95f));
        const int pct = AddRow(r, NineSliceRow("event_box4.png", Points(80, 24), {0.5f, 0.24f}, 100).Under(frame)
                                      .Opacity(200));
        // Shares are stored in tenths of a percent and cut to a whole number: 250 shows as 25%,
        // and so does 255.
        AddRow(r, LabelRow(TextFormat::Format("%d%%", int32_t(float(data.ratios[j]) * 0.1f)), 23, {0.5f, 0.5f}, 100)
                      .Under(pct).Looks(Plain()).Name("share" + std::to_string(j)));
    }
    BuiltNodes n;
    eng::ui::Widget* cell = BuildKeptRow(r, this, n);
    if (!cell) return;
    Cell c;
    c.cell = cell;
    c.plate = n.Get<eng::NineSliceSprite>("plate");
    c.selection = n.Get("selection");
    // The address of the table's row is kept, not a copy, and chosen_ later takes the same
    // pointer. The game data must therefore stay in place while the panel is in use.
    c.row = &data;
    // The plate fits its title.
    if (auto* title = n.Get<eng::Label>("title"); title && c.plate) {
        // A title 100 wide gives a plate of 134. The title is then centred again at 67, because
        // its old position belonged to the old plate width.
        c.plate->setContentSize(eng::Size(1.34f * title->contentSize().width, 60));
        title->setPosition(eng::Vec2(c.plate->contentSize().width / 2, 30));
    }
    cells_.push_back(c);
}

void RecommendPotionDeckPanel::UpdateUi(float) {
    const User* user = rd::player();
    const int32_t level = user ? user->GetUserLevel() : 0;
    // Both level limits are included. Without a user the level counts as 0.
    for (Cell& c : cells_) c.shown = c.row->minLevel <= level && level <= c.row->maxLevel;
    std::vector<eng::ui::Widget*> shown;
    for (const Cell& c : cells_)
        if (c.shown) shown.push_back(c.cell);
    // List position and cell index part here: with cells 0 and 3 shown, position 1 holds cell 3,
    // whose button still reports 3.
    RefillList(list_, shown.size(), [&](size_t i) { return shown[i]; });
}

// Gives positions in cells_, as the last UpdateUi left the flags.
std::vector<int> RecommendPotionDeckPanel::ShownCells() const {
    std::vector<int> out;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].shown) out.push_back(int(i));
    return out;
}

void RecommendPotionDeckPanel::markCell(int index, bool selected) {
    if (index < 0 || size_t(index) >= cells_.size()) return;
    Cell& c = cells_[size_t(index)];
    if (c.selection) c.selection->setVisible(selected);
    if (c.plate) {
        // The size fitted to the title is saved and set again, so that changing the frame image
        // cannot alter it.
        const eng::Size size = c.plate->contentSize();
        c.plate->setFrame(selected ? rd::kPlateOn : rd::kPlateOff);
        c.plate->setContentSize(size);
    }
}

void RecommendPotionDeckPanel::TouchCell(int index) {
    if (index < 0 || size_t(index) >= cells_.size()) return;
    // The old mark goes before the new one is set, so touching the selected cell again leaves it
    // selected.
    if (selectedIndex_ >= 0) markCell(selectedIndex_, false);
    selectedIndex_ = index;
    chosen_ = cells_[size_t(index)].row;
    markCell(index, true);
}

void RecommendPotionDeckPanel::TouchApply() {
    if (!chosen_ || selectedIndex_ == -1) {
        ShowToast(TextFor("NO_SELECTED_RECOMMEND_POTION_DECK"), rd::kSystemMessage, rd::kMessageSeconds);
        return;
    }
    RecommendPotionDeckSetting();
    CloseSlot();
}

// Finds the factor that makes the shares together weigh the limit, then cuts each count down.
// Shares 600 and 400 with weights 10 and 20 add up to 14000; a limit of 1000 gives a factor of
// about 0.0714 and counts of 42 and 28, which weigh 980.
std::vector<int32_t> RecommendPotionDeckPanel::RecommendedCounts(const PotionRecommendData& row, int32_t weightLimit) {
    std::vector<int32_t> counts(kPotions, 0);
    int64_t weighted = 0;
    for (int j = 0; j < kPotions; ++j) {
        const PotionData* potion = GameData::GetInstance()->GetPotionData(row.potionIds[j]);
        if (!potion) {
            // -1 marks a place without potion data, apart from 0, which is a real potion with
            // nothing to buy. The caller relies on the difference.
            counts[size_t(j)] = -1;
            continue;
        }
        // The potion's weight and the upgrade's share of it cut to a whole number.
        PotionSettingPanel::SkillBonus bonus;
        if (!PotionSettingPanel::GetSkillBonus(*potion, bonus)) continue;
        const float w = bonus.weight;
        // Only NaN differs from itself, and it adds nothing. Values at either end are limited
        // before the cast, because converting a float that does not fit the integer type is
        // undefined.
        const int64_t added = !(w == w) ? 0 : w >= 2147483520.0f ? INT32_MAX : w <= -2147483648.0f ? INT32_MIN : int64_t(w);
        weighted += int64_t(row.ratios[j]) * (int64_t(potion->weight) + added);
    }
    // Shares that weigh nothing fill nothing.
    if (weighted <= 0) return counts;
    const float factor = float(weightLimit) / float(weighted);
    for (int j = 0; j < kPotions; ++j) {
        if (counts[size_t(j)] < 0) continue;
        const float c = factor * float(row.ratios[j]);
        // The negated test sends NaN to 0 along with zero and negative values. The upper limit
        // keeps the later cast to int16_t from changing the count.
        counts[size_t(j)] = !(c > 0) ? 0 : c >= float(rd::kMaxCount) ? rd::kMaxCount : int32_t(c);
    }
    return counts;
}

void RecommendPotionDeckPanel::RecommendPotionDeckSetting() {
    if (!chosen_) return;
    User* user = rd::player();
    // Sent ahead of the purchases; after them it would empty the places just ordered.
    SendGameRequest(kClearPotionDeckReq);
    if (!user || !user->GetSkillUpgradeManager()) return;
    const std::vector<int32_t> counts = RecommendedCounts(*chosen_, user->GetBattleParameter().potionWeightLimit());
    for (int j = 0; j < kPotions; ++j) {
        if (counts[size_t(j)] < 0) {
            // An empty place of the row is no fault.
            if (chosen_->potionIds[j] == 0) continue;
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion data, dataId:%d", LOG_SRC, int(chosen_->potionIds[j]));
            continue;
        }
        // The loop index is the place in the deck. A count of 0 is sent too; only places marked -1
        // are passed over.
        SendGameRequest(kBuyPotionReq, int8_t(j), chosen_->potionIds[j], int16_t(counts[size_t(j)]));
    }
    // The message and the quest step follow the sending directly; no answer is awaited here.
    ShowToast(TextFormat::Format("%s %s", TextFor("COMMON_TEXT_APPLY"), TextFor("COMMON_FINISH")), rd::kSystemMessage,
              rd::kMessageSeconds);
    if (RandomQuest* quest = user->GetRandomQuest()) quest->AchieveQuest(rd::kApplyQuest, 0, 0);
}
