/*
 * Keeps three upgrade pages under one tab strip and decides which piece each of them works on.
 * Show files a picked piece under the open tab once it passes that tab's checks, then ShowPanel
 * runs changeTab, which hides the pages and shows the one for current_ with its stored id. Touches
 * on the strip enter changeTab directly, so the ids in pieces_ carry a choice across tab switches.
 * Incoming messages go on to the pages, and the two reset events clear stored ids first. SetHost
 * has to come before Init, which copies the frames into the pages.
 */
#include "Classes/Upgrade/EnhancementTabPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Upgrade/ComposeEnhancementPanel.h"
#include "Classes/Upgrade/EquipmentEnhancementPanel.h"
#include "Classes/Upgrade/HostedPanelFrame.h"
#include "Classes/Upgrade/TranscendEnhancementPanel.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/LeagueTables.h"

namespace {
using namespace upgrade_pieces;

// Describes a tab whose page is made by the callback, not here. The frames are captured by value,
// so the callback does not depend on the caller's reference, and the page has them before it is
// handed back.
template <class P>
TabWindow::Tab tabOf(const char* caption, const CharacterFrames& frame, const char* open = "") {
    TabWindow::Tab tab(caption, [frame]() -> PanelBase* {
        P* p = eng::create<P>();
        if (p) p->SetFrame(frame);
        return p;
    });
    tab.open = open;
    return tab;
}

// Null for an absent page and for a page of another class alike, since dynamic_cast gives null in
// both cases. changeTab tests the result before it calls Show.
template <class P>
P* pageOf(const eng::RefPtr<PanelBase>& page) {
    return dynamic_cast<P*>(page.get());
}
}  // namespace

EnhancementTabPanel::EnhancementTabPanel() = default;

// The tabs and their buttons lie on the parent: they go with the container.
EnhancementTabPanel::~EnhancementTabPanel() {
    for (eng::RefPtr<PanelBase>& page : pages_)
        if (page) eng::releaseAtFrameEnd(page.get());
    // The held reference keeps a button's pointer valid after its parent has gone; a button
    // without a parent has already left the tree and is skipped.
    for (const eng::RefPtr<eng::Node>& b : buttons_)
        if (b && b->parent()) eng::releaseAtFrameEnd(b.get());
}

// Builds the frame nodes first, then the strip with its pages, and ends hidden. Without a parent
// it stops before the strip, as there is nothing to lay the tabs on.
void EnhancementTabPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 111);
    BuiltNodes frames = BuildNodes(this, HostedFrameRows(frame_), this);
    rootNode = frames[kLeftFrameRow];
    if (!parent) return;
    TabStrip look;
    // Positions are fractions of the parent. With one step per tab the three buttons fall at x
    // 0.153, 0.261 and 0.369, all at height 0.775.
    look.firstAt = eng::Vec2(0.153f, 0.775f);
    look.stepAt = eng::Vec2(0.108f, 0);
    look.first = look.step = eng::Vec2(0, 0);
    look.size = Points(140, 51);
    look.captionSize = 26;
    look.captionAt = eng::Vec2(0.49f, 0.4f);
    look.buttonZ = 110;
    look.captionZ = 100;
    look.captionVAlign = eng::TextVAlignment::CENTER;
    look.captionLangs = {LangLook{LongTextLanguages(), Look().FontSize(23)}};
    // The pages lie under the buttons.
    tabs_.Build(this, parent, parent, look, {
        tabOf<EquipmentEnhancementPanel>("EQUIPMENT_ENHANCEMENT", frame_),
        tabOf<TranscendEnhancementPanel>("TRANSCEND_ENHANCEMENT", frame_, "tap_on2.png"),
        tabOf<ComposeEnhancementPanel>("COMPOSE_ENHANCEMENT", frame_),
    }, true);
    // A touch passes quiet as true, while ShowPanel passes false. The transcend and compose pages
    // receive the flag; the enhancement page's Show has no such parameter.
    tabs_.OnTouch([this](int tab) { changeTab(tab, true); });
    for (int i = 0; i < kTabCount; ++i) {
        pages_[size_t(i)] = tabs_.Page(i);
        if (size_t(i) < tabs_.Bar().Count()) buttons_[size_t(i)] = tabs_.Bar().At(size_t(i)).button;  // null when not built
    }
    // Hidden as HidePanel hides it, without the currency frames: nothing was shown yet.
    setVisible(false);
    hide();
    showButtons(false);
}

