/*
 * Shows the player's potion decks beside a list of potions to buy, and turns touches into buy,
 * sell, clear and deck-change requests. Init() builds the nodes once, with closures that read
 * slots_, rows_ and the text members; later code changes those members and then calls Refresh(),
 * or pool_.Reapply() for the list. Touches do not alter a deck here: the server's answer reaches
 * onDecks(), which reads the player's PotionSlot again through UpdateUi(). Skill upgrades change a
 * potion's weight, power and duration, so both the row texts and the count that still fits go
 * through GetSkillBonus().
 */
#include "Classes/Shops/PotionSettingPanel.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Net/Messages/MoneyPotionMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"

namespace potion_setting {

constexpr int kSystemMessage = 0;
constexpr float kMessageSeconds = 0.85f;
// Counts travel as 16 bits.
constexpr int kMaxCount = 32767;
constexpr int16_t kRecommendQuestId = 3;
constexpr NotificationType kNewPotionBadge = 19;
const eng::Color3B kRowText(255, 211, 161);
// Gives both the size of a slot button and the height of the arrow: 0.6 * 105.7 lifts the arrow by
// 63.42 over the middle of the tray.
constexpr float kSlotSide = 105.7f;

// Where a deck slot stands along the tray, as a fraction of its width.
float slotX(int slot) { return 0.113f + 0.195f * float(slot); }

User* player() { return World::CurrentUser(); }
// Null when there is no current user, so callers test the result before they touch a deck.
PotionSlot* decks() {
    User* user = player();
    return user ? user->GetPotionSlot() : nullptr;
}
int32_t textLanguage() { return TextManager::GetInstance()->GetLanguageType(); }

void playSound(const char* alias) {
    CSoundManager::GetInstance()->playEffect(SoundManager::GetInstance()->GetSoundData(alias), false, 1.0f);
}

// A float cut toward zero and held to the int range.
int32_t truncated(float v) {
    // NaN is the one value not equal to itself. It is sorted out first because both range tests
    // below are false for it and the cast would be undefined.
    if (!(v == v)) return 0;
    // 2147483520 is the largest float below 2^31, so from here up the result is pinned to
    // INT32_MAX rather than cast out of range.
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return int32_t(v);
}

}  // namespace potion_setting

namespace ps = potion_setting;

// Finds the knight skill that matches the potion's first effect, then the player's own upgrade of
// that skill. False means the bonus could not be worked out, and callers then skip the row or
// allow no purchase. A skill the player has not upgraded is not a failure: it returns true with a
// default bonus.
bool PotionSettingPanel::GetSkillBonus(const PotionData& potion, SkillBonus& out) {
    const CommonData* data = CurrentTables();
    const User* user = ps::player();
    const SkillUpgradeManager* upgrades = user ? user->GetSkillUpgradeManager() : nullptr;
    if (!data || !upgrades) return false;
    const SkillData* skill = GetSkillDataByEffectType(*data, CREATURE_KNIGHT, EffectType(potion.effects[0].type));
    if (!skill) return false;
    out = SkillBonus();
    // The player's upgrades are looked up by the skill's group, not its own id; the upgrade found
    // then supplies the exact skill id and step for the table row.
    const SkillUpgrade* own = upgrades->GetByDataId(skill->groupId);
    if (!own) return true;
    const SkillUpgradeData* row = GetSkillUpgradeData(*data, own->GetSkillId(), own->GetStep());
    // An owned upgrade without a table row counts as failure, so no potion is shown or sold with a
    // bonus that is only half filled.
    if (!row) return false;
    out.step = own->GetStep();
    out.weight = row->weight;
    out.power = row->potionPower;
    out.duration = row->potionDuration;
    return true;
}

