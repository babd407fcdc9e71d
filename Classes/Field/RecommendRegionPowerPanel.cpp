/*
 * Shows how the player's battle power compares with what a field asks. SetData supplies the
 * region, Init builds the nodes with starting texts, and UpdateUi looks up the field, computes the
 * powers and writes view_ before Refresh puts it on the labels. The colours, the place of the
 * difficulty word and the potion pictures are not part of view_; UpdateUi sets them directly on
 * nodes kept by Init. WeaponBonus and DifficultyClass are pure functions of their arguments that
 * supply the two decisions involved.
 */
#include "Classes/Field/RecommendRegionPowerPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Field/FieldRows.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/PotionTables.h"
#include "platform/engine/NineSliceSprite.h"

namespace region_power {

const int kPowerSheets[] = {5, 6};
const eng::Color3B kBeige(237, 216, 193);
const eng::Color4B kEasyGreen(57, 239, 33, 255);
const eng::Color4B kFairYellow(255, 251, 18, 255);
const eng::Color4B kHardRed(255, 0, 0, 255);

}  // namespace region_power

using namespace region_power;

// The result is a percentage, not a factor; UpdateUi turns it into one.
float RecommendRegionPowerPanel::WeaponBonus(const FieldData& f, const WeaponData* weapon) {
    if (!weapon) return 0;
    // The oneHand flag is tested before the table is read. A sword without it goes on to the entry
    // for its own kind.
    if (weapon->weaponType == WEAPON_TYPE_SWORD && weapon->oneHand) return f.weaponBonusOneHandSword;
    // The order follows weaponType counted from 1, so kind 3 reads entry 2, the axe bonus.
    // Reordering the entries would give weapons each other's bonus.
    const float bonuses[8] = {f.weaponBonusOneHandSword, f.weaponBonusTwoHandSword, f.weaponBonusAxe,
                              f.weaponBonusMace,         f.weaponBonusSpear,        f.weaponBonusBow,
                              f.weaponBonusGun,          f.weaponBonusWand};
    const int32_t kind = weapon->weaponType;
    // The range check guards the array; a kind outside it counts as no bonus.
    return kind >= 1 && kind <= 8 ? bonuses[kind - 1] : 0;
}

// Tests run from the easiest class down, so the factors are expected in falling order. With 1.2,
// 1.0 and 0.8 and a region power of 1000, a player with 1100 misses 1200, reaches 1000 and gets
// class 2. Reaching a limit exactly counts.
int RecommendRegionPowerPanel::DifficultyClass(float p, float r, float low, float mid, float high) {
    if (p >= low * r) return 1;
    if (p >= mid * r) return 2;
    if (p >= high * r) return 3;
    return 4;
}

void RecommendRegionPowerPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(kPowerSheets);
    AttachCounted(parent);
    const User* user = World::GetInstance()->GetUser();
    // A factor of 1 gives the power without any weapon bonus; without a player it starts at 0.
    const long long base = user ? WholeTowardZero(GameLogic::CalcBattlePower(user->GetBattleParameter(), 1.0f)) : 0;
    view_.player = std::to_string(base);
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", Points(1280, 720), {0, 0}, 110).Anchor(0, 0).Name("mask"));
    const int window = AddRow(rows, NineSliceRow("chatting_tapon.png", Points(740, 480), {0.5f, 0.46f}, 110)
                                        .Anchor(0.5f, 0.5f).Cascade().Name("window"));
    const int inner = AddRow(rows, NineSliceRow("popup_window2.png", OfParent(0.92f, 0.92f), {0.5f, 0.5f}, 110)
                                       .Under(window).Anchor(0.5f, 0.5f).Cascade().Name("inner"));
    // The frame is a sibling of the window, not its child, and repeats its size and position. A
    // change to one has to be made to the other.
    const int edge = AddRow(rows, NineSliceRow("window_edge.png", Points(740, 480), {0.5f, 0.46f}, 110)
                                      .Anchor(0.5f, 0.5f).Name("edge"));
    AddRow(rows, ButtonRow("button_exit.png", {0.994f, 0.993f}, 0).Under(edge).Sound(Click::Popup).Closes()
                     .Name("close"));
    AddRow(rows, SpriteRow("icon_sword2.png", {0.25f, 0.9f}, 100).Under(inner).Scale(0.85f).Opacity(220));
    // The label is kept because UpdateUi measures its width to place the difficulty word.
    AddRow(rows, LabelRow("", 40, {0.31f, 0.9f}, 100).Under(inner).Anchor(0, 0.5f).Outline().Color(255, 255, 255)
                     .Keep(name_).Name("fieldName").Text([this] { return view_.name; }));
    // Beside the empty name: its x plus its width (0) plus 0.15.
    AddRow(rows, LabelRow(view_.difficulty, 36, {0.31f, 0.9f}, 100).Under(inner).Anchor(0, 0.5f).Offset(0.15f, 0)
                     .Outline().Color(255, 255, 255).Keep(difficulty_).Name("difficulty")
                     .Text([this] { return view_.difficulty; }));
    const int box = AddRow(rows, NineSliceRow("mail_window.png", OfParent(0.92f, 0.76f), {0.5f, 0.44f}, 110)
                                     .Under(inner).Anchor(0.5f, 0.5f).Opacity(200).Cascade().Name("box"));
    // Returns an unfinished row so that each caller can add its colour, name and text before
    // AddRow. It captures locals by reference and is used only while Init runs.
    auto boxLabel = [&](const std::string& text, float size, float fx, float fy) {
        return LabelRow(text, size, {fx, fy}, 100).Under(box).Anchor(0.5f, 0.5f).Outline();
    };
    AddRow(rows, boxLabel("TEXT_RECOMMEND_REGION_POWER", 36, 0.25f, 0.84f).Alias().Color(kBeige));
    AddRow(rows, boxLabel(view_.recommend, 36, 0.25f, 0.7f).Color(kBeige).Name("recommendPower")
                     .Text([this] { return view_.recommend; }));
    AddRow(rows, NineSliceRow("equipment_windowline.png", Extent(), {0.5f, 0.5f}, 100).Under(box).Anchor(0.5f, 0.5f)
                     .Name("lineAcross"));
    // Turned by 90 degrees, the line's content width becomes its length down the box, which is why
    // both dividers get their length as a width after the build.
    AddRow(rows, NineSliceRow("equipment_windowline.png", Extent(), {0.5f, 0.75f}, 100).Under(box).Anchor(0.5f, 0.5f)
                     .Tweak([](eng::Node* n) { n->setRotation(90); }).Name("lineDown"));
    AddRow(rows, boxLabel("TEXT_BATTLE_POWER", 36, 0.75f, 0.9f).Alias().Color(kBeige));
    AddRow(rows, boxLabel(view_.player, 36, 0.75f, 0.78f).Color(255, 255, 255).Keep(player_)
                     .Name("playerPower").Text([this] { return view_.player; }));
    AddRow(rows, boxLabel("TEXT_WEAPON_BONUS", 26, 0.75f, 0.68f).Alias().Color(255, 255, 255).Keep(bonusCaption_)
                     .Name("bonusCaption"));
    AddRow(rows, boxLabel(view_.bonus, 26, 0.75f, 0.6f).Color(255, 255, 255).Keep(bonusDifference_)
                     .Name("bonusDifference").Text([this] { return view_.bonus; }));
    AddRow(rows, boxLabel("TEXT_RECOMMEND_REGION_POTION", 36, 0.5f, 0.4f).Alias().Color(kBeige));
    // The two slots stand at x 0.405 and 0.6.
    for (int i = 0; i < 2; ++i) {
        const int slot = AddRow(rows, NineSliceRow("public_equipbox1.png", Points(100, 100),
                                                   {float(0.405 + 0.195 * i), 0.188f}, 100)
                                          .Under(box).Anchor(0.5f, 0.5f));
        // A transparent picture holds the place until UpdateUi sets the potion's icon.
        AddRow(rows, SpriteRow("transparent_10x10.png", {0.4915f, 0.52f}, 100).Under(slot).Scale(0.95f)
                         .Keep(potions_[i]).Name("potion" + std::to_string(i)));
    }
    BuiltNodes built = BuildNodes(this, rows, this);
    // The dividers keep the line picture's own height.
    if (const eng::Node* boxNode = built[size_t(box)]) {
        // The lengths depend on the box's finished size, so they are set after the build. For a
        // box 600 wide the line across becomes 540 long and the line down 147.6.
        const float w = boxNode->contentSize().width;
        if (eng::Node* across = built.Get("lineAcross"))
            across->setContentSize(eng::Size(float(double(w) * 0.9), across->contentSize().height));
        if (eng::Node* down = built.Get("lineDown"))
            down->setContentSize(eng::Size(float(double(w) * 0.246), down->contentSize().height));
    }
    rootNode = built[size_t(window)];
    HidePanel(false);
}

