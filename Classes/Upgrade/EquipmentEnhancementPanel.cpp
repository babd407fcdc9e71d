/*
 * Shows what the next enhancement step of one held piece costs and how likely it is, and starts
 * single or automatic attempts. Show picks the piece, fillPanel works out each shown value into
 * view_, and Refresh lets the rows read it. The two buttons lead to a confirmation or to the
 * automatic panel, and the result comes back as a packet through onEnhanced. An automatic result
 * is first stored in a hidden list, which appears once the effect-done event is heard, whether or
 * not an effect was played.
 */
#include "Classes/Upgrade/EquipmentEnhancementPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Hud/BuffItemNotificationWidget.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Upgrade/AutoEnhancementPanel.h"
#include "Classes/Upgrade/EnhanceStepResult.h"
#include "Classes/Upgrade/EnhancementResultPanel.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/UpgradeTables.h"

namespace {

constexpr size_t kItemRecord = 24;     // 141: change kind, the item, 4 bytes unread
constexpr size_t kItemTypeAt = 9;      // the item's kind within the record
const eng::Color4B kRed(255, 0, 0, 255);

using upgrade_pieces::Held;
using upgrade_pieces::Toast;

}  // namespace

EquipmentEnhancementPanel::EquipmentEnhancementPanel() = default;
// The widgets' buttons belong to the scene; the auto panel and the list leave the UI root with this panel.
EquipmentEnhancementPanel::~EquipmentEnhancementPanel() = default;

int16_t EquipmentEnhancementPanel::ScrollIdFor(int8_t equipmentType, int step) {
    // This relies on the order of the equipment kinds: all those after the shield take the
    // accessory scroll, whatever their step. For the others, a step equal to kHighScrollStep
    // already needs the high scroll.
    if (equipmentType > EQUIPMENT_TYPE_SHIELD) return kAccessoryScroll;
    return step < kHighScrollStep ? kScroll : kHighScroll;
}

void EquipmentEnhancementPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 110);
    // The frame's rows must come first, since kLeftFrameRow and kBaseFrameRow are fixed indexes
    // into the list.
    std::vector<NodeRow> rows = HostedFrameRows(frame_);
    const eng::Color4B black = eng::Color4B::BLACK;
    const eng::Color4B brown(34, 11, 0, 255);
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    const int window = AddRow(rows, NineSliceRow("public_window03.png", Points(504, 476), {0.4955f, 0.55f}, 110)
                                        .Under(kLeftFrameRow).Cascade().Name("window"));
    auto in = [&](NodeRow r) { return AddRow(rows, r.Under(window)); };
    in(NineSliceRow("public_window03sub.png", Points(504, 60), {0.5f, 0.93f}, 100));
    const int box = in(NineSliceRow("public_button14.png", Points(110, 50), {0.12f, 0.4f}, 100));
    AddRow(rows, LabelRow("TEXT_ENHANCE_FEVER", 23, {0.5f, 0.5f}, 100).Under(box).Alias().Outline().Align(centre, middle));
    in(LabelRow("AAA", 19, {0.28f, 0.607f}, 100).Outline().Align(centre, middle).Name("name")
           .Lang(LongTextLanguages(), Look().At(0.28f, 0.61f).Box(Points(200, 45)))
           .Text([this] { return view_.name; }).Shown([this] { return view_.piece; }));
    in(LabelRow("AAA", 16, {0.28f, 0.555f}, 100).Color(224, 56, 65).Outline(brown).Align(centre).Name("scrollRequired")
           .Lang(LongTextLanguages(), Look().FontSize(15).At(0.28f, 0.55f))
           .Text([this] { return view_.scrollRequired; }).Shown([this] { return view_.piece; }));
    in(SpriteRow("icon_plus.png", {0.5f, 0.75f}, 100));
    const int scrollBox = in(SpriteRow("public_equipbox2.png", {0.72f, 0.75f}, 100).Name("scrollBox"));
    AddRow(rows, SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(scrollBox).Name("scrollIcon")
                     .Image([this] { return view_.scrollIcon; }).Shown([this] { return view_.scrollIconShown; }));
    in(LabelRow("EQUIPMENT_ENHANCEMENT_SCROLL", 19, {0.72f, 0.607f}, 100).Alias().Outline().Align(centre)
           .Name("scrollName").Text([this] { return view_.scrollName; }));
    in(LabelRow("100/10", 16, {0.72f, 0.555f}, 100).Outline().Align(centre).Name("scrollCount")
           .Text([this] { return view_.scrollCount; }).Shown([this] { return view_.piece; }));
    // The price is read through a callback as well, so the discounted amount from fillPanel
    // appears at the next refresh.
    AddCostRows(rows, window, [this] { return view_.cost; });
    in(LabelRow("EQUIPMENT_ENHANCEMENT_SUCCESS_PROB", 24, {0.39f, 0.4f}, 100).Alias().Outline().Align(centre)
           .Name("probCaption").Lang(LongTextLanguages(), Look().FontSize(19).At(0.4f, 0.4f))
           .Shown([this] { return view_.probShown; }));
    in(LabelRow("", 27, {0.56f, 0.4f}, 100).Anchor(0, 0.5f).Color(255, 215, 81).Outline(brown).Name("prob")
           .Lang(LongTextLanguages(), Look().At(0.6f, 0.4f)).Text([this] { return view_.prob; })
           .Shown([this] { return view_.probShown; }));
    in(LabelRow("", 16, {0.76f, 0.4f}, 100).Anchor(0, 0.5f).Color(255, 211, 161).Outline(black).Align(centre)
           .Hidden().Name("feverOn").Text([this] { return view_.fever; }).Shown([this] { return view_.feverShown; }));
    in(LabelRow("EQUIPMENT_ENHANCEMENT_SELECT_EQUIPMENT", 24, {0.5f, 0.4f}, 100).Alias().Outline().Align(centre)
           .Name("select").Shown([this] { return view_.select; }));
    in(LabelRow("EQUIPMENT_ENHANCEMENT_MAX_STEP", 27, {0.5f, 0.4f}, 100).Alias().Outline().Align(centre)
           .Name("maxStep").Shown([this] { return view_.maxStep; }));
    // Both buttons share belowMax, so they go dead together once the piece has reached its last
    // step.
    const int autoButton = AddRow(rows, ButtonRow("public_button9.png", {0.35f, 0.085f}, 100, [this](eng::ui::Button*) {
                                            autoTapped();
                                        }).Under(kLeftFrameRow).Name("auto")
                                        .Enabled([this] { return view_.belowMax; }));
    AddRow(rows, LabelRow("COMMON_AUTO", 24, {0.5f, 0.5f}, 100).Under(autoButton).Alias().Outline().Align(centre, middle));
    const int enhance = AddRow(rows, ButtonRow("public_button6.png", {0.65f, 0.085f}, 100, [this](eng::ui::Button*) {
                                         enhanceTapped();
                                     }).Under(kLeftFrameRow).Name("enhance")
                                     .Enabled([this] { return view_.belowMax; }));
    AddRow(rows, LabelRow("CHARACTER_TAB_ENHANCEMENT", 24, {0.5f, 0.5f}, 100).Under(enhance).Alias().Outline()
                     .Align(centre, middle));
    GameData* data = GameData::GetInstance();
    // The ordinary scroll's icon and a general name are the starting values; fillPanel replaces
    // them when a piece with a known scroll is shown.
    if (const GroceryData* scroll = data ? data->GetGroceryData(kScroll) : nullptr) view_.scrollIcon = scroll->iconImg;
    view_.scrollName = TextFor("EQUIPMENT_ENHANCEMENT_SCROLL");
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kBaseFrameRow];
    // The icon, the ability lines and the bonus widget are not rows: they need the built window
    // node as parent, so they can only be made after BuildNodes.
    if (eng::Node* w = n[size_t(window)]) {
        icon_.Init(w, "public_equipbox1.png", FractionOf(w, 0.28f, 0.75f), 1.0f);
        ability_.Init(EquipmentAbility::COMPARE_NEXT_STEP, w, FractionOf(w, 0.5f, 0.187f));
        // It is placed at the same fractions of the window as the fever box above, so moving one
        // means moving the other.
        auto bonus = std::make_unique<BuffItemNotificationWidget>();
        bonus->Init(w, FractionOf(w, 0.12f, 0.4f), BUFF_ITEM_TYPE_ENHANCE_BONUS);
        buffs_[BUFF_ITEM_TYPE_ENHANCE_BONUS] = std::move(bonus);
    }
    HidePanel(false);
}

