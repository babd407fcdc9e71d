/*
 * Turns the server's sweep answer into a list of reward rows and opens the window that shows them.
 * Init builds the window once and binds each pooled row to the entry of lines_ with the same
 * index. onSweepReward then writes lines_ from the front, tells the pool how many rows count, and
 * shows the panel, so lines_ must be filled before the refill.
 */
#include "Classes/Raid/ChallengeTowerSweepResultPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/PotionTables.h"

void ChallengeTowerSweepResultPanel::Init(eng::Node* parent) {
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    enum { kRoot, kWindow };
    // Under(3) and Under(6) name a parent by its position in this list: 3 is the header strip that
    // holds the title, 6 the confirm button. A row inserted above them shifts those numbers.
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0, 0}, 0).Cascade(),
        NineSliceRow("public_window01.png", Points(534, 594), {0.5f, 0.5f}, 1).Under(kRoot).Name("window"),
        NineSliceRow("public_window01sub.png", Points(506, 566), {0.5f, 0.5f}, 1).Under(kWindow),
        NineSliceRow("public_window03sub.png", Points(506, 64), {0.5f, 0.97f}, 2).Under(kWindow).Anchor(0.5f, 1),
        LabelRow("CHALLENGE_TOWER_SWEEP_RESULT", 30, {0.5f, 0.5f}, 1).Under(3).Alias().Color(255, 255, 255)
            .Name("title"),
        ListRow(Points(533, 430), {0.5f, 0.5f}, 3).Under(kWindow).Anchor(0.5f, 0.5f)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(5, OfParent(0.0367f, 0.005f)).Name("list"),
        ButtonRow("public_button6.png", {0.5f, 0.085f}, 3).Under(kWindow).Closes().Name("confirm"),
        LabelRow("CONFIRMATION", 24, {0.5f, 0.5f}, 1).Under(6).Alias().Looks(Plain()),
    }, this);
    rootNode = n[kRoot];
    std::vector<NodeRow> line = RewardLineRows("mail_box.png", "transparent_10x10.png", "value", 1);
    // Indexes 2, 3 and 4 rely on the order in which RewardLineRows returns its rows: icon, name,
    // value.
    line[2].Image(OfRow(lines_, &Line::icon)).LookOf([this](size_t i) { return Look().Scale(lines_[i].scale); });
    line[3].Text(OfRow(lines_, &Line::name));
    line[4].Text(OfRow(lines_, &Line::value));
    rows_.Build(kRows, line);
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    HidePanel(false);
}

void ChallengeTowerSweepResultPanel::updateWidget(int index, int16_t itemId, int32_t count) {
    // The index is checked before lines_ is touched, so a bad one changes nothing.
    if (itemId == 0 || count == 0 || index < 0 || size_t(index) >= kRows) return;
    const GroceryData* item = GameData::Exists() ? GameData::GetInstance()->GetGroceryData(itemId) : nullptr;
    if (!item) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, groceryId:%d", LOG_SRC, int(itemId));
        return;
    }
    lines_[size_t(index)] = Line{item->iconImg, 1, TextFor(item->titleAlias), TextFor("COMMON_COUNTING_FORMAT", count)};
}

const PanelHear<ChallengeTowerSweepResultPanel> ChallengeTowerSweepResultPanel::kHears[] = {
    {panel_steps::ByController(GameMessage::GetSweepRewardRes), &ChallengeTowerSweepResultPanel::onSweepReward,
     panel_steps::kCreateFirst},
};

PanelHearsSpan ChallengeTowerSweepResultPanel::Hearing() { return PanelHearsOf(kHears); }

void ChallengeTowerSweepResultPanel::onSweepReward(const PacketBase& p) {
    // Three values ahead of the experience, then the rewards.
    constexpr size_t kExpAt = 4, kGoldAt = 8, kItemIdsAt = 16, kItemCountsAt = 22, kEquipTypeAt = 28, kEquipIdAt = 29;
    // The last field is the two-byte equipment id at 29, which ends the body at 31.
    constexpr size_t kBodySize = 31;
    constexpr int kItems = 3;
    // Checked before the first read; a short packet leaves the rows and the panel's visibility as
    // they were.
    if (!BodyHolds(p, 0, kBodySize, "sweep reward too short", LOG_SRC)) return;
    // Only the rows filled go back into the list, in order.
    int used = 0;
    lines_[used++] = Line{"ingame_gold.png", 1.2f, TextFor("MONEY_GOLD"), Util::numberToCurrency(p.i64(kGoldAt))};
    lines_[used++] = Line{"ingame_exp.png", 1.7f, TextFor("COMMON_TEXT_EXP"), Util::numberToCurrency(p.i32(kExpAt))};
    // An empty pair takes no row. With ids 5, 0, 7 and counts above 0, the items land in rows 2
    // and 3, and the equipment follows in row 4.
    for (int k = 0; k < kItems; ++k) {
        const int16_t id = p.i16(kItemIdsAt + 2 * size_t(k));
        const int16_t count = p.i16(kItemCountsAt + 2 * size_t(k));
        if (id != 0 && count != 0) updateWidget(used++, id, count);
    }
    const auto type = EquipmentType(p.i8(kEquipTypeAt));
    const int16_t id = p.i16(kEquipIdAt);
    if (type != 0 && id != 0) {
        const GameLogic::RewardLook piece = GameLogic::GetRewardAttachmentLook(REWARD_ATTACHMENT_EQUIPMENT, type, id);
        // A bad equipment record loses only its own row: the gold, experience
        // and items the server granted are still shown.
        if (!piece.icon.empty() && !piece.alias.empty())
            lines_[used++] = Line{piece.icon, 1, TextFor(piece.alias), TextFor("COMMON_COUNTING_FORMAT", 1)};
        else
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid iconImg or nameAlias: equipmentType: %d, equipmentId: %d",
                       LOG_SRC, int(type), int(id));
    }
    // used runs from 2 (gold and experience) to 6, within kRows. Entries past it may still hold an
    // earlier sweep's text, and this count keeps them out of the list.
    rows_.RefillAtTop(size_t(used), nullptr);
    ShowPanel();
}
