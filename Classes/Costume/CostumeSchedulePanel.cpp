/*
 * Sells the costumes of the world's current schedule row. ShowPanel copies the row's ids, then
 * fills the cards from those the player can still buy; cardIds_ links a card to its costume until
 * the next fill. The countdown runs on its own in UpdateUi, which the shop calls for this tab
 * whichever tab is open. A purchase answer repeats the fill from the ids already copied.
 */
#include "Classes/Costume/CostumeSchedulePanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CostumeTables.h"

using namespace costume_cards;

void CostumeSchedulePanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    buildStrip(content, kCardCount, SaleStrip(305),
               SaleCardRows(SaleCard{305, 27, false, "event_icon_ribbon.png"}, cards_,
                            [this](eng::ui::Button* b) { buyTouched(CardOf(b)); }));
    const bool jp = Language() == TEXT_LANGUAGE_JAPANESE;
    std::vector<NodeRow> rows;
    const int box = AddRow(rows, NineSliceRow("quest_box3.png", jp ? Points(225, 40) : Points(168, 33),
                                              jp ? eng::Vec2(0.87f, 0.92f) : eng::Vec2(0.89f, 0.91f), 100)
                                     .Anchor(0.5f, 0.5f));
    rows.push_back(LabelRow("LEFT_TIME", jp ? 18 : 17, jp ? eng::Vec2(0.04f, 0.495f) : eng::Vec2(0.225f, 0.5f), 100)
                       .Under(box).Alias().Looks(Plain()).Anchor(jp ? 0 : 0.5f, 0.5f));
    rows.push_back(LabelRow("", jp ? 18 : 17, jp ? eng::Vec2(0.44f, 0.495f) : eng::Vec2(0.68f, 0.5f), 100)
                       .Under(box).Looks(Plain()).Anchor(jp ? 0 : 0.5f, 0.5f).Name("leftTime")
                       .Text([this] { return leftTime_; }));
    BuildNodes(content, rows, this);
    HidePanel(false);
}

// Without a schedule row nothing is refilled or shown.
void CostumeSchedulePanel::ShowPanel() {
    if (!rootNode || !updateCostumeDataIdList()) return;
    updateCostumeScheduleWidgetList();
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

// Calls of 0.6 and 0.6 seconds gather to 1.2, which rewrites the label and leaves 0.2 over. A
// frame of 3.2 seconds leaves 2.2, worked off one second per call. The second is used up even
// without a world.
void CostumeSchedulePanel::UpdateUi(float dt) {
    elapsed_ += dt;
    if (elapsed_ < 1) return;
    if (World* w = World::GetInstance()) {
        leftTime_ = GameLogic::GetTimeInfo(w->GetResetCountdown(World::RESET_WEEKLY));
        Refresh();
    }
    elapsed_ -= 1;
}

// Handed by the shop's frame while this tab shows.
const PanelHear<CostumeSchedulePanel> CostumeSchedulePanel::kHears[] = {
    {panel_steps::Asked(GameMessage::BuyCostumeRes), &CostumeSchedulePanel::onBuyCostume},
};

PanelHearsSpan CostumeSchedulePanel::Hearing() { return PanelHearsOf(kHears); }

// The bought costume leaves the strip if Owned already finds it by now.
void CostumeSchedulePanel::onBuyCostume(const PacketBase&) { updateCostumeScheduleWidgetList(); }

bool CostumeSchedulePanel::updateCostumeDataIdList() {
    World* w = World::GetInstance();
    const int16_t id = w ? w->GetCostumeScheduleId() : 0;
    const CommonData* t = ShopTables();
    const CostumeScheduleData* row = t ? GetCostumeScheduleData(*t, id) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid costume schedule data, schedule id: %d", LOG_SRC, int(id));
        return false;
    }
    // std::copy checks no bounds, so a schedule row may hold at most kCardCount ids.
    std::copy(std::begin(row->costumeId), std::end(row->costumeId), costumeIds_.begin());
    return true;
}

void CostumeSchedulePanel::updateCostumeScheduleWidgetList() {
    const CommonData* t = ShopTables();
    std::vector<const CostumeData*> shown;
    for (int16_t id : costumeIds_) {
        // An id of 0 or one without a row ends the list, while a costume that is off, free or
        // owned is passed over without a gap. With ids 5, 7, 0, 9 and 5 owned, card 0 shows 7, and
        // 9 is not reached.
        if (id <= 0 || !t) break;
        const CostumeData* c = GetCostumeData(*t, id);
        if (!c) break;
        if (c->onOffSetting && c->costDia > 0 && !Owned(id)) shown.push_back(c);
    }
    // Cleared first, so cards past the new fill answer 0 instead of an earlier costume.
    cardIds_.fill(0);
    strip_.Refill(shown.size(), [&](eng::ui::Widget* node, size_t i) {
        const CostumeData& c = *shown[i];
        CostumeCard& v = card(i);
        v.icon = CardPicture(c.iconImg, "ingame_gold.png");
        v.title = AliasText(c.nameAlias);
        v.desc = AliasText(c.nameAlias);
        v.price = TextFormat::Format("%lld", static_cast<long long>(c.costDia));
        TagButton(node, "buy", i);
        cardIds_[i] = c.dataId;
    });
}

void CostumeSchedulePanel::buyTouched(size_t card) { ConfirmCostume(CardDataId(card), "costume"); }
