/*
 * Lays out and wires the dialogs shown when a mini-game ends. A dialog's Frame() describes texts,
 * places and per-language changes; its initSubUi() then needs the built nodes, as it attaches the
 * taps to confirm_ and close_ and resizes the mask. The score travels through score_, which the
 * message reads by callback when the dialog refreshes. The two dice notices share one confirm
 * action and differ in the alias they pass to it, while the stop confirmation sends a request
 * through the current game channel.
 */
#include "Classes/Dialogs/MiniGameResultPanels.h"

#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"

namespace minigame_result {

// The flappy and missile war numbers choose which map panel the ranked dialog hides; the dice
// number goes out in the finish request instead.
constexpr int8_t kFlappyGame = 1;
constexpr int8_t kDiceGame = 2;
constexpr int8_t kMissileWarGame = 4;
// The enlarged frame and its mask must grow by the same factor, so both read it here.
constexpr float kEnlarged = 1.1f;

// The languages these layouts treat alike.
enum class Group : uint8_t { Korean, Chinese, Japanese, Latin };
// Read anew at each call, so the boxes and title sizes follow the language in force when Frame()
// runs.
Group group() {
    switch (TextManager::GetInstance()->GetLanguageType()) {
        case TEXT_LANGUAGE_CHINESE:
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: return Group::Chinese;
        case TEXT_LANGUAGE_JAPANESE: return Group::Japanese;
        case TEXT_LANGUAGE_ENGLISH:
        case TEXT_LANGUAGE_INDONESIAN:
        case TEXT_LANGUAGE_MALAY:
        case TEXT_LANGUAGE_THAI: return Group::Latin;
        default: return Group::Korean;  // Korean, and any language past the eight
    }
}
// The same seven languages that group() names besides Korean. A language outside them falls to
// Korean there and gets no override here, so the two agree on it.
const std::vector<int32_t> kNotKorean = {TEXT_LANGUAGE_ENGLISH,     TEXT_LANGUAGE_JAPANESE,
                                         TEXT_LANGUAGE_CHINESE,     TEXT_LANGUAGE_CHINESE_TRADITIONAL,
                                         TEXT_LANGUAGE_INDONESIAN,  TEXT_LANGUAGE_MALAY,
                                         TEXT_LANGUAGE_THAI};

// The dice dialogs' frame a tenth larger, the inner window placed anew.
DialogRow enlargedFrame(float innerY) {
    // Only the sizes are multiplied. The inner window's place is given as fractions, which is why
    // innerY comes from the caller as it is.
    return DialogRow()
        .Window(ConfirmPanel::kWindowW * kEnlarged, ConfirmPanel::kWindowH * kEnlarged)
        .Edge(ConfirmPanel::kEdgeW * kEnlarged, ConfirmPanel::kEdgeH * kEnlarged)
        .Inner(ConfirmPanel::kInnerW * kEnlarged, ConfirmPanel::kInnerH * kEnlarged, 0.5f, innerY);
}

// Scales the size the mask has now, so a second call on the same mask would give 1.21 times the
// first size; call it once per build. A dialog without a mask is left alone.
void enlargeMask(eng::Node* mask) {
    if (mask) mask->setContentSize(eng::Size(mask->contentSize().width * kEnlarged, mask->contentSize().height * kEnlarged));
}

// The dice board closes first; the message shows over whatever comes next.
void closeBoardSaying(const char* alias) {
    PanelManager::GetInstance()->HidePanel(PanelType::DiceGameMapPanel);
    ShowDialogMessage(alias);
}

}  // namespace minigame_result

// --- the ranked result ---

