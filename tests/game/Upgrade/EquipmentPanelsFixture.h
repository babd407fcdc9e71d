// What the tests of the equipment detail, transform and enchant panels
// share: a weapon of every kind and hand, armor of every slot and armor
// kind, the transform material and the accessory option scroll, the rules
// of transform and enchant, the texts those panels show, one player
// holding pieces for every case, and the character screen opened on one of
// its inventory tabs as the game opens it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterInventoryPanel.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBuilder.h"
#include "tests/game/Upgrade/UpgradeFixture.h"
#include "tests/support/PanelFind.h"

namespace equipment_fixtures {

namespace uf = upgrade_fixtures;
using eng::test::WorldPlayer;

// Weapons: the world's 101 one-handed sword (3 materials to transform),
// 102 two-handed sword, 103 bow, 104 dagger, 107 spear; 120 axe, 121 mace,
// 124 gun, 125 wand, 126 a one-handed sword with a long name. Armor: the
// world's 201 plate helmet, 202 chain body, 203 leather shield, 3000 the
// plain body; 205 a helmet of no armor kind.
constexpr int16_t kSword = 101, kTwoHandSword = 102, kBow = 103, kDagger = 104, kSpear = 107, kAxe = 120,
                  kMace = 121, kGun = 124, kWand = 125, kLongSword = 126;
constexpr int16_t kHelmet = 201, kBody = 202, kShield = 203, kPlainBody = 3000, kBareHelmet = 205;
constexpr int16_t kRing = 301, kEarring = 302, kBelt = 303, kNecklace = 304;
constexpr int16_t kMaterial = 2060, kOptionScroll = 2110;
constexpr int64_t kEnchantPrice = 50, kTransformPrice = 120000;
constexpr int kTransforms = 3;
constexpr int kFirstOptionStep = 5;  // the world rules' first option step

inline void loadWeapons() {
    fixtures::XmlTable t;
    auto weapon = [&](int id, const char* kind, const char* hand, int materials) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"weapon_type", kind}, {"one_hand", hand}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
                  {"max_damage", "100"}, {"material_count", std::to_string(materials)}, {"name_alias", "WEAPON_NAME_" + n},
                  {"icon_img", "weapon_" + n + ".png"}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    };
    weapon(kSword, "WEAPON_SWORD", "y", 3);
    weapon(kTwoHandSword, "WEAPON_SWORD", "n", 2);
    weapon(kBow, "WEAPON_BOW", "n", 1);
    weapon(kDagger, "WEAPON_DAGGER", "y", 1);
    weapon(kSpear, "WEAPON_SPEAR", "y", 1);
    weapon(kAxe, "WEAPON_AXE", "n", 1);
    weapon(kMace, "WEAPON_MACE", "y", 1);
    weapon(kGun, "WEAPON_GUN", "n", 1);
    weapon(kWand, "WEAPON_WAND", "n", 1);
    weapon(kLongSword, "WEAPON_SWORD", "y", 1);
    uf::load(COMMON_DATA_TYPE_WEAPON, t);
}

inline void loadArmor() {
    fixtures::XmlTable t;
    auto armor = [&](int id, const char* slot, const char* kind) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"equipment_type", slot}, {"equipment_grade", "EQUIPMENT_GRADE_NORMAL"},
                  {"base_hp", "100"}, {"material_count", "2"}, {"name_alias", "ARMOR_NAME_" + n}});
        if (kind) t.field("armor_type", kind);
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    };
    armor(kHelmet, "EQUIPMENT_HELMET", "ARMOR_PLATE");
    armor(kBody, "EQUIPMENT_BODY", "ARMOR_CHAIN");
    armor(kShield, "EQUIPMENT_SHIELD", "ARMOR_LEATHER");
    armor(kPlainBody, "EQUIPMENT_BODY", "ARMOR_LEATHER");
    armor(kBareHelmet, "EQUIPMENT_HELMET", nullptr);
    uf::load(COMMON_DATA_TYPE_ARMOR, t);
}

// The world's groceries of the upgrading panels with the material and the
// scroll; without: either missing.
inline void loadGroceries(bool material = true, bool optionScroll = true) {
    fixtures::XmlTable t;
    std::vector<int16_t> ids{uf::kScroll, uf::kAccessoryScroll, uf::kHighScroll, uf::kTranscendItem,
                             fixtures::world_rows::kEquipmentCoin};
    if (material) ids.push_back(kMaterial);
    if (optionScroll) ids.push_back(kOptionScroll);
    for (int16_t id : ids) {
        const std::string n = std::to_string(id);
        t.record({{"data_id", n}, {"sale_price", "10"}, {"title_alias", "GROCERY_NAME_" + n},
                  {"icon_img", "grocery_" + n + ".png"}});
        if (t.records() == 1) t.version(fixtures::kWorldTableVersion);
    }
    uf::load(COMMON_DATA_TYPE_GROCERY, t);
}

