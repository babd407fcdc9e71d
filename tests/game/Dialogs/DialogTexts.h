// What the action confirmation, the counter dialogs and the progress gauge
// read beside the fixture tables: texts for their aliases (the server's text
// tables hold them in a game), the shop goods they price (the energy good and
// a guild good paid in soul stones) and the bingo's event item among the rule
// values. Header-only, for the Dialogs and Upgrade tests.
#pragma once

#include <tinyxml2.h>

#include <string>
#include <utility>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/OwnedDialog.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Panels/PanelBase.h"
#include "Server/CommonData/CommonData.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldTables.h"

namespace dialog_fixtures {

// The energy good's price for 100 and the guild good: shop type 11, data id
// 3, paid with soul stones (world_rows::kSoulStone, "Soul stone").
constexpr long long kEnergyPrice = 30;
constexpr int kGuildShopType = 11, kGuildGood = 3;

inline const std::vector<std::pair<std::string, std::string>>& Texts() {
    static const std::vector<std::pair<std::string, std::string>> texts = {
        {"ACTION_ENCHANT_EQUIPMENT", "Change the options for %lld rubies?"},
        {"ACTION_ENCHANT_ACCESSORY", "Change the ring for %lld scrolls?"},
        {"ACTION_PRIVATE_STORE_REFRESH_PAID", "Refresh the store for %lld gold?"},
        {"ACTION_PRIVATE_STORE_REFRESH_FREE", "Refresh the store for free?"},
        {"ACTION_RANDOM_STORE_REFRESH_PAID", "New goods for %lld rubies?"},
        {"ACTION_RANDOM_STORE_REFRESH_FREE", "New goods for free?"},
        {"ACTION_BUY_RANDOM_STORE_ITEM", "Buy this good?"},
        {"ACTION_CRAFT_EQUIPMENT", "Craft the piece?"},
        {"ACTION_CRAFT_GROCERY", "Craft the item?"},
        {"ACTION_CRAFT_SKIN", "Craft the skin?"},
        {"TEMPLE_PALADIN", "Paladin"},
        {"TEXT_PALADIN_UPGRADE_CONFIRM_GOLD", "Train for %lld gold?"},
        {"TEXT_PALADIN_UPGRADE_CONFIRM", "Train for %lld rubies?"},
        {"ACTION_UPGRADE_SKILL", "Raise the skill?"},
        {"ACTION_ENHANCE_EQUIPMEN", "Enhance the piece?"},
        {"ACTION_ENHANCE_TRANSCEND", "Transcend with the piece?"},
        {"ACTION_ENHANCE_TRANSCEND_GROCERY", "Transcend with items?"},
        {"ACTION_ENHANCE_COMPOSE", "Compose the pieces?"},
        {"ACTION_UPGRADE_OFFLINE_REWARD_GOLD", "Upgrade for %lld gold?"},
        {"ACTION_UPGRADE_OFFLINE_REWARD_DIAMOND", "Upgrade for %lld rubies?"},
        {"ACTION_BUY_SHOP_ITEM", "Buy for %lld rubies?"},
        {"ACTION_BUY_SHOP_ITEM_BY_GOLD", "Buy for %lld gold?"},
        {"GROCERY_EQUIPMENT_POWDER_TITLE", "Powder"},
        {"CONFIRM_SAVE_TITLE", "Save"},
        {"CONFIRM_SAVE_DESC", "Save your account to the cloud?"},
        {"CONFIRM_LOAD_TITLE", "Load"},
        {"CONFIRM_LOAD_DESC", "Load your account from the cloud?"},
        {"ACTION_BANISH_GUILD_MEMBER", "Banish the member?"},
        {"ACTION_LEAVE_GUILD_DESC", "Leave the guild?"},
        {"ACTION_DISBAND_GUILD_DESC", "Disband the guild?"},
        {"ACTION_ACCEPT_GUILD_INVITATION", "Join the guild?"},
        {"ACTION_APPLY_GUILD_DESC", "Apply to the guild?"},
        {"DELEGATE_GUILD_LEADER", "Hand over the lead?"},
        {"TEXT_CONFIRM_QUEST_COMPLETE_IMMEDIATELY", "Complete now for %lld rubies?"},
        {"TEXT_DUNGEON_PASS_USE_MSG", "Use a dungeon pass?"},
        {"TEXT_DUNGEON_ENTER_NOT_PARTY", "You are not in a party."},
        {"TEXT_CONFIRM_RUN_SPEC_MODE", "Low quality"},
        {"TEXT_CONFIRM_RESTART_NOW", "The game restarts now."},
        {"TEXT_DRAW_BINGO_DESC", "Draw with %s x%lld?"},
        {"RETURN_TO_TOWN_CONFIRM", "Back to town?"},
        {"TEXT_CONFIRM_WEAPON_BONUS_NOT_MATCH", "The weapon bonus does not match."},
        {"TEXT_CONFIRM_SKILL_SET_NOT_MATCH", "The skill set does not match."},
        {"COMMON_TEXT_CANCLE", "Cancel"},
        {"GROCERY_NAME_2010", "Soul stone"},
        {"GROCERY_SELL_COUNT_TEXT", "%d"},
        {"EQUIP_SELL_POPUP", "%s gold"},
        {"POPUP_TITLE_SELL_GROCERY", "Sell"},
        {"COMMON_SELL_BUTTON", "Sell"},
        {"SHOP_SELL", "Sale"},
        {"SELL_GROCERY_CHECK_POPUP", "Sell the items?"},
        {"COMMON_BUY_BUTTON", "Buy"},
        {"MAILBOX_DIMENSION_STONE", "Dimension stone"},
        {"ACTION_PROGRESS_ENHANCE", "Enhancing"},
        {"ACTION_PROGRESS_COMPOSE", "Composing"},
        {"ACTION_PROGRESS_CRAFT", "Crafting"},
    };
    return texts;
}

// The purchase by a consumable names the price and the consumable in the
// order of its language: the long-text languages "<count> of <name>".
inline std::string ByGroceryText(bool longText) { return longText ? "%lld of %s" : "%s: %lld"; }

inline void AddTexts(bool longText = true) {
    TextManager* tm = TextManager::GetInstance();
    for (const auto& t : Texts()) tm->Add(t);
    tm->Add({"ACTION_BUY_SHOP_ITEM_BY_GROCERY", ByGroceryText(longText)});
}

inline bool loadXml(const std::string& text, int (CommonData::*load)(tinyxml2::XMLDocument&, bool)) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    return tables && (tables->*load)(doc, false) >= 0;
}