DialogRow RankMiniGameOverPanel::Frame() {
    using namespace minigame_result;
    // The message is a callback over score_, not a fixed text. Under(1) hangs the reward caption
    // on the second row of this list, the button, by its index: a row inserted before the button
    // would move the caption to another parent.
    return DialogRow().Title("MINIGAME_SCORE").TitleAt(0.5f, 0.83f).TitleLooks(TextLook().Size(35))
        .MessageSize(50).MessageAt(0.5f, 0.58f).MessageText([this] { return TextFormat::Format("%d", score_); })
        .ConfirmAt(0.5f, 0.1365f).ConfirmText("COMMON_TEXT_GO_BACK").ConfirmLooks(TextLook().Size(22))
        .Rows({
            NineSliceRow("chat_mainwindow.png", Points(189, 68.8f), {0.5f, 0.59f}, 0),
            ButtonRow("public_button1.png", {0.139f, 0.139f}, 100).Size(Points(90, 45)).Cascade().Name("rewardInfo")
                .Lang(SmallTextLanguages(), Look().Size(Points(83, 42)))
                .Acts([](eng::ui::Button*) {
                    PanelManager::GetInstance()->ShowSlot(PanelType::MinigameContributionRewardPanel,
                                                          "ShowMinigameRankingReward");
                }),
            LabelRow("RANK_REWARD_INFO", 19, {0.492f, 0.275f}, 0).Under(1).Alias().Color(255, 255, 255).Outline()
                .Lang({TEXT_LANGUAGE_KOREAN}, Look().At(0.492f, 0.5f))
                .Lang(ChineseLanguages(), Look().FontSize(16).At(0.492f, 0.5f))
                .Lang(SmallTextLanguages(), Look().FontSize(15).At(0.485f, 0.515f)),
            LabelRow("MINIGAME_FLAPPY_BIRD_REWARD_DESC", 18, {0.5f, 0.35f}, 100).Alias().Color(255, 255, 255).Outline()
                .Lang(SmallTextLanguages(), Look().At(0.505f, 0.35f).Box(OfParent(0.8f, 0.2f))),
        })
        .Lang(kNotKorean, [](DialogRow& f) { f.MessageAt(0.5f, 0.591f); })
        .Lang(SmallTextLanguages(), [](DialogRow& f) { f.ConfirmLabelAt(0.5f, 0.515f); });
}

void RankMiniGameOverPanel::initSubUi() {
    using namespace minigame_result;
    // Puts score_ on the label from the start; it is 0 until UpdateScore has run.
    Refresh();
    // The type is read at the tap, so SetData may also come after the build. With a type other
    // than 1 or 4, such as the initial 0, the dialog hides and no map panel is touched.
    OnTapped(confirm_, [this] {
        HidePanel();
        if (minigameType_ == kFlappyGame) PanelManager::GetInstance()->HidePanel(PanelType::FlappyBirdMapPanel);
        else if (minigameType_ == kMissileWarGame) PanelManager::GetInstance()->HidePanel(PanelType::MissileWarMapPanel);
    });
}

// The score is stored before the refresh because the message callback reads the field; the other
// way round the label would lag one score behind.
void RankMiniGameOverPanel::UpdateScore(int score) {
    score_ = score;
    Refresh();
}

// --- the dice board's notices ---

DialogRow DiceGameOverPanel::Frame() {
    using namespace minigame_result;
    // Latin and Japanese texts get a box 0.925 of the parent's width, Korean and Chinese ones
    // 0.85.
    const bool wide = group() == Group::Latin || group() == Group::Japanese;
    return DialogRow().Title("MINIGAME_DICE_GAME_OVER_TEXT").TitleAt(0.5f, 0.83f).TitleLooks(TextLook().Size(38))
        .Message("MINIGAME_DICE_GAME_OVER_CONTENT_TEXT").MessageSize(24).MessageAt(0.5f, 0.458f)
        .MessageBox(OfParent(wide ? 0.925f : 0.85f, 0.39f))
        .ConfirmAt(0.5f, 0.141f).ConfirmText("COMMON_CHECK").ConfirmLooks(TextLook().Size(22))
        .Lang(ChineseLanguages(), [](DialogRow& f) { f.MessageSize(20); })
        .Lang(SmallTextLanguages(), [](DialogRow& f) { f.MessageSize(20).MessageAt(0.509f, 0.468f); });
}

