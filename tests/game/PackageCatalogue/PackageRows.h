// The package shop's table rows as fields, for its tests and its benches
// alike: a paid product (IAPData), its package with rewards and a premium
// pass record. Tests add them one at a time, benches gather hundreds into
// one table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/Dialogs/DialogTables.h"
#include "tests/support/TableFixtures.h"

namespace package_rows {

struct Product {
    const char* display = "IAP_DISPLAY_ENHANCE";
    int16_t id = 1;
    bool isNew = false, isBest = false, onePlus = false;
    const char* market = "MARKET_ANDROID";
    bool on = true;
    const char* basePrice = "4.99";
    const char* price = "33000";
    const char* priceJp = "550.9";
    // Null: by the data id ("IAP_NAME_7", "IAP_DESC_7", "package_icon_7.png").
    const char* nameAlias = nullptr;
    const char* descAlias = nullptr;
    const char* icon = nullptr;
};

struct Reward {
    const char* type;
    int16_t dataId;
    int64_t value;
};

inline eng::test::TableFields productFields(const Product& p, const char* inappType = "IAP_LIMITED_PACKAGE") {
    const std::string id = std::to_string(p.id);
    return {{"inapp_type", inappType},
            {"display_type", p.display},
            {"market", p.market},
            {"data_id", id},
            {"base_price", p.basePrice},
            {"price", p.price},
            {"price_jp", p.priceJp},
            {"is_new", p.isNew ? "y" : "n"},
            {"is_best", p.isBest ? "y" : "n"},
            {"one_plus_event", p.onePlus ? "y" : "n"},
            {"on_off_setting", p.on ? "y" : "n"},
            {"name_alias", p.nameAlias ? p.nameAlias : "IAP_NAME_" + id},
            {"desc_alias", p.descAlias ? p.descAlias : "IAP_DESC_" + id},
            {"icon_img", p.icon ? p.icon : "package_icon_" + id + ".png"}};
}

inline eng::test::TableFields packageFields(int16_t id, int32_t limit, const std::vector<Reward>& rewards = {}) {
    eng::test::TableFields f = {{"iap_data_id", std::to_string(id)}, {"purchase_limit", std::to_string(limit)}};
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        f.push_back({"reward_type_" + n, rewards[i].type});
        f.push_back({"reward_data_id_" + n, std::to_string(rewards[i].dataId)});
        f.push_back({"reward_value_" + n, std::to_string(rewards[i].value)});
    }
    return f;
}

// A thirty-day pass of rubies now and rubies a day.
inline eng::test::TableFields passFields(int16_t id, int64_t now, int64_t daily) {
    return {{"iap_data_id", std::to_string(id)},
            {"duration", "30"},
            {"immediate_reward_type", "REWARD_ATTACHMENT_DIAMOND"},
            {"immediate_reward_value", std::to_string(now)},
            {"daily_reward_type", "REWARD_ATTACHMENT_DIAMOND"},
            {"daily_reward_value", std::to_string(daily)}};
}

// One more record of these fields in table.
inline void addRecord(fixtures::XmlTable& table, const eng::test::TableFields& fields) {
    table.record();
    for (const auto& [name, text] : fields) table.field(name, text);
}

}  // namespace package_rows