// Reads the potion table, lists the nodes as rows, builds them in one go, then fills the potion
// list and takes over the saved auto setting. It ends hidden; ShowPanel() brings the texts up to
// date before the panel is seen.
void PotionSettingPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 100);
    // Every row of the table read first: a partial panel is never shown.
    std::vector<const PotionData*> potions;
    const CommonData* data = CurrentTables();
    const int size = data ? GetPotionDataSize(*data) : 0;
    for (int i = 0; i < size; ++i) {
        const PotionData* potion = GameData::GetInstance()->GetPotionDataByIndex(int16_t(i));
        if (!potion) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion data, index:%d", LOG_SRC, i);
            // Leaves before rootNode is set, and ShowPanel() refuses to open without it.
            HidePanel(false);
            return;
        }
        // Disabled potions get no row, so a position in the list is not an index into the potion
        // table. Rows therefore carry the potion's data id.
        if (potion->enable) potions.push_back(potion);
    }

    const int32_t lang = ps::textLanguage();
    const bool japanese = lang == TEXT_LANGUAGE_JAPANESE;
    // These languages get a recommend button 300 wide with font size 28; the others get 180 and
    // 30.
    const bool wideButton = lang == 0 || lang == 2 || lang == 5 || lang == 6 || lang == 7;
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 100).Anchor(0, 0));
    // AddRow() returns the row's index, which children hand to Under(). A parent must therefore be
    // added before its children.
    const int root = AddRow(rows, GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 100).Anchor(0.5f, 0.5f).Name("root"));
    const int listWindow = AddRow(rows, NineSliceRow("public_window01.png", Points(650, 608), {0.265f, 0.47f}, 0)
                                            .Under(root).Cascade());
    AddRow(rows, NineSliceRow("public_window02.png", OfParent(0.96f, 0.96f), {0.5f, 0.5f}, 0).Under(listWindow));
    const int listFrame = AddRow(rows, NineSliceRow("public_window03.png", Points(650 * 0.925f, 608 * 0.92f),
                                                    {0.5f, 0.5f}, 0).Under(listWindow));
    AddRow(rows, ListRow(OfParent(0.965f, 0.95f), {0.5f, 0.5f}, 0).Under(listFrame)
                     .Anchor(0.5f, 0.5f).Margin(8).Gravity(eng::ui::Gravity::CENTER_HORIZONTAL)
                     .ScrollBar(5, OfParent(0.0015f, 0.001f)).Name("potionList"));
    const int recommend = AddRow(rows, ButtonRow("public_button14.png", {0.99f, 0.72f}, 0,
                                                 [](eng::ui::Button*) { ShowRecommendPotionDeckPanel(); })
                                           .Under(root).Anchor(1, 0.5f).Size(Points(wideButton ? 300 : 180, 70))
                                           .Name("recommend"));
    AddRow(rows, LabelRow("TEXT_RECOMMEND_POTION_DECK", wideButton ? 28 : 30, {0.5f, 0.5f}, 100).Under(recommend)
                     .Alias().Looks(Plain()).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER));
    const int deck = AddRow(rows, NineSliceRow("public_window01.png", Points(604, 311), {0.765f, 0.44f}, 0)
                                      .Under(root).Cascade().Name("deckWindow"));
    const int plate = AddRow(rows, NineSliceRow("user_windowstat.png", Points(japanese ? 250 : 148, 56),
                                                {japanese ? 0.23f : 0.15f, 0.83f}, 0).Under(deck));
    // The text given here is only a placeholder. The closure supplies deckText_, which UpdateUi()
    // writes before it refreshes.
    AddRow(rows, LabelRow("Potion Deck 1", 28, {0.5f, 0.5f}, 100).Under(plate).Color(ps::kRowText)
                     .Text([this] { return deckText_; }).Name("deckLabel"));
    const int weightPlate = AddRow(rows, NineSliceRow("user_windowstat.png", Points(197, 52), {0.19f, 0.13f}, 0)
                                             .Under(deck));
    AddRow(rows, LabelRow("1000/1000", 25, {0.5f, 0.5f}, 100).Under(weightPlate).Color(ps::kRowText)
                     .Text([this] { return weightText_; }).Name("weightLabel"));
    const int autoSwitch = AddRow(rows, ButtonRow("public_button6.png", {japanese ? 0.53f : 0.38f, 0.83f}, 0,
                                                  [this](eng::ui::Button*) { TouchAutoSwitch(); })
                                            .Under(deck).Sound(Click::None).Name("autoSwitch"));
    // A picture laid over the switch while auto is off; the label beside it reads the same flag,
    // so the two cannot disagree after a refresh.
    AddRow(rows, SpriteRow("public_button10.png", {0.5f, 0.5f}, 50).Under(autoSwitch).Hidden()
                     .Shown([this] { return !autoOn_; }).Name("autoOff"));
    AddRow(rows, LabelRow("", 19, {0.5f, 0.5f}, 100).Under(autoSwitch).Looks(Plain())
                     .Text([this] { return TextFor(autoOn_ ? "TEXT_AUTO_ON" : "TEXT_AUTO_OFF"); }).Name("autoLabel"));
    AddRow(rows, HelpButtonRow("auto_upgrade", {japanese ? 0.67f : 0.52f, 0.83f}, 0, 1.0f, 20, 20).Under(deck));
    // The same arrow picture as for the next deck, mirrored by a horizontal scale of -1.
    AddRow(rows, ButtonRow("button_next.png", {0.78f, 0.83f}, 0, [this](eng::ui::Button*) { TouchPreviousDeck(); })
                     .Under(deck).Scale(-1, 1).Sound(Click::None).Name("previousDeck"));
    AddRow(rows, ButtonRow("button_next.png", {0.905f, 0.83f}, 0, [this](eng::ui::Button*) { TouchNextDeck(); })
                     .Under(deck).Sound(Click::None).Name("nextDeck"));
    const Look wide = Look().Size(Points(160, 60));
    const int empty = AddRow(rows, ButtonRow("public_button9.png", {0.68f, 0.13f}, 0,
                                             [this](eng::ui::Button*) { TouchEmpty(); })
                                       .Under(deck).Sound(Click::None)
                                       .Lang({TEXT_LANGUAGE_JAPANESE}, Look(wide).At(0.56f, 0.13f)).Name("emptyDeck"));
    AddRow(rows, LabelRow("POTION_SLOT_EMPTY_ALL", 18, {0.5f, 0.5f}, 100).Under(empty).Alias().Looks(Plain())
                     .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(20)));
    const int sell = AddRow(rows, ButtonRow("public_button8.png", {0.88f, 0.13f}, 0,
                                            [this](eng::ui::Button*) { TouchSell(); })
                                      .Under(deck).Sound(Click::None)
                                      .Lang({TEXT_LANGUAGE_JAPANESE}, Look(wide).At(0.84f, 0.13f)).Name("sellOne"));
    AddRow(rows, LabelRow("POTION_SLOT_EMPTY", 19, {0.5f, 0.5f}, 100).Under(sell).Alias().Looks(Plain())
                     .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(20)));
    const int tray = AddRow(rows, NineSliceRow("public_window02.png", Points(580, 145), {0.5f, 0.47f}, 0)
                                      .Under(deck).Name("tray"));
    AddRow(rows, NineSliceRow("public_window03.png", Points(556, 121), {0.5f, 0.5f}, 0).Under(tray));
    addSlotRows(rows, tray);
    const int box = AddRow(rows, NineSliceRow("popup_window1.png", Points(604, 108), {0.765f, 0.15f}, 0).Under(root)
                                     .Cascade());
    AddRow(rows, NineSliceRow("window_edge.png", Points(605, 108), {0.5f, 0.5f}, 1).Under(box));
    const int inner = AddRow(rows, NineSliceRow("popup_window2.png", Points(567, 75), {0.5f, 0.5f}, 0).Under(box));
    AddRow(rows, LabelRow("TEXT_AUTO_POTION_SETTING_DESC", 22, {0.5f, 0.5f}, 100).Under(inner).Alias()
                     .Looks(Plain()).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER));
    // The indexes collected above are valid only for this list of rows, so root is looked up in
    // this build's result.
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[size_t(root)];
    buildRows(n.Get<eng::ui::ListView>("potionList"), potions);
    const StoredData* stored = CurrentStoredData();
    // Without stored data, or with any value other than 1, the switch starts off.
    autoOn_ = stored && stored->GetSettings().isSetPotionAutoOn == 1;
    Refresh();
    HidePanel(false);
}