// The tap handler keeps the bare pointer and reads it only when confirm is tapped, so the text
// must live as long as the dialog. The string literals passed by the two notices do.
void DiceNoticePanel::buildNotice(const char* said) {
    OnTapped(confirm_, [this, said] {
        HidePanel();
        minigame_result::closeBoardSaying(said);
    });
}

// No mask change here: this notice keeps the base frame's size.
void DiceGameOverPanel::initSubUi() { buildNotice("MINIGAME_DICE_SYSTEM_MSG_TRAP"); }

DialogRow DiceCongratulationPanel::Frame() {
    using namespace minigame_result;
    const float boxW = group() == Group::Chinese ? 0.86f : group() == Group::Korean ? 0.9f : 0.85f;
    return enlargedFrame(0.625f).Title("MINIGAME_DICE_CONGRATULATION_TEXT").TitleAt(0.5f, 0.83f)
        .TitleLooks(TextLook().Size(38)).Message("MINIGAME_DICE_CONGRATULATION_CONTENT_TEXT").MessageSize(30)
        .MessageAt(0.5f, 0.4f).MessageBox(OfParent(boxW, 0.4f))
        .ConfirmAt(0.5f, 0.1415f).ConfirmText("COMMON_CHECK").ConfirmLooks(TextLook().Size(22))
        .Lang(minigame_result::kNotKorean, [](DialogRow& f) { f.MessageSize(20).MessageAt(0.5f, 0.475f); });
}

void DiceCongratulationPanel::initSubUi() {
    using namespace minigame_result;
    // The frame is a tenth larger than the base one, so the mask has to follow it.
    enlargeMask(mask_);
    buildNotice("MINIGAME_DICE_SYSTEM_MSG_REWARD");
}

// --- the stop confirmation: confirm on the left, cancel on the right ---

DialogRow DiceCheckPanel::Frame() {
    using namespace minigame_result;
    const Group g = group();
    // The kNotKorean entry changes only the message, the two entries after it only the buttons and
    // the close label, so a Chinese layout takes message size 20 from the first and button size 18
    // from the second.
    return enlargedFrame(0.6235f).Title("MINIGAME_DICE_STOP_GAME_TEXT").TitleAt(0.5f, 0.83f)
        .TitleLooks(TextLook().Size(g == Group::Japanese ? 35 : g == Group::Latin ? 25 : 38))
        .Message("MINIGAME_DICE_STOP_GAME_CONTENT_TEXT").MessageSize(30).MessageAt(0.5f, 0.47f)
        .MessageBox(OfParent(0.845f, 0.4f))
        .ConfirmAt(0.35f, 0.142f).CloseAt(0.65f, 0.142f).ConfirmText("COMMON_CHECK").CloseText("COMMON_TEXT_CANCLE")
        .ButtonLooks(TextLook().Size(22))
        .Lang(kNotKorean, [](DialogRow& f) { f.MessageSize(20).MessageAt(0.5f, 0.488f); })
        .Lang(ChineseLanguages(), [](DialogRow& f) { f.ButtonLooks(TextLook().Size(18)); })
        .Lang(SmallTextLanguages(), [](DialogRow& f) { f.ButtonLooks(TextLook().Size(17)).CloseLabelAt(0.455f, 0.5f); });
}

void DiceCheckPanel::initSubUi() {
    using namespace minigame_result;
    enlargeMask(mask_);
    // Hides at once, without waiting for an answer, and does not close the board itself. Without a
    // current channel nothing is sent and the board simply stays.
    OnTapped(confirm_, [this] {
        HidePanel();
        if (GameChannel* channel = CurrentGameChannel()) SendFinishMiniGameReq(*channel, kDiceGame, 0, nullptr);
    });
    OnTapped(close_, [this] { HidePanel(); });
}
