// The event shops' and the package detail's table rows for their tests, in
// place of the loaded product and package tables:
//   801  four rewards (rubies, grocery 1100, random box 60, gold), limit 5
//   803  its second reward names grocery 31000, which is no row: listed
//        with no name, logged
//   804  six rewards, the first grocery 75 x3, limit 2
//   805  the other store; 806 a monthly product; 807 switched off
//   808  no rewards, limit 1
//   809, 810  two more plain event products
//   802  no package row, after the cards' reach (a test that puts it before
//        others sees it end the refill)
//   820  the detail's product: a weapon, a helmet without picture, a body,
//        then rubies and random box 60 twice (not an event product)
//   821  a weapon, a body and five rewards, the last two random box 60
//   822  a weapon the tables lack
// with their groceries, random boxes, equipment pieces, pictures and texts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "platform/engine/SpriteFrame.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/WorldFixture.h"

namespace event_shop_tables {

using eng::test::TableFields;

struct Reward {
    const char* type;
    int16_t dataId;
    int64_t value;
};

struct Product {
    int16_t id;
    const char* display = "IAP_DISPLAY_EVENT";
    const char* market = "MARKET_ANDROID";
    bool on = true;
    bool package = true;
    int32_t limit = 5;
    std::vector<Reward> rewards = {};
    int16_t weapon = 0, helmet = 0, body = 0, shield = 0;
};

constexpr int16_t kWeapon = 9101, kHelmet = 9202, kBody = 9201, kMissingWeapon = 9999;

inline const std::vector<Product>& products() {
    static const std::vector<Product> rows = {
        {801, "IAP_DISPLAY_EVENT", "MARKET_ANDROID", true, true, 5,
         {{"REWARD_ATTACHMENT_DIAMOND", 0, 300},
          {"REWARD_ATTACHMENT_GROCERY", 1100, 10},
          {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1},
          {"REWARD_ATTACHMENT_GOLD", 0, 1234567}}},
        {803, "IAP_DISPLAY_EVENT", "MARKET_ANDROID", true, true, 5,
         {{"REWARD_ATTACHMENT_DIAMOND", 0, 50}, {"REWARD_ATTACHMENT_GROCERY", 31000, 1}}},
        {804, "IAP_DISPLAY_EVENT", "MARKET_ANDROID", true, true, 2,
         {{"REWARD_ATTACHMENT_GROCERY", 75, 3},
          {"REWARD_ATTACHMENT_DIAMOND", 0, 100},
          {"REWARD_ATTACHMENT_GOLD", 0, 5000},
          {"REWARD_ATTACHMENT_GROCERY", 1100, 2},
          {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1},
          {"REWARD_ATTACHMENT_RANDOM_BOX", 61, 1}}},
        {805, "IAP_DISPLAY_EVENT", "MARKET_IOS", true, true, 5, {{"REWARD_ATTACHMENT_DIAMOND", 0, 1}}},
        {806, "IAP_DISPLAY_MONTHLY", "MARKET_ANDROID", true, true, 5, {{"REWARD_ATTACHMENT_DIAMOND", 0, 1}}},
        {807, "IAP_DISPLAY_EVENT", "MARKET_ANDROID", false, true, 5, {{"REWARD_ATTACHMENT_DIAMOND", 0, 1}}},
        {808, "IAP_DISPLAY_EVENT", "MARKET_ANDROID", true, true, 1},
        {809, "IAP_DISPLAY_EVENT", "MARKET_ANDROID", true, true, 5, {{"REWARD_ATTACHMENT_GOLD", 0, 10}}},
        {810, "IAP_DISPLAY_EVENT", "MARKET_ANDROID", true, true, 5, {{"REWARD_ATTACHMENT_GOLD", 0, 20}}},
        {802, "IAP_DISPLAY_EVENT", "MARKET_ANDROID", true, false},
        {820, "IAP_DISPLAY_LIMITED", "MARKET_ANDROID", true, true, 5,
         {{"REWARD_ATTACHMENT_DIAMOND", 0, 70},
          {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1},
          {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 1}},
         kWeapon, kHelmet, kBody, 0},
        {821, "IAP_DISPLAY_LIMITED", "MARKET_ANDROID", true, true, 5,
         {{"REWARD_ATTACHMENT_DIAMOND", 0, 1},
          {"REWARD_ATTACHMENT_GOLD", 0, 2},
          {"REWARD_ATTACHMENT_GROCERY", 1100, 3},
          {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 4},
          {"REWARD_ATTACHMENT_RANDOM_BOX", 60, 5}},
         kWeapon, 0, kBody, 0},
        {822, "IAP_DISPLAY_LIMITED", "MARKET_ANDROID", true, true, 5, {{"REWARD_ATTACHMENT_DIAMOND", 0, 1}},
         kMissingWeapon},
    };
    return rows;
}

inline const Product& product(int16_t id) {
    for (const Product& p : products())
        if (p.id == id) return p;
    ADD_FAILURE() << "no fixture product " << id;
    return products().front();
}

inline std::string alias(int16_t id) { return "EVENT_PKG_" + std::to_string(id); }

inline void addProduct(const Product& p) {
    const std::string id = std::to_string(p.id);
    eng::test::AddTableRows(&CommonData::LoadIap,
                            eng::test::OneRecord({{"inapp_type", "IAP_EVENT_PACKAGE"},
                                                  {"display_type", p.display},
                                                  {"market", p.market},
                                                  {"data_id", id},
                                                  {"base_price", "4.99"},
                                                  {"price", "5500"},
                                                  {"price_jp", "600"},
                                                  {"on_off_setting", p.on ? "y" : "n"},
                                                  {"name_alias", alias(p.id)},
                                                  {"icon_img", "icon_pkg_" + id + ".png"}}));
    TextManager::GetInstance()->Add({alias(p.id), "Package " + id});
    if (!p.package) return;
    TableFields f = {{"iap_data_id", id},
                     {"purchase_limit", std::to_string(p.limit)},
                     {"weapon_id", std::to_string(p.weapon)},
                     {"helmet_id", std::to_string(p.helmet)},
                     {"body_id", std::to_string(p.body)},
                     {"shield_id", std::to_string(p.shield)}};
    for (size_t k = 0; k < p.rewards.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        f.push_back({"reward_type_" + n, p.rewards[k].type});
        f.push_back({"reward_data_id_" + n, std::to_string(p.rewards[k].dataId)});
        f.push_back({"reward_value_" + n, std::to_string(p.rewards[k].value)});
    }
    eng::test::AddTableRows(&CommonData::LoadPackage, eng::test::OneRecord(f));
}

// The pictures the cards and the detail show; a test leaves one out to see
// what a missing picture does.
inline const std::vector<std::string>& pictures() {
    static const std::vector<std::string> names = {
        "ingame_ruby.png", "ingame_gold.png", "grocery_1100.png", "grocery_75.png", "box_60.png", "box_61.png",
        "weapon_9101.png", "armor_9201.png", "packagestore_sign.png", "packagestore_sign_yen.png",
        "packagestore_sign_dollar.png", "icon_pkg_801.png", "icon_pkg_804.png", "icon_pkg_808.png"};
    return names;
}

// The rows above in place of the product and package tables, and the
// groceries, random boxes and pieces they name (added once).
inline void load() {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_IAP);
    data->ClearData(COMMON_DATA_TYPE_PACKAGE);
    for (const Product& p : products()) addProduct(p);
    for (const std::string& f : pictures()) eng::SpriteFrameCache::get().addFrame(f, eng::Size(40, 40));
    TextManager* tm = TextManager::GetInstance();
    for (int16_t g : {int16_t(75), int16_t(1100)}) {
        const std::string n = std::to_string(g);
        if (!GetGroceryData(*data, g))
            eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", n},
                                                              {"title_alias", "GROCERY_" + n},
                                                              {"icon_img", "grocery_" + n + ".png"}});
        tm->Add({"GROCERY_" + n, "Grocery " + n});
    }
    for (int16_t b : {int16_t(60), int16_t(61)}) {
        const std::string n = std::to_string(b);
        if (!GetRandomBoxData(*data, b))
            eng::test::AddTableRow(COMMON_DATA_TYPE_RANDOM_BOX,
                                   {{"data_id", n}, {"name_alias", "BOX_" + n}, {"icon_img", "box_" + n + ".png"}});
        tm->Add({"BOX_" + n, "Box " + n});
    }
    GameData* gd = GameData::GetInstance();
    if (!gd->GetWeaponData(kWeapon))
        eng::test::AddTableRow(COMMON_DATA_TYPE_WEAPON, {{"data_id", std::to_string(kWeapon)},
                                                         {"weapon_type", "WEAPON_SWORD"},
                                                         {"one_hand", "y"},
                                                         {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
                                                         {"name_alias", "WEAPON_9101"},
                                                         {"icon_img", "weapon_9101.png"}});
    // The helmet's picture is in no sheet.
    const struct {
        int16_t id;
        const char* type;
        const char* icon;
    } armor[] = {{kBody, "EQUIPMENT_BODY", "armor_9201.png"}, {kHelmet, "EQUIPMENT_HELMET", "armor_9202.png"}};
    for (const auto& a : armor)
        if (!gd->GetArmorData(a.id))
            eng::test::AddTableRow(COMMON_DATA_TYPE_ARMOR, {{"data_id", std::to_string(a.id)},
                                                            {"equipment_type", a.type},
                                                            {"armor_type", "ARMOR_PLATE"},
                                                            {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
                                                            {"name_alias", "ARMOR_" + std::to_string(a.id)},
                                                            {"icon_img", a.icon}});
    for (const char* a : {"WEAPON_9101", "ARMOR_9201", "ARMOR_9202"}) tm->Add({a, std::string("Piece ") + a});
    tm->Add({"MONEY_DIAMOND", "Rubies"});
    tm->Add({"MONEY_GOLD", "Gold"});
}

// The player's package counters: 801 bought once, 804 twice (its limit).
inline void holdCounters(int32_t first = 1, int32_t fourth = 2) {
    Inventory* inv = World::GetInstance()->GetUser()->GetInventory();
    inv->Add(eng::test::WorldPlayer::Item(98001, 2, 801, first));
    inv->Add(eng::test::WorldPlayer::Item(98004, 2, 804, fourth));
}

}  // namespace event_shop_tables
