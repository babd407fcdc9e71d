/*
 * Keeps the player's potion decks and recounts the weight of the deck in use after each change to
 * them. Answers from the game server come in through the handler table at the end, change the
 * decks and end in calculateWeight. New battle values or a region entry can start the balancing,
 * which turns the room between weight and limit into buy or sell requests. The balancing leaves
 * the slots alone: they change when the answers arrive. weightLimit_ is written by Load and
 * UpdateAutoPotionSetting alone, so in between it is the limit that new battle values are compared
 * with.
 */
#include "Classes/Shops/PotionSlot.h"

#include <cstring>

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/StoredSettings.h"
#include "Classes/Character/SkillUpgradeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Net/Messages/MoneyPotionMessages.h"
#include "Classes/Player/Listeners.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CreatureType.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"

namespace {

// A balancing never asks for more of one slot than a count can hold.
constexpr int32_t kPotionSlotMaxCount = 32767;
// The badges the automatic refill waits for.
constexpr NotificationType kPotionSlotRefillBadges[] = {NOTIFICATION_ARENA_OPEN, NOTIFICATION_REINCARNATION_PENDING};

// Both bounds are needed because deck numbers come in signed: -1 fails the first test and 5 the
// second, so neither becomes an index into decks_.
bool potionDeckInRange(int deck) { return deck >= 0 && deck < PotionSlot::kDecks; }

const User* potionSlotUser() { return World::CurrentUser(); }

// Without a user the limit reads 0. UpdateAutoPotionSetting stops at its own user check in that
// case, so the 0 does not lead to a sale.
int32_t potionSlotWeightLimit() {
    const User* user = potionSlotUser();
    return user ? user->GetBattleParameter().potionWeightLimit() : 0;
}

// Null while there is no game manager or no connector. fillDeck and shedDeck test the result and
// then send nothing.
GameChannel* potionSlotChannel() {
    if (!Singleton<GameManager>::Exists()) return nullptr;
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    return net ? net->GetGameChannel() : nullptr;
}

// A table float cut toward zero, held to the int range.
int32_t potionSlotTruncate(float v) {
    // NaN is the one float that differs from itself. It has to go first, since both range tests
    // below are false for it and the cast would then be undefined.
    if (!(v == v)) return 0;
    // 2147483520 is the largest float below 2 to the 31st, so whatever passes this test can be
    // cast without leaving the int range.
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return int32_t(v);
}

// Tells the balancing what to do with a slot: count with the unit, leave the slot out, or give up
// the whole balancing. The unit is written for Found alone.
enum class PotionUnit { Found, PassOver, NoPotion };

// The weight one more potion of the slot adds, with the skill upgrade's
// share cut to a whole number, as the balancing counts it.
PotionUnit potionSlotUnit(int16_t potionId, const SkillUpgradeManager& upgrades, int64_t& unit) {
    const PotionData* potion = GameData::GetInstance()->GetPotionData(potionId);
    if (!potion) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,potion data is null", LOG_SRC);
        return PotionUnit::NoPotion;
    }
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    // The potion's first effect picks the knight skill whose upgrade changes the weight. Without
    // tables the skill is null, so the function leaves before the tables are dereferenced further
    // down.
    const SkillData* skill =
        tables ? GetSkillDataByEffectType(*tables, CREATURE_KNIGHT, EffectType(potion->effects[0].type)) : nullptr;
    if (!skill) return PotionUnit::PassOver;
    int32_t added = 0;
    // A skill without an upgrade of the player's adds nothing, and the potion counts with its own
    // weight.
    if (const SkillUpgrade* own = upgrades.GetByDataId(skill->groupId)) {
        const SkillUpgradeData* row = GetSkillUpgradeData(*tables, own->GetSkillId(), own->GetStep());
        if (!row) return PotionUnit::PassOver;
        added = potionSlotTruncate(row->weight);
    }
    // Added in 64 bits, so two large 32-bit values cannot overflow. A potion of weight 10 with an
    // upgrade weight of 2.5 gives a unit of 12 here, while calculateWeight counts 12.5 for it.
    unit = int64_t(potion->weight) + added;
    return PotionUnit::Found;
}

}  // namespace

void PotionSlot::Load(int8_t currentDeck, const PotionSlotProperty* decks) {
    // A null pointer empties the five decks instead of leaving the old ones.
    for (int i = 0; i < kDecks; ++i) decks_[i] = decks ? decks[i] : PotionSlotProperty();
    if (potionDeckInRange(currentDeck))
        currentDeck_ = currentDeck;
    else
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion deck, deckIndex:%d", LOG_SRC, int(currentDeck));
    // Has to follow the two steps above, because the count reads both the deck contents and the
    // deck in use.
    calculateWeight();
    weightLimit_ = potionSlotWeightLimit();
}