// The deck's slots on the tray, each its button with the filled frame, the
// selection, the icon and the count, and the arrow over the selected slot.
void PotionSettingPanel::addSlotRows(std::vector<NodeRow>& rows, int tray) {
    const Extent slotSize = Points(ps::kSlotSide, ps::kSlotSide);
    for (int s = 0; s < kSlots; ++s) {
        const std::string n = std::to_string(s);
        // The closures below keep a reference to this element of slots_, not a copy. The element
        // must stay at the same address for as long as the nodes live.
        const SlotView& v = slots_[s];
        // Slots are placed by fraction of the tray's width: slot 2 gives 0.113 + 0.195 * 2 =
        // 0.503, which on the 580 wide tray is about 292, near its middle.
        const int b = AddRow(rows, ButtonRow("public_equipbox2.png", {ps::slotX(s), 0.5f}, 10,
                                             [this, s](eng::ui::Button*) { TouchSlot(s); })
                                       .Under(tray).Size(slotSize).Tag(s).Sound(Click::None).Name("slot" + n));
        AddRow(rows, NineSliceRow("public_equipbox1.png", slotSize, {0.5f, 0.5f}, 0).Under(b).Hidden()
                         .Shown([&v] { return v.filled; }).Name("slotFilled" + n));
        // The frame compares its own number with selectedSlot_, so moving the selection takes one
        // assignment and a refresh, with no old frame to switch off.
        const int sel = AddRow(rows, NineSliceRow("potion_select.png", Points(95, 95), {0.5f, 0.5f}, 1).Under(b)
                                         .Hidden().Shown([this, s] { return s == selectedSlot_; })
                                         .Name("slotSelection" + n));
        AddRow(rows, NineSliceRow("boxselect_green.png", Points(106.5f, 106.5f), {0.5f, 0.5f}, 0).Under(sel));
        AddRow(rows, SpriteRow("potion_hps.png", {0.4915f, 0.5f}, 2).Under(b).Scale(0.95f).Name("slotIcon" + n)
                         .Shown([&v] { return v.filled; }).Image([&v] { return v.icon; }));
        AddRow(rows, LabelRow("", 21, {0.85f, 0.22f}, 3).Under(b).Looks(Count())
                         .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(20)).Name("slotCount" + n)
                         .Shown([&v] { return v.filled; }).Text([&v] { return v.count; }));
    }
    // Over the selected slot, fading and bobbing for ever.
    AddRow(rows, SpriteRow("icon_arrow2.png", {ps::slotX(0), 0.5f}, 20).Under(tray).Offset(0, 0.6f * ps::kSlotSide)
                     .Tweak([](eng::Node* arrow) {
                         // Fade and bob run side by side and both last 1.5 seconds, so they stay
                         // in step. The two moves of +15 and -15 cancel out, which keeps the arrow
                         // from drifting as the loop repeats.
                         arrow->runAction(eng::RepeatForever::create(eng::Spawn::make(
                             eng::Sequence::make(eng::FadeTo::create(0.75f, 120), eng::FadeTo::create(0.75f, 255)),
                             eng::Sequence::make(eng::MoveBy::create(0.75f, eng::Vec2(0, 15)),
                                                 eng::MoveBy::create(0.75f, eng::Vec2(0, -15))))));
                     })
                     .Keep(arrow_).Name("arrow"));
}

