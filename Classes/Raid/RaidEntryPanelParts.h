// What decides whether and how the player enters a raid, shared by the raid
// window and the guild occupation: the entries left with the premium
// benefit applied, the level gate, the weapon bonus box and the enter
// decision (potions, pet potion, skills, weapon and skill set). Also the
// setter the raid pop-ups give their reward icons through, and the placing
// of a node after a text.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Classes/Raid/ContentEntries.h"
#include "platform/engine/Fwd.h"

class CommonData;
struct RaidInfoData;

// The remaining entries and their maximum as the window shows them.
using RaidEntries = ContentEntries;
// The quota's counts with the level-3 raid benefit taken off both and the
// benefit of the player's premium level (above 0) added back.
RaidEntries EffectiveRaidEntries(const CommonData& tables, int remaining, int maximum, int premiumLevel);
// The same for the player's quota of raid entries of that raid type;
// nothing without the quota.
std::optional<RaidEntries> PlayerRaidEntries(int8_t raidType);

// The enter label of a raid row and whether the player's level lets them in.
struct RaidLevelGate {
    bool allowed = false;
    std::string text;
    float fontSize = 0;
};
// Compares with the beginning of the league that holds the raid's entrance
// level; without that league row, with the raid's own level (logged).
RaidLevelGate RaidEntryLevelGate(const CommonData& tables, const RaidInfoData& raid, int32_t userLevel,
                                 int32_t language);

// The raid's bonus for a weapon kind 0..7 (WeaponBonusType); 0 outside.
float RaidWeaponBonus(const RaidInfoData& raid, int kind);

// Where the grid of a weapon bonus box sits, in fractions of the box: the
// raid's by default.
struct WeaponBonusPlaces {
    float leftX = 0.08f, rightX = 0.58f;  // the icons of the two columns
    float labelGap = 0.08f;               // from an icon to its label's left edge
    float wideLabelGap = 0.08f;           // the same in Korean and Chinese
    bool turnedDivider = false;           // the column line drawn lying and turned upright
};
// The field detail's grid, which the guild occupation shares.
WeaponBonusPlaces FieldWeaponBonusPlaces();

// Eight labels with their icons, two columns of four, in a 280 x 170 box.
// Nodes under the box: "weaponBonus0".."weaponBonus7" (labels) and
// "weaponBonusIcon0".. (icons).
class WeaponBonusBox {
public:
    static constexpr int kKinds = 8;
    // Builds the lines, icons and labels under box (once).
    void Build(eng::Node* box, const WeaponBonusPlaces& places = {});
    // Every label "+0% <increase>"; the match keeps its value.
    void ShowClosed();
    // The raid's bonuses, the worn weapon's kind coloured; without a row
    // nothing changes. Returns the match.
    bool Show(const RaidInfoData* raid);
    // The same from the bonuses by kind (percent), for a field's row.
    bool Show(const std::array<float, 8>& bonuses);
    // Whether the worn weapon's kind has a bonus that is not negative.
    bool Matched() const { return matched_; }
    eng::Label* label(int kind) const;

private:
    std::array<eng::Label*, kKinds> labels_{};
    bool matched_ = false;
};

// What the enter button does.
enum class RaidEnterStep : int8_t {
    Nothing,        // no raid shown
    Refuse,         // a system message, nothing sent
    WarnWeapon,     // confirmation kind 32 with third argument 1
    WarnSkillSet,   // confirmation kind 32 with third argument 2
    Send,           // EnterRaidReq at once
};
struct RaidEnterDecision {
    RaidEnterStep step = RaidEnterStep::Nothing;
    std::string message;  // the text of a refusal
};
// From the player's potion deck, pet potion, action-skill deck, the weapon
// match and the skill set's match with the worn weapon.
RaidEnterDecision DecideRaidEnter(int16_t raidId, bool weaponMatched);
// The last of the checks: the weapon, then the skill set against it.
RaidEnterStep RaidWeaponAndSkillStep(bool weaponMatched);
// Shows the refusal or the confirmation, or sends EnterRaidReq.
void CarryOutRaidEnter(const RaidEnterDecision& decision, int16_t raidId);