PotionSlotProperty PotionSlot::GetDeck(int deck) const {
    return potionDeckInRange(deck) ? decks_[deck] : PotionSlotProperty();
}

// Changes a deck by copying its bytes out, patching them and loading them back. With info, one
// slot's record is overwritten at slot times the record size; with null, the whole deck is zeroed
// and slot is ignored. Neither index is checked here, so callers must pass a deck and a slot in
// range.
void PotionSlot::setSlots(int deck, int slot, const PotionSlotInfo* info) {
    uint8_t bytes[PotionSlotProperty::kSize];
    std::memcpy(bytes, decks_[deck].data(), sizeof bytes);
    if (info)
        std::memcpy(bytes + size_t(slot) * PotionSlotInfo::kSize, info->data(), PotionSlotInfo::kSize);
    else
        std::memset(bytes, 0, sizeof bytes);
    decks_[deck].LoadBytes(bytes, sizeof bytes);
}

void PotionSlot::UpdateDeck(const PotionSlotProperty& deck) {
    // Needs no range check: currentDeck_ starts at 0 and takes a new value only after Load or
    // ChangeDeck has checked it.
    decks_[currentDeck_] = deck;
    calculateWeight();
}

void PotionSlot::UpdatePotionSlot(int8_t slot, const PotionSlotInfo& info) {
    // The unsigned cast covers both ends in one test: -1 becomes 255 and is refused like 5.
    if (uint8_t(slot) >= PotionSlotProperty::kSlots) return;
    setSlots(currentDeck_, slot, &info);
    calculateWeight();
}

void PotionSlot::ChangeDeck(int8_t deck) {
    if (uint8_t(deck) >= kDecks) return;
    currentDeck_ = deck;
    // The weight belongs to the deck in use, so a switch needs a new count. The stored limit stays
    // as it was.
    calculateWeight();
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,currentDeckIndex:%d", LOG_SRC, int(deck));
}

void PotionSlot::ClearCurrentDeck() {
    setSlots(currentDeck_, 0, nullptr);
    calculateWeight();
}

void PotionSlot::ClearDeck(int8_t deck) {
    if (uint8_t(deck) >= kDecks) return;
    setSlots(deck, 0, nullptr);
    // Matters when the cleared deck is the one in use; for another deck this counts the same slots
    // again.
    calculateWeight();
}

void PotionSlot::ClearAll() {
    for (int d = 0; d < kDecks; ++d) setSlots(d, 0, nullptr);
    calculateWeight();
}

// Adds count times (potion weight plus upgrade weight) for each slot that counts, and cuts the sum
// to a whole number after each one. Two slots of 3 potions at 12.5 give 37.5, cut to 37, then
// 74.5, cut to 74.
void PotionSlot::calculateWeight() {
    currentWeight_ = 0;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    for (int s = 0; s < PotionSlotProperty::kSlots; ++s) {
        const PotionSlotInfo info = decks_[currentDeck_].slot(s);
        // A slot is empty when either its id or its count is 0, and is passed without a log line.
        if (info.potionId() == 0 || info.count() == 0) continue;
        if (info.count() < 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion count, deckIndex:%d, potionId:%d, potionCount:%d",
                       LOG_SRC, int(currentDeck_), int(info.potionId()), int(info.count()));
            continue;
        }
        const PotionData* potion = GameData::GetInstance()->GetPotionData(info.potionId());
        if (!potion) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion id, dataId:%d", LOG_SRC, int(info.potionId()));
            continue;
        }
        const SkillData* skill =
            tables ? GetSkillDataByEffectType(*tables, CREATURE_KNIGHT, EffectType(potion->effects[0].type)) : nullptr;
        // Potions without a knight skill add no weight, which matches the balancing passing over
        // them.
        if (!skill) continue;
        const User* user = potionSlotUser();
        const SkillUpgradeManager* upgrades = user ? user->GetSkillUpgradeManager() : nullptr;
        // Without a user or an upgrade manager the weight stays at the 0 set above.
        if (!upgrades) return;
        float added = 0;
        if (const SkillUpgrade* own = upgrades->GetByDataId(skill->groupId)) {
            const SkillUpgradeData* row = GetSkillUpgradeData(*tables, own->GetSkillId(), own->GetStep());
            // A missing upgrade row leaves the slot out of the weight, as potionSlotUnit leaves it
            // out of the balancing.
            if (!row) continue;
            added = row->weight;
        }
        // Held to the int range: a count times a weight can pass it.
        const float unit = float(potion->weight) + added;
        currentWeight_ = potionSlotTruncate(float(currentWeight_) + unit * float(info.count()));
    }
}

