/*
 * Sells for rubies the costumes that have a ruby cost and a linked mission, showing how far the
 * player has come in that mission. Init makes enough cards for the priced costumes, and UpdateUi
 * fills them with those not yet owned, recording each card's costume in cardIds_. A touched buy
 * button goes back through that record to ConfirmCostume, and the purchase reply refills the
 * strip.
 */
#include "Classes/Costume/CostumeMonsterPanel.h"

#include "Classes/Events/Mission.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/MissionTables.h"

using namespace costume_cards;

void CostumeMonsterPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    const CommonData* t = ShopTables();
    // Priced costumes are counted whether owned or not, so this is the upper limit of what
    // UpdateUi can list.
    int n = 0;
    for (int i = 0, size = t ? GetCostumeDataSize(*t) : 0; i < size; ++i)
        if (const CostumeData* c = GetCostumeDataByIndex(*t, i); c && c->costDia > 0) ++n;
    SaleCard look{305, 28, true, "", true, "ingame_ruby.png", 0.8f, true, {0.58f, 0.5f}, 0.28f, false, true};
    buildStrip(content, size_t(n), SaleStrip(305, false),
               SaleCardRows(look, cards_, [this](eng::ui::Button* b) { buyTouched(CardOf(b)); }));
    cardIds_.assign(strip_.Size(), 0);
    HidePanel(false);
}

void CostumeMonsterPanel::UpdateUi(float) {
    const CommonData* t = ShopTables();
    const User* u = Player();
    const MissionManager* missions = u ? u->GetMissionManager() : nullptr;
    struct Shown {
        const CostumeData* costume;
        const MissionData* mission;
    };
    std::vector<Shown> shown;
    for (int i = 0; t && shown.size() < strip_.Size(); ++i) {
        const CostumeData* c = GetCostumeDataByIndex(*t, i);
        if (!c) break;
        if (c->costDia <= 0 || Owned(c->dataId)) continue;
        // A costume without mission data is left out, since its description needs the mission's
        // name and repeat count.
        const MissionData* m = GetMissionData(*t, c->missionId, c->linkId);
        if (!m) continue;
        shown.push_back({c, m});
    }
    strip_.Refill(shown.size(), [&](eng::ui::Widget* node, size_t i) {
        const CostumeData& c = *shown[i].costume;
        const MissionData& m = *shown[i].mission;
        CostumeCard& v = card(i);
        v.icon = CardPicture(c.iconImg, "ingame_gold.png");
        v.title = AliasText(c.nameAlias);
        // A mission the player does not hold shows as progress 0 instead of hiding the costume.
        const Mission* mine = missions ? missions->GetByDataId(c.missionId) : nullptr;
        const int32_t progress = mine ? mine->GetProp().count() : 0;
        v.desc = TextFormat::Format(AliasText("COSTUME_MONSTER_ACQUISITION_DESC"), AliasText(m.nameAlias), progress,
                                    m.repeatCount);
        v.price = FormattedPrice(c.costDia);
        TagButton(node, "buy", i);
        // Must be written on each refill: after costume 4 is bought, the card that showed it may
        // show costume 6, and a stale id would ask about the wrong one.
        cardIds_[i] = c.dataId;
    });
}

// Handed by the shop's frame while this tab shows.
const PanelHear<CostumeMonsterPanel> CostumeMonsterPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::BuyCostumeRes), &CostumeMonsterPanel::onBuyCostume},
};

PanelHearsSpan CostumeMonsterPanel::Hearing() { return PanelHearsOf(kHears); }

void CostumeMonsterPanel::onBuyCostume(const PacketBase&) { UpdateUi(0); }

void CostumeMonsterPanel::buyTouched(size_t card) { ConfirmCostume(CardDataId(card), "shop"); }
