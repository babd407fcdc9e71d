#include "Classes/Hud/BuffPartyInfoPanel.h"

#include <iterator>

#include "Classes/Hud/HudReads.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonRuleData.h"

namespace {

// The frame image is drawn upside down; its labels are turned back.
void turnOver(eng::Node* n) { n->setRotation(180); }

// The extra reward of a party of n in percent.
double partyBonusPercent(int n) {
    const CommonRuleData* rules = CurrentCommonRules();
    if (!rules || n < 0 || size_t(n) >= std::size(rules->field_party_additional_reward_scale)) return 0;
    return 100.0 * double(rules->field_party_additional_reward_scale[n]);
}

}  // namespace

std::string PartyMemberLine(int n) {
    n = std::min(n, BuffPartyInfoPanel::kMostCounted);
    return TextFor("FIELD_PARTY_MEMBER", n);
}

std::string PartyBonusLine(int n) {
    n = std::min(n, BuffPartyInfoPanel::kMostCounted);
    TextManager* tm = TextManager::GetInstance();
    const double bonus = partyBonusPercent(n);
    if (tm->GetLanguageType() == TEXT_LANGUAGE_JAPANESE) return TextFormat::Format(" (+ %.0f%%)", bonus);
    return TextFormat::Format(" (%s +%.0f%%)", tm->GetTextData("FIELD_PARTY_ADDITIONAL_REWARD"), bonus);
}

void BuffPartyInfoPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    AttachAt(parent, kZOrder);
    enum { kBox };
    rootNode = BuildNodes(this, {
        SpriteRow("stage_box.png", {0.265f, 0.898f}, 100).Anchor(1, 0).Cascade().Tweak(turnOver).Name("box")
            .Keep(box_),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
            .Scale(150, 75).Name("close"),
        LabelRow("", 23, {0.5f, 0.355f}, 0).Under(kBox).Color(255, 182, 0).Tweak(turnOver).Name("members")
            .Keep(memberLabel_),
        LabelRow("", 20, {0.5f, 0.745f}, 0).Under(kBox).Color(255, 255, 255).Tweak(turnOver).Name("bonus")
            .Keep(bonusLabel_),
    }, this)[kBox];
    HidePanel(false);
}

void BuffPartyInfoPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    UpdateUi(0);
    if (alone_) return;
    setVisible(true);
    touchEnable(true);
}

void BuffPartyInfoPanel::UpdateUi(float) {
    const int alive = HudAliveCharacters();
    if (alive < 0) {
        // Without the side the labels keep what they showed; never counted,
        // there is nothing to show.
        alone_ = !memberLabel_ || memberLabel_->text().empty();
        return;
    }
    // The rule values start at two members: alone or with nobody left there
    // is no bonus to show.
    alone_ = alive <= 1;
    if (alone_) return;
    if (memberLabel_) memberLabel_->setText(PartyMemberLine(alive));
    if (bonusLabel_) bonusLabel_->setText(PartyBonusLine(alive));
}
