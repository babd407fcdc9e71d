/*
 * Decides when a bonus icon is shown and what its pop-up says. Init builds one button for one
 * kind; after that Update asks decide() whether the bonus is active, and touchAction() gathers the
 * text and end time and hands them to ShowBuffItemInfo. Both switch on type_, so a new kind needs
 * a case in each as well as an entry in kBuffIcons. World, player and tables are read afresh on
 * each call; without a world or player the icon is hidden and a touch does nothing. The widgets
 * share one pop-up, so an icon that appears or disappears normally closes it, whichever icon
 * opened it.
 */
#include "Classes/Hud/BuffItemNotificationWidget.h"

#include <cmath>
#include <iterator>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Guild/GuildOccupation.h"
#include "Classes/Guild/GuildOccupationManager.h"
#include "Classes/Hud/BuffPartyInfoPanel.h"
#include "Classes/Hud/HudOpeners.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/User.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/ScarecrowFeverTables.h"
#include "Server/CommonData/UpgradeTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"

namespace {

// Index by kind; 0 is no kind.
const char* const kBuffIcons[] = {
    "",
    "transparent_10x10.png",  // the party's image follows the count
    "ingame_guildbuff.png",
    "ingame_feverbuff.png",
    "ingame_adbuff.png",
    "ingame_expbuff.png",
    "ingame_potionbuff.png",
    "ingame_goldbuff.png",
    "ingame_dropbuff.png",
    "ingame_all_buff.png",
    "ingame_godblessbuff.png",
    "transparent_10x10.png",
};
// Kinds index the array directly, so kinds 1 to 11 need 12 entries, counting the empty one at 0.
// Adding a kind without an image fails to build.
static_assert(std::size(kBuffIcons) == size_t(kLastBuffItemType) + 1, "an icon for every kind");

// Indexed by the count minus kFewestInParty: a party of 2 takes entry 0 and a party of 5 entry 3.
const char* const kPartyIcons[] = {"icon_party2.png", "icon_party3.png", "icon_party4.png", "icon_party5.png"};
constexpr int kFewestInParty = 2, kMostInParty = 5;
const eng::Size kTouchAreaSize(580, 70);
// The bought boosters: items of type 5 with data ids 1 to 4; the ad boost
// bought with money is the premium item 3.
constexpr int8_t kBuffBoosterType = 5;
constexpr int8_t kAdsBoostItemType = 1;
constexpr int16_t kAdsBoostDataId = 3;
constexpr int kRankedGuilds = 10;

std::string buffText(const char* alias) { return TextManager::GetInstance()->GetTextData(alias); }

// Only the four booster kinds have an item; 0 is the answer for the others.
int16_t boosterDataId(BuffItemType type) {
    switch (type) {
        case BUFF_ITEM_TYPE_EXP_BOOSTER: return 1;
        case BUFF_ITEM_TYPE_POTION_BOOSTER: return 2;
        case BUFF_ITEM_TYPE_GOLD_BOOSTER: return 3;
        case BUFF_ITEM_TYPE_DROP_BOOSTER: return 4;
        default: return 0;
    }
}

// The default serves the drop booster, the one booster kind without its own case.
const char* boosterAlias(BuffItemType type) {
    switch (type) {
        case BUFF_ITEM_TYPE_EXP_BOOSTER: return "BUFF_EXP_UP";
        case BUFF_ITEM_TYPE_POTION_BOOSTER: return "BUFF_POTION_DURATION_UP";
        case BUFF_ITEM_TYPE_GOLD_BOOSTER: return "BUFF_GOLD_UP";
        default: return "BUFF_MATERIAL_UP";
    }
}

// Null when the player, the inventory or the item is missing, so callers can treat all three as
// "not held".
Item* heldItem(int8_t itemType, int16_t dataId) {
    User* u = HudUser();
    Inventory* inventory = u ? u->GetInventory() : nullptr;
    return inventory ? inventory->GetItemByDataId(itemType, dataId) : nullptr;
}

const RegionMapData* currentRegion() {
    const CommonData* t = CurrentTables();
    World* w = HudWorld();
    return t && w ? GetRegionMapData(*t, w->GetRegionId()) : nullptr;
}

// The player's guild among the first ten of the territory's ranking.
bool guildRanked() {
    World* w = HudWorld();
    User* u = HudUser();
    const RegionMapData* region = currentRegion();
    // A region whose guildOccupationId is 0 or less has no territory to rank in.
    if (!w || !u || !region || region->guildOccupationId <= 0) return false;
    GuildOccupationManager* manager = u->GetGuildOccupationManager();
    // The record of the territory the field names, not of the field itself.
    const GuildOccupation* record = manager ? manager->FindGuildOccupation(int16_t(region->guildOccupationId)) : nullptr;
    if (!record || record->GetRankingCount() == 0) return false;
    const int64_t mine = u->GetGuildNo();
    for (int i = 0; i < kRankedGuilds; ++i) {
        const auto* entry = record->GetRankingInfoByIndex(i);
        // A ranking shorter than ten ends the search at the first missing entry.
        if (!entry) break;
        // Entries with guild number 0 are passed over, so a player whose own number is 0 does not
        // match one of them.
        if (entry->guildNo() != 0 && entry->guildNo() == mine) return true;
    }
    return false;
}

bool growingSupport() {
    User* u = HudUser();
    const CommonRuleData* r = CurrentCommonRules();
    // Strictly below the level: with a limit of 30, level 29 still gets the support and level 30
    // does not.
    return u && r && u->GetUserLevel() < r->growing_support_level;
}

// The rank counts from 0 here, unlike in templeBonus. Rank 4, shown to the player as 5, still gets
// the third bonus, and rank 5 gets the fourth. A negative rank or one above 9 gives 0.
int16_t guildBonus(int rank) {
    const CommonRuleData* r = CurrentCommonRules();
    if (!r) return 0;
    if (rank == 0) return r->guildRegionRankerBonus1;
    if (rank == 1) return r->guildRegionRankerBonus2;
    if (rank >= 2 && rank <= 4) return r->guildRegionRankerBonus3;
    if (rank >= 5 && rank <= 9) return r->guildRegionRankerBonus4;
    return 0;
}

// The rank counts from 1: rank 5 gets the third bonus, rank 6 the fourth, and rank 11 gives 0.
float templeBonus(int rank) {
    const CommonRuleData* r = CurrentCommonRules();
    if (!r) return 0;
    if (rank == 1) return r->temple_donation_exp_bonus_1;
    if (rank == 2) return r->temple_donation_exp_bonus_2;
    if (rank >= 3 && rank <= 5) return r->temple_donation_exp_bonus_3;
    if (rank >= 6 && rank <= 10) return r->temple_donation_exp_bonus_4;
    return 0;
}

// "Gold 200%, Exp 100%": each ratio above 0, cut to a whole number first.
std::string feverText(const FeverData& fever) {
    const std::pair<const char*, float> parts[] = {{"COMMON_TEXT_GOLD", fever.goldRatio},
                                                   {"TEXT_ITEM", fever.itemRatio},
                                                   {"COMMON_TEXT_ENHANCE_SCROLL", fever.enhanceScrollRatio},
                                                   {"COMMON_TEXT_EXP", fever.expRatio}};
    std::string out;
    for (const auto& [alias, ratio] : parts) {
        if (ratio <= 0) continue;
        // The separator depends on the text so far, not on the index, so a skipped first part
        // leaves no leading comma.
        if (!out.empty()) out += ", ";
        // A ratio of 2.5 is cut to 2 and printed as 200%.
        out += TextFormat::Format("%s %d%%", buffText(alias), int(std::trunc(ratio)) * 100);
    }
    return out;
}

}  // namespace

