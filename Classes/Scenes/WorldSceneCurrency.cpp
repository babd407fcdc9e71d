// The world scene's currency frames, the money feedback, the acquired items
// and the premium-buff banner.
#include <cstdint>
#include <string>

#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Player/World.h"
#include "Classes/Scenes/WorldScene.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"

namespace {

// The mask and the frames are siblings in the scene, so the frames at 120 draw above the mask at
// 100 and stay bright while it covers the rest.
constexpr int kCurrencyMaskZ = 100;
constexpr int kCurrencyFrameZ = 120;
// Order among the children of one frame or of the banner; it is never weighed against the two
// scene values above.
constexpr int kCurrencyInnerZ = 100;
constexpr int kPremiumBannerZ = 120;
constexpr float kCurrencyMessageSeconds = 0.85f;
constexpr int kCurrencyMessagePlain = 0;
constexpr int kCurrencyMessageGain = 2;
constexpr int16_t kSoulStoneItem = 2010;
constexpr int16_t kGuildCoinItem = 2050;
constexpr int16_t kEquipmentCoinItem = 1400;
// The pet food that the open my-pet panel announces itself.
constexpr int16_t kPetFoodItem = 1300;

// Reasons of UpdateMoneyNotify that the scene treats apart.
constexpr UpdateMoneyReason kMoneyReasonHuntA = 3;
// These two reasons float the gold gain over the gold frame. A ruby gain under them only changes
// the shown amount.
constexpr UpdateMoneyReason kMoneyReasonHuntB = 4;
constexpr UpdateMoneyReason kMoneyReasonOffline = 14;
constexpr UpdateMoneyReason kMoneyReasonSilent = 17;
// The range 5 to 20 also holds 14 and 17, so updateMoney tests 14 before the range and excludes 17
// by name. A new special reason inside the range needs the same care.
constexpr UpdateMoneyReason kMoneyReasonRewardFirst = 5;
constexpr UpdateMoneyReason kMoneyReasonRewardLast = 20;

// ItemListNotify: a 16-bit count, then 24-byte records.
constexpr size_t kItemListCountOffset = 0;
// The offsets below count from the start of a record, not of the packet. The gained amount is 4
// bytes at 20, so it ends exactly at the record's 24 bytes.
constexpr size_t kItemListEntrySize = 24;
constexpr size_t kItemEntryKind = 0;
constexpr size_t kItemEntryType = 9;
constexpr size_t kItemEntryDataId = 10;
constexpr size_t kItemEntryCount = 12;
constexpr size_t kItemEntryGained = 20;
constexpr int8_t kItemAdded = 1;
constexpr int8_t kItemCountChanged = 2;

// PremiumBuffNotify: end time, name length, a 25-byte name.
constexpr size_t kPremiumNameLengthOffset = 4;
// The name starts right after the one-byte length at 4. The end time before them is not read in
// showPremiumBanner.
constexpr size_t kPremiumNameOffset = 5;
constexpr size_t kPremiumNameField = 25;

using Setting = GameCurrencyFrameSetting;

// One visible frame of a preset.
struct Shown {
    int32_t kind;
    float x, y;
};

// A preset: the listed frames shown where given, every other one hidden at
// the centre (the one exception is set by the caller).
Setting preset(bool mask, std::initializer_list<Shown> shown) {
    Setting s;
    s.maskVisible = mask;
    // Every kind gets an entry, and its index equals its kind. Applying a preset therefore
    // overrides whatever the preset before it showed, and the next line can overwrite an entry by
    // kind.
    for (int k = 0; k < kCurrencyFrameCount; ++k) s.entries[k] = {k, eng::Vec2(0.5f, 0.5f), false};
    for (const Shown& f : shown) s.entries[f.kind] = {f.kind, eng::Vec2(f.x, f.y), true};
    return s;
}

// Places are fractions of the visible area, turned into points by GameManager::GetVisiblePos.
constexpr float kTop = 0.934f;
const Shown kGoldLobby{CURRENCY_FRAME_GOLD, 0.667f, kTop}, kRubyLobby{CURRENCY_FRAME_RUBY, 0.84f, kTop};
const Shown kGold{CURRENCY_FRAME_GOLD, 0.6163f, kTop}, kRuby{CURRENCY_FRAME_RUBY, 0.785f, kTop};
// Four currencies share the third place at 0.461, so a preset may show only one of them there. The
// guild coin has a second place at 0.33 for the presets that show it beside the dimension stone.
const Shown kThirdSoul{CURRENCY_FRAME_SOUL_STONE, 0.461f, kTop};
const Shown kThirdCoin{CURRENCY_FRAME_EQUIPMENT_COIN, 0.461f, kTop};
const Shown kThirdStone{CURRENCY_FRAME_DIMENSION_STONE, 0.461f, kTop};
const Shown kThirdGuild{CURRENCY_FRAME_GUILD_COIN, 0.461f, kTop};
const Shown kFourthGuild{CURRENCY_FRAME_GUILD_COIN, 0.33f, kTop};

// The row number is the preset's identity: CurrencyPreset and the SetCurrencyFrame_ methods pick
// rows by index, so a new preset belongs at the end. Rows 2 and 5 show the same frames and differ
// only in where the hidden soul stone stands.
struct Presets {
    Setting rows[12];
    Presets()
        : rows{preset(false, {kGoldLobby, kRubyLobby}),
               preset(false, {kGold, kRuby, kThirdSoul}),
               preset(false, {kGold, kRuby, kThirdCoin}),
               preset(false, {kGold, kRuby, kThirdStone}),
               preset(false, {kGold, kRuby}),
               preset(false, {kGold, kRuby, kThirdCoin}),
               preset(false, {kGold, kRuby, kThirdGuild}),
               preset(true, {kGold, kRuby, kThirdStone, kFourthGuild}),
               preset(true, {kGold, kRuby, kThirdStone, kFourthGuild}),
               preset(false, {}),
               preset(false, {kGold, kRuby, kThirdSoul}),
               preset(true, {kGoldLobby, kRubyLobby})} {
        // The character enhancement preset keeps the soul stone's place hidden.
        rows[2].entries[CURRENCY_FRAME_SOUL_STONE].position = eng::Vec2(0.461f, kTop);
    }
};

const Presets& presets() {
    // Built at the first call and kept until the program ends, so the pointers CurrencyPreset
    // hands out stay valid.
    static const Presets p;
    return p;
}

// Counts a consumable the player holds; without an inventory or without the item the answer is 0,
// so a frame can always show a number.
int64_t heldGrocery(int16_t dataId) {
    Inventory* inv = PlayerInventory();
    Item* item = inv ? inv->GetItemByDataId(ITEM_TYPE_CONSUMABLE, dataId) : nullptr;
    return item ? item->GetCount() : 0;
}

// Without a GameController the message is dropped silently.
void currencyMessage(const std::string& text, int type) {
    if (GameController* gc = GameController::GetInstance()) gc->ShowSystemMessage(text, type, kCurrencyMessageSeconds);
}

std::string currencyText(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// Hands a client event with no body to the same ProcessPacket path that packets take. The event is
// a local object and is gone once the call returns.
void postBareEvent(uint16_t type) {
    PacketBase event(0, type, nullptr, 0);
    if (GameController* gc = GameController::GetInstance()) gc->ProcessPacket(&event);
}

// A frame's look: size, icon and its place and scale, where the amount
// ends, the plus button's place (x below 0: none) and its shop.
struct FrameLook {
    int32_t kind;
    float w;
    const char* icon;
    float iconX, iconY, iconScale;
    // The amount's right edge, because its label is anchored at 1: longer numbers grow to the
    // left, towards the icon.
    float amountX;
    float plusX;
    float startX;  // where a frame placed by no preset yet stands
};
// One row per frame that gets built; buildCurrencyFrames stores each under its kind, so the order
// of the rows does not matter. The height is common to all, only the width differs.
const FrameLook kFrameLooks[] = {
    {CURRENCY_FRAME_GOLD, 220, "ingame_gold.png", 0.09f, 0.5f, 0.95f, 0.725f, 0.9f, 0.5f},
    {CURRENCY_FRAME_RUBY, 200, "ingame_ruby.png", 0.1f, 0.5f, 0.9f, 0.7f, 0.9f, 0.5f},
    {CURRENCY_FRAME_DIMENSION_STONE, 156, "dimension_stone.png", 0.08f, 0.57f, 0.5f, 0.7f, -1, 0.461f},
    {CURRENCY_FRAME_SOUL_STONE, 156, "soul_stone.png", 0.08f, 0.53f, 0.55f, 0.7f, 0.85f, 0.461f},
    {CURRENCY_FRAME_GUILD_COIN, 156, "guild_coin.png", 0.08f, 0.53f, 0.57f, 0.7f, -1, 0.33f},
    {CURRENCY_FRAME_EQUIPMENT_COIN, 156, "coin_equipment.png", 0.08f, 0.53f, 0.57f, 0.85f, -1, 0.461f},
};
constexpr float kFrameHeight = 46;

// Gold can be bought only in the lobby, elsewhere the player gets a warning; the ruby and package
// shops open from anywhere. The kinds without a plus button never get here and fall to the
// default.
void plusTapped(int32_t kind) {
    switch (kind) {
        case CURRENCY_FRAME_GOLD:
            if (World::GetInstance()->IsInLobby())
                postBareEvent(ClientEvent::GoldShopOpenEvent);
            else
                currencyMessage(currencyText("WARNING_SHOP_UNAVAILABLE"), kCurrencyMessagePlain);
            break;
        case CURRENCY_FRAME_RUBY: postBareEvent(ClientEvent::RubyShopOpenEvent); break;
        case CURRENCY_FRAME_SOUL_STONE: postBareEvent(ClientEvent::PackageShopOpenEvent); break;
        default: break;
    }
}

}  // namespace

const GameCurrencyFrameSetting* WorldScene::CurrencyPreset(int number) {
    // Valid numbers are 0 to 11; any other one gives null, which the caller has to test.
    if (number < 0 || number >= int(std::size(presets().rows))) return nullptr;
    return &presets().rows[number];
}

// Null for a kind out of range as well as for a frame that was not built. The methods below rely
// on this and skip a missing frame instead of checking the kind themselves.
eng::Node* WorldScene::currencyFrame(int kind) const {
    return kind >= 0 && kind < kCurrencyFrameCount ? frames_[kind].frame : nullptr;
}

eng::Label* WorldScene::currencyLabel(int kind) const {
    return kind >= 0 && kind < kCurrencyFrameCount ? frames_[kind].amount : nullptr;
}

// Builds the mask and the frames once, before any preset can have an effect. Keep() stores the
// created nodes in mask_ and frames_, which the other methods read.
void WorldScene::buildCurrencyFrames() {
    BuildNodes(this, {NineSliceRow("mask_bg.png", Points(1280, 720), {0, 0}, kCurrencyMaskZ).Anchor(0, 0)
                          .Keep(mask_)});
    for (const FrameLook& look : kFrameLooks) {
        CurrencyFrame& f = frames_[look.kind];
        // The button's handler captures this copy by value, as it runs long after the loop has
        // ended.
        const int32_t kind = look.kind;
        // Under(0) makes row 0 the parent, so the box has to stay the first row of this list.
        std::vector<NodeRow> rows = {
            NineSliceRow("gauge_box.png", Points(look.w, kFrameHeight), {0, 0}, kCurrencyFrameZ).Keep(f.frame),
            SpriteRow(look.icon, {look.iconX, look.iconY}, kCurrencyInnerZ).Under(0).Scale(look.iconScale),
            LabelRow("999999", 22, {look.amountX, 0.5f}, kCurrencyInnerZ).Under(0).Anchor(1, 0.5f)
                .Color(eng::Color3B::WHITE).Keep(f.amount),
        };
        // A negative plusX adds no button: the dimension stone, guild coin and equipment coin have
        // none.
        if (look.plusX >= 0)
            rows.push_back(ButtonRow("public_plus1.png", {look.plusX, 0.5f}, kCurrencyInnerZ,
                                     [kind](eng::ui::Button*) { plusTapped(kind); })
                               .Under(0).Scale(0.95f).OnBegan());
        BuildNodes(this, rows);
        if (f.frame) f.frame->setPosition(GameManager::GetVisiblePos(look.startX, kTop));
    }
    // Everything starts hidden; a frame appears only once a preset or placeFramesForRegion shows
    // it.
    if (mask_) mask_->setVisible(false);
    for (CurrencyFrame& f : frames_)
        if (f.frame) f.frame->setVisible(false);
}

// Applies a whole preset. Hidden frames are moved too, mostly to the centre, so code that later
// shows one by hand must also place it, as placeFramesForRegion does for gold.
void WorldScene::SetCurrencyFrame(const GameCurrencyFrameSetting& setting) {
    if (mask_) mask_->setVisible(setting.maskVisible);
    for (const GameCurrencyFrameSetting::Entry& e : setting.entries) {
        eng::Node* frame = currencyFrame(e.kind);
        if (!frame) continue;
        frame->setVisible(e.visible);
        frame->setPosition(GameManager::GetVisiblePos(e.position.x, e.position.y));
    }
}

// Several screens share a row: castle, grocery, guild and potion all use row 4, with gold and ruby
// only. A change to that row changes all of them, and the plain forms of the package shop and the
// temple too.
void WorldScene::SetCurrencyFrame_DefaultLobby() { SetCurrencyFrame(presets().rows[0]); }
void WorldScene::SetCurrencyFrame_CharacterStatus() { SetCurrencyFrame(presets().rows[1]); }
void WorldScene::SetCurrencyFrame_CharacterEnhancement() { SetCurrencyFrame(presets().rows[2]); }
void WorldScene::SetCurrencyFrame_Arena() { SetCurrencyFrame(presets().rows[3]); }
void WorldScene::SetCurrencyFrame_Castle() { SetCurrencyFrame(presets().rows[4]); }
void WorldScene::SetCurrencyFrame_Grocery() { SetCurrencyFrame(presets().rows[4]); }
void WorldScene::SetCurrencyFrame_Guild() { SetCurrencyFrame(presets().rows[4]); }
void WorldScene::SetCurrencyFrame_Potion() { SetCurrencyFrame(presets().rows[4]); }
void WorldScene::SetCurrencyFrame_Forge() { SetCurrencyFrame(presets().rows[5]); }
void WorldScene::SetCurrencyFrame_Pet() { SetCurrencyFrame(presets().rows[6]); }
// Plain gives just gold and ruby; otherwise row 7 adds the mask, the dimension stone and the guild
// coin.
void WorldScene::SetCurrencyFrame_PackageShop(bool plain) { SetCurrencyFrame(presets().rows[plain ? 4 : 7]); }
void WorldScene::SetCurrencyFrame_IapShop() { SetCurrencyFrame(presets().rows[8]); }
void WorldScene::SetCurrencyFrame_Empty() { SetCurrencyFrame(presets().rows[9]); }
// The plain form leaves out the soul stone that row 10 shows in the third place.
void WorldScene::SetCurrencyFrame_Temple(bool plain) { SetCurrencyFrame(presets().rows[plain ? 4 : 10]); }
void WorldScene::SetCurrencyFrame_Costume() { SetCurrencyFrame(presets().rows[11]); }

void WorldScene::setAmount(int kind, int64_t amount) {
    if (eng::Label* l = currencyLabel(kind)) l->setText(Util::numberToCurrency(amount));
}

// The label is a child of the gold frame, so it moves and hides with it. Each gain gets its own
// label, and quick gains can overlap without disturbing one another.
void WorldScene::floatGoldGain(int64_t gain) {
    eng::Node* frame = currencyFrame(CURRENCY_FRAME_GOLD);
    if (!frame) return;
    std::vector<eng::Node*> n = BuildNodes(frame, {
        LabelRow("+" + std::to_string(gain), 23, {0.72f, 0.5f}, kCurrencyInnerZ).Anchor(1, 0.5f)
            .Color(255, 215, 0).Opacity(0),
    });
    if (n.empty() || !n[0]) return;
    // The label starts at opacity 0, fades in for 0.4 s, then rises 50 points while fading out for
    // 0.8 s. RemoveSelf must come last: it takes the label off the frame after 1.2 s, else they
    // would pile up.
    n[0]->runAction(eng::Sequence::make(
        eng::FadeIn::create(0.4f),
        eng::Spawn::make(eng::MoveBy::create(0.8f, eng::Vec2(0, 50)), eng::FadeOut::create(0.8f)),
        eng::RemoveSelf::create()));
}

namespace {

// The change of an amount the server sent; amounts far apart (a bad record)
// saturate instead of overflowing.
int64_t moneyGain(int64_t now, int64_t before) {
    int64_t gain = 0;
    // The builtin returns true on overflow. That needs operands of opposite sign, so comparing
    // them is enough to tell which end to saturate to.
    if (!__builtin_sub_overflow(now, before, &gain)) return gain;
    return now > before ? INT64_MAX : INT64_MIN;
}

}  // namespace

// Refreshes the gold and ruby amounts and announces the gain in the way the reason asks for. Gains
// are measured against the amounts of the last call: with 1000 remembered and 1250 in the record
// the gain is 250, and a second call with the same record finds 0.
void WorldScene::updateMoney(UpdateMoneyReason reason) {
    const PlayerBaseRecord* record = PlayerRecord();
    if (!record) return;
    // Both gains have to be taken before lastGold_ and lastRuby_ are overwritten below. Those
    // advance for every reason, the silent one included, so a later gain never counts an earlier
    // change again.
    const int64_t goldGain = moneyGain(record->gold(), lastGold_);
    const int64_t rubyGain = moneyGain(record->diamonds(), lastRuby_);
    setAmount(CURRENCY_FRAME_GOLD, record->gold());
    setAmount(CURRENCY_FRAME_RUBY, record->diamonds());
    lastGold_ = record->gold();
    lastRuby_ = record->diamonds();
    const bool inLobby = World::GetInstance()->IsInLobby();
    GameController* gc = GameController::GetInstance();
    if (reason == kMoneyReasonHuntA || reason == kMoneyReasonHuntB) {
        if (goldGain > 0) floatGoldGain(goldGain);
    } else if (reason == kMoneyReasonOffline) {
        // The gain is not tested here, so this message appears even for 0.
        currencyMessage(TextFormat::Format(currencyText("OFFLINE_REWARD_PAYING"), goldGain), kCurrencyMessageGain);
    } else if (reason != kMoneyReasonSilent && reason >= kMoneyReasonRewardFirst && reason <= kMoneyReasonRewardLast) {
        // Gold and ruby are tested apart, so one update can announce both. A loss is not
        // announced; it only lowers the shown amount.
        if (goldGain > 0) {
            // In the lobby the gain plays as a receive effect, elsewhere it is a short text
            // message.
            if (inLobby && gc)
                gc->ShowItemReceiveEffect(REWARD_ATTACHMENT_GOLD, 0, 0, goldGain);
            else
                currencyMessage(TextFormat::Format(currencyText("UPDATE_MONEY_COMMON_GOLD"), goldGain),
                                kCurrencyMessageGain);
        }
        if (rubyGain > 0) {
            if (inLobby && gc)
                gc->ShowItemReceiveEffect(REWARD_ATTACHMENT_DIAMOND, 0, 0, rubyGain);
            else
                currencyMessage(TextFormat::Format(currencyText("UPDATE_MONEY_COMMON_DIA"), rubyGain),
                                kCurrencyMessageGain);
        }
    }
}

void WorldScene::updateDimensionStone() {
    const PlayerBaseRecord* record = PlayerRecord();
    if (!record) return;
    const int32_t now = record->energy();
    // Widened to 64 bits before subtracting, so two far apart 32-bit amounts cannot overflow. From
    // 5 to 8 stones announces 3; spending announces nothing but still moves the remembered amount.
    const int64_t gain = int64_t(now) - lastDimensionStone_;
    if (gain > 0)
        currencyMessage(TextFormat::Format(currencyText("REWARD_ACQUIRE_GROCERY"), currencyText("DIMENSION_STONE"),
                                           Util::numberToCurrency(gain)),
                        kCurrencyMessagePlain);
    lastDimensionStone_ = now;
    setAmount(CURRENCY_FRAME_DIMENSION_STONE, now);
}

// These three are inventory items, not fields of the player record, so they are counted afresh on
// each call. They give no message, since showAcquiredItem announces such items.
void WorldScene::updateGuildCoin() { setAmount(CURRENCY_FRAME_GUILD_COIN, heldGrocery(kGuildCoinItem)); }
void WorldScene::updateSoulStone() { setAmount(CURRENCY_FRAME_SOUL_STONE, heldGrocery(kSoulStoneItem)); }
void WorldScene::updateEquipmentCoin() { setAmount(CURRENCY_FRAME_EQUIPMENT_COIN, heldGrocery(kEquipmentCoinItem)); }

void WorldScene::updateAll() {
    // Reason 0 matches no branch of updateMoney, so this sets the amounts and the remembered
    // values without any message. The dimension stone takes no reason: a rise since its last
    // update is announced here as well.
    updateMoney(0);
    updateDimensionStone();
    updateGuildCoin();
    updateSoulStone();
    updateEquipmentCoin();
}

// Announces the consumables gained in an item list and refreshes the coin frames it touches. The
// frames are counted from the inventory, not from the packet, so the inventory must already hold
// the change when this runs.
void WorldScene::showAcquiredItem(const PacketBase& packet) {
    const int16_t count = packet.i16(kItemListCountOffset);
    const size_t first = kItemListCountOffset + 2;
    // The whole list is checked before any record is read: 3 records need 72 bytes after the
    // count. The negative test comes first, because a negative count turned into size_t would be
    // huge.
    if (count < 0 || !packet.has(first, size_t(count) * kItemListEntrySize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,item list count past its entries, count:%d", LOG_SRC, int(count));
        return;
    }
    const bool inLobby = World::GetInstance()->IsInLobby();
    for (int i = 0; i < count; ++i) {
        // Record 2 starts at byte 2 + 2 * 24 = 50. The sub-packet lets the fields be read at their
        // offsets within the record.
        const PacketBase e = packet.sub(first + size_t(i) * kItemListEntrySize, kItemListEntrySize);
        const int8_t kind = e.i8(kItemEntryKind);
        const int8_t type = e.i8(kItemEntryType);
        const int16_t dataId = e.i16(kItemEntryDataId);
        // 0 means there is nothing to announce, as for a lowered count or another kind of change;
        // the record still goes on to the frame refresh below.
        int64_t amount = 0;
        // A new item was gained with its full count. For one already held only the gained field
        // tells the difference: a stack grown from 10 to 15 announces 5.
        if (kind == kItemAdded) amount = e.i32(kItemEntryCount);
        else if (kind == kItemCountChanged && e.i32(kItemEntryGained) > 0) amount = e.i32(kItemEntryGained);
        // The open my-pet panel shows its food itself; only this record is
        // left out, the others keep their display and their frames.
        if (amount > 0 && dataId == kPetFoodItem && PanelManager::GetInstance()->IsVisible(PanelType::MyPetPanel))
            continue;
        if (amount > 0 && type == ITEM_TYPE_CONSUMABLE && dataId > 0) {
            const GroceryData* row = GameData::GetInstance()->GetGroceryData(dataId);
            // The row supplies the item's title. Without it this record is logged and skipped, its
            // frame refresh included, while the remaining records go on.
            if (!row) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, dataId:%d", LOG_SRC, int(dataId));
                continue;
            }
            GameController* gc = GameController::GetInstance();
            if (inLobby && gc)
                gc->ShowItemReceiveEffect(REWARD_ATTACHMENT_GROCERY, 0, dataId, amount);
            else
                currencyMessage(TextFormat::Format(currencyText("REWARD_ACQUIRE_GROCERY"),
                                                   currencyText(row->titleAlias.c_str()),
                                                   Util::numberToCurrency(amount)),
                                kCurrencyMessagePlain);
        }
        // Both the type and the id must match, as the coin frames count consumables only. This is
        // reached with an amount of 0 too, so spent coins lower their frame.
        if (type != ITEM_TYPE_CONSUMABLE) continue;
        if (dataId == kGuildCoinItem) updateGuildCoin();
        else if (dataId == kSoulStoneItem) updateSoulStone();
        else if (dataId == kEquipmentCoinItem) updateEquipmentCoin();
    }
}

// Region 0 takes the whole lobby preset. Anywhere else only gold and ruby, and in one game type
// the dimension stone, are set by hand; the mask and the other frames stay as the last preset left
// them.
void WorldScene::placeFramesForRegion() {
    World* world = World::GetInstance();
    if (world->GetRegionId() == 0) {
        SetCurrencyFrame_DefaultLobby();
        return;
    }
    eng::Node* gold = currencyFrame(CURRENCY_FRAME_GOLD);
    // With the ruby frame hidden below, gold moves right, close to the ruby's lobby place at 0.84.
    if (gold) gold->setPosition(GameManager::GetVisiblePos(0.82f, kTop));
    // This game type shows neither gold nor dimension stones; every other one outside region 0
    // shows gold again.
    if (world->GetGameType() == GameType::RankerCut) {
        if (gold) gold->setVisible(false);
        if (eng::Node* stone = currencyFrame(CURRENCY_FRAME_DIMENSION_STONE)) stone->setVisible(false);
    } else if (gold) {
        gold->setVisible(true);
    }
    if (eng::Node* ruby = currencyFrame(CURRENCY_FRAME_RUBY)) ruby->setVisible(false);
}

// Builds the banner once and leaves it in the scene, unseen. The fades run on the banner node
// alone, and Cascade() on it and its labels makes the texts fade along.
void WorldScene::initPremiumBuffNotification() {
    std::vector<eng::Node*> n = BuildNodes(this, {
        SpriteRow("premium_all_fever.png", {0, 0}, kPremiumBannerZ).Cascade().Keep(banner_),
        LabelRow("", 28, {0.5f, 0.305f}, kCurrencyInnerZ).Under(0).GlobalFont().Color(eng::Color3B::WHITE)
            .Outline(eng::Color4B::BLACK, 1).Cascade().Keep(bannerTitle_),
        LabelRow("+" + currencyText("TEXT_VIP_FEVER_DESC"), 24, {0.5f, 0.035f}, kCurrencyInnerZ).Under(0)
            .Color(180, 255, 40).Outline(eng::Color4B::BLACK, 2).Cascade(),
    });
    if (!banner_) return;
    banner_->setPosition(GameManager::GetVisiblePos(0.5f, 0.75f));
    // Transparent rather than invisible, since showPremiumBanner only runs fades and never calls
    // setVisible.
    banner_->setOpacity(0);
}

void WorldScene::showPremiumBanner(const PacketBase& packet) {
    if (!banner_) return;
    const int8_t length = packet.i8(kPremiumNameLengthOffset);
    const std::string_view field = packet.text(kPremiumNameOffset, kPremiumNameField);
    // The shorter of the stated length and the field wins: 10 takes 10 characters, 40 takes the
    // field's 25. A negative length becomes a huge size_t and so takes the whole field as well.
    const std::string name(field.substr(0, std::min(field.size(), size_t(length))));
    // A notice that comes while the banner is up restarts it; two sequences at once would both
    // drive its opacity and scale.
    banner_->stopAllActions();
    if (bannerTitle_) bannerTitle_->setText(TextFormat::Format(currencyText("TEXT_VIP_FEVER_TITLE"), name));
    banner_->setScale(0.5f);
    // It grows past its size to 1.2 while fading in, settles to 1.0, stays 4.5 s and fades out,
    // 6.1 s in all. It ends transparent, ready for the next notice.
    banner_->runAction(eng::Sequence::make(
        eng::Spawn::make(eng::FadeIn::create(0.5f), eng::ScaleTo::create(0.5f, 1.2f)), eng::ScaleTo::create(0.1f, 1.0f),
        eng::Delay::create(4.5f), eng::FadeOut::create(1.0f)));
}