// The energy good and the guild good; the shop table had neither.
inline bool LoadShops() {
    fixtures::XmlTable t;
    t.record({{"shop_type", "SHOP_ENERGY"}, {"data_id", "2"}, {"price_type", "PRICE_DIAMOND"},
              {"price", std::to_string(kEnergyPrice)}, {"on_off_setting", "y"}})
        .version(fixtures::kWorldTableVersion);
    t.record({{"shop_type", "SHOP_GUILD"}, {"data_id", std::to_string(kGuildGood)}, {"price_type", "PRICE_GROCERY"},
              {"price_data_id", std::to_string(fixtures::world_rows::kSoulStone)}, {"price", "5"},
              {"on_off_setting", "y"}});
    return loadXml(t.text(), &CommonData::LoadShop);
}

// The fixture's rule values with more (a key given again takes the later value).
inline bool LoadRules(const std::vector<std::pair<std::string, long long>>& more) {
    fixtures::XmlTable t;
    for (const fixtures::WorldRule& r : fixtures::kWorldRules) {
        t.record({{"key", r.key}, {"value", std::to_string(r.value)}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    }
    for (const auto& [key, value] : more) t.record({{"key", key}, {"value", std::to_string(value)}});
    return loadXml(t.text(), &CommonData::LoadCommonRule);
}
inline bool LoadRulesWithEventItem(int groceryId) { return LoadRules({{"event_item_grocery_id", groceryId}}); }

// Consumables by data id and sale price, named "GROCERY_NAME_<id>".
inline bool LoadGroceries(const std::vector<std::pair<int, long long>>& rows) {
    fixtures::XmlTable t;
    for (const auto& [id, price] : rows) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"sale_price", std::to_string(price)}, {"title_alias", "GROCERY_NAME_" + n},
                  {"icon_img", "grocery_" + n + ".png"}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    }
    return loadXml(t.text(), &CommonData::LoadRows<COMMON_DATA_TYPE_GROCERY>);
}

// A frame's label or button by the name its row gave it.
inline eng::Label* frameLabel(const eng::Node* dialog, const char* name) {
    return eng::test::FindNode<eng::Label>(dialog, name);
}
inline eng::ui::Button* frameButton(const eng::Node* dialog, const char* name) {
    return eng::test::FindNode<eng::ui::Button>(dialog, name);
}

// The character inventory's part in the consumable sale (the inventory is not
// built yet): the dialog built on the owner's parent, kept by the owner and
// gone with it.
class SaleOwner : public PanelBase {
public:
    void Init(eng::Node* parent) override {
        AttachAt(parent, 100);
        rootNode = this;
        HidePanel(false);
    }
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float) override {}
    OwnedDialog<SellGroceryPanel> sale;
};

}  // namespace dialog_fixtures