// The buttons are children of the parent, not of this panel, so hiding the panel does not hide
// them. They have to be switched here on each show and hide.
void EnhancementTabPanel::showButtons(bool shown) {
    for (const eng::RefPtr<eng::Node>& b : buttons_)
        if (b) b->setVisible(shown);
}

void EnhancementTabPanel::ShowPanel() {
    if (!rootNode) return;
    showButtons(true);
    // Goes through changeTab even though the tab stays the same, because that is what hands the
    // newly stored piece to its page.
    changeTab(current_, false);
    setVisible(true);
    touchEnable(false);
}

void EnhancementTabPanel::HidePanel(bool) {
    // A second hide stops here, so the lobbyCurrency_ callback runs once for each time the panel
    // was really open.
    if (!isVisible()) return;
    touchEnable(false);
    setVisible(false);
    hide();
    showButtons(false);
    if (lobbyCurrency_) lobbyCurrency_();
}

// Turns the compose limit into a duel league index, the index into a league row, and compares the
// user's level with that row's entranceLevel. If entranceLevel were 30, level 30 would open the
// tab and level 29 would get the toast with the league's name. Missing rule tables close the tab
// without a toast.
bool EnhancementTabPanel::composeOpen() const {
    GameData* data = GameData::GetInstance();
    const CommonData* tables = data ? data->GetCommonData() : nullptr;
    const CommonRuleData* rules = tables ? tables->GetCommonRuleData() : nullptr;
    if (!rules) return false;
    const int index = GetDuelLeagueIndex(*tables, rules->equipment_compose_level_limit);
    const DuelLeagueData* league = GetDuelLeagueDataByIndex(*tables, index);
    // No league for the limit: the tab stays closed; the server checks compose too.
    if (!league) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no duel league for the compose limit, limit:%d, index:%d", LOG_SRC,
                   int(rules->equipment_compose_level_limit), index);
        return false;
    }
    User* user = World::GetInstance() ? World::GetInstance()->GetUser() : nullptr;
    if (user && user->GetUserLevel() >= league->entranceLevel) return true;
    TextManager* tm = TextManager::GetInstance();
    ShowToast(TextFormat::Format(tm->GetTextData("TEXT_LEAGUE_LIMIT"), tm->GetTextData(league->nameAlias)), 0, 0.85f);
    return false;
}

void EnhancementTabPanel::changeTab(int32_t type, bool quiet) {
    if (type < ENHANCE || type > COMPOSE) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid enhancement tab, %d", LOG_SRC, int(type));
        return;
    }
    // Asked before current_ or a page is touched, so a refused compose tab leaves the earlier tab
    // open with its piece.
    if (type == COMPOSE && !composeOpen()) return;
    current_ = type;
    // Hides the page about to be shown as well, so its Show starts from a hidden page even when
    // the tab is picked again.
    for (int t = 0; t < kTabCount; ++t)
        if (PanelBase* page = tabs_.Page(t)) page->HidePanel(false);
    // The id is 0 when no piece was picked for this tab or a reset cleared it; the page is still
    // shown and receives that 0.
    const uint64_t id = pieces_[size_t(type)];
    switch (type) {
        case ENHANCE:
            if (EquipmentEnhancementPanel* page = EnhanceTab()) page->Show(static_cast<long long>(id));
            break;
        case TRANSCEND:
            if (TranscendEnhancementPanel* page = TranscendTab()) page->Show(static_cast<long long>(id), quiet);
            break;
        default:
            if (ComposeEnhancementPanel* page = ComposeTab()) page->Show(static_cast<long long>(id), quiet);
            break;
    }
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,current tab type: %d, equipment instanceId %d", LOG_SRC, int(type), int(id));
    tabs_.SelectStrip(type);
}

EquipmentEnhancementPanel* EnhancementTabPanel::EnhanceTab() const {
    return pageOf<EquipmentEnhancementPanel>(pages_[ENHANCE]);
}
TranscendEnhancementPanel* EnhancementTabPanel::TranscendTab() const {
    return pageOf<TranscendEnhancementPanel>(pages_[TRANSCEND]);
}
ComposeEnhancementPanel* EnhancementTabPanel::ComposeTab() const {
    return pageOf<ComposeEnhancementPanel>(pages_[COMPOSE]);
}

