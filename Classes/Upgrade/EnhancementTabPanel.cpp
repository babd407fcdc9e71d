#include "Classes/Upgrade/EnhancementTabPanel.h"

#include <string>

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Classes/Upgrade/ComposeEnhancementPanel.h"
#include "Classes/Upgrade/EquipmentEnhancementPanel.h"
#include "Classes/Upgrade/HostedPanelFrame.h"
#include "Classes/Upgrade/TranscendEnhancementPanel.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/LeagueTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace {
using namespace upgrade_pieces;

struct TabLook {
    const char* caption;
    const char* picture;  // the open tab's
};
const TabLook kTabs[EnhancementTabPanel::kTabCount] = {
    {"EQUIPMENT_ENHANCEMENT", "tap_on.png"},
    {"TRANSCEND_ENHANCEMENT", "tap_on2.png"},
    {"COMPOSE_ENHANCEMENT", "tap_on.png"},
};

template <class P>
P* makeTab(PanelBase* owner, eng::Node* parent, const HostedFrame& frame) {
    P* p = eng::create<P>();
    if (!p) return nullptr;
    p->SetFrame(frame);
    p->Init(parent);
    owner->addChildPanel(p);
    return p;
}

template <class P>
void leave(eng::RefPtr<P>& p) {
    if (p) eng::releaseAtFrameEnd(p.get());
}
}  // namespace

EnhancementTabPanel::EnhancementTabPanel() = default;

// The tabs and their buttons lie on the parent: they go with the container.
EnhancementTabPanel::~EnhancementTabPanel() {
    leave(enhance_);
    leave(transcend_);
    leave(compose_);
    for (const eng::RefPtr<eng::Node>& b : buttons_)
        if (b && b->parent()) eng::releaseAtFrameEnd(b.get());
}

void EnhancementTabPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 111);
    BuiltNodes frames = BuildNodes(this, HostedFrameRows(frame_), this);
    rootNode = frames[kLeftFrameRow];
    if (!parent) return;
    enhance_ = makeTab<EquipmentEnhancementPanel>(this, parent, frame_);
    transcend_ = makeTab<TranscendEnhancementPanel>(this, parent, frame_);
    compose_ = makeTab<ComposeEnhancementPanel>(this, parent, frame_);
    std::vector<NodeRow> rows;
    for (int i = 0; i < kTabCount; ++i) {
        const int button = AddRow(rows, ButtonRow("tap_off.png", {0.153f + 0.108f * float(i), 0.775f}, 110,
                                                  [this, i](eng::ui::Button*) { changeTab(i, true); })
                                            .Size(Points(140, 51)).Disabled(kTabs[i].picture).Tag(i)
                                            .Name("tab" + std::to_string(i)));
        AddRow(rows, LabelRow(kTabs[i].caption, 26, {0.49f, 0.4f}, 100).Under(button).Alias().Outline()
                         .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                         .Name("tabCaption" + std::to_string(i)).Lang(LongTextLanguages(), Look().FontSize(23)));
    }
    BuiltNodes n = BuildNodes(parent, rows, this);
    for (int i = 0; i < kTabCount; ++i) {
        buttons_[size_t(i)] = n.Get("tab" + std::to_string(i));  // null when not built
        bar_.Add(n.Get<eng::ui::Button>("tab" + std::to_string(i)), n.Get<eng::Label>("tabCaption" + std::to_string(i)));
    }
    // Hidden as HidePanel hides it, without the currency frames: nothing was shown yet.
    setVisible(false);
    hide();
    showButtons(false);
}

void EnhancementTabPanel::showButtons(bool shown) {
    for (const eng::RefPtr<eng::Node>& b : buttons_) SetShown(b.get(), shown);
}

void EnhancementTabPanel::ShowPanel() {
    if (!rootNode) return;
    showButtons(true);
    changeTab(current_, false);
    setVisible(true);
    touchEnable(false);
}

void EnhancementTabPanel::HidePanel(bool) {
    if (!isVisible()) return;
    touchEnable(false);
    setVisible(false);
    hide();
    showButtons(false);
    if (lobbyCurrency_) lobbyCurrency_();
}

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
    if (type == COMPOSE && !composeOpen()) return;
    current_ = type;
    if (enhance_) enhance_->HidePanel(false);
    if (transcend_) transcend_->HidePanel(false);
    if (compose_) compose_->HidePanel(false);
    const uint64_t id = pieces_[size_t(type)];
    switch (type) {
        case ENHANCE:
            if (enhance_) enhance_->Show(static_cast<long long>(id));
            break;
        case TRANSCEND:
            if (transcend_) transcend_->Show(static_cast<long long>(id), quiet);
            break;
        default:
            if (compose_) compose_->Show(static_cast<long long>(id), quiet);
            break;
    }
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,current tab type: %d, equipment instanceId %d", LOG_SRC, int(type), int(id));
    bar_.Select(type);
    bar_.Refresh();
}

void EnhancementTabPanel::Show(long long instanceId) {
    switch (current_) {
        case ENHANCE:
            pieces_[ENHANCE] = uint64_t(instanceId);
            ShowPanel();
            return;
        case TRANSCEND: {
            const Equipment* piece = Held(instanceId);
            if (!piece) return;
            if (piece->GetEquipmentType() > EQUIPMENT_TYPE_SHIELD) {
                Toast("SYSTEM_MSG_TRANSCEND_NOT_POSSIBLE_TYPE");
                return;
            }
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
            if (row.materialCount < 2) {
                Toast("ERROR_UPPER_FAFINIR_EQUIPMENT_CONDITION");
                return;
            }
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

void EnhancementTabPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    switch (packet->type()) {
        case GameMessage::EnhanceEquipmentRes:
        case GameMessage::ItemListNotify:
        case GameMessage::EnhancementBonusNotify:
        case ClientEvent::EnhancementEffectDoneEvent:
            if (enhance_) enhance_->ProcessPacket(packet);
            break;
        case GameMessage::UpgradeTranscendRes:
            if (transcend_) transcend_->ProcessPacket(packet);
            if (compose_) compose_->ProcessPacket(packet);
            break;
        case GameMessage::EquipmentComposeRes:
            if (compose_) compose_->ProcessPacket(packet);
            break;
        case ClientEvent::TranscendEnhancementEvent:
        case ClientEvent::ComposeEnhancementEvent:
            if (packet->type() == ClientEvent::TranscendEnhancementEvent) pieces_[TRANSCEND] = 0;
            pieces_[COMPOSE] = 0;
            if (transcend_) transcend_->ProcessPacket(packet);
            if (compose_) compose_->ProcessPacket(packet);
            break;
        default: break;
    }
}