// Makes one record in rows_ and one list of nodes per potion, then hands all the lists to the
// pool. The records hold what can change later, such as level, weight, description and lock; name,
// icon and level limit are fixed here.
void PotionSettingPanel::buildRows(eng::ui::ListView* list, const std::vector<const PotionData*>& potions) {
    const Languages japanese{TEXT_LANGUAGE_JAPANESE};
    const std::string put = TextFor("POTION_SLOT_PUT");
    const std::string weightText = TextFor("POTION_WEIGHT");
    const std::string levelLimit = TextFor("POTION_LEVEL_LIMIT");
    std::vector<std::vector<NodeRow>> entries;
    for (const PotionData* potion : potions) {
        const int16_t id = potion->dataId;
        const std::string tag = std::to_string(id);
        // The closures keep this index rather than a reference to the record, because rows_ grows
        // with each potion and growing can move its elements. The reference rec is used only
        // within its own pass.
        const size_t i = rows_.size();
        Row& rec = rows_.emplace_back();
        rec.potionId = id;
        // The table's weight without any skill bonus; updatePotionStatList() replaces it where a
        // bonus can be worked out.
        rec.weight = TextFormat::Format("%s: %d", weightText, potion->weight);
        std::vector<NodeRow>& r = entries.emplace_back();
        AddRow(r, LayoutRow("user_windowstat.png", Points(570, 130), {0, 0}, 0).SlicedBackground());
        const int frame = AddRow(r, NineSliceRow("public_equipbox1.png", Points(106, 105), {0.117f, 0.5f}, 0).Under(0));
        AddRow(r, SpriteRow(potion->iconImg, {0.4915f, 0.5f}, 1).Under(frame).Scale(0.95f));
        AddRow(r, LabelRow("Lv. 1", 20, {0.5f, 0.2f}, 2).Under(frame).Color(ps::kRowText)
                      .Outline(eng::Color4B::BLACK, 2).Text([this, i] { return rows_[i].level; }).Name("level"));
        AddRow(r, LabelRow(potion->nameAlias, 22, {0.227f, 0.81f}, 0).Under(0).Alias().Anchor(0, 0.5f)
                      .Color(ps::kRowText).Lang(japanese, Look().FontSize(18).At(0.232f, 0.82f)).Name("name"));
        AddRow(r, LabelRow("", 19, {0.227f, 0.68f}, 0).Under(0).Anchor(0, 1).Box(Points(435, 60)).Color(ps::kRowText)
                      .Lang(japanese, Look().FontSize(17)).Text([this, i] { return rows_[i].description; })
                      .Name("description"));
        AddRow(r, LabelRow(rec.weight, 19, {0.227f, 0.27f}, 0).Under(0).Anchor(0, 0.5f).Color(ps::kRowText)
                      .Lang(japanese, Look().FontSize(18).At(0.232f, 0.2f)).Text([this, i] { return rows_[i].weight; })
                      .Name("weight"));
        // A potion above the player's level cannot be bought.
        const auto open = [this, i] { return !rows_[i].locked; };
        // The button carries the potion's id rather than its place in the list, and TouchBuy()
        // finds the record by that id and tests the lock again.
        const int one = AddRow(r, ButtonRow("public_button6.png", {0.695f, 0.27f}, 0,
                                            [this, id](eng::ui::Button*) { TouchBuy(id, false); })
                                      .Under(0).Tag(id).Sound(Click::None).Enabled(open).Name("buyOne" + tag));
        AddRow(r, LabelRow(TextFormat::Format(put, 1), 19, {0.5f, 0.5f}, 1).Under(one).Looks(Plain())
                      .Lang(japanese, Look().FontSize(15)));
        const int five = AddRow(r, ButtonRow("public_button6.png", {0.89f, 0.27f}, 0,
                                             [this, id](eng::ui::Button*) { TouchBuy(id, true); })
                                       .Under(0).Tag(id).Sound(Click::None).Enabled(open).Name("buyFive" + tag));
        AddRow(r, LabelRow(TextFormat::Format(put, kBuyFiveCount), 19, {0.5f, 0.5f}, 1).Under(five).Looks(Plain())
                      .Lang(japanese, Look().FontSize(15)));
        // Drawn over the whole row at order 10 while the potion is locked. At opacity 200 of 255
        // the row still shows through, with the required level on top.
        const int cover = AddRow(r, NineSliceRow("user_windowstat.png", Points(570, 130), {0.5f, 0.5f}, 10).Under(0)
                                        .Opacity(200).Hidden().Shown([this, i] { return rows_[i].locked; })
                                        .Name("cover" + tag));
        AddRow(r, LabelRow(TextFormat::Format(levelLimit, int(potion->equipmentUserLevelMin)), 30, {0.5f, 0.5f}, 1)
                      .Under(cover).Color(255, 255, 255)
                      .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER));
    }
    pool_.Build(entries);
    pool_.Into(list);
    pool_.Refill(rows_.size(), {});
}