// Each case stores the id after its last check, so a refused piece leaves the remembered one and
// the shown page as they were. The enhance tab makes no check of its own here.
void EnhancementTabPanel::Show(long long instanceId) {
    switch (current_) {
        case ENHANCE:
            pieces_[ENHANCE] = uint64_t(instanceId);
            ShowPanel();
            return;
        case TRANSCEND: {
            const Equipment* piece = Held(instanceId);
            if (!piece) return;
            // Types are compared by their number: the shield is the last one accepted, and those
            // numbered above it are refused.
            if (piece->GetEquipmentType() > EQUIPMENT_TYPE_SHIELD) {
                Toast("SYSTEM_MSG_TRANSCEND_NOT_POSSIBLE_TYPE");
                return;
            }
            // RARE itself is refused, so the lowest grade that passes is the one above it.
            if (GameLogic::GetEquipmentEnhancementInfo(piece->GetProp()).grade <= EQUIPMENT_GRADE_RARE) {
                Toast("ERROR_QUALITY_UNIQUE_EQUIPMENT_CONDITION");
                return;
            }
            pieces_[TRANSCEND] = uint64_t(instanceId);
            ShowPanel();
            return;
        }
        default: {
            const Equipment* piece = Held(instanceId);
            if (!piece) return;
            if (piece->GetEquipmentType() > EQUIPMENT_TYPE_SHIELD) {
                Toast("SYSTEM_MSG_COMPOSE_NOT_POSSIBLE_TYPE");
                return;
            }
            const PieceRow row = RowOf(piece->GetEquipmentType(), piece->GetDataId());
            if (!row.found) return;
            // Counts of 0 and 1 are refused; 2 is the first that passes.
            if (row.materialCount < 2) {
                Toast("ERROR_UPPER_FAFINIR_EQUIPMENT_CONDITION");
                return;
            }
            // Both conditions must hold. A LEGEND piece at transcend level 4 passes, and so does a
            // level 5 piece of another grade.
            if (row.transcendLevel == 5 && row.grade == EQUIPMENT_GRADE_LEGEND) {
                Toast("ERROR_UPGRADE_QUALITY_FAIL_MAX_QUALITY");
                return;
            }
            pieces_[COMPOSE] = uint64_t(instanceId);
            ShowPanel();
            return;
        }
    }
}

// Handed by the inventory; each goes on to the pages made so far.
const PanelHear<EnhancementTabPanel> EnhancementTabPanel::kHears[] = {
    {Asked(GameMessage::EnhanceEquipmentRes), &EnhancementTabPanel::toPages},
    {Asked(GameMessage::ItemListNotify), &EnhancementTabPanel::toPages},
    {Asked(GameMessage::EnhancementBonusNotify), &EnhancementTabPanel::toPages},
    {Asked(GameMessage::UpgradeTranscendRes), &EnhancementTabPanel::toPages},
    {Asked(GameMessage::EquipmentComposeRes), &EnhancementTabPanel::toPages},
    {Asked(ClientEvent::AutoEnhancementEvent), &EnhancementTabPanel::toPages},
    {Asked(ClientEvent::EnhancementEffectDoneEvent), &EnhancementTabPanel::toPages},
    {Asked(ClientEvent::TranscendEnhancementEvent), &EnhancementTabPanel::onTranscendReset},
    {Asked(ClientEvent::TranscendPanelUpdatedEvent), &EnhancementTabPanel::toPages},
    {Asked(ClientEvent::ComposeEnhancementEvent), &EnhancementTabPanel::onComposeReset},
};

PanelHearsSpan EnhancementTabPanel::Hearing() { return PanelHearsOf(kHears); }

void EnhancementTabPanel::toPages(const PacketBase& packet) { tabs_.Hand(&packet); }

// A reset forgets the pieces it resets before the pages hear it.
void EnhancementTabPanel::onTranscendReset(const PacketBase& packet) {
    // Clears two entries: this one here and the compose entry in onComposeReset, which also hands
    // the packet on. A compose reset alone leaves the transcend piece remembered, and neither
    // reset touches the enhance piece.
    pieces_[TRANSCEND] = 0;
    onComposeReset(packet);
}

void EnhancementTabPanel::onComposeReset(const PacketBase& packet) {
    pieces_[COMPOSE] = 0;
    toPages(packet);
}
