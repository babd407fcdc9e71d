/*
 * Works out what a raid window shows about entering and what a press of the enter button leads to.
 * The counts, the level gate and the bonuses are computed afresh on each call from the arguments,
 * the current tables and the current user. WeaponBonusBox keeps its label pointers and the last
 * match; its owner passes that match to DecideRaidEnter, so Build and then Show have to come
 * first. DecideRaidEnter looks for a reason to refuse and, finding none, leaves the choice to
 * RaidWeaponAndSkillStep. CarryOutRaidEnter then acts on the step and is the one place here that
 * sends a request.
 */
#include "Classes/Raid/RaidEntryPanelParts.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/RaidMessages.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/EquipmentRules.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Shops/PotionSlot.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/LeagueTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RaidTables.h"
#include "Server/CommonData/SkillTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"

namespace raid_entry {

constexpr int kBoxZ = 100;
constexpr float kMessageSeconds = 0.85f;
// No weapon worn: the kind of this data id decides.
constexpr int16_t kNoWeaponId = 1000;

// The box's label colours: the plain text, the worn weapon's kind with a bonus of 0 or more, and
// the same kind with a penalty.
const eng::Color4B kNormal(237, 216, 193, 255);
const eng::Color4B kMatched(61, 238, 37, 255);
const eng::Color4B kUnmatched(255, 14, 13, 255);

// Indexed by weapon kind, like labels_ and the bonus arrays. The numbers in the file names jump
// from 5 to 8, so a kind cannot be turned into its file name by arithmetic.
const char* const kIcons[WeaponBonusBox::kKinds] = {
    "enhance_bonus_1_on.png", "enhance_bonus_2_on.png", "enhance_bonus_3_on.png", "enhance_bonus_4_on.png",
    "enhance_bonus_5_on.png", "enhance_bonus_8_on.png", "enhance_bonus_9_on.png", "enhance_bonus_10_on.png",
};

// Without a text manager the alias itself is returned, so callers always have something to show.
std::string text(const std::string& alias) {
    return TextManager::Exists() ? TextManager::GetInstance()->GetTextData(alias) : alias;
}
User* player() { return World::CurrentUser(); }

std::string potionRefusal(const PotionData& potion) {
    return TextFormat::Format(text("SYSTEM_MSG_POTION_CANNOT_USE_IN_RAID"), text(potion.nameAlias));
}
// Accepts null, so the result of a failed lookup can be passed straight in. It looks at the
// potion's first effect.
bool isVampire(const PotionData* potion) { return potion && potion->effects[0].type == EFFECT_VAMPIRE; }

// A missing equipment manager and an empty weapon place give the same id, so the caller always has
// one to look up.
int16_t wornWeaponId(const User& user) {
    const EquipmentManager* pieces = user.GetEquipmentManager();
    const Equipment* weapon = pieces ? pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON) : nullptr;
    return weapon ? weapon->GetDataId() : kNoWeaponId;
}

}  // namespace raid_entry

RaidEntries EffectiveRaidEntries(const CommonData& tables, int remaining, int maximum, int premiumLevel) {
    return PremiumEntries(tables, remaining, maximum, PREMIUM_BENEFITS_RAID_ADMISSIONS_INCREASE, premiumLevel);
}

// The chain of lookups stops at the first null, so it can be called before a user or the tables
// exist.
std::optional<RaidEntries> PlayerRaidEntries(int8_t raidType) {
    const CommonData* tables = CurrentTables();
    User* user = raid_entry::player();
    const ContentQuotaManager* quotas = user ? user->GetContentQuotaManager() : nullptr;
    const ContentQuota* quota = quotas ? quotas->FindContentQuota(CONTENT_QUOTA_ENTER_RAID, raidType) : nullptr;
    if (!tables || !quota) return std::nullopt;
    // A missing table row only makes the maximum 0; missing tables or a missing quota have already
    // ended the call with no value.
    const ContentQuotaData* row = GetContentQuotaData(*tables, CONTENT_QUOTA_ENTER_RAID, raidType);
    return EffectiveRaidEntries(*tables, quota->GetRemaining(), row ? row->quota : 0, User::GetPreminumLevel());
}