// Locks and texts are worked out first, then laid on the rows, then the deck is read, and only
// after that does the panel become visible, so old values are not seen.
void PotionSettingPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    updatePotionLevelLimit();
    updatePotionStatList();
    // The row texts and covers are redrawn only here.
    pool_.Reapply();
    UpdateUi(0);
    Refresh();
    setVisible(true);
    touchEnable(false);
}

void PotionSettingPanel::updatePotionLevelLimit() {
    const User* user = ps::player();
    // With no user the level counts as 0, which locks each potion that has a minimum above 0.
    const int32_t level = user ? user->GetUserLevel() : 0;
    for (Row& r : rows_) {
        const PotionData* potion = GameData::GetInstance()->GetPotionData(r.potionId);
        if (!potion) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion data, index:%d", LOG_SRC, int(&r - rows_.data()));
            break;
        }
        // The minimum itself is enough: at level 10 a potion for level 10 is open and one for
        // level 11 is locked.
        r.locked = level < potion->equipmentUserLevelMin;
    }
    if (ContentsNotification::Exists()) ContentsNotification::GetInstance()->UpdateNotification(ps::kNewPotionBadge);
}

// Rewrites each row's level, weight and description with the player's skill bonus. A row whose
// potion or bonus cannot be found keeps the texts it had.
void PotionSettingPanel::updatePotionStatList() {
    const User* user = ps::player();
    if (!user || !user->GetSkillUpgradeManager()) return;
    const int32_t lang = ps::textLanguage();
    // Decides the order of the two numbers passed to the description, which has to match the order
    // of the placeholders in that language's text.
    const bool valueFirst = lang == 0 || lang == 5 || lang == 6;
    const std::string weightText = TextFor("POTION_WEIGHT");
    for (Row& r : rows_) {
        const PotionData* potion = GameData::GetInstance()->GetPotionData(r.potionId);
        SkillBonus bonus;
        if (!potion || !GetSkillBonus(*potion, bonus)) continue;
        r.level = TextFormat::Format("lv.%d", bonus.step);
        // Potions with two effects take only the level from here, as the numbers below come from
        // the first effect alone.
        if (potion->hasTwoEffects) continue;
        // The bonus is added to the weight and the fraction cut off: 10 with a bonus of -2.5 gives
        // 7.5, shown as 7. getAvailablePotionCount() rounds the same way, so the shown weight is
        // the one that counts.
        r.weight = TextFormat::Format("%s: %d", weightText, ps::truncated(float(potion->weight) + bonus.weight));
        const PotionEffectData& effect = potion->effects[0];
        // Power and duration are percentages on top of the base: a value of 200 with power 50
        // becomes 200 * 1.5 = 300.
        const float value = float(getPotionValueExpress(effect)) * (1.0f + bonus.power * 0.01f);
        const float duration = effect.durationTime * (1.0f + bonus.duration * 0.01f);
        const std::string desc = TextFor(potion->descAlias.c_str());
        // The number of arguments follows the kind of effect: an instant heal has a value and no
        // duration, a cancelled buff has neither, and the rest show both.
        if (effect.type == EFFECT_INSTANT_HEAL)
            r.description = TextFormat::Format(desc, ps::truncated(value));
        else if (effect.type == EFFECT_CANCEL_TARGET_BUFF)
            r.description = desc;
        else if (valueFirst)
            r.description = TextFormat::Format(desc, double(value), double(duration));
        else
            r.description = TextFormat::Format(desc, double(duration), double(value));
    }
}