void EquipmentEnhancementPanel::Show(long long instanceId) {
    // An id that is no longer held is stored as 0, and the panel then asks for a piece instead of
    // showing an old one.
    instanceId_ = Held(uint64_t(instanceId)) ? uint64_t(instanceId) : 0;
    ShowPanel();
}

void EquipmentEnhancementPanel::ShowPanel() {
    // Before Init there are no nodes to fill or show.
    if (!rootNode) return;
    updatePanel();
    updateBuffIcon();
    setVisible(true);
    touchEnable(false);
}

void EquipmentEnhancementPanel::updateBuffIcon() {
    // Slots are indexed by buff kind and may be empty, hence the null test.
    for (auto& buff : buffs_)
        if (buff) buff->Update();
}

void EquipmentEnhancementPanel::updatePanel() {
    // Everything shown is settled in view_ first, so one refresh shows a consistent state.
    fillPanel();
    Refresh();
}

void EquipmentEnhancementPanel::fillPanel() {
    const Equipment* piece = Held(instanceId_);
    const EquipmentProperty prop = piece ? piece->GetProp() : EquipmentProperty();
    icon_.UpdateProp(prop);
    ability_.UpdateProp(prop);
    // Instance id 0 stands for no piece. The buttons are not touched here, which is why their tap
    // handlers check the piece for themselves.
    if (prop.instanceId() == 0) {
        view_.select = true;
        view_.piece = view_.scrollIconShown = false;
        view_.probShown = view_.maxStep = false;
        return;
    }
    view_.select = false;
    view_.piece = view_.scrollIconShown = true;
    const EquipmentEnhancementInfo info = GameLogic::GetEquipmentEnhancementInfo(prop);
    // The cost is kept without the premium discount; the discount below goes only into the shown
    // text.
    scrollCount_ = info.scroll_count;
    goldCost_ = info.gold_cost;
    TextManager* tm = TextManager::GetInstance();
    const int step = prop.enhancement();
    view_.name = TextFormat::Format("+%d %s", step, info.name_alias.empty() ? "" : tm->GetTextData(info.name_alias));
    view_.scrollRequired = TextFormat::Format(tm->GetTextData("EQUIPMENT_ENHANCEMENT_SCROLL_REQUIRED"), scrollCount_);

    GameData* data = GameData::GetInstance();
    const CommonData* tables = data ? data->GetCommonData() : nullptr;
    // The discount is a percentage, and the fraction is cut off: 999 gold at a value of 50 gives
    // 499.5 and shows as 499. Without a premium level, the tables or a matching row, the full cost
    // stands.
    int64_t cost = goldCost_;
    const int premium = User::GetPreminumLevel();
    if (premium > 0 && tables)
        if (const PremiumBenefitsData* row =
                GetPremiumBenefitsData(*tables, PREMIUM_BENEFITS_ENHANCEMENT_GOLD_DISCOUNT, PremiumLevel(premium)))
            cost = int64_t(double(goldCost_) * (1.0 - double(row->value) * 0.01));
    view_.cost = Util::numberToCurrency(cost);

    // The scroll is chosen by the piece's current step, not by the step it would reach.
    const int16_t scrollId = ScrollIdFor(prop.equipmentType(), step);
    if (const GroceryData* scroll = data ? data->GetGroceryData(scrollId) : nullptr) {
        view_.scrollIcon = scroll->iconImg;
        view_.scrollName = tm->GetTextData(scroll->titleAlias);
    }
    const int32_t held = upgrade_pieces::HeldItems(scrollId);
    view_.scrollCount = TextFormat::Format("%d/%d", held, scrollCount_);
    // The label's colour has no row callback, so it is set on the node itself. Only a real
    // shortage is red: 9/10 is red, 10/10 is white.
    if (auto* count = Named<eng::Label>("scrollCount"))
        count->setTextColor(held < scrollCount_ ? kRed : eng::Color4B::WHITE);

    // A piece whose step equals max_step counts as finished: for a maximum of 10, +9 still shows a
    // chance and +10 shows the maximum text.
    const bool below = step < info.max_step;
    view_.maxStep = !below;
    // This overrides the scrollIconShown set above for any held piece, so the order of the two
    // assignments matters.
    view_.probShown = view_.scrollIconShown = below;
    view_.belowMax = below;
    if (below) {
        showChance(prop, info.success_prob);
        return;
    }
    view_.feverShown = false;
    // The scroll's name row has no Shown condition and the count's stays true for a held piece, so
    // emptying the texts is what blanks them at the last step. It has to come after they were
    // filled above.
    view_.scrollName.clear();
    view_.scrollCount.clear();
}