// The gate can lie below the raid's own level. If a raid asks for 37 and the league holding 37
// begins at 30, a level 32 player is let in.
RaidLevelGate RaidEntryLevelGate(const CommonData& tables, const RaidInfoData& raid, int32_t userLevel,
                                 int32_t language) {
    // Languages in the small text list get the smaller font of each pair: 19 instead of 22 for the
    // refusal, 22 instead of 26 for the enter text.
    const bool longText = Languages(SmallTextLanguages()).Has(language, 0);
    const DuelLeagueData* league = GetDuelLeagueDataByIndex(tables, GetDuelLeagueIndex(tables, raid.entranceLevel));
    int32_t gate = raid.entranceLevel;
    if (league) {
        gate = league->entranceLevel;
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no league row for raid entrance level, raid id: %d, level: %d",
                   LOG_SRC, int(raid.dataId), int(raid.entranceLevel));
    }
    RaidLevelGate g;
    if (userLevel < gate) {
        // Names the league where there is one; otherwise the raid's level is printed as a number,
        // the same value the comparison used.
        const std::string grade =
            league ? raid_entry::text(league->nameAlias) : TextFormat::Format("%d", int(raid.entranceLevel));
        g.text = TextFormat::Format(raid_entry::text("TEXT_STRING_OVER"), grade);
        g.fontSize = longText ? 19 : 22;
        return g;
    }
    g.allowed = true;
    g.text = raid_entry::text("ENTER_RAID");
    g.fontSize = longText ? 22 : 26;
    return g;
}

// The default of 0 is not negative, so the box shows an unknown kind as +0% and treats it as a
// match.
float RaidWeaponBonus(const RaidInfoData& raid, int kind) {
    switch (kind) {
        case WEAPON_BONUS_ONE_HAND_SWORD: return raid.weaponBonusOneHandSword;
        case WEAPON_BONUS_TWO_HAND_SWORD: return raid.weaponBonusTwoHandSword;
        case WEAPON_BONUS_AXE: return raid.weaponBonusAxe;
        case WEAPON_BONUS_MACE: return raid.weaponBonusMace;
        case WEAPON_BONUS_SPEAR: return raid.weaponBonusSpear;
        case WEAPON_BONUS_BOW: return raid.weaponBonusBow;
        case WEAPON_BONUS_GUN: return raid.weaponBonusGun;
        case WEAPON_BONUS_WAND: return raid.weaponBonusWand;
        default: return 0;
    }
}

// With these values the labels start at 0.155 and 0.655 of the width, or at 0.175 and 0.675 in
// Korean and Chinese.
WeaponBonusPlaces FieldWeaponBonusPlaces() {
    WeaponBonusPlaces places;
    places.leftX = 0.09f;
    places.rightX = 0.59f;
    places.labelGap = 0.065f;
    places.wideLabelGap = 0.085f;
    places.turnedDivider = true;
    return places;
}