int PotionSettingPanel::getPotionValueExpress(const PotionEffectData& effect) {
    const int type = effect.type;
    if (type == EFFECT_INSTANT_HEAL || type == EFFECT_DOT_HEAL || type == EFFECT_POISON)
        return ps::truncated(effect.value);
    if ((type >= 3 && type <= 12) || (type >= 14 && type <= 16) || type == 18)
        return ps::truncated(effect.value * 100.0f);
    return -1;
}

// Copies the current deck into slots_ and the two labels, then refreshes. It runs when the panel
// opens and after each deck answer, ignores the time passed in, and does nothing before Init() has
// built the nodes.
void PotionSettingPanel::UpdateUi(float) {
    User* user = ps::player();
    PotionSlot* decks = user ? user->GetPotionSlot() : nullptr;
    if (!decks || !rootNode) return;
    // Has to come before GetCurrentWeight() is read for the label below, so that the sum belongs
    // to the deck as it is now.
    decks->calculateWeight();
    const PotionSlotProperty deck = decks->GetDeck(decks->GetCurrentDeck());
    for (int s = 0; s < kSlots; ++s) {
        const PotionSlotInfo info = deck.slot(s);
        SlotView& v = slots_[s];
        // Both an id and a count are needed: a slot that still names a potion but holds 0 of it is
        // drawn empty.
        const bool filled = info.potionId() >= 1 && info.count() >= 1;
        if (!filled) {
            v.filled = false;
            // Icon and count keep their old values, which is harmless because they are shown only
            // while filled is true.
            continue;
        }
        const PotionData* potion = GameData::GetInstance()->GetPotionData(info.potionId());
        if (!potion) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion data, dataId:%d", LOG_SRC, int(info.potionId()));
            break;
        }
        v.icon = potion->iconImg;
        v.count = TextFormat::Format("%d", int(info.count()));
        v.filled = true;
    }
    // Decks are numbered from 0 inside and from 1 on screen, so deck 0 reads as 1.
    deckText_ = TextFormat::Format("%s %d", TextFor("POTION_DECK"), int(decks->GetCurrentDeck()) + 1);
    weightText_ = TextFormat::Format("%s : %d/%d", TextFor("POTION_WEIGHT"), decks->GetCurrentWeight(),
                                     user->GetBattleParameter().potionWeightLimit());
    updateSelectedPotionSlot();
}

