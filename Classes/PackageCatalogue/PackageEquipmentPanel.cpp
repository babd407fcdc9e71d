/*
 * Shows one equipment package in a single row and swaps its content as the player chooses a weapon
 * kind, an armour slot or the transform offer. Init builds the selector, its hidden drop list and
 * the row. The handlers write choice_ and the arrow and list flags, which the node bindings show
 * at a Refresh; updateList turns choice_ into a rule value, that into a product, and the product
 * into the package that fills the row. onSelector clears choice_ before onEntry sets its part of
 * it. UpdateUi rewrites the countdown as whole seconds pass.
 */
#include "Classes/PackageCatalogue/PackageEquipmentPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/PackageCatalogue/PackagePanelRow.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Shops/StorePanelParts.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/NineSliceSprite.h"

namespace package_equipment_tab {

// The drop list's entries: the text, the choice, the rule value of its
// package, the kind mark and its scale, the place in the list.
struct Entry {
    const char* alias;
    // 0 marks an armour entry; updateList relies on it to tell armour from weapons.
    int weaponType;
    int equipmentType;
    // Points to a field of the rule, not to its value, so updateList reads the number from the
    // current rule at each call.
    int16_t ClientRule::*rule;
    const char* mark;
    float markScale;
    float x, y;
};
// The position in this table is the number Init's buttons hand to onEntry, and the weapons must
// stay ahead of the armour for kFirstArmour to hold. Body armour, for example, is entry 9, with
// weapon type 0 and equipment type 3.
const Entry kEntries[PackageEquipmentPanel::kEntryCount] = {
    {"WEAPON_ONE_HAND_SWORD", 1, 0, &ClientRule::package_shop_weapon_dagger, "enhance_bonus_1_off.png", 0.5f, 0.25f, 0.857f},
    {"WEAPON_TWO_HAND_SWORD", 2, 0, &ClientRule::package_shop_weapon_sword, "enhance_bonus_2_off.png", 0.5f, 0.75f, 0.857f},
    {"WEAPON_AXE", 3, 0, &ClientRule::package_shop_weapon_axe, "enhance_bonus_3_off.png", 0.5f, 0.25f, 0.734f},
    {"WEAPON_MACE", 4, 0, &ClientRule::package_shop_weapon_mace, "enhance_bonus_4_off.png", 0.5f, 0.75f, 0.734f},
    {"WEAPON_SPEAR", 5, 0, &ClientRule::package_shop_weapon_spear, "enhance_bonus_5_off.png", 0.5f, 0.25f, 0.611f},
    {"WEAPON_BOW", 6, 0, &ClientRule::package_shop_weapon_bow, "enhance_bonus_8_off.png", 0.5f, 0.75f, 0.611f},
    {"WEAPON_GUN", 7, 0, &ClientRule::package_shop_weapon_gun, "enhance_bonus_9_off.png", 0.5f, 0.25f, 0.488f},
    {"WEAPON_WAND", 8, 0, &ClientRule::package_shop_weapon_wand, "enhance_bonus_10_off.png", 0.5f, 0.75f, 0.488f},
    {"EQUIPMENT_HELMET", 0, 2, &ClientRule::package_shop_armor_helmet, "icon_helmet.png", 0.4f, 0.25f, 0.242f},
    {"EQUIPMENT_BODY", 0, 3, &ClientRule::package_shop_armor_body, "icon_armor.png", 0.4f, 0.75f, 0.242f},
    {"EQUIPMENT_SHIELD", 0, 4, &ClientRule::package_shop_armor_shield, "icon_shield.png", 0.4f, 0.25f, 0.119f},
};
constexpr int kFirstArmour = 8;

// The row's look: the package row with the rewards closer together, no
// mark, and a sold-out state a later fill may take back.
PackageRowLayout rowLayout(bool wide) {
    PackageRowLayout r;
    r.size = eng::Size(wide ? 650 : 606, 175);
    r.boxAt = eng::Vec2(wide ? 0.145f : 0.155f, 0.5f);
    r.nameSize = 30;
    r.nameAt = eng::Vec2(wide ? 0.29f : 0.32f, 0.8f);
    r.rewardIconX = wide ? 0.285f : 0.31f;
    r.rewardLabelX = wide ? 0.33f : 0.363f;
    r.rewardTop = 0.58f;
    r.rewardStep = 0.1325f;
    r.rewardFont = 19;
    r.rewardIconScale = 0.5f;
    r.quotaSize = eng::Size(wide ? 140 : 135, 40);
    r.buySize = eng::Size(wide ? 140 : 135, 40);
    r.mark = false;
    r.coverSize = eng::Size(606, 172);
    // A package bought up can come back on sale here, unlike on the list tabs.
    r.soldOutStays = false;
    return r;
}

}  // namespace package_equipment_tab