void PotionSlot::UpdateAutoPotionSetting() {
    calculateWeight();
    // Stored even if no request follows, so the next battle values with the same limit do not
    // start another balancing.
    weightLimit_ = potionSlotWeightLimit();
    const User* user = potionSlotUser();
    const SkillUpgradeManager* upgrades = user ? user->GetSkillUpgradeManager() : nullptr;
    if (!upgrades) return;
    // Taken in 64 bits so the difference cannot overflow. With a limit of 100, a weight of 70
    // leaves 30 to fill and a weight of 130 gives -30 to shed; at exactly 100 nothing is sent.
    const int64_t room = int64_t(weightLimit_) - currentWeight_;
    if (room > 0)
        fillDeck(*upgrades, room);
    else if (room < 0)
        shedDeck(*upgrades, room);
}

// One potion at a time over the slots that hold potions, from the slot after
// the last one served, until the first potion that no longer fits.
void PotionSlot::fillDeck(const SkillUpgradeManager& upgrades, int64_t room) {
    const PotionSlotProperty& deck = decks_[currentDeck_];
    // Purchases are tallied first and sent at the end. With room 25, the cursor at 0 and potions
    // of unit 10 in slots 0 and 1 alone, the first pass takes one of each and leaves 5; the second
    // finds that 5 does not hold 10 and ends the filling.
    int32_t buy[PotionSlotProperty::kSlots] = {};
    bool added = true;
    // Another pass needs a potion bought in the last one. As a bought potion takes at least 1 from
    // the room, the loop ends.
    while (added) {
        added = false;
        // The cursor stands at 5 once the last slot is done, and wraps to slot 0 here. It is a
        // member, so the next filling goes on where this one stopped.
        if (autoBuyCursor_ > PotionSlotProperty::kSlots - 1) autoBuyCursor_ = 0;
        for (int s = autoBuyCursor_; s < PotionSlotProperty::kSlots; ++s) {
            const PotionSlotInfo info = deck.slot(s);
            if (info.count() <= 0) {
                autoBuyCursor_ = s + 1;
                continue;
            }
            int64_t unit = 0;
            const PotionUnit found = potionSlotUnit(info.potionId(), upgrades, unit);
            if (found == PotionUnit::NoPotion) return;
            if (found == PotionUnit::PassOver) continue;
            // A potion that weighs nothing would never fill the room.
            if (unit <= 0) {
                autoBuyCursor_ = s + 1;
                continue;
            }
            // The quotient is cut to a whole number: 25 over 10 gives 2 and fits, 5 over 10 gives
            // 0 and does not. The break leaves the cursor where it is, so if this pass had bought
            // something, the next one meets the same slot, breaks again and ends the loop.
            if (room <= 0 || int64_t(float(room) / float(unit)) < 1 || buy[s] >= kPotionSlotMaxCount) break;
            room -= unit;
            ++buy[s];
            added = true;
            autoBuyCursor_ = s + 1;
        }
    }
    GameChannel* channel = potionSlotChannel();
    // One request per slot carries the whole tally. currentWeight_ is left alone here and is
    // counted again as the answers change the slots.
    for (int s = 0; s < PotionSlotProperty::kSlots; ++s)
        if (buy[s] > 0 && channel) channel->Send(kBuyPotionReq, int8_t(s), deck.slot(s).potionId(), buy[s]);
}

// One potion per slot and pass from slot 0 on, never more than a slot holds.
void PotionSlot::shedDeck(const SkillUpgradeManager& upgrades, int64_t room) {
    const PotionSlotProperty& deck = decks_[currentDeck_];
    // With 25 too much and potions of unit 10, two in slot 0 and one in slot 1, the first pass
    // marks one of each and leaves 5 too much. The second marks the other one of slot 0, which
    // ends 5 below the limit.
    int32_t sell[PotionSlotProperty::kSlots] = {};
    bool marked = true;
    // A pass that marks nothing ends the loop even while the deck is too heavy. Since each tally
    // is capped by its slot's count, the passes run out.
    while (room < 0 && marked) {
        marked = false;
        for (int s = 0; s < PotionSlotProperty::kSlots; ++s) {
            const PotionSlotInfo info = deck.slot(s);
            if (info.count() <= 0 || sell[s] >= info.count()) continue;
            int64_t unit = 0;
            const PotionUnit found = potionSlotUnit(info.potionId(), upgrades, unit);
            if (found == PotionUnit::NoPotion) return;
            // Stops the marking in the middle of a pass as soon as the excess is gone, so later
            // slots keep their potions.
            if (found == PotionUnit::PassOver || room >= 0) continue;
            ++sell[s];
            room += unit;
            marked = true;
        }
    }
    GameChannel* channel = potionSlotChannel();
    for (int s = 0; s < PotionSlotProperty::kSlots; ++s)
        if (sell[s] > 0 && channel) channel->Send(kSellPotionReq, int8_t(s), deck.slot(s).potionId(), sell[s]);
}