// Must follow each change of selectedSlot_: the refresh moves the frame, but the arrow has no
// closure for its place and is moved by hand.
void PotionSettingPanel::updateSelectedPotionSlot() {
    Refresh();
    // Only x is set, since the running action owns the arrow's height. The fraction is taken from
    // the arrow's parent, the tray, as for the slot buttons.
    if (arrow_) arrow_->setPositionX(FractionOf(arrow_->parent(), ps::slotX(selectedSlot_), 0).x);
}

// Tells how many of a potion still fit under the weight limit, using the weight after the skill
// bonus. With a limit of 1000, 940 in use and a unit weight of 25, the room is 60 and 60 / 25 =
// 2.4 gives 2. Missing user, potion or bonus gives 0.
int PotionSettingPanel::getAvailablePotionCount(int potionId) const {
    const User* user = ps::player();
    const PotionSlot* decks = user ? user->GetPotionSlot() : nullptr;
    if (!decks) return 0;
    // Widened to 64 bits before subtracting, so extreme limits or weights cannot overflow.
    const int64_t room = int64_t(user->GetBattleParameter().potionWeightLimit()) - decks->GetCurrentWeight();
    if (room <= 0) return 0;
    const PotionData* potion = GameData::GetInstance()->GetPotionData(int16_t(potionId));
    SkillBonus bonus;
    if (!potion || !GetSkillBonus(*potion, bonus)) return 0;
    const int32_t unit = ps::truncated(float(potion->weight) + bonus.weight);
    // A potion that weighs nothing is bounded by the count alone.
    if (unit <= 0) return ps::kMaxCount;
    const int32_t count = ps::truncated(float(room) / float(unit));
    // TouchBuy() narrows the count to 16 bits when it sends it, so a larger result must not get
    // out of here.
    return std::clamp(count, 0, ps::kMaxCount);
}

// Moves the selection to where the potion can go: first a slot that already holds it, otherwise
// the first empty one. With slots 5, 0, 7, 0, potion 7 selects slot 2 and potion 9 selects slot 1.
// When neither exists it returns false and leaves the selection alone.
bool PotionSettingPanel::selectAvailableSlotIndex(int16_t potionId) {
    const PotionSlot* decks = ps::decks();
    if (!decks) return false;
    const PotionSlotProperty deck = decks->GetDeck(decks->GetCurrentDeck());
    int found = -1;
    // Testing found in the loop condition stops at the first match and also skips the second
    // search when this one succeeds.
    for (int s = 0; s < kSlots && found < 0; ++s)
        if (deck.slot(s).potionId() == potionId) found = s;
    for (int s = 0; s < kSlots && found < 0; ++s)
        if (deck.slot(s).potionId() == 0) found = s;
    if (found < 0) return false;
    selectedSlot_ = found;
    updateSelectedPotionSlot();
    return true;
}

// Buys into the selected slot if that is empty; otherwise it first looks for a slot that suits the
// potion. Nothing is added locally: the slot and weight change once the server's answer arrives.
void PotionSettingPanel::TouchBuy(int16_t potionId, bool five) {
    auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.potionId == potionId; });
    if (row == rows_.end() || row->locked) return;
    const PotionSlot* decks = ps::decks();
    if (!decks) return;
    // An empty selected slot short-circuits the search, so the player's choice of an empty slot is
    // kept. With a filled one, failure to find a place ends the purchase without a message.
    if (decks->GetDeck(decks->GetCurrentDeck()).slot(selectedSlot_).potionId() > 0 &&
        !selectAvailableSlotIndex(potionId))
        return;
    const int count = getAvailablePotionCount(potionId);
    if (count < 1) {
        ShowToast(TextFor("ERROR_WEIGHT_EXCEEDED"), ps::kSystemMessage, ps::kMessageSeconds);
        return;
    }
    ps::playSound("SOUND_EFFECT_POTION_BUY");
    // Buying several takes what fits when the room is smaller than kBuyFiveCount; the check above
    // already ensures at least one.
    const int n = five ? std::min(count, int(kBuyFiveCount)) : 1;
    SendGameRequest(kBuyPotionReq, int8_t(selectedSlot_), potionId, int16_t(n));
}