inline void loadRules() {
    fixtures::XmlTable r;
    for (const fixtures::WorldRule& rule : fixtures::kWorldRules) {
        r.record({{"key", rule.key}, {"value", std::to_string(rule.value)}});
        if (r.records() == 1) r.version(fixtures::kWorldTableVersion);
    }
    r.record({{"key", "equipment_enchant_base_cost"}, {"value", std::to_string(kEnchantPrice)}});
    r.record({{"key", "equipment_transformation_gold_cost"}, {"value", std::to_string(kTransformPrice)}});
    r.record({{"key", "equipment_transformation_available_count"}, {"value", std::to_string(kTransforms)}});
    uf::load(COMMON_DATA_TYPE_COMMON_RULE, r);
}

inline void addTexts() {
    TextManager* tm = TextManager::GetInstance();
    const std::pair<const char*, const char*> texts[] = {
        {"WEAPON_NAME_101", "Sword"}, {"WEAPON_NAME_102", "Great Sword"}, {"WEAPON_NAME_103", "Bow"},
        {"WEAPON_NAME_104", "Dagger"}, {"WEAPON_NAME_107", "Spear"}, {"WEAPON_NAME_120", "Axe"},
        {"WEAPON_NAME_121", "Mace"}, {"WEAPON_NAME_124", "Gun"}, {"WEAPON_NAME_125", "Wand"},
        {"WEAPON_NAME_126", "Sword of the Very Long Name Indeed"}, {"ARMOR_NAME_201", "Helm"},
        {"ARMOR_NAME_202", "Mail"}, {"ARMOR_NAME_203", "Buckler"}, {"ARMOR_NAME_205", "Cap"},
        {"ACCESSORY_NAME_301", "Ring"}, {"WEAPON_ONE_HAND_SWORD", "1H sword"}, {"WEAPON_TWO_HAND_SWORD", "2H sword"},
        {"WEAPON_AXE", "Axe"}, {"WEAPON_MACE", "Mace"}, {"WEAPON_SPEAR", "Spear"}, {"WEAPON_BOW", "Bow"},
        {"WEAPON_GUN", "Gun"}, {"WEAPON_WAND", "Wand"}, {"SHORT", "Short"}, {"NORMAL", "Normal"}, {"LONG", "Long"},
        {"FAST", "Fast"}, {"SLOW", "Slow"}, {"WEAPON_ATTACK_RANGE", "range"}, {"MOVE_SPEED", "speed"},
        {"MOVE_SPEED_DOWN", "Slower"}, {"EQUIPMENT_CATEGORY_ONE_HAND_WEAPON", "one hand"},
        {"EQUIPMENT_CATEGORY_TWO_HAND_WEAPON", "two hands"}, {"EQUIPMENT_HELMET", "Helmet"},
        {"EQUIPMENT_BODY", "Body"}, {"EQUIPMENT_SHIELD", "Shield"}, {"EQUIPMENT_CATEGORY_ARMOR_LEATHER", "leather"},
        {"EQUIPMENT_CATEGORY_ARMOR_CHAIN", "chain"}, {"EQUIPMENT_CATEGORY_ARMOR_PLATE", "plate"},
        {"EQUIPMENT_RING", "Ring"}, {"EQUIPMENT_NECKLACE", "Necklace"}, {"EQUIPMENT_EARRING", "Earring"},
        {"EQUIPMENT_BELT", "Belt"}, {"INVENTORY_DETAIL_EQUIP", "Equip"}, {"INVENTORY_DETAIL_UNEQUIP", "Take off"},
        {"EQUIPMENT_TRANSFORMATION_AVAILABLE_COUNT", "%d left"}, {"EQUIPMENT_TRANSFORMATION_NOT_AVAILABLE", "None left"},
        {"GROCERY_NAME_2060", "Catalyst"}, {"GROCERY_NAME_2110", "Option scroll"}, {"DAIMOND_COST_FORMAT", "%lld rubies"},
        {"EQUIPMENT_ENCHANT_COST_TITLE", "Cost"}, {"GUIDE_LINK_URL_7", "https://guide.test/7"},
        {"GUIDE_LINK_URL_8", "https://guide.test/8"}, {"GUIDE_LINK_URL_9", "https://guide.test/9"},
        {"GUIDE_LINK_URL_11", "https://guide.test/11"}, {"GUIDE_LINK_URL_12", "https://guide.test/12"},
        {"GUIDE_LINK_URL_13", "https://guide.test/13"},
    };
    for (auto [alias, text] : texts) tm->Add({alias, text});
}