void EquipmentEnhancementPanel::showChance(const EquipmentProperty& prop, int chance) {
    GameData* data = GameData::GetInstance();
    const CommonData* tables = data ? data->GetCommonData() : nullptr;
    if (!tables) return;
    // Weapon type and one-handedness take part in the bonus lookup only for weapons; other kinds
    // search with 0 and false.
    WeaponType weapon = WeaponType(0);
    bool oneHand = false;
    if (prop.equipmentType() == EQUIPMENT_TYPE_WEAPON) {
        const WeaponData* row = data->GetWeaponData(prop.dataId());
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon data, data_id : %d", LOG_SRC, int(prop.dataId()));
            return;
        }
        weapon = WeaponType(row->weaponType);
        oneHand = row->oneHand;
    }
    const int16_t scheduleId = World::GetInstance()->GetEnhanceBonusScheduleId();
    const EnhanceBonusScheduleData* schedule = GetEnhanceBonusScheduleData(*tables, scheduleId);
    if (!schedule) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid schedule data, schedule_id : %d", LOG_SRC, int(scheduleId));
        return;
    }
    const EnhanceBonusGroupData* group = GetEnhanceBonusGroupData(*tables, schedule->enhanceBonusGroupId,
                                                                  EquipmentType(prop.equipmentType()), weapon, oneHand);
    if (!group) {
        // The chance is in tenths of a percent, so 355 shows as 35.5%. No bonus group for this
        // kind of piece means the plain chance and no fever text.
        view_.prob = TextFormat::Format("%.1f%%", double(chance) * 0.1);
        view_.feverShown = false;
        return;
    }
    // The bonus scales the chance instead of adding points: a chance of 400 with a group value of
    // 20 gives 40 * 1.2 = 48.0%, not 60%.
    float p = float(double(chance) * 0.1 * (1.0 + double(group->value) * 0.01));
    // A high chance can pass the top through the bonus: 900 with a value of 20 comes to 108 and is
    // shown as 100.0%.
    if (p >= 100) p = 100;
    view_.prob = TextFormat::Format("%.1f%%", double(p));
    view_.fever = TextFor("ENHANCE_FEVER_ON_TEXT");
    view_.feverShown = true;
}

void EquipmentEnhancementPanel::enhanceTapped() {
    if (!GameLogic::CheckEquipmentEnhancement(static_cast<long long>(instanceId_))) return;
    const Equipment* piece = Held(instanceId_);
    if (!piece) return;
    // Kind 8 takes the instance id and then the step aimed at, one above the present one. The name
    // passed along still carries the present step: a +4 piece asks for step 5 under a name
    // beginning with +4.
    ShowConfirmAction(8, int64_t(instanceId_), piece->GetEnhancementStep() + 1, 0, view_.name);
}

void EquipmentEnhancementPanel::autoTapped() {
    // The same check as for a single attempt comes first, so the automatic panel opens only for a
    // piece that passed it.
    if (!GameLogic::CheckEquipmentEnhancement(static_cast<long long>(instanceId_))) return;
    if (AutoEnhancementPanel* panel = auto_.Get(this)) panel->Show(static_cast<long long>(instanceId_));
}

// Handed by the enhancement tabs.
const PanelHear<EquipmentEnhancementPanel> EquipmentEnhancementPanel::kHears[] = {
    {Asked(GameMessage::EnhanceEquipmentRes), &EquipmentEnhancementPanel::onEnhanced},
    {Asked(GameMessage::ItemListNotify), &EquipmentEnhancementPanel::onItemList},
    {Asked(GameMessage::EnhancementBonusNotify), &EquipmentEnhancementPanel::onBonus},
    {Asked(ClientEvent::EnhancementEffectDoneEvent), &EquipmentEnhancementPanel::onEffectDone},
};