void WeaponBonusBox::Build(eng::Node* box, const WeaponBonusPlaces& places) {
    using namespace raid_entry;
    // The first label doubles as the mark that the box is built; a second pass would lay another
    // set of nodes over the first.
    if (!box || labels_[0]) return;
    std::vector<NodeRow> rows;
    if (places.turnedDivider)
        rows.push_back(NineSliceRow("equipment_windowline.png", Points(155, 6), {0.5f, 0.5f}, kBoxZ)
                           .Tweak([](eng::Node* n) { n->setRotation(90); }));
    else
        rows.push_back(NineSliceRow("equipment_windowline.png", Points(6, 155), {0.5f, 0.5f}, kBoxZ));
    // Three lines per column at heights 0.75, 0.5 and 0.25, midway between the icon rows at 0.875,
    // 0.625, 0.375 and 0.125.
    for (int col = 0; col < 2; ++col)
        for (int line = 1; line < 4; ++line)
            rows.push_back(NineSliceRow("equipment_windowline.png", Points(118, 6),
                                        {0.25f + 0.5f * float(col), 1 - 0.25f * float(line)}, kBoxZ));
    std::vector<int32_t> wide = ChineseLanguages();
    wide.push_back(TEXT_LANGUAGE_KOREAN);
    // Kinds 0 to 3 fill the left column from the top and 4 to 7 the right. Kind 5 goes right, and
    // 5 % 4 = 1 puts it in the second row at 0.875 - 0.25 = 0.625.
    for (int k = 0; k < kKinds; ++k) {
        const float x = k < 4 ? places.leftX : places.rightX;
        const float y = 0.875f - 0.25f * float(k % 4);
        rows.push_back(SpriteRow(kIcons[k], {x, y}, kBoxZ).Scale(0.45f).Name("weaponBonusIcon" + std::to_string(k)));
        rows.push_back(LabelRow("", 18, {x + places.labelGap, y}, kBoxZ).Anchor(0, 0.5f).Color(237, 216, 193)
                           .Lang(wide, Look().At(x + places.wideLabelGap, y))
                           .Name("weaponBonus" + std::to_string(k)));
    }
    BuiltNodes n = BuildNodes(box, rows);
    // The labels are fetched by the names given in the loop above, so the two spellings have to
    // stay the same.
    for (int k = 0; k < kKinds; ++k) labels_[size_t(k)] = n.Get<eng::Label>("weaponBonus" + std::to_string(k));
}

eng::Label* WeaponBonusBox::label(int kind) const {
    return kind >= 0 && kind < kKinds ? labels_[size_t(kind)] : nullptr;
}

// Colours are left alone too, so the kind coloured by the last Show stays coloured.
void WeaponBonusBox::ShowClosed() {
    const std::string zero = TextFormat::Format("+0%% %s", raid_entry::text("TEXT_INCREASE"));
    for (eng::Label* l : labels_)
        if (l) l->setText(zero);
}

bool WeaponBonusBox::Show(const RaidInfoData* raid) {
    if (!raid) return matched_;
    // Gathers the row's separate fields into an array by kind, so raids and fields share the
    // overload below.
    std::array<float, kKinds> bonuses{};
    for (int k = 0; k < kKinds; ++k) bonuses[size_t(k)] = RaidWeaponBonus(*raid, k);
    return Show(bonuses);
}

bool WeaponBonusBox::Show(const std::array<float, kKinds>& bonuses) {
    using namespace raid_entry;
    std::array<bool, kKinds> positive{};
    for (int k = 0; k < kKinds; ++k) {
        const float v = bonuses[size_t(k)];
        // Zero counts as positive. A bonus of 15 reads "+15%" with the increase text, and -15
        // reads "-15%" with the decrease text, the minus coming from the number itself.
        positive[size_t(k)] = v >= 0;
        eng::Label* l = labels_[size_t(k)];
        if (!l) continue;
        l->setText(v < 0 ? TextFormat::Format("%.0f%% %s", v, text("TEXT_DECREASE"))
                         : TextFormat::Format("+%.0f%% %s", v, text("TEXT_INCREASE")));
        // Every label goes back to the plain colour first, or the kind of a weapon worn earlier
        // would stay highlighted.
        l->setTextColor(kNormal);
    }
    User* user = player();
    // Without a user, or with a kind outside 0..7, kind 0 decides, which keeps the index below in
    // range.
    int w = user ? int(GameLogic::GetWeaponBonusType(wornWeaponId(*user))) : 0;
    if (w < 0 || w >= kKinds) w = 0;
    // Set even when the label is missing, so the match can be used before the box is built.
    matched_ = positive[size_t(w)];
    if (eng::Label* l = labels_[size_t(w)]) l->setTextColor(matched_ ? kMatched : kUnmatched);
    return matched_;
}