// Every table and text above.
inline void loadAll() {
    loadWeapons();
    loadArmor();
    loadGroceries();
    loadRules();
    addTexts();
}

inline std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

// A piece with its lock, transforms and option changes.
inline EquipmentProperty piece(int64_t id, int8_t type, int16_t dataId, int8_t step = 0, bool worn = false,
                               bool locked = false, int8_t transforms = 0, int16_t changes = 0) {
    EquipmentProperty p = WorldPlayer::Piece(id, type, dataId, step, worn);
    p.setLocked(locked ? 1 : 0);
    p.setTransformValue(transforms);
    p.setOptionValue(changes);
    return p;
}

// The player of these tests, by instance id: 1 one-handed sword +3 (worn),
// 2 two-handed sword, 3 shield (worn), 4 plate helmet +6, 5 chain body,
// 6 ring (worn), 7 ring +2, 8 bow, 9 dagger, 10 axe, 11 mace, 12 spear,
// 13 gun, 14 wand, 15 the long-named sword, 16 a locked sword, 17 a sword
// worn in deck 1 only, 18 a weapon without its row, 19 the capless helmet,
// 20 earring, 21 belt, 22 necklace with 3 option changes, 23 a sword out of
// transforms, 24 a piece of no known type, 25 a sword at the first option
// step, 26 one step below it, 27 a ring of 31 changes. One transform
// material, four option scrolls.
inline WorldPlayer player(int32_t materials = 1, int32_t optionScrolls = 4) {
    WorldPlayer p = WorldPlayer::Default();
    p.equipment = {
        piece(1, 1, kSword, 3, true),     piece(2, 1, kTwoHandSword),     piece(3, 4, kShield, 0, true),
        piece(4, 2, kHelmet, 6),          piece(5, 3, kBody),             piece(6, 5, kRing, 0, true),
        piece(7, 5, kRing, 2),            piece(8, 1, kBow),              piece(9, 1, kDagger),
        piece(10, 1, kAxe),               piece(11, 1, kMace),            piece(12, 1, kSpear),
        piece(13, 1, kGun),               piece(14, 1, kWand),            piece(15, 1, kLongSword),
        piece(16, 1, kSword, 0, false, true), piece(17, 1, kSword),      piece(18, 1, 999),
        piece(19, 2, kBareHelmet),        piece(20, 7, kEarring),         piece(21, 8, kBelt),
        piece(22, 6, kNecklace, 1, false, false, 0, 3), piece(23, 1, kSword, 0, false, false, kTransforms),
        piece(24, 9, kSword),             piece(25, 1, kSword, kFirstOptionStep),
        piece(26, 1, kSword, kFirstOptionStep - 1), piece(27, 5, kRing, 0, false, false, 0, 31),
    };
    p.items = {{0, WorldPlayer::Item(500, 3, 2000, 12)}};
    if (materials > 0) p.items.push_back({0, WorldPlayer::Item(510, 3, kMaterial, materials)});
    if (optionScrolls > 0) p.items.push_back({0, WorldPlayer::Item(511, 3, kOptionScroll, optionScrolls)});
    p.decks = EquipmentDeckProperty();
    p.decks.setPiece(0, 1, 1);
    p.decks.setPiece(0, 4, 3);
    p.decks.setPiece(0, 5, 6);
    p.decks.setPiece(1, 1, 17);
    return p;
}

inline Equipment* held(int64_t id) {
    User* user = World::GetInstance()->GetUser();
    return user ? user->GetEquipmentManager()->GetEquipment(uint64_t(id)) : nullptr;
}

// The bodies of the server's answers.
inline std::vector<uint8_t> equipAnswer(int8_t slot, int64_t id) {
    std::vector<uint8_t> b{uint8_t(slot)};
    uf::put64(b, id);
    return b;
}
inline std::vector<uint8_t> ids(std::initializer_list<int64_t> values, size_t size = 0) {
    std::vector<uint8_t> b;
    for (int64_t v : values) uf::put64(b, v);
    if (size > b.size()) b.resize(size, 0);
    return b;
}
// 275: the piece, its option lines (the first of type t, value v), a byte
// not read and its new count of changes.
inline std::vector<uint8_t> optionAnswer(int64_t id, int8_t type, float value, int16_t changes) {
    EquipmentOptionInfo options;
    options.setLine(0, type, value);
    std::vector<uint8_t> b;
    uf::put64(b, id);
    b.insert(b.end(), options.data(), options.data() + EquipmentOptionInfo::kSize);
    b.push_back(0);
    uf::put16(b, changes);
    return b;
}

