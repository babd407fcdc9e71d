// What the equipment upgrading panels' tests share: tables of pieces of every
// grade, transcend level and compose tier, the scrolls, the transcend item,
// an enhance-bonus schedule, the premium discount, the duel leagues and the
// compose gate, loaded over the logged-in world's tables; the texts the
// panels show; the player's pieces and items changed as the server would;
// and the toasts queued since a mark.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tinyxml2.h>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/GameController.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Classes/Upgrade/EnhancementTabPanel.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "framework/Base/PacketBase.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/WorldFixture.h"
#include "tests/support/WorldTables.h"

namespace upgrade_fixtures {

// Weapons: 101 normal one-handed sword (step chances and costs in the world
// tables), 102 rare two-handed sword; unique one-handed swords 110 (level 0,
// tier 2), 111 (level 4), 112 (level 5, tier 3), 115 (level 0, tier 1),
// 117 (level 1) and 116 a unique two-handed sword at level 0; legend swords
// 113 (level 5, tier 2) and 114 (level 4). Armor: 201 normal helmet (two
// materials a transform, as the world's), 210 unique helmet, 211 unique
// shield, 212 unique body at level 1.
constexpr int16_t kSword = 101, kRareSword = 102, kUnique = 110, kUnique4 = 111, kUnique5 = 112, kTier1 = 115,
                  kUniqueTwoHand = 116, kUnique1 = 117, kLegend5 = 113, kLegend4 = 114;
constexpr int16_t kHelmet = 201, kUniqueHelmet = 210, kUniqueShield = 211, kUniqueBody1 = 212;
constexpr int16_t kScroll = 2000, kAccessoryScroll = 2080, kHighScroll = 2120, kTranscendItem = 3010;
// Schedule 3 names bonus group 7: one-handed swords +10 %, helmets +50 %.
constexpr int16_t kBonusSchedule = 3;
// The compose gate names the league beginning at 50 ("LEAGUE_B").
constexpr int32_t kComposeLimit = 60;

inline void load(int type, const fixtures::XmlTable& t) {
    CommonData* tables = GameData::GetInstance()->GetCommonData();
    tinyxml2::XMLDocument doc;
    const std::string text = t.text();
    doc.Parse(text.c_str(), text.size());
    tables->ClearData(type);
    switch (type) {
        case COMMON_DATA_TYPE_COMMON_RULE: tables->LoadCommonRule(doc, false); break;
        case COMMON_DATA_TYPE_DUEL_LEAGUE: tables->LoadDuelLeague(doc, false); break;
        default: tables->LoadRows(type, doc, false); break;
    }
}

inline void loadWeapons() {
    fixtures::XmlTable t;
    auto weapon = [&](int id, const char* kind, const char* hand, const char* grade, int level, int tier) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"weapon_type", kind}, {"one_hand", hand}, {"equipment_grade", grade},
                  {"transcend_level", std::to_string(level)}, {"material_count", std::to_string(tier)},
                  {"max_damage", "100"}, {"name_alias", "WEAPON_NAME_" + n}, {"icon_img", "weapon_" + n + ".png"}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    };
    weapon(kSword, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_NORMAL", 0, 0);
    weapon(kRareSword, "WEAPON_SWORD", "n", "EQUIPMENT_GRADE_RARE", 0, 2);
    weapon(103, "WEAPON_BOW", "n", "EQUIPMENT_GRADE_NORMAL", 0, 0);
    weapon(kUnique, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_UNIQUE", 0, 2);
    weapon(kUnique4, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_UNIQUE", 4, 2);
    weapon(kUnique5, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_UNIQUE", 5, 3);
    weapon(kLegend5, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_LEGEND", 5, 2);
    weapon(kLegend4, "WEAPON_SWORD", "n", "EQUIPMENT_GRADE_LEGEND", 4, 2);
    weapon(kTier1, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_UNIQUE", 0, 1);
    weapon(kUniqueTwoHand, "WEAPON_SWORD", "n", "EQUIPMENT_GRADE_UNIQUE", 0, 2);
    weapon(kUnique1, "WEAPON_SWORD", "y", "EQUIPMENT_GRADE_UNIQUE", 1, 2);
    load(COMMON_DATA_TYPE_WEAPON, t);
}

inline void loadArmor() {
    fixtures::XmlTable t;
    auto armor = [&](int id, const char* slot, const char* grade, int level, int tier) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"equipment_type", slot}, {"armor_type", "ARMOR_PLATE"}, {"equipment_grade", grade},
                  {"transcend_level", std::to_string(level)}, {"material_count", std::to_string(tier)},
                  {"base_hp", "100"}, {"name_alias", "ARMOR_NAME_" + n}, {"icon_img", "armor_" + n + ".png"}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    };
    armor(kHelmet, "EQUIPMENT_HELMET", "EQUIPMENT_GRADE_NORMAL", 0, 2);
    armor(kUniqueHelmet, "EQUIPMENT_HELMET", "EQUIPMENT_GRADE_UNIQUE", 0, 2);
    armor(kUniqueShield, "EQUIPMENT_SHIELD", "EQUIPMENT_GRADE_UNIQUE", 0, 2);
    armor(kUniqueBody1, "EQUIPMENT_BODY", "EQUIPMENT_GRADE_UNIQUE", 1, 2);
    load(COMMON_DATA_TYPE_ARMOR, t);
}

inline void loadGroceries() {
    fixtures::XmlTable t;
    for (int16_t id : {kScroll, kAccessoryScroll, kHighScroll, kTranscendItem, fixtures::world_rows::kEquipmentCoin}) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"sale_price", "10"}, {"title_alias", "GROCERY_NAME_" + n},
                  {"icon_img", "grocery_" + n + ".png"}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    }
    load(COMMON_DATA_TYPE_GROCERY, t);
}

inline void loadBonus() {
    fixtures::XmlTable s;
    s.record({{"schedule_id", std::to_string(kBonusSchedule)}, {"day_of_week", "1"}, {"enhance_bonus_group_id", "7"}});
    s.version(fixtures::kWorldTableVersion);
    load(COMMON_DATA_TYPE_ENHANCE_BONUS_SCHEDULE, s);
    fixtures::XmlTable g;
    g.record({{"group_id", "7"}, {"equipment_type", "EQUIPMENT_WEAPON"}, {"weapon_type", "WEAPON_SWORD"},
              {"one_hand", "y"}, {"value", "10"}});
    g.version(fixtures::kWorldTableVersion);
    g.record({{"group_id", "7"}, {"equipment_type", "EQUIPMENT_HELMET"}, {"value", "50"}});
    load(COMMON_DATA_TYPE_ENHANCE_BONUS_GROUP, g);
}

inline void loadTranscendAndCompose() {
    fixtures::XmlTable u;
    for (int level = 1; level <= 5; ++level) {
        u.record({{"transcend_level", std::to_string(level)}, {"cost", std::to_string(1000 * level)},
                  {"cost_by_cube", std::to_string(1500 * level)}});
        if (u.records() == 1) u.version(fixtures::kWorldTableVersion);
    }
    load(COMMON_DATA_TYPE_TRANSCEND_UPGRADE, u);
    fixtures::XmlTable c;
    auto row = [&](int level, const char* grade, const char* group, int gold, int coins) {
        c.record({{"transcend_level", std::to_string(level)}, {"equipment_grade", grade}, {"equipment_group", group},
                  {"cost_gold", std::to_string(gold)}, {"grocery_id", "1400"}, {"cost_grocery", std::to_string(coins)},
                  {"equipment_reward_group", "1"}});
        if (c.records() == 1) c.version(fixtures::kWorldTableVersion);
    };
    row(0, "EQUIPMENT_GRADE_UNIQUE", "EQUIPMENT_GROUP_WEAPON", 25000, 12);
    row(4, "EQUIPMENT_GRADE_UNIQUE", "EQUIPMENT_GROUP_WEAPON", 40000, 30);
    row(5, "EQUIPMENT_GRADE_UNIQUE", "EQUIPMENT_GROUP_WEAPON", 50000, 40);
    row(5, "EQUIPMENT_GRADE_LEGEND", "EQUIPMENT_GROUP_WEAPON", 90000, 80);
    row(4, "EQUIPMENT_GRADE_LEGEND", "EQUIPMENT_GROUP_WEAPON", 80000, 70);
    row(0, "EQUIPMENT_GRADE_UNIQUE", "EQUIPMENT_GROUP_ARMOR", 20000, 10);
    row(1, "EQUIPMENT_GRADE_UNIQUE", "EQUIPMENT_GROUP_ARMOR", 21000, 11);
    load(COMMON_DATA_TYPE_EQUIPMENT_COMPOSE, c);
}

// 10 % off the enhancement gold at premium level 2; the raid admissions of
// the world tables stay.
inline void loadPremium() {
    fixtures::XmlTable t;
    t.record({{"type", "PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE"}, {"level", "1"}, {"value", "1"}});
    t.version(fixtures::kWorldTableVersion);
    t.record({{"type", "PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE"}, {"level", "3"}, {"value", "3"}});
    t.record({{"type", "PREMIUM_BENEFITS_ENHANCEMENT_GOLD_DISCOUNT"}, {"level", "2"}, {"value", "10"}});
    load(COMMON_DATA_TYPE_PREMIUM_BENEFITS, t);
}

// Warehouse room 10 at premium level 1, 19.9 at level 2, 40 at level 3 (in
// place of the other benefits).
inline void loadWarehouseRoom() {
    fixtures::XmlTable t;
    const std::pair<const char*, const char*> rows[] = {{"1", "10"}, {"2", "19.9"}, {"3", "40"}};
    for (auto [level, value] : rows) {
        t.record({{"type", "PREMIUM_BENEFITS_WAREHOUSE_AVAILABLE"}, {"level", level}, {"value", value}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    }
    load(COMMON_DATA_TYPE_PREMIUM_BENEFITS, t);
}

// Leagues from 0, 50 and 100 (none without leagues); the compose gate at
// limit, with the world's rules.
inline void loadLeagues(int64_t limit = kComposeLimit, bool leagues = true) {
    fixtures::XmlTable l;
    const std::pair<int, const char*> rows[] = {{0, "LEAGUE_A"}, {50, "LEAGUE_B"}, {100, "LEAGUE_C"}};
    int id = 1;
    for (auto [entrance, name] : rows) {
        if (!leagues) break;
        l.record({{"data_id", std::to_string(id++)}, {"entrance_level", std::to_string(entrance)}, {"name_alias", name}});
        if (l.records() == 1) l.version(fixtures::kWorldTableVersion);
    }
    load(COMMON_DATA_TYPE_DUEL_LEAGUE, l);
    fixtures::XmlTable r;
    for (const fixtures::WorldRule& rule : fixtures::kWorldRules) {
        r.record({{"key", rule.key}, {"value", std::to_string(rule.value)}});
        if (r.records() == 1) r.version(fixtures::kWorldTableVersion);
    }
    r.record({{"key", "equipment_compose_level_limit"}, {"value", std::to_string(limit)}});
    load(COMMON_DATA_TYPE_COMMON_RULE, r);
}

inline void addTexts() {
    TextManager* tm = TextManager::GetInstance();
    const std::pair<const char*, const char*> texts[] = {
        {"WEAPON_NAME_101", "Sword"}, {"WEAPON_NAME_110", "Edge"}, {"WEAPON_NAME_111", "Edge IV"},
        {"ACCESSORY_NAME_301", "Ring"}, {"ARMOR_NAME_201", "Helm"}, {"ARMOR_NAME_210", "Crown"},
        {"EQUIPMENT_ENHANCEMENT_SCROLL_REQUIRED", "%d scrolls"}, {"ENHANCE_FEVER_ON_TEXT", "Fever!"},
        {"TEXT_ENHANCE_RESULT_SUCCESS", "+%d success"}, {"TEXT_ENHANCE_RESULT_FAIL", "+%d failed"},
        {"TEXT_ENHANCE_RESULT_FAIL_COUNT", "%d times"}, {"AUTO_ENTRANCE_WAITING", "Again in %d s"},
        {"TRANSCEND_ENHANCEMENT", "Transcend"}, {"TEXT_LEAGUE_LIMIT", "Only from %s"}, {"LEAGUE_B", "Silver"},
        {"CREATURE_NAME_RAIDBOSS_HYDRA", "Hydra"}, {"CREATURE_NAME_RAIDBOSS_LEVIATHAN2", "Leviathan"},
        {"CHANGE_SHOP_ACCESSORY_EQUIP", "weapon"}, {"CHANGE_SHOP_ACCESSORY_ARMOR", "armor"},
        {"GROCERY_NAME_2000", "Scroll"}, {"GROCERY_NAME_2120", "High scroll"}, {"GROCERY_NAME_2080", "Ring scroll"},
        {"GROCERY_NAME_3010", "Cube"},
    };
    for (auto [alias, text] : texts) tm->Add({alias, text});
}

// Every table and text above.
inline void loadAll() {
    loadWeapons();
    loadArmor();
    loadGroceries();
    loadBonus();
    loadTranscendAndCompose();
    loadPremium();
    loadLeagues();
    addTexts();
}

inline std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

// --- the player changed as the server's messages change it ---

inline void toWorld(uint16_t type, const std::vector<uint8_t>& body) {
    PacketBase p(type, body.data(), body.size());
    World::GetInstance()->ProcessPacket(&p);
}

inline void put16(std::vector<uint8_t>& b, int16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(uint16_t(v) >> 8));
}
inline void put32(std::vector<uint8_t>& b, int32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
inline void put64(std::vector<uint8_t>& b, int64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}

// Pieces added to the player's equipment (EquipmentListNotify).
inline void addPieces(const std::vector<EquipmentProperty>& pieces) {
    std::vector<uint8_t> b;
    put16(b, int16_t(pieces.size()));
    for (const EquipmentProperty& p : pieces) b.insert(b.end(), p.data(), p.data() + EquipmentProperty::kSize);
    toWorld(GameMessage::EquipmentListNotify, b);
}
inline EquipmentProperty piece(int64_t id, int8_t type, int16_t dataId, int8_t step = 0) {
    return eng::test::WorldPlayer::Piece(id, type, dataId, step);
}

// The piece's new step, as the sync notification brings it.
inline void setStep(int64_t id, int8_t step) {
    std::vector<uint8_t> b;
    put64(b, id);
    b.push_back(uint8_t(step));
    b.push_back(0);
    b.push_back(0);
    toWorld(GameMessage::EquipmentUpdateSyncNotify, b);
}

// The ItemListNotify body of changes (kind, item); each record 24 bytes.
inline std::vector<uint8_t> itemChanges(const std::vector<std::pair<int8_t, ItemProperty>>& changes) {
    std::vector<uint8_t> b;
    put16(b, int16_t(changes.size()));
    for (const auto& [kind, item] : changes) {
        b.push_back(uint8_t(kind));
        b.insert(b.end(), item.data(), item.data() + ItemProperty::kSize);
        b.insert(b.end(), 4, 0);
    }
    return b;
}
inline ItemProperty item(int64_t no, int8_t type, int16_t dataId, int32_t count) {
    return eng::test::WorldPlayer::Item(no, type, dataId, count);
}

// The enhance bonus the server announces (418).
inline std::vector<uint8_t> bonusBody(int16_t schedule, int32_t endTime) {
    std::vector<uint8_t> b;
    put16(b, schedule);
    put32(b, endTime);
    return b;
}

// One step record of an enhancement answer.
struct Step {
    int8_t step;
    int16_t failures;
    int8_t success;
    int64_t gold;
    int16_t scroll;
    int32_t scrolls;
};
// The 451-byte answer: the flag, the steps, zeros to 25 records.
inline std::vector<uint8_t> enhanceAnswer(bool automatic, const std::vector<Step>& steps) {
    std::vector<uint8_t> b{uint8_t(automatic ? 1 : 0)};
    for (const Step& s : steps) {
        b.push_back(uint8_t(s.step));
        put16(b, s.failures);
        b.push_back(uint8_t(s.success));
        put64(b, s.gold);
        put16(b, s.scroll);
        put32(b, s.scrolls);
    }
    b.resize(451, 0);
    return b;
}

// The enhancement tabs as the game shows them: the logged-in player in the
// lobby, before() run (the tables), then the character screen opened on its
// enhancement tab by CharacterTabOpenEvent, so every answer and client event
// reaches the tabs through the screen and its inventory.
class OnEnhancementTab {
public:
    explicit OnEnhancementTab(const std::function<void()>& before, eng::test::WorldPlayer player)
        : w_(std::make_unique<eng::test::WorldFixture>(std::move(player), eng::test::WorldStage::InWorld)) {
        if (!w_->ready()) return;
        before();
        const uint8_t tab = CharacterTabMenuPanel::TAB_ENHANCEMENT;
        PostClientEvent(ClientEvent::CharacterTabOpenEvent, &tab, 1);
        w_->frame();
        UiWorld* hud = w_->scene() ? w_->scene()->GetUiWorld() : nullptr;
        screen_ = hud ? hud->characterTabMenuPanel() : nullptr;
        CharacterInventoryPanel* inventory = screen_ ? screen_->GetInventoryPanel() : nullptr;
        tabs_ = inventory ? dynamic_cast<EnhancementTabPanel*>(inventory->GetHostedPanel(CharacterChild::EnhancementTabs))
                          : nullptr;
    }
    ~OnEnhancementTab() {
        if (screen_ && w_->ready()) screen_->HidePanel(false);
    }
    OnEnhancementTab(const OnEnhancementTab&) = delete;
    OnEnhancementTab& operator=(const OnEnhancementTab&) = delete;

    bool ready() const { return w_->ready() && tabs_ && tabs_->isVisible(); }
    std::string error() const {
        if (!w_->ready()) return w_->error();
        return tabs_ ? "the tabs did not show" : "the screen hosts no enhancement tabs";
    }
    eng::test::WorldFixture& world() { return *w_; }
    eng::test::Headless& h() { return w_->h(); }
    EnhancementTabPanel* panel() const { return tabs_; }
    CharacterTabMenuPanel* screen() const { return screen_; }
    void frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) w_->frame();
    }

private:
    std::unique_ptr<eng::test::WorldFixture> w_;
    CharacterTabMenuPanel* screen_ = nullptr;
    EnhancementTabPanel* tabs_ = nullptr;
};

// Stands in for the character screen's forwarding, for the panels tested
// alone: every message and client
// event the hosted panels hear, once the world scene took it, is handed to
// the panel too. Removed when it goes.
class ForwardToHosted {
public:
    explicit ForwardToHosted(NetHandler* hosted) {
        GameController* gc = GameController::GetInstance();
        if (!gc) return;
        gc->SetPacketObserver([hosted](GameController::PacketReceiver to, const PacketBase& p) {
            if (to != GameController::PacketReceiver::Scene || !hosted) return;
            for (uint16_t id : kHeard)
                if (p.type() == id) hosted->ProcessPacket(&p);
        });
    }
    ~ForwardToHosted() {
        if (GameController* gc = GameController::GetInstance()) gc->SetPacketObserver(nullptr);
    }
    ForwardToHosted(const ForwardToHosted&) = delete;
    ForwardToHosted& operator=(const ForwardToHosted&) = delete;

    static constexpr uint16_t kHeard[] = {63, 141, 418, 522, 559, 10024, 10029, 10031};
};

// The opener calls since it was made ("ShowConfirmAction(8, 1, 4, 0, +3 Sword)").
class OpenerCalls {
public:
    OpenerCalls() {
        PanelManager::GetInstance()->SetOpenerObserver([this](const std::string& call) { calls_.push_back(call); });
    }
    ~OpenerCalls() { PanelManager::GetInstance()->SetOpenerObserver(nullptr); }
    OpenerCalls(const OpenerCalls&) = delete;
    OpenerCalls& operator=(const OpenerCalls&) = delete;
    // The calls of that opener, in order.
    std::vector<std::string> of(const std::string& opener) const {
        std::vector<std::string> out;
        for (const std::string& c : calls_)
            if (c.rfind(opener + "(", 0) == 0 && c != opener + "()") out.push_back(c);
        return out;
    }

private:
    std::vector<std::string> calls_;
};

// The texts queued as toasts now.
inline std::vector<std::string> queuedToasts() {
    std::vector<std::string> out;
    if (GameController* gc = GameController::GetInstance())
        for (const auto& m : gc->systemMessageQueue()) out.push_back(m.text);
    return out;
}

}  // namespace upgrade_fixtures
