// The package tabs' rows for their tests: products of the paid-shop table
// (IAPData) by display type and store, their packages with rewards, the
// grocery item a reward names, the player's purchase records (items of
// ItemType 2), the package shop's reset countdown and the texts the rows
// show; and the frame's root window the tabs are built on. Each test lays
// the rows it needs; the tables start empty.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/NetServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/PackageCatalogue/PackagePanelRow.h"
#include "Classes/Panels/PanelBase.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/PackageCatalogue/PackageRows.h"
#include "tests/support/LabelStyle.h"
#include "tests/support/PanelFind.h"
#include "tests/support/TextLanguage.h"
#include "tests/support/WorldFixture.h"

namespace package_tab_tables {

constexpr int16_t kGrocery = 1100;         // in the item table
constexpr int16_t kMissingGrocery = 32000;  // not in it

using package_rows::Product;
using package_rows::Reward;

// A product row of that paid-shop type.
inline void addProduct(const Product& p, const char* inappType = "IAP_LIMITED_PACKAGE") {
    eng::test::AddTableRows(&CommonData::LoadIap, eng::test::OneRecord(package_rows::productFields(p, inappType)));
}

inline void addPackage(int16_t id, int32_t limit, const std::vector<Reward>& rewards = {}) {
    eng::test::AddTableRows(&CommonData::LoadPackage,
                            eng::test::OneRecord(package_rows::packageFields(id, limit, rewards)));
}

// A product with its package of that limit and one gold reward.
inline void addOnSale(Product p, int32_t limit = 3) {
    addProduct(p);
    addPackage(p.id, limit, {{"REWARD_ATTACHMENT_GOLD", 0, 1000}});
}

// Empty product and package tables, the grocery item, and the texts.
inline void clearTables() {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_IAP);
    data->ClearData(COMMON_DATA_TYPE_PACKAGE);
    if (!GetGroceryData(*data, kGrocery))
        eng::test::AddTableRow(COMMON_DATA_TYPE_GROCERY, {{"data_id", std::to_string(kGrocery)},
                                                          {"title_alias", "GROCERY_POTION"},
                                                          {"icon_img", "potion_icon.png"}});
    TextManager* tm = TextManager::GetInstance();
    tm->Add({"INAPP_PACKAGE_DESC_REPEAT", "Left %d"});
    tm->Add({"LEFT_TIME", "Reset"});
    tm->Add({"MONEY_GOLD", "Gold"});
    tm->Add({"MONEY_DIAMOND", "Ruby"});
    tm->Add({"GROCERY_POTION", "Potion"});
    tm->Add({"INAPP_PACKAGE_100", "Package"});
    for (int i = 1; i <= 3; ++i) tm->Add({"DESC_PACK_GROWTH_" + std::to_string(i), "Grow " + std::to_string(i)});
    // The contents categories show the last word of their alias.
    for (const std::string a : {"TEXT_MELEE_WEAPON", "TEXT_RANGE_WEAPON", "EQUIPMENT_HELMET", "EQUIPMENT_BODY",
                                "EQUIPMENT_SHIELD", "BLACKSMITH_INVEN_ACCESSORY"})
        tm->Add({a, a.substr(a.rfind('_') + 1)});
    for (int id = 1; id <= 200; ++id) tm->Add({"IAP_NAME_" + std::to_string(id), "Pack " + std::to_string(id)});
}

// A message that holds its body.
struct Message {
    uint16_t type = 0;
    std::vector<uint8_t> body;
    PacketBase packet() const { return PacketBase(type, body.empty() ? nullptr : body.data(), body.size()); }
};

// ItemListNotify of (change kind, ItemType, data id, count) entries.
inline Message itemList(const std::vector<std::vector<int32_t>>& entries) {
    PacketBuilder b(GameMessage::ItemListNotify);
    b.i16(int16_t(entries.size()));
    int64_t instance = 500;
    for (const auto& e : entries)
        b.i8(int8_t(e[0])).i64(instance++).i8(int8_t(e[1])).i16(int16_t(e[2])).i32(e[3]).i32(0).i32(0);
    const PacketBase p = b.packet();
    return {GameMessage::ItemListNotify, std::vector<uint8_t>(p.body(), p.body() + p.bodyLength())};
}