BuffItemNotificationWidget::~BuffItemNotificationWidget() {
    // The touch handler captures this widget, while the scene graph can keep the button longer.
    // held_ keeps the button alive until here, so the handler can be cleared before the widget is
    // gone; it is empty when Init built nothing.
    if (held_) held_->onTouch(nullptr);
}

std::string BuffItemNotificationWidget::IconImage(BuffItemType type) {
    // The range check comes first because the kind is used as an array index.
    return type >= kFirstBuffItemType && type <= kLastBuffItemType ? kBuffIcons[type] : "";
}

void BuffItemNotificationWidget::Init(eng::Node* parent, const eng::Vec2& position, BuffItemType type) {
    // A second call is ignored once the button exists, so a widget keeps its first kind and
    // parent.
    if (!parent || button_) return;
    if (type < kFirstBuffItemType || type > kLastBuffItemType) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid buff item type, type:%d", LOG_SRC, int(type));
        return;
    }
    type_ = type;
    BuildNodes(parent, {
        ButtonRow(IconImage(type), {0, 0}, 100, [this](eng::ui::Button*) { touchAction(); })
            .Offset(position.x, position.y).Name("buff_" + std::to_string(int(type))).Keep(button_),
    });
    if (!button_) return;
    held_ = button_;
    // This kind has only a transparent image, so its button is enlarged to 580 by 70 to cover the
    // area to be touched.
    if (type == BUFF_ITEM_TYPE_ENHANCE_BONUS) {
        button_->setNineSlice(true);
        button_->setContentSize(kTouchAreaSize);
    }
}

