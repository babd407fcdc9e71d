/*
 * Builds the recommender window, sends the typed name to the server and asks for collected
 * rewards. The rows built in Init read countText_, unrewarded_ and limitReached_ through small
 * functions, so UpdateUi first sets those members from the current user and then calls Refresh to
 * bring them on screen. The text field keeps name_ up to date, and registerRecommender checks and
 * sends name_ rather than asking the field. The answer to a reward request leads back into
 * UpdateUi.
 */
#include "Classes/Social/RecommenderPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ShopCouponMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonRuleData.h"
#include "platform/engine/Layout.h"
#include "platform/engine/TextField.h"

namespace recommender_panel {

constexpr float kRecommendMessageSeconds = 0.85f;
const eng::Color3B kRecommendBrown{232, 184, 154};

void recommendTell(const char* alias) {
    ShowToast(TextFor(alias), 0, kRecommendMessageSeconds);
}

const User* recommendUser() { return World::CurrentUser(); }

int16_t maxRecommender() {
    const CommonRuleData* rules = CurrentCommonRules();
    return rules ? rules->max_recommender : 0;
}

}  // namespace recommender_panel

void RecommenderPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachCounted(parent);
    backKeyBlocked = true;
    TextManager* tm = TextManager::GetInstance();
    const std::vector<int32_t> kJapanese{TEXT_LANGUAGE_JAPANESE};
    // Row positions in the list below, used by Under() and n[]. A row inserted or moved without
    // the same change here would hang children on the wrong parent; kInputText and kComment are
    // not used as parents but keep the later values in step.
    enum { kMask, kWindow, kInner, kEdge, kTitle, kBox, kInput, kInputText, kComment, kCount, kExit, kReward };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("recommendMask"),
        NineSliceRow("popup_window1.png", Points(508, 466), {0.5f, 0.5f}, 110).Cascade().Name("recommendWindow"),
        NineSliceRow("popup_window2.png", Points(476, 360), {0.5f, 0.57f}, 0).Under(kWindow),
        NineSliceRow("window_edge.png", Points(508, 466), {0.5f, 0.5f}, 0).Under(kWindow),
        LabelRow("RECOMMEND_TITLE_TEXT", 34, {0.5f, 0.87f}, 100).Under(kWindow).Alias().Outline()
            .Align(eng::TextHAlignment::CENTER),
        LayoutRow("notice_box.png", Points(423, 62), {0.5f, 0.725f}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
            .SlicedBackground().Name("recommendBox"),
        ButtonRow("public_button6.png", {0.5f, 0.59f}, 100, [this](eng::ui::Button*) { registerRecommender(); })
            .Under(kWindow).Name("recommendInput"),
        LabelRow("COMMON_TEXT_INPUT", 23, {0.5f, 0.5f}, 100).Under(kInput).Alias().Outline()
            .Align(eng::TextHAlignment::CENTER),
        LabelRow("RECOMMEND_COMMENT", 21, {0.15f, 0.36f}, 100).Under(kWindow).Alias().Anchor(0, 0.5f)
            .Color(recommender_panel::kRecommendBrown).Lang(kJapanese, Look().At(0.1f, 0.36f)),
        LabelRow("", 23, {0.38f, 0.105f}, 100).Under(kWindow).Outline().Align(eng::TextHAlignment::CENTER)
            .Name("recommendCount").Lang(kJapanese, Look().FontSize(21).At(0.1f, 0.105f).Anchor(0, 0.5f))
            .Text([this] { return countText_; })
            // From the limit on there is nothing more to claim; the label stays centred.
            .LookOf([this] { return limitReached_ ? Look().At(0.5f, 0.105f) : Look(); }),
        ButtonRow("button_exit.png", {0.98f, 0.98f}, 100).Under(kWindow).Closes().Name("recommendExit"),
        ButtonRow("public_button8.png", {0.75f, 0.105f}, 100, [this](eng::ui::Button*) { receiveReward(); })
            .Under(kWindow).Name("recommendReward").Lang(kJapanese, Look().Size(Points(150, 54)))
            .Enabled([this] { return unrewarded_ > 0; }).Shown([this] { return !limitReached_; }),
        LabelRow("GET_REWARD", 23, {0.495f, 0.5f}, 100).Under(kReward).Alias().Outline()
            .Align(eng::TextHAlignment::CENTER).Lang(kJapanese, Look().FontSize(17).At(0.5f, 0.5f)),
    }, this);
    rootNode = n[kMask];
    entry_.Build(n[kBox], this,
                 TextEntry::Spec{"RECOMMEND_INPUT_HINT", tm->GetCharacterNameFont(), 21}
                     .Color(recommender_panel::kRecommendBrown).Named("recommendName"));
    entry_.OnChange([this](const std::string& text) { name_ = text; });
    HidePanel(false);
}

void RecommenderPanel::UpdateUi(float) {
    const User* user = recommender_panel::recommendUser();
    // Without a user the last shown values stay.
    if (!user) return;
    // Strictly below the limit: with a rule of 10, a count of 9 still shows the rewards waiting,
    // while 10 takes the other branch. That branch leaves unrewarded_ alone, since the button it
    // enables is hidden from then on.
    if (user->GetRecommenderCount() < recommender_panel::maxRecommender()) {
        unrewarded_ = user->GetRecommendRewardCount();
        countText_ = TextFor("RECOMMEND_COUNT_TEXT", unrewarded_);
    } else {
        countText_ = TextFor("RECOMMEND_COUNT_MAX");
        limitReached_ = true;
    }
    Refresh();
}

// The handler does not read the packet. It takes the counts from the user again, so the user must
// already hold the new values when this runs.
const PanelHear<RecommenderPanel> RecommenderPanel::kHears[] = {
    {panel_steps::ByController(GameMessage::ReceiveRecommendRewardRes),
     [](RecommenderPanel& p, const PacketBase&) { p.UpdateUi(0); }, panel_steps::kOnceBuilt},
};

PanelHearsSpan RecommenderPanel::Hearing() { return PanelHearsOf(kHears); }

void RecommenderPanel::registerRecommender() {
    const User* user = recommender_panel::recommendUser();
    // Without a user this test is skipped and the name check decides.
    if (user && user->GetRecommenderRegistered()) {
        recommender_panel::recommendTell("ERROR_REGISTER_RECOMMENDER_FAIL_ALREADY_RECOMMENDED");
        return;
    }
    // The whole length in bytes, never one narrowed to the request's byte.
    if (!GameLogic::CheckValidationOfUserName(name_.size() > size_t(kMaxNameBytes) ? kMaxNameBytes + 1 : int(name_.size()),
                                              name_.c_str(), kMinNameBytes, kMaxNameBytes)) {
        // A name over 24 bytes reaches the check as 25, one above the maximum. Narrowed to a byte
        // instead, a size of 280 would become 24 and look acceptable.
        recommender_panel::recommendTell("ERROR_NAME_INVALID_NAME");
        return;
    }
    if (GameChannel* channel = CurrentGameChannel())
        SendRegisterRecommenderReq(*channel, name_.c_str(), int8_t(name_.size()));
    // Cleared only after the send, which was given a pointer into name_. The field is emptied as
    // well, so that what the player sees and what the next press would check agree.
    name_.clear();
    entry_.SetText("");
    entry_.CloseKeyboard();
}

void RecommenderPanel::receiveReward() {
    // Nothing is counted down here: the label and the button change when the answer runs UpdateUi.
    // Without a channel the press does nothing.
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kReceiveRecommendRewardReq);
}