void PotionSettingPanel::TouchSlot(int slot) {
    // Rejected before the sound and the assignment, as selectedSlot_ is later used to index the
    // deck without another check.
    if (slot < 0 || slot >= kSlots) return;
    PlayClick(Click::Button);
    selectedSlot_ = slot;
    updateSelectedPotionSlot();
}

// Sells one potion from the selected slot per touch; an empty slot returns before any sound or
// request.
void PotionSettingPanel::TouchSell() {
    const PotionSlot* decks = ps::decks();
    if (!decks) return;
    const PotionSlotInfo info = decks->GetDeck(decks->GetCurrentDeck()).slot(selectedSlot_);
    if (info.potionId() == 0 || info.count() == 0) return;
    ps::playSound("SOUND_EFFECT_POTION_SELL");
    SendGameRequest(kSellPotionReq, int8_t(selectedSlot_), info.potionId(), int16_t(1));
}

// The request carries no deck or slot number, unlike the sale of a single potion.
void PotionSettingPanel::TouchEmpty() {
    ps::playSound("SOUND_EFFECT_POTION_SELL");
    SendGameRequest(kClearPotionDeckReq);
}

void PotionSettingPanel::TouchPreviousDeck() {
    const PotionSlot* decks = ps::decks();
    // Deck 0 is the first and the decks do not wrap around, so the touch is ignored there without
    // a click sound.
    if (!decks || decks->GetCurrentDeck() <= 0) return;
    PlayClick(Click::Button);
    SendGameRequest(kChangePotionDeckReq, int8_t(decks->GetCurrentDeck() - 1));
}

void PotionSettingPanel::TouchNextDeck() {
    const PotionSlot* decks = ps::decks();
    // Decks run from 0 to 4: from deck 3 the touch still asks for 4, while on 4 it does nothing.
    if (!decks || decks->GetCurrentDeck() > 3) return;
    PlayClick(Click::Button);
    SendGameRequest(kChangePotionDeckReq, int8_t(decks->GetCurrentDeck() + 1));
}

// Flips the saved setting, not autoOn_, so the switch follows what is stored even if the two had
// come to differ. Without stored data only the click is heard.
void PotionSettingPanel::TouchAutoSwitch() {
    PlayClick(Click::Button);
    StoredData* stored = CurrentStoredData();
    if (!stored) return;
    autoOn_ = stored->GetSettings().isSetPotionAutoOn != 1;
    stored->SaveIsSetPotionAutoOn(autoOn_ ? 1 : 0);
    Refresh();
    // The deck is set up automatically at once when the switch goes on; switching it off leaves
    // the deck as it is.
    if (!autoOn_) return;
    if (PotionSlot* decks = ps::decks()) decks->UpdateAutoPotionSetting();
}

// Handed by the potion shop.
const PanelHear<PotionSettingPanel> PotionSettingPanel::kHears[] = {
    {Asked(GameMessage::BuyPotionRes), &PotionSettingPanel::onDecks},
    {Asked(GameMessage::SellPotionRes), &PotionSettingPanel::onDecks},
    {Asked(GameMessage::ChangePotionDeckRes), &PotionSettingPanel::onDecks},
    {Asked(GameMessage::ClearPotionDeckRes), &PotionSettingPanel::onDecks},
    {Asked(ClientEvent::RandomQuestGoEvent), &PotionSettingPanel::onRandomQuestGo},
};

PanelHearsSpan PotionSettingPanel::Hearing() { return PanelHearsOf(kHears); }

// The packet is not read: all four answers are handled by showing the player's deck again, so the
// PotionSlot must already hold the new state when this runs.
void PotionSettingPanel::onDecks(const PacketBase&) { UpdateUi(0); }

void PotionSettingPanel::onRandomQuestGo(const PacketBase& packet) {
    // The length is tested first because the quest id is read as the second 16-bit value, at bytes
    // 2 and 3, and a shorter body would not contain it.
    if (!BodyHolds(packet, 0, 4, "quest link too short", LOG_SRC)) return;
    if (packet.i16(2) == ps::kRecommendQuestId) ShowRecommendPotionDeckPanel();
}