bool BuffItemNotificationWidget::IsShown() const { return button_ && button_->isVisible(); }

void BuffItemNotificationWidget::SetBuffItemPosition(const eng::Vec2& position) {
    if (button_) button_->setPosition(position);
}

// Answers for the current kind and, for the party, also swaps the button's image. It uses button_
// without a test, so the caller must have checked it, as Update does.
bool BuffItemNotificationWidget::decide(bool& check) {
    World* w = HudWorld();
    User* u = HudUser();
    if (!w || !u) return false;
    const bool field = w->IsInHuntingField();
    const GameType g = w->GetGameType();
    const bool tower = g == GameType::Tower, occupation = g == GameType::GuildOccupation;
    switch (type_) {
        case BUFF_ITEM_TYPE_PARTY: {
            if (!field && !occupation && g != GameType::Dungeon) return false;
            const int alive = HudAliveCharacters();
            // A negative count means the number is not known now. The icon is hidden, but clearing
            // check keeps Update from closing an open pop-up.
            if (alive < 0) {
                check = false;
                return false;
            }
            const bool counted = alive >= kFewestInParty && alive <= kMostInParty;
            // With 4 alive the index is 4 - 2 = 2, the image for four. Outside 2 to 5 the
            // transparent image is set and the icon is hidden.
            const std::string image = counted ? kPartyIcons[alive - kFewestInParty] : kBuffIcons[type_];
            button_->setImages(image, image, image, eng::ui::TextureType::FRAME);
            return counted;
        }
        case BUFF_ITEM_TYPE_GUILD_OCCUPATION: return field && guildRanked();
        case BUFF_ITEM_TYPE_FEVER: {
            if (!field && g != GameType::Training) return false;
            const CommonData* t = CurrentTables();
            const FeverData* fever = t && w->GetFeverDataId() > 0 ? GetFeverData(*t, w->GetFeverDataId()) : nullptr;
            // The fever must belong to the game type being played, so one meant for another mode
            // shows no icon.
            return fever && fever->gameType == int32_t(g);
        }
        case BUFF_ITEM_TYPE_ADS_BOOST: return (field || occupation || tower) && u->IsAdsBoosting();
        case BUFF_ITEM_TYPE_POTION_BOOSTER:
            // Unlike the three boosters below, this one is not shown in the tower.
            return (field || occupation) && heldItem(kBuffBoosterType, boosterDataId(type_));
        case BUFF_ITEM_TYPE_EXP_BOOSTER:
        case BUFF_ITEM_TYPE_GOLD_BOOSTER:
        case BUFF_ITEM_TYPE_DROP_BOOSTER:
            return (field || occupation || tower) && heldItem(kBuffBoosterType, boosterDataId(type_));
        case BUFF_ITEM_TYPE_PREMIUM:
            return (field || g == GameType::Training) && (growingSupport() || w->IsPremiumBuffOn());
        case BUFF_ITEM_TYPE_TEMPLE_BLESSING: return field && u->GetGuildDonation() > 0;
        case BUFF_ITEM_TYPE_ENHANCE_BONUS: return true;
    }
    return false;
}

void BuffItemNotificationWidget::Update() {
    if (!button_) return;
    // Read before setVisible, so that only a real change closes the pop-up. Closing on every call
    // would shut it right after it opened.
    const bool before = button_->isVisible();
    bool check = true;
    const bool shown = decide(check);
    button_->setVisible(shown);
    if (check && shown != before) PanelManager::GetInstance()->HidePanel(PanelType::BuffItemInfoPanel);
}