// Everything that can end the refresh early, a missing field or player, is checked before view_ is
// touched, so the labels never mix two regions.
void RecommendRegionPowerPanel::UpdateUi(float) {
    // A missing row is logged as the drop information logs it and ends the refresh.
    const RegionField rows = LookUpRegionField(regionId_);
    if (!rows.field) return;
    const RegionMapData* region = rows.region;
    const FieldData* field = rows.field;
    GameData* data = GameData::GetInstance();
    const User* user = World::GetInstance()->GetUser();
    if (!user) return;
    TextManager* tm = TextManager::GetInstance();
    view_.name = tm->GetTextData(region->nameAlias);

    const ClientRule& rule = data->GetClientRule();
    // The rule stores thousandths as whole numbers: 1200 becomes a factor of 1.2.
    const float low = float(rule.recommend_region_diffcult_low) / 1000;
    const float mid = float(rule.recommend_region_diffcult_mid) / 1000;
    const float high = float(rule.recommend_region_diffcult_high) / 1000;
    const int64_t recommended = WholeTowardZero(GameLogic::CalcRecommendRegionPower(regionId_));
    // Two different figures: the recommended power is only displayed, while the difficulty class
    // is measured against the region power.
    const int64_t regionPower = WholeTowardZero(GameLogic::CalcRegionPower(regionId_));
    view_.recommend = Util::numberToCurrency(recommended);

    const int64_t base = WholeTowardZero(GameLogic::CalcBattlePower(user->GetBattleParameter(), 1.0f));
    const EquipmentManager* equipment = user->GetEquipmentManager();
    const Equipment* worn = equipment ? equipment->GetEquipped(EQUIPMENT_TYPE_WEAPON) : nullptr;
    // Without a worn weapon, or without its table row, the bonus is 0 and the power below equals
    // the plain one.
    const float bonus = WeaponBonus(*field, worn ? data->GetWeaponData(worn->GetDataId()) : nullptr);
    // A bonus of 15 percent gives the factor 1.15. The power is computed anew with that factor,
    // not multiplied afterwards.
    const int64_t withBonus =
        WholeTowardZero(GameLogic::CalcBattlePower(user->GetBattleParameter(), float(1.0 + double(bonus) * 0.01)));
    view_.player = Util::numberToCurrency(withBonus);
    const int64_t difference = withBonus - base;
    // The sign is written separately, so the number is formatted without one: -1500 is shown with
    // a minus before the formatted 1500, and 0 gets a plus.
    const int64_t size = difference < 0 ? -difference : difference;
    view_.bonus = std::string("(") + (difference >= 0 ? '+' : '-') + Util::numberToCurrency(size) + ")";

    static const char* const kWords[4] = {"TEXT_RECOMMEND_POWER_DIFFCULT_1", "TEXT_RECOMMEND_POWER_DIFFCULT_2",
                                          "TEXT_RECOMMEND_POWER_DIFFCULT_3", "TEXT_RECOMMEND_POWER_DIFFCULT_4"};
    // Classes 3 and 4 share red and differ only in their word.
    const eng::Color4B classColours[4] = {kEasyGreen, kFairYellow, kHardRed, kHardRed};
    // The power with the weapon bonus is what counts here. The result lies between 1 and 4, so
    // level - 1 is a valid index for both tables.
    const int level = DifficultyClass(float(withBonus), float(regionPower), low, mid, high);
    view_.difficulty = "(" + tm->GetTextData(kWords[level - 1]) + ")";
    // The difficulty stands beside the name as it now reads.
    Refresh();
    // This has to follow Refresh, because the name's width is only right once its new text is set.
    // The name is anchored at its left end, so a width of 200 puts the difficulty 210 to the right
    // of that end, a gap of 10.
    if (difficulty_) {
        if (name_)
            difficulty_->setPositionX(name_->position().x + float(double(name_->contentSize().width) * 1.05));
        difficulty_->setTextColor(classColours[level - 1]);
    }
    if (player_) player_->setTextColor(classColours[level - 1]);
    // Green, yellow and red stand for a bonus that raises the power, leaves it equal or lowers it.
    const eng::Color4B bonusColour = difference > 0 ? kEasyGreen : difference == 0 ? kFairYellow : kHardRed;
    if (bonusCaption_) bonusCaption_->setTextColor(bonusColour);
    if (bonusDifference_) bonusDifference_->setTextColor(bonusColour);

    // An id without a potion row leaves that slot's picture unchanged.
    const int16_t potions[2] = {field->potionRecommend1, field->potionRecommend2};
    for (int i = 0; i < 2; ++i)
        if (const PotionData* potion = data->GetPotionData(potions[i]))
            if (potions_[i]) potions_[i]->setFrame(potion->iconImg);
}