using namespace package_equipment_tab;

PackageEquipmentPanel::~PackageEquipmentPanel() = default;

void PackageEquipmentPanel::Init(eng::Node* parent) {
    if (!buildRoot(parent)) {
        HidePanel(false);
        return;
    }
    TextManager* tm = TextManager::GetInstance();
    // updateList makes the same test again when it fills the row, so the layout used for filling
    // matches the one the row was built with.
    const bool wide = tm->GetDisplayLanguageType() == 0;
    const std::string nameFont = tm->GetNameFont();
    const eng::Color3B heading(245, 192, 50);
    // These are the positions of the first nine rows in nodes, which Under() takes as parents. A
    // row inserted or moved in the list below needs the same change here, or children hang under
    // the wrong node.
    enum { kTitle, kDesc, kSelector, kOpen, kClosed, kSelectorLabel, kDrop, kWeapons, kArmour };
    std::vector<NodeRow> nodes = {
        LabelRow("TITLE_PACK_EQUIPMENT", 60, {0.97f, 0.86f}, 100).Alias().Font(nameFont).Color(255, 215, 0).Bold()
            .Italic().Anchor(1, 0.5f).Name("title"),
        LabelRow("DESC_PACK_EQUIPMENT", 30, {0.97f, 0.77f}, 100).Alias().Font(nameFont).Color(255, 95, 159).Italic()
            .Anchor(1, 0.5f).Name("desc"),
        ButtonRow("packagestore_button.png", {wide ? 0.74f : 0.78f, 0.62f}, 100,
                  [this](eng::ui::Button*) { onSelector(); })
            .Size(Points(wide ? 178 : 141, 39)).Anchor(0.5f, 0.5f).Name("selector"),
        SpriteRow("icon_arrow.png", {0.86f, 0.5f}, 100).Under(kSelector).Scale(0.95f).Hidden().Name("openArrow")
            .Shown([this] { return arrowOpen_; }),
        SpriteRow("icon_arrow.png", {0.86f, 0.5f}, 100).Under(kSelector).Scale(0.95f)
            .Tweak([](eng::Node* n) { n->setRotation(180); }).Name("closedArrow").Shown([this] { return !arrowOpen_; }),
        LabelRow("WEAPON_ONE_HAND_SWORD", 20, {0.49f, 0.5f}, 100).Under(kSelector).Alias().Font(nameFont)
            .Color(255, 255, 255).Anchor(0.5f, 0.5f).Name("selectorLabel")
            .Text([this] { return TextFor(selectorAlias_); }),
        NineSliceRow("illustrated_scroll4.png", Points(wide ? 240 : 230, 323), {1, 0}, 100).Under(kSelector)
            .Anchor(1, 1).Hidden().Name("dropList").Shown([this] { return listOpen_; }),
        LabelRow("INVENTORY_WEAPON", 20, {0.25f, 0.975f}, 100).Under(kDrop).Alias().Font(nameFont).Color(heading)
            .Anchor(0.5f, 1),
        LabelRow("INVENTORY_ARMOR", 20, {0.25f, 0.345f}, 100).Under(kDrop).Alias().Font(nameFont).Color(heading)
            .Anchor(0.5f, 1),
    };
    // Each entry adds two rows, the button and then its label. AddRow gives back the button's
    // position, so the label can hang under it without a name in the enum above.
    for (int i = 0; i < kEntryCount; ++i) {
        const int b = AddRow(nodes, ButtonRow("transparent_10x10.png", {kEntries[i].x, kEntries[i].y}, 100,
                                             [this, i](eng::ui::Button*) { onEntry(i); })
                                       .Under(kDrop).Size(Points(123, 35)).Anchor(0.5f, 1)
                                       .Name("entry" + std::to_string(i)));
        nodes.push_back(LabelRow(kEntries[i].alias, 20, {0.5f, 0.5f}, 100).Under(b).Alias().Font(nameFont)
                           .Color(255, 255, 255).Anchor(0.5f, 0.5f));
    }
    const int transform = AddRow(nodes, ButtonRow("packagestore_button2.png", {wide ? 0.90f : 0.91f, 0.62f}, 100,
                                                 [this](eng::ui::Button*) { onTransform(); })
                                           .Size(Points(wide ? 178 : 141, 39)).Anchor(0.5f, 0.5f).Name("transform"));
    nodes.push_back(LabelRow("EQUIPMENT_TRANSFORM_TITLE", 20, {0.5f, 0.5f}, 100).Under(transform).Alias()
                       .Font(nameFont).Color(255, 255, 255).Anchor(0.5f, 0.5f));
    const int box = AddRow(nodes, NineSliceRow("event_box4.png", Points(200, 40), {0.89f, 0.7f}, 100)
                                     .Anchor(0.5f, 0.5f));
    nodes.push_back(LabelRow("", 20, {0.5f, 0.5f}, 100).Under(box).Looks(Plain())
                       .Anchor(0.5f, 0.5f).Name("leftTime").Text([this] { return leftTime_; }));
    BuildNodes(rootNode, nodes, this);

    const PackageRowLayout layout = rowLayout(wide);
    // If the row cannot be built, rows stays empty and updateList returns at once, while the
    // selector and countdown still work.
    if (PackageListRow* row = BuildPackageRow(rootNode, layout, FractionOf(rootNode, wide ? 0.71f : 0.73f, 0.527f), 0,
                                              this)) {
        rows.emplace_back(row);
        if (row->goodsBox) {
            const BuiltNodes m = BuildNodes(row->goodsBox, {
                SpriteRow("enhance_bonus_1_on.png", {0.18f, 0.82f}, 100).Name("kindMark")
                    .Shown([this] { return markShown_; }),
            }, this);
            // The cast gives null for anything but a sprite, and updateList checks for that before
            // it changes the picture.
            kindMark_ = dynamic_cast<eng::Sprite*>(m[0]);
        }
    }
    HidePanel(false);
}