// "<id> <body in hex>" of a request, as the tests read what was sent.
inline std::string request(int id, const std::vector<uint8_t>& body) {
    static const char* digits = "0123456789abcdef";
    std::string s = std::to_string(id) + " ";
    for (uint8_t v : body) {
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}
inline std::string equipRequest(int64_t id, bool wear) {
    std::vector<uint8_t> b;
    uf::put64(b, id);
    b.push_back(wear ? 1 : 0);
    return request(39, b);
}

// The character screen opened on an inventory tab by CharacterTabOpenEvent,
// as the game opens it, so every answer reaches the hosted panels through
// the screen and its inventory.
class OnCharacterTab {
public:
    OnCharacterTab(uint8_t tab, const std::function<void()>& before, WorldPlayer p)
        : w_(std::make_unique<eng::test::WorldFixture>(std::move(p), eng::test::WorldStage::InWorld)) {
        if (!w_->ready()) return;
        before();
        PostClientEvent(ClientEvent::CharacterTabOpenEvent, &tab, 1);
        w_->frame();
        UiWorld* hud = w_->scene() ? w_->scene()->GetUiWorld() : nullptr;
        screen_ = hud ? hud->characterTabMenuPanel() : nullptr;
        inventory_ = screen_ ? screen_->GetInventoryPanel() : nullptr;
    }
    ~OnCharacterTab() {
        if (screen_ && w_->ready()) screen_->HidePanel(false);
    }
    OnCharacterTab(const OnCharacterTab&) = delete;
    OnCharacterTab& operator=(const OnCharacterTab&) = delete;

    bool ready() const { return w_->ready() && inventory_ && inventory_->isVisible(); }
    std::string error() const { return w_->ready() ? "the inventory did not show" : w_->error(); }
    eng::test::WorldFixture& world() { return *w_; }
    eng::test::Headless& h() { return w_->h(); }
    CharacterTabMenuPanel* screen() const { return screen_; }
    CharacterInventoryPanel* inventory() const { return inventory_; }
    template <class P>
    P* hosted(CharacterChild kind) const {
        return inventory_ ? dynamic_cast<P*>(inventory_->GetHostedPanel(kind)) : nullptr;
    }
    void frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) w_->frame();
    }
    // Taps the grid cell that shows the piece on the inventory tab open
    // now; false when no cell shows it.
    bool tapPiece(int64_t id) {
        EquipmentManager* pieces = w_->user()->GetEquipmentManager();
        const auto tab = InventoryTabType(inventory_->GetInventoryTab());
        const EquipmentFilter filter = inventory_->CurrentFilter();
        for (int i = 0; i < CharacterInventoryPanel::kCellCount; ++i) {
            const Equipment* e = pieces->GetEquipmentByIndex(tab, i, filter);
            if (!e) return false;
            if (e->GetInstanceId() != id) continue;
            return tapIn(inventory_, "cell" + std::to_string(i));
        }
        return false;
    }
    bool tapIn(eng::Node* panel, const std::string& name) {
        eng::Node* n = panel ? eng::test::FindShownByName(h(), panel, name) : nullptr;
        if (!n || !h().tap(n)) return false;
        frame();
        return true;
    }

private:
    std::unique_ptr<eng::test::WorldFixture> w_;
    CharacterTabMenuPanel* screen_ = nullptr;
    CharacterInventoryPanel* inventory_ = nullptr;
};

}  // namespace equipment_fixtures

namespace equipment_fixtures {

// The toasts queued now, with their hold times.
inline std::vector<std::pair<std::string, float>> queuedToastTimes() {
    std::vector<std::pair<std::string, float>> out;
    if (GameController* gc = GameController::GetInstance())
        for (const auto& m : gc->systemMessageQueue()) out.push_back({m.text, m.seconds});
    return out;
}

// The player holds random quest 9005, completed by the client reporting
// action type (the looks at a piece: 5); each report asks the server to
// count it ("<id> 2d23").
inline bool holdClientQuest(const char* questType) {
    fixtures::XmlTable table;
    table.record({{"data_id", "9005"}, {"quest_type", questType}, {"npc_type", "NPC_SARA"}, {"repeat_count", "1"},
                  {"cond_1", "0"}, {"reward_type", "REWARD_GOLD"}, {"reward_value", "100"}, {"name_alias", "QUEST_9005"}});
    table.field("client_completion", "y");
    uf::load(COMMON_DATA_TYPE_RANDOM_QUEST, table);
    PacketBuilder notify(GameMessage::RandomQuestNotify);
    notify.i16(9005).i64(0).i8(0).i32(0);
    RandomQuestProperty quest;
    quest.Load(notify.packet());
    User* user = World::GetInstance()->GetUser();
    return user && user->GetRandomQuest() && user->GetRandomQuest()->Load(quest);
}
inline std::string questCompletionRequest() {
    return std::to_string(GameMessage::RequestRandomQuestCompletionReq) + " 2d23";
}

}  // namespace equipment_fixtures