// The world takes a message and hands it to the player model, once, as the
// game connection hands it to the world.
inline void apply(const Message& m) {
    const PacketBase p = m.packet();
    World::GetInstance()->ProcessPacket(&p);
}

// The player has bought that package count times.
inline void bought(int16_t id, int32_t count) { apply(itemList({{0, 2, id, count}})); }

// The package shop's reset (countdown 5) lies seconds ahead.
inline void resetIn(int64_t seconds) {
    // ContentsResetTimeNotify: an int32 first, then the reset times on the
    // server clock; the package shop's is the sixth.
    std::vector<uint8_t> body(48, 0);
    const uint32_t at = uint32_t(CurrentServerTime() + seconds);
    for (int i = 0; i < 4; ++i) body[24 + size_t(i)] = uint8_t(at >> (8 * i));
    PacketBase p(GameMessage::ContentsResetTimeNotify, body.data(), body.size());
    World::GetInstance()->ProcessPacket(&p);
}

// What tests read of the rows.
inline std::string textOf(const eng::Label* l) { return l ? l->text() : "<none>"; }
// A package row's label by its row's name ("name", "price", "rewardLabel0"...).
inline eng::Label* rowLabel(const PackageListRow* row, const std::string& name) {
    return row ? eng::test::FindNode<eng::Label>(row->background, name) : nullptr;
}
inline std::string frameOf(const eng::Sprite* s) { return s ? s->frameName() : "<none>"; }
// A node's place as fractions of its parent's size.
inline eng::Vec2 fractionIn(const eng::Node* n) {
    const eng::Size p = n->parent()->contentSize();
    return eng::Vec2(n->position().x / p.width, n->position().y / p.height);
}
inline bool near(float a, float b) { return std::fabs(a - b) < 0.002f; }
inline bool at(const eng::Node* n, float fx, float fy) {
    return n && near(fractionIn(n).x, fx) && near(fractionIn(n).y, fy);
}
// The row shows what Init gave it, and is shown.
inline void expectAsBuilt(const PackageListRow* row) {
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->background->isVisible());
    EXPECT_EQ(row->dataId, 0);
    EXPECT_EQ(textOf(rowLabel(row, "name")), "Package");
    EXPECT_EQ(textOf(rowLabel(row, "quota")), "Left 1");
    EXPECT_EQ(textOf(rowLabel(row, "price")), "");
    EXPECT_EQ(frameOf(row->icon), "package_1stAnni_1dollar.png");
}
// Each named label of the tab is drawn in its style (eng::test::TextStyleOf).
inline void expectTextStyles(const PanelBase* tab, const std::vector<std::pair<const char*, const char*>>& lines) {
    for (const auto& [name, style] : lines)
        EXPECT_EQ(eng::test::TextStyleOf(tab->Named<eng::Label>(name)), style) << name;
}

// The game over its tables with a 1200 x 620 root window on the scene, in
// Korean on the Android store, the product tables empty.
struct TabWindow : ::testing::Test {
    eng::test::WorldTablesGame game;
    eng::test::TextLanguage shownIn;
    eng::Node* window = nullptr;

    void SetUp() override {
        ASSERT_TRUE(game.ready());
        language(TEXT_LANGUAGE_KOREAN);
        clearTables();
        window = eng::create<eng::Node>();
        window->setContentSize(eng::Size(1200, 620));
        game.h.scene()->addChild(window);
    }
    void TearDown() override {
        ExternalManager::GetInstance()->SetMarketType(MARKET_ANDROID);
    }
    void language(int8_t l) { shownIn.Set(l); }

    // A tab built on the window and shown, as the frame does.
    template <class T>
    T* open() {
        T* tab = eng::create<T>();
        tab->Init(window);
        tab->HidePanel(false);
        tab->ShowPanel();
        return tab;
    }
    // The world and the player take the message first, then the tab.
    static void deliver(PanelBase* tab, const Message& m) {
        apply(m);
        const PacketBase p = m.packet();
        tab->ProcessPacket(&p);
    }
    // A message with no body, to the tab alone.
    static void hear(PanelBase* tab, uint16_t type) {
        const PacketBase p(type, nullptr, 0);
        tab->ProcessPacket(&p);
    }
};

}  // namespace package_tab_tables
