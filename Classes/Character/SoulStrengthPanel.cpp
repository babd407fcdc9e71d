/*
 * Adds a skill point window and a line of remaining uses to the shared soul stone dialog. The
 * player's quota is the gate: without it Init stops before the buttons and UpdateUi changes
 * nothing. UpdateUi writes spRange_ and uses_, which two labels read through their callbacks,
 * while the stones label is set directly. Yes only sends the request; no stones or uses are
 * deducted here.
 */
#include "Classes/Character/SoulStrengthPanel.h"

#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"

namespace soul_strength {
// Shared by Quota and TableMaxUses, so the player's quota and the table row are looked up under
// the same key.
constexpr int8_t kUsesSubType = 1;
constexpr int kWidgetZ = 100;
const eng::Color3B kValueColour{236, 151, 93};
}  // namespace soul_strength

// Looked up afresh on each call and not kept, so a missing user or manager simply gives null.
ContentQuota* SoulStrengthPanel::Quota() {
    const User* user = World::CurrentUser();
    ContentQuotaManager* quotas = user ? user->GetContentQuotaManager() : nullptr;
    return quotas ? quotas->FindContentQuota(CONTENT_QUOTA_STRENGTHEN_SOUL, soul_strength::kUsesSubType) : nullptr;
}

int32_t SoulStrengthPanel::MaxUses(const ContentQuota& quota) {
    return quota.GetData() ? quota.GetData()->quota : 0;
}

// Needs no player, unlike MaxUses, which reads the row through a quota already found.
int32_t SoulStrengthPanel::TableMaxUses() {
    const CommonData* tables = CurrentTables();
    const ContentQuotaData* row =
        tables ? GetContentQuotaData(*tables, CONTENT_QUOTA_STRENGTHEN_SOUL, soul_strength::kUsesSubType) : nullptr;
    return row ? row->quota : 0;
}

void SoulStrengthPanel::Init(eng::Node* parent) {
    using namespace soul_strength;
    if (!buildFrame(parent, "SOULSTRENGTH_DESC", {0.507f, 0.29f})) {
        // The mask may already be attached by now, so the panel has to be hidden on this way out
        // too.
        HidePanel(false);
        return;
    }
    eng::Node* spWindow = BuildNodes(rootNode, {
        NineSliceRow("talk_window.png", Points(318, 70), {0.765f, 0.29f}, kWidgetZ).Name("spWindow"),
    }, this)[0];
    if (spWindow) {
        // The range ends at 0.77 and its caption starts at 0.78, so a longer range grows to the
        // left, away from the caption.
        BuildNodes(spWindow, {
            SpriteRow("public_skillpoint.png", {0.12f, 0.65f}, kWidgetZ).Name("spIcon"),
            LabelRow("COMMON_TEXT_ACQUIRE", 24, {0.78f, 0.5f}, kWidgetZ).Alias().Anchor(0, 0.5f).Outline()
                .Name("acquire"),
            LabelRow("", 24, {0.77f, 0.5f}, kWidgetZ).Anchor(1, 0.5f).Align(eng::TextHAlignment::RIGHT)
                .Color(kValueColour).Outline().Name("spRange").Text([this] { return spRange_; }),
        }, this);
    }
    if (!Quota()) {
        HidePanel(false);
        return;
    }
    eng::Node* uses = BuildNodes(rootNode, {
        LabelRow("", 24, {0.81f, 0.12f}, kWidgetZ).Anchor(0.5f, 0.5f).Color(kValueColour).Outline().Name("uses")
            .Text([this] { return uses_; }),
    }, this)[0];
    // The languages shown as English stack the two windows under a wider talk box.
    if (TextManager::GetInstance()->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH) {
        if (npc_) npc_->SetDialogBoxSize(1000, 200);
        // Both windows now share x 0.765, one at height 0.44 and the other at 0.34. Otherwise they
        // stand side by side at height 0.29.
        if (eng::Node* stoneWindow = Named("stoneWindow")) PlaceInParent(stoneWindow, 0.765f, 0.44f);
        if (spWindow) PlaceInParent(spWindow, 0.765f, 0.34f);
        if (uses) PlaceInParent(uses, 0.79f, 0.12f);
    }
    buildButtons([] { SendGameRequest(kStrengthenSoulReq); });
    HidePanel(false);
}

void SoulStrengthPanel::UpdateUi(float) {
    const ContentQuota* quota = Quota();
    // Leaves before the stones label as well, so all the texts keep their last values.
    if (!quota) return;
    TextManager* tm = TextManager::GetInstance();
    if (auto* stones = Named<eng::Label>("stones"))
        stones->setText(TextFormat::Format(tm->GetTextData("REINCARNATION_SKILL_POINT_ACQUISITION"),
                                             int32_t(GameLogic::GetRequiredStoneSoulStrength())));
    const CommonRuleData* rules = CurrentCommonRules();
    // Without the rules the range is written with 0 for both ends.
    spRange_ = TextFor("SOULSTRENGTH_SKILL_POINT_ACQUISITION",
                       int32_t(rules ? rules->soul_strengthening_min_acquisition_sp : 0),
                       int32_t(rules ? rules->soul_strengthening_max_acquisition_sp : 0));
    // With 2 uses left of 3 the text ends in "(2/3)".
    uses_ = TextFormat::Format("%s (%d/%d)", tm->GetTextData("TOWER_REMAINED_QUOTA"), int32_t(quota->GetRemaining()),
                               MaxUses(*quota));
}