// The checks run in a fixed order: potion deck, pet potion, action skills. The first hit returns
// with its message, so the player sees one reason at a time.
RaidEnterDecision DecideRaidEnter(int16_t raidId, bool weaponMatched) {
    using namespace raid_entry;
    RaidEnterDecision d;
    // Id 0 means no raid is selected; the default step Nothing goes back and the press has no
    // effect.
    if (raidId == 0) return d;
    User* user = player();
    const CommonData* tables = CurrentTables();
    GameData* data = GameData::IfExists();
    // Set ahead of the checks so that each early return below already carries it; the last step
    // overwrites it when nothing was found.
    d.step = RaidEnterStep::Refuse;
    // Without a user or game data the refusals are skipped and the weapon and skill set alone
    // decide.
    if (user && data) {
        if (const PotionSlot* potions = user->GetPotionSlot()) {
            // Only the deck in use is searched; a forbidden potion in another deck does not block
            // entry.
            const PotionSlotProperty deck = potions->GetDeck(potions->GetCurrentDeck());
            for (int i = 0; i < PotionSlotProperty::kSlots; ++i) {
                const int16_t id = deck.slot(i).potionId();
                const PotionData* potion = id ? data->GetPotionData(id) : nullptr;
                if (isVampire(potion)) {
                    d.message = potionRefusal(*potion);
                    return d;
                }
            }
        }
        const PetManager* pets = user->GetPetManager();
        const PetData* pet = pets && tables ? GetPetData(*tables, int16_t(pets->GetEquippedPetId()), 1) : nullptr;
        if (pet) {
            // A pet without a potion row is passed over like an empty slot:
            // the server still refuses what the raid forbids.
            const PotionData* potion = pet->potionId ? data->GetPotionData(pet->potionId) : nullptr;
            if (!potion && pet->potionId)
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet potion data is null, potion id: %d", LOG_SRC,
                           int(pet->potionId));
            if (isVampire(potion)) {
                d.message = potionRefusal(*potion);
                return d;
            }
        }
        if (const ActionSkillSlot* skills = user->GetActionSkillSlot(); skills && tables) {
            // An empty slot has id 0 and is skipped, as is an id without a skill row.
            for (int i = 0; i < 4; ++i) {
                const int16_t id = skills->GetSkill(i);
                const SkillData* skill = id ? GetSkillData(*tables, id) : nullptr;
                if (skill && skill->skillType == SKILL_RESURRECTION) {
                    d.message = text("ENTER_RAID_FAIL_SKILL_RESURRECTION_CANNOT_BE_USED");
                    return d;
                }
            }
        }
    }
    d.step = RaidWeaponAndSkillStep(weaponMatched);
    return d;
}

// The weapon comes first, so a player with both problems is warned about the weapon only.
RaidEnterStep RaidWeaponAndSkillStep(bool weaponMatched) {
    if (!weaponMatched) return RaidEnterStep::WarnWeapon;
    return GameLogic::IsSkillSetAllMatch() ? RaidEnterStep::Send : RaidEnterStep::WarnSkillSet;
}

void CarryOutRaidEnter(const RaidEnterDecision& d, int16_t raidId) {
    switch (d.step) {
        case RaidEnterStep::Nothing: break;
        case RaidEnterStep::Refuse:
            ShowToast(d.message, 0, raid_entry::kMessageSeconds);
            break;
        case RaidEnterStep::WarnWeapon:
        case RaidEnterStep::WarnSkillSet:
            // Both warnings open the same confirmation and send nothing here; the third argument
            // tells them apart.
            ShowConfirmAction(32, 6, raidId, d.step == RaidEnterStep::WarnWeapon ? 1 : 2,
                              raid_entry::text("TEXT_WARNING"));
            break;
        case RaidEnterStep::Send: SendGameRequest(kEnterRaidReq, raidId); break;
    }
}
