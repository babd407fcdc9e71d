#include "Classes/Upgrade/AutoActionPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/NotificationType.h"
#include "platform/engine/Actions.h"

namespace {
const char kWaiting[] = "AUTO_ENTRANCE_WAITING";
// Counts a pending automatic repeat of a duel.
constexpr NotificationType kRepeatDuelBadge = 2;
}  // namespace

bool AutoActionPanel::oneLine() { return TextManager::GetInstance()->GetDisplayLanguageType() == 0; }

void AutoActionPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    enum { kMask, kWindow };
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 0),
        SpriteRow("popup2_window.png", {0.5f, 0.5f}, 0).Name("window"),
        LabelRow("", 25, {0.25f, 0.805f}, 0).Under(kWindow).Outline().Align(centre, middle).Name("number")
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.15f, 0.805f))
            .Text([this] { return shown_ < 0 ? std::string() : std::to_string(shown_); })
            .Shown([] { return !oneLine(); }),
        LabelRow(kWaiting, 25, {0.555f, 0.805f}, 0).Under(kWindow).Alias().Outline().Align(centre, middle)
            .Name("message").Lang(LongTextLanguages(), Look().At(0.5f, 0.805f))
            .Text([this] { return oneLine() ? TextFor(kWaiting, shown_) : TextFor(kWaiting); }),
        SpriteRow("public_loading.png", {0.5f, 0.55f}, 0).Under(kWindow).Name("loading"),
        ButtonRow("public_button5.png", {0.5f, 0.175f}, 0, [this](eng::ui::Button*) {
            kind_ = NONE;
            finished_ = true;
            World::GetInstance()->DeleteNotification(kRepeatDuelBadge);
            PanelManager::GetInstance()->HidePanel(PanelType::AutoActionPanel);
        }).Under(kWindow).Name("cancel"),
        LabelRow("COMMON_TEXT_CANCLE", 25, {0.5f, 0.5f}, 0).Under(5).Alias().Outline().Align(centre, middle),
    }, this);
    rootNode = n[kWindow];
    if (eng::Node* loading = n.Get("loading"))
        loading->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360.0f)));
    HidePanel(false);
}

void AutoActionPanel::SetInfo(int32_t kind) {
    kind_ = kind;
    // One line reads the count as it stands; otherwise the number keeps its own.
    if (oneLine()) shown_ = countdown_;
    Refresh();
}

void AutoActionPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    countdown_ = kCountdown;
    finished_ = false;
    elapsed_ = 1.0f;
    // Shown first: the step counts only while the popup is visible.
    setVisible(true);
    UpdateUi(0);
    touchEnable(true);
}

void AutoActionPanel::UpdateUi(float dt) {
    if (finished_ || !isVisible()) return;
    elapsed_ += dt;
    if (elapsed_ < 1.0f) return;
    shown_ = countdown_;
    Refresh();
    --countdown_;
    if (countdown_ >= 0) {
        elapsed_ -= 1.0f;
        return;
    }
    // Settled before acting: either action may close and free the popup.
    finished_ = true;
    const int32_t kind = kind_;
    kind_ = NONE;
    switch (kind) {
        case REGION:
            // The region chosen last in the region window: the popup runs in
            // the lobby, whose own region is never the one to re-enter.
            SendGameRequest(kEnterRegionReq, int16_t(World::GetInstance()->GetLastEnteredRegionId()), int8_t(1));
            PanelManager::GetInstance()->HidePanel(PanelType::AutoActionPanel);
            break;
        case DUEL:
            PostClientEvent(ClientEvent::AutoEntranceEvent);
            break;
        default: break;
    }
}
