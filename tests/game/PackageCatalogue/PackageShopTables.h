// The package shop's own rows for its tests, beside the package tabs' rows
// (PackageTabTables.h): premium pass products (display type 1) with their
// pass records, the equipment tab's products (IAPType 11 under the data ids
// of "rule_client.xml", 601 to 612), premium benefit rows and the player's
// premium items (ItemType 1, value the end on the server clock).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelBase.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "tests/game/PackageCatalogue/PackageTabTables.h"
#include "tests/support/LogLines.h"

namespace package_shop_tables {

namespace t = package_tab_tables;

// The equipment tab's products, as the client rule file names them.
constexpr int16_t kDagger = 601, kBow = 606, kWand = 608, kBody = 610, kTransform = 612;

// A premium pass on sale: its product and, unless left out, its pass record
// of immediate and daily rubies.
inline void addPass(int16_t id, int64_t now, int64_t daily, bool record = true, t::Product look = {}) {
    look.display = "IAP_DISPLAY_MONTHLY";
    look.id = id;
    t::addProduct(look, "IAP_VIP");
    if (!record) return;
    eng::test::AddTableRow(COMMON_DATA_TYPE_VIP, package_rows::passFields(id, now, daily));
}

// The equipment tab's product of that data id with its package.
inline void addEquipmentPackage(int16_t id, int32_t limit, const std::vector<t::Reward>& rewards = {}) {
    t::Product p;
    p.display = "IAP_DISPLAY_NONE";
    p.id = id;
    t::addProduct(p, "IAP_MONTHLY_PACKAGE");
    t::addPackage(id, limit, rewards);
}

// A premium benefit of that type and level.
inline void addBenefit(const char* type, int level, float value) {
    eng::test::AddTableRow(COMMON_DATA_TYPE_PREMIUM_BENEFITS, {{"type", type},
                                                              {"level", std::to_string(level)},
                                                              {"value", std::to_string(value)},
                                                              {"desc_alias", std::string("DESC_") + type}});
}

// Empty product, package, pass and benefit tables; the package tabs' texts
// and the ones these rows show.
inline void clearTables() {
    t::clearTables();
    CommonData* data = GameData::GetInstance()->GetCommonData();
    data->ClearData(COMMON_DATA_TYPE_VIP);
    data->ClearData(COMMON_DATA_TYPE_PREMIUM_BENEFITS);
    TextManager* tm = TextManager::GetInstance();
    for (int id = 1; id <= 700; ++id) {
        tm->Add({"IAP_NAME_" + std::to_string(id), "Pack " + std::to_string(id)});
        tm->Add({"IAP_DESC_" + std::to_string(id), "%lld now, %lld a day"});
    }
    tm->Add({"IAP_DESC_3", "Gold +%d%%"});
    tm->Add({"TEXT_PREMIUM_APPLY", "Premium %d"});
    tm->Add({"BUFF_TITLE_VIP", "VIP"});
    tm->Add({"TEXT_PREMIUM_TITLE_2", "Level %d of %d"});
    tm->Add({"TEXT_UPDATE_TIME_SOON", "Soon"});
    tm->Add({"CURRENTLY_APPLIED", "Applied"});
}

// The player takes (change kind 0) or loses (3) a premium item, through the
// world as the game connection hands the list on.
inline void holdPass(int16_t id, int64_t endsAt, int8_t kind = 0) {
    PacketBuilder b(GameMessage::ItemListNotify);
    b.i16(1).i8(kind).i64(9000 + id).i8(1).i16(id).i32(1).i32(int32_t(endsAt)).i32(0);
    const PacketBase p = b.packet();
    t::apply({GameMessage::ItemListNotify, std::vector<uint8_t>(p.body(), p.body() + p.bodyLength())});
}

// A message a tab hears and how many refills it must cause.
struct Refill {
    const char* what;
    t::Message message;
    size_t fills;
};
// Hands tab each message in turn (the world and the player first) and checks the
// refills by a line each refill logs once; the fill of the showing has
// logged it once already.
inline void ExpectRefillsByLogLine(PanelBase* tab, const std::string& line, const std::vector<Refill>& cases) {
    ASSERT_EQ(eng::test::logCount(line, eng::test::Match::Part), 1u);
    size_t seen = 1;
    for (const Refill& c : cases) {
        t::TabWindow::deliver(tab, c.message);
        seen += c.fills;
        EXPECT_EQ(eng::test::logCount(line, eng::test::Match::Part), seen) << c.what;
    }
}

}  // namespace package_shop_tables