void PackageEquipmentPanel::closeDropList() {
    arrowOpen_ = listOpen_ = false;
    Refresh();
}

void PackageEquipmentPanel::onSelector() {
    if (DropListOpen()) {
        closeDropList();
        return;
    }
    // Clears what the last choice left. tabType goes back to 0 after a transform, and
    // equipmentType to 0, since onEntry leaves it alone for a weapon. The row is not refilled yet;
    // it keeps its package until an entry is picked.
    choice_ = Choice{0, 0, 0};
    arrowOpen_ = listOpen_ = true;
    Refresh();
}

void PackageEquipmentPanel::onEntry(int entry) {
    if (entry < 0 || entry >= kEntryCount) return;
    const Entry& e = kEntries[entry];
    choice_.weaponType = e.weaponType;
    // Entries 0 to 7 are weapons and are found by weaponType alone. Entry 9 sets weaponType 0 and
    // equipmentType 3, which together lead updateList to the body armour package.
    if (entry >= kFirstArmour) choice_.equipmentType = e.equipmentType;
    selectorAlias_ = e.alias;
    // Closing first refreshes the selector's label, so the new name shows even when updateList
    // finds no package and returns early.
    closeDropList();
    updateList();
}

void PackageEquipmentPanel::onTransform() {
    // tabType 1 makes updateList skip the entry table. Hiding the list also hides its entries, so
    // the player has to go through onSelector, which sets tabType back to 0, before picking one.
    choice_ = Choice{1, 0, 0};
    // The arrows stay as they were.
    listOpen_ = false;
    selectorAlias_ = "SELECT_EQUIPMENT";
    Refresh();
    updateList();
}