// Buy and sell answers: the slot of the deck in use and its new content.
void PotionSlot::slotChanged(const PacketBase& p) {
    PotionSlotInfo info;
    // Byte 0 is the slot and its new content follows from byte 1. A packet without that byte, or a
    // record that does not load, changes nothing.
    if (!p.has(0, 1) || !info.Load(p, 1)) return;
    UpdatePotionSlot(p.i8(0), info);
}

// The player has taken the deck byte; a deck outside 0..4 changes neither.
void PotionSlot::deckChanged(const PacketBase& p) {
    if (!p.has(0, 1)) return;
    const int8_t deck = p.i8(0);
    // Checked here as well as in ChangeDeck, which drops a bad deck silently, so that a wrong
    // answer leaves a log line.
    if (!potionDeckInRange(deck)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion deck, deckIndex:%d", LOG_SRC, int(deck));
        return;
    }
    ChangeDeck(deck);
}

// Clears the deck in use when the answer arrives; nothing is read from the packet.
void PotionSlot::deckCleared(const PacketBase&) { ClearCurrentDeck(); }

// The player has taken the record and the battle values, so the limit is
// the new one.
void PotionSlot::loggedIn(const PacketBase& p) {
    LoginRecord login(p);
    // Load reads kDecks entries from this array, so kPotionDecks must not be smaller than kDecks.
    PotionSlotProperty decks[LoginRecord::kPotionDecks];
    for (int i = 0; i < LoginRecord::kPotionDecks; ++i) decks[i] = login.potionDeck(i);
    Load(login.base().potionDeck(), decks);
}

// The player has taken the new battle values.
void PotionSlot::battleValuesChanged(const PacketBase&) { refillIfNeeded(potionSlotWeightLimit(), weightLimit_); }

// Compares the limit with the weight, not with the last limit. A deck of 80 under an unchanged
// limit of 100 is thus balanced here, while battleValuesChanged would see 100 against 100 and do
// nothing.
void PotionSlot::regionEntered(const PacketBase&) { refillIfNeeded(potionSlotWeightLimit(), currentWeight_); }

// The two loads only decide whether to start; UpdateAutoPotionSetting counts the weight and reads
// the limit again for itself.
void PotionSlot::refillIfNeeded(int32_t compared, int32_t against) {
    if (!World::Exists()) return;
    World* world = World::GetInstance();
    if (!world->IsInLobby()) return;
    // One badge with a count other than 0 is enough to hold the refill back. Nothing is queued, so
    // the refill waits for a later notice that passes these tests.
    for (NotificationType t : kPotionSlotRefillBadges)
        if (world->GetNotificationCount(t) != 0) return;
    if (!world->IsLobbyVisited()) return;
    const StoredData* stored = CurrentStoredData();
    if (!stored || stored->GetSettings().isSetPotionAutoOn != 1) return;
    if (compared == against) return;
    UpdateAutoPotionSetting();
}

// Buying and selling share a handler because both answers carry the slot's new content instead of
// a difference.
const Hears<PotionSlot> PotionSlot::kHears[] = {
    {GameMessage::ConnectServerRes, &PotionSlot::loggedIn},
    {GameMessage::BattleParameterSyncNotify, &PotionSlot::battleValuesChanged},
    {ArenaMessage::EnterRegionBattleNotify, &PotionSlot::regionEntered},
    {GameMessage::BuyPotionRes, &PotionSlot::slotChanged},
    {GameMessage::SellPotionRes, &PotionSlot::slotChanged},
    {GameMessage::ChangePotionDeckRes, &PotionSlot::deckChanged},
    {GameMessage::ClearPotionDeckRes, &PotionSlot::deckCleared},
};

HearsSpan<PotionSlot> PotionSlot::Hearing() { return HearsOf(kHears); }