PanelHearsSpan EquipmentEnhancementPanel::Hearing() { return PanelHearsOf(kHears); }

void EquipmentEnhancementPanel::onEnhanced(const PacketBase& packet) {
    // The answer's toast, effect or list comes first; then the panel is filled again from the held
    // piece, after a failed attempt too.
    showAnswer(packet);
    updatePanel();
}

void EquipmentEnhancementPanel::onItemList(const PacketBase& packet) {
    const PacketList items = packet.list(0, kItemRecord);
    for (int i = 0; i < items.count(); ++i) {
        const PacketBase record = items.entry(i);
        const int8_t kind = record.i8(0);
        // Only change kinds 1 to 3 of premium items matter here. One match is enough, because
        // updatePanel reads every value anew, so the remaining records are skipped.
        if (kind >= 1 && kind <= 3 && record.i8(kItemTypeAt) == ITEM_TYPE_PREMIUM) {
            updatePanel();
            return;
        }
    }
}

void EquipmentEnhancementPanel::onBonus(const PacketBase&) {
    // The packet's content is not read; the info panel is closed only if this panel is the one on
    // screen.
    if (isVisible()) PanelManager::GetInstance()->HidePanel(PanelType::BuffItemInfoPanel);
}

void EquipmentEnhancementPanel::onEffectDone(const PacketBase&) {
    // Peek may return null, and then there is no list to show.
    if (EnhancementResultPanel* list = results_.Peek()) list->ShowPanel();
}

void EquipmentEnhancementPanel::showAnswer(const PacketBase& packet) {
    const EnhanceAnswer answer = EnhanceAnswer::Read(packet);
    const Equipment* piece = Held(instanceId_);
    if (!answer.automatic) {
        EnhanceStepResult first;
        // A single attempt is judged by its first record alone, read from where the records begin
        // in the packet.
        first.Load(packet, EnhanceAnswer::kRecordsAt);
        if (first.success() == 0) {
            Toast("EQUIPMENT_ENHANCEMENT_FAILURE");
            return;
        }
        Toast("EQUIPMENT_ENHANCEMENT_SUCCESS");
        // The success toast has already been given; only the effect needs the piece, for its kind,
        // data id and step.
        if (!piece) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,enhanced equipment is gone, instanceId:%lld", LOG_SRC,
                       static_cast<long long>(instanceId_));
            return;
        }
        // The step is taken from the held piece, which must already be raised: a piece now at +5
        // plays the effect from 4 to 5.
        const int step = piece->GetEnhancementStep();
        ShowEnhancementEffectPanel(REWARD_ATTACHMENT_EQUIPMENT, piece->GetEquipmentType(), piece->GetDataId(), step - 1,
                                   step, false);
        return;
    }
    if (AutoEnhancementPanel* panel = auto_.Peek()) panel->ProcessPacket(&packet);
    const int64_t before = answer.Before();
    const int64_t best = answer.Best();
    if (EnhancementResultPanel* list = results_.Get(this)) {
        // The list gets its data now, while the packet is at hand, but stays hidden until the
        // effect-done event so that it does not give away the result early.
        list->SetData(&packet);
        list->HidePanel(false);
    }
    // The effect plays only over steps won, and only for a piece still held;
    // otherwise the list shows at once.
    if (answer.steps.empty())
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,automatic enhancement without steps", LOG_SRC);
    else if (best > 0 && before < best && !piece)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,enhanced equipment is gone, instanceId:%lld", LOG_SRC,
                   static_cast<long long>(instanceId_));
    // From step 4 with a best of 7 the effect runs from 4 to 7; with a best of 4 nothing was won
    // and none plays. The log branches above do not return, so those cases reach this test as
    // well.
    if (best > 0 && before < best && piece) {
        ShowEnhancementEffectPanel(REWARD_ATTACHMENT_EQUIPMENT, piece->GetEquipmentType(), piece->GetDataId(), before,
                                   best, true);
        return;
    }
    // With no effect to wait for, the event is posted from here, and the list opens through
    // onEffectDone as it does after an effect.
    PostClientEvent(ClientEvent::EnhancementEffectDoneEvent);
}