void PackageEquipmentPanel::UpdateUi(float dt) {
    // Frames that complete no whole second stop here, so the text is not formatted and the
    // bindings are not refreshed on each frame.
    if (leftTimeTicker_.Tick(dt) == 0) return;
    leftTime_ = TextFormat::Format("%s %s", TextFor("LEFT_TIME"), StoreResetText(World::RESET_EQUIPMENT_PACKAGE));
    Refresh();
}

void PackageEquipmentPanel::updateList() {
    if (rows.empty() || !rows.front()) return;
    PackageListRow& row = *rows.front();
    const ClientRule& rule = GameData::GetInstance()->GetClientRule();
    const Entry* entry = nullptr;
    int16_t value = 0;
    if (choice_.tabType == 1) {
        value = rule.package_shop_equipment_transform;
    } else if (choice_.tabType == 0) {
        // A weapon type from 1 to 8 decides by itself and equipmentType is ignored; otherwise only
        // armour entries can match, by slot. The starting choice, weapon type 1, finds the first
        // entry, the same one selectorAlias_ starts with.
        for (const Entry& e : kEntries) {
            const bool match = choice_.weaponType >= 1 && choice_.weaponType <= 8
                                   ? e.weaponType == choice_.weaponType
                                   : e.weaponType == 0 && e.equipmentType == choice_.equipmentType;
            if (match) {
                entry = &e;
                break;
            }
        }
        // A cleared choice, with weapon and equipment type both 0, matches no entry and ends here
        // with the row untouched.
        if (!entry) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,equipment type invalid, %d", LOG_SRC, choice_.equipmentType);
            return;
        }
        value = rule.*(entry->rule);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,tab type invalid, %d", LOG_SRC, choice_.tabType);
        return;
    }
    const CommonData* tables = CurrentTables();
    const int32_t market = CurrentMarketType();
    const IAPData* product = tables ? GetIAPData(*tables, IAP_MONTHLY_PACKAGE, MarketType(market), value) : nullptr;
    // Also covers missing tables, as product is null then, so the lines below can dereference
    // tables. Nothing is logged, and the row keeps what it showed before.
    if (!product) return;
    const PackageData* package = GetPackageData(*tables, product->dataId);
    if (!package) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid package, dataId:%d", LOG_SRC, int(product->dataId));
        return;
    }
    // Counted by the product's dataId, the same key that found the package, and handed to the fill
    // with the market used for the lookup.
    const int32_t bought = PackageBoughtCounts().Of(product->dataId);
    FillPackageRow(row, rowLayout(TextManager::GetInstance()->GetDisplayLanguageType() == 0), *product, *package,
                   bought, TextManager::GetInstance()->GetLanguageType(), market);
    // The transform offer has no entry, so its mark is hidden. The sprite keeps its old picture,
    // which the next entry replaces before the mark shows again.
    markShown_ = entry != nullptr;
    if (kindMark_ && entry) {
        SetPackagePicture(kindMark_, entry->mark);
        kindMark_->setScale(entry->markScale);
    }
    // A whole second: the time left is written and every binding refreshed.
    UpdateUi(1);
}