void BuffItemNotificationWidget::touchAction() {
    World* w = HudWorld();
    User* u = HudUser();
    const CommonData* t = CurrentTables();
    // Checked once for all kinds, so the cases below use the world, player and tables freely.
    if (!button_ || !w || !u || !t) return;
    const eng::Vec2 at = button_->position();
    auto open = [&](const std::string& s, int64_t endTime, const eng::Vec2& where) {
        ShowBuffItemInfo(s, where, int(endTime), type_);
    };
    switch (type_) {
        case BUFF_ITEM_TYPE_PARTY: {
            const int alive = HudAliveCharacters();
            // No bonus below two: the rule values start there.
            if (alive < kFewestInParty) return;
            // An end time of 0 makes the pop-up show no time for this kind.
            open(PartyMemberLine(alive) + "\n" + PartyBonusLine(alive), 0, at);
            return;
        }
        case BUFF_ITEM_TYPE_GUILD_OCCUPATION: {
            GuildOccupationManager* manager = u->GetGuildOccupationManager();
            const RegionMapData* region = currentRegion();
            if (!region || !manager) return;
            // The rank counts from 0, so the text gets rank + 1 while guildBonus takes it as it
            // is. The countdown passed below is seconds left, not a moment, and the pop-up shows
            // it without subtracting the clock.
            const int rank =
                manager->GetGuildOccupationRankByGuildNo(u->GetGuildNo(), int16_t(region->guildOccupationId));
            open(TextFormat::Format(buffText("TEXT_GUILD_OCCUPATION_BONUS_BUFF"), rank + 1, guildBonus(rank)),
                 w->GetResetCountdown(World::RESET_WORLD_MAP), at);
            return;
        }
        case BUFF_ITEM_TYPE_FEVER: {
            const int16_t id = w->GetFeverDataId();
            // No fever is an ordinary state and ends quietly; an id without a table row is logged.
            if (id == 0) return;
            const FeverData* fever = GetFeverData(*t, id);
            if (!fever) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid fever data, dataId:%d", LOG_SRC, int(id));
                return;
            }
            open(feverText(*fever), w->GetFeverEndTime(), at);
            return;
        }
        case BUFF_ITEM_TYPE_ADS_BOOST: {
            // A boost earned by ads shows no time.
            const Item* bought = heldItem(kAdsBoostItemType, kAdsBoostDataId);
            // A bought boost carries its end time as the item's value; 0 leaves the pop-up open
            // without a time.
            open(buffText("TEXT_ADS_BOOST_REWARD"), bought ? bought->GetValue() : 0, at);
            return;
        }
        case BUFF_ITEM_TYPE_EXP_BOOSTER:
        case BUFF_ITEM_TYPE_POTION_BOOSTER:
        case BUFF_ITEM_TYPE_GOLD_BOOSTER:
        case BUFF_ITEM_TYPE_DROP_BOOSTER: {
            const Item* booster = heldItem(kBuffBoosterType, boosterDataId(type_));
            // The item may have gone since the last Update, and then there is no end time to show.
            if (!booster) return;
            open(buffText(boosterAlias(type_)), booster->GetValue(), at);
            return;
        }
        case BUFF_ITEM_TYPE_PREMIUM: {
            // Newcomer support goes first: below the level limit the end is 0 even while the
            // premium bonus is on.
            const int64_t end = !growingSupport() && w->IsPremiumBuffOn() ? w->GetPremiumBuffEndTime() : 0;
            open(buffText("BUFF_ALL_DAY_UP"), end, at);
            return;
        }
        case BUFF_ITEM_TYPE_TEMPLE_BLESSING: {
            const int rank = u->GetGuildDonation();
            if (rank <= 0) return;
            // This rank already counts from 1, so it is printed unchanged.
            open(TextFormat::Format(buffText("TEXT_TEMPLE_DONATION_BUFF"), rank, templeBonus(rank)), 0, at);
            return;
        }
        case BUFF_ITEM_TYPE_ENHANCE_BONUS: {
            // Only the first row is read; its value fills the number in the text.
            const EnhanceBonusGroupData* first = GetEnhanceBonusGroupDataByIndex(*t, 0);
            if (!first) return;
            // The text depends on the schedule: id 3 looks up TEXT_ENHANCE_BONUS_DESC_3.
            const std::string alias =
                TextFormat::Format("TEXT_ENHANCE_BONUS_DESC_%d", int(w->GetEnhanceBonusScheduleId()));
            const int64_t end = w->GetEnhanceBonusEndTime();
            // A negative end becomes 0, which the panel's countdown treats as run out for this
            // kind. The pop-up is placed at a fixed spot on the screen, not at the wide touch
            // area's own position.
            open(TextFormat::Format(TextManager::GetInstance()->GetTextData(alias), first->value), end < 0 ? 0 : end,
                 HudVisiblePos(0.15f, 0.435f));
            return;
        }
    }
}
