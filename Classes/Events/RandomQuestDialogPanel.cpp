/*
 * Shows the held random quest as a conversation with its NPC and offers one action, claiming the
 * reward or going to where the quest is done. Init builds the nodes once, with callbacks that read
 * texts_ and stage_; UpdateUi fills those two from the quest and its table row, and the Refresh at
 * the end of updateRewardInfo brings them to the screen. The panel changes no quest data itself:
 * claim sends a request to the server, and go closes the dialogue and hands an event to the
 * current scene. The quest is looked up again through the current user each time, so a missing
 * player or row has to be expected at each use.
 */
#include "Classes/Events/RandomQuestDialogPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/MissionTables.h"

namespace random_quest_dialog {

constexpr int kTutorialLastQuest = 23;  // TutorialType

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kYellow(255, 255, 0);

// Label text colours take an alpha as well, and 255 keeps the text fully opaque.
eng::Color4B opaque(const eng::Color3B& c) { return eng::Color4B(c.r, c.g, c.b, 255); }

}  // namespace random_quest_dialog

using random_quest_dialog::kWhite;
using random_quest_dialog::kYellow;

const RandomQuest* HeldRandomQuest() {
    const User* user = World::CurrentUser();
    return user ? user->GetRandomQuest() : nullptr;
}

// Without stored settings the done mark cannot be read, and the tutorial is then not started.
void StartTutorialOnce(int type) {
    StoredData* stored = CurrentStoredData();
    if (stored && !stored->IsTutorialDone(type)) ShowTutorialOfType(type);
}

void RandomQuestDialogPanel::Init(eng::Node* parent) {
    // rootNode doubles as the mark that the panel is built, so a second Init adds no second set of
    // nodes.
    if (!parent || rootNode) return;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 120);
    // These are positions in the row list below, used by Under and by n, so adding, removing or
    // moving a row means adjusting them. They come to kPlate 1, kWindow 5, kHeader 6, kClaim 14,
    // kGo 16 and kBack 18; the reward icon's parent, kWindow + 6, is row 11, the equipment box.
    enum { kMask, kPlate, kWindow = kPlate + 4, kHeader, kClaim = kWindow + 9, kGo = kClaim + 2, kBack = kGo + 2 };
    const BuiltNodes n = BuildNodes(this, {
        // The talk box stands second, under the name plate and the back button.
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("mask").Tweak([this](eng::Node* m) {
            // The talk box is made while the mask row is being built. If that fails, talkBox_
            // stays null and the panel works without it, which is why later uses test the pointer.
            if (!(talkBox_ = eng::create<NpcDialoguePanel>())) return;
            talkBox_->Init(m);
            talkBox_->SetDialogueBoxPos(eng::Vec2(0.5f, 0), eng::Vec2(0.5f, 0.005f));
            // It starts hidden, because the speaker and the text are known only once UpdateUi has
            // read a quest row.
            talkBox_->HidePanel(false);
        }),
        // kPlate
        NineSliceRow("talk_name.png", Points(300, 80), {0.04f, 0.9f}, 100).Under(kMask).Anchor(0, 0.5f)
            .Name("namePlate"),
        SpriteRow("talk_pattern2.png", {1, 0}, 0).Under(kPlate).Anchor(1, 0),
        SpriteRow("talk_pattern2.png", {0, 1}, 0).Under(kPlate).Anchor(1, 0).Scale(-1, -1),
        LabelRow("", 30, {0.5f, 0.5f}, 100).Under(kPlate).Anchor(0.5f, 0.5f).Color(kWhite).Outline()
            .Name("npcName").Text([this] { return texts_.npc; }),
        // kWindow
        NineSliceRow("talk_window.png", Points(400, 400), {0.83f, 0.53f}, 110).Under(kMask).Name("questWindow"),
        SpriteRow("ranking_label.png", {0.5f, 0.98f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Scale(0.7f),
        LabelRow("TEXT_SPECIAL_QUEST", 42, {0.5f, 0.6f}, 0).Under(kHeader).Alias().Anchor(0.5f, 0.5f)
            .Color(kWhite).Outline(eng::Color4B::BLACK, 2),
        LabelRow("", 30, {0.5f, 0.8f}, 0).Under(kWindow).Anchor(0.5f, 0.5f).Color(kYellow).Outline()
            .Box(OfParent(0.95f, 0.23f)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(24)).Lang({TEXT_LANGUAGE_ENGLISH}, Look().FontSize(25))
            .Name("questName").Text([this] { return texts_.quest; }),
        LabelRow("", 25, {0.5f, 0.68f}, 0).Under(kWindow).Anchor(0.5f, 0.5f).Color(kWhite).Outline()
            .Name("progress").Keep(progress_).Text([this] { return texts_.progress; }),
        LabelRow("CLEAR_REWARD", 30, {0.5f, 0.55f}, 0).Under(kWindow).Alias().Anchor(0.5f, 0.5f).Color(kWhite)
            .Outline(),
        NineSliceRow("public_equipbox1.png", Points(80, 80), {0.23f, 0.35f}, 0).Under(kWindow),
        SpriteRow("ingame_ruby.png", {0.5f, 0.5f}, 0).Under(kWindow + 6).Name("rewardIcon").Keep(rewardIcon_),
        LabelRow(texts_.reward, 23, {0.63f, 0.35f}, 0).Under(kWindow).Anchor(0.5f, 0.5f).Color(kWhite)
            .Outline().Box(Points(210, 74)).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
            .Name("rewardText").Text([this] { return texts_.reward; }),
        // kClaim
        ButtonRow("public_button6.png", {0.5f, 0.13f}, 110, [this](eng::ui::Button*) { claim(); }).Under(kWindow)
            .Size(Points(180, 60)).Name("claim").Shown([this] { return stage_ != kInProgress; })
            .Enabled([this] { return stage_ != kFirstOpen; }),
        LabelRow("GET_REWARD", 27, {0.5f, 0.5f}, 0).Under(kClaim).Alias().Anchor(0.5f, 0.5f).Color(kWhite)
            .Outline(),
        // kGo
        ButtonRow("public_button6.png", {0.5f, 0.13f}, 110, [this](eng::ui::Button*) { go(); }).Under(kWindow)
            .Size(Points(180, 60)).Name("go").Shown([this] { return stage_ == kUnread || stage_ == kInProgress; }),
        LabelRow("TEXT_REDIRECT", 27, {0.5f, 0.5f}, 0).Under(kGo).Alias().Anchor(0.5f, 0.5f).Color(kWhite)
            .Outline(),
        // kBack
        ButtonRow("talk_back.png", {0.945f, 0.934f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
            .Under(kMask).Name("back"),
        LabelRow("BACK", 32, {0.525f, 0.5f}, 0).Under(kBack).Anchor(0.5f, 0.5f).Color(kWhite),
    }, this);
    rootNode = n[kMask];
    // A failed build leaves rootNode null, so Init may be called again.
    if (!rootNode) return;
    // The plain hide: the tutorial of a closed dialogue is not for the build.
    PanelBase::HidePanel(false);
}

void RandomQuestDialogPanel::ShowPanel() { ShowAsModal(); }

// A hidden dialogue still hides its talk box and checks the tutorial.
void RandomQuestDialogPanel::HidePanel(bool fromManager) {
    PanelBase::HidePanel(fromManager);
    if (talkBox_) talkBox_->HidePanel(false);
    const RandomQuest* quest = HeldRandomQuest();
    // Id 0 means the player holds no quest, which is the case that starts the tutorial; a null
    // quest means there is no player, and nothing starts.
    if (quest && quest->GetProp().questDataId() == 0) StartTutorialOnce(random_quest_dialog::kTutorialLastQuest);
}

// Order matters here: texts_ and stage_ must be complete before updateRewardInfo runs, because its
// final Refresh makes the rows read them. A value set after that call would stay off the screen
// until another refresh.
void RandomQuestDialogPanel::UpdateUi(float) {
    const RandomQuest* quest = HeldRandomQuest();
    const RandomQuestData* data = quest ? quest->GetQuestData() : nullptr;
    if (!data) return;
    const RandomQuestProperty& prop = quest->GetProp();
    TextManager* texts = TextManager::GetInstance();
    texts_.quest = texts->GetTextData(data->nameAlias);
    // A quest with 3 of 10 repeats counted shows "(3/10)".
    texts_.progress = TextFormat::Format("(%lld/%lld)", prop.progressCount(), data->repeatCount);
    texts_.npc = TextFormat::Format(texts->GetTextData("TEXT_RANDOM_QUEST_NPC_TITLE"),
                                    texts->GetTextData(GameLogic::GetNpcNameAlias(NpcType(data->npcType))));
    if (talkBox_) {
        talkBox_->SetNpcId(data->npcType);
        talkBox_->ShowPanel();
    }
    const bool done = prop.completed() >= 1;
    // One colour marks the state in both places, the dialogue text and the progress count: yellow
    // when done, white while open.
    const eng::Color3B& look = done ? kYellow : kWhite;
    if (talkBox_) {
        talkBox_->SetFixedText(texts->GetTextData(done ? data->completeDialogue : data->progressDialogue));
        talkBox_->SetDialogTextColor(look);
    }
    if (progress_) progress_->setTextColor(random_quest_dialog::opaque(look));
    // The first quest is finished where it is given: nowhere to go.
    const bool firstOpen = prop.completed() == 0 && prop.questDataId() == kFirstQuest;
    // Quest 1 with completed 0 gives kFirstOpen: claim is shown but disabled, and go is hidden.
    // Quest 5 with completed 0 gives kInProgress, which shows go alone. Completed 1 gives kDone
    // for either quest, with claim shown and enabled. The two buttons share one position, so after
    // a quest is read just one of them may be visible.
    stage_ = firstOpen ? kFirstOpen : done ? kDone : kInProgress;
    // Refreshes the texts too.
    updateRewardInfo(data->reward);
}

void RandomQuestDialogPanel::updateRewardInfo(PackageRewardData reward) {
    const auto type = RewardAttachmentType(reward.type);
    // The icon lookup gets this by address to set the picture's scale; 1 is the natural size if it
    // writes nothing.
    float scale = 1.0f;
    const std::string icon = GameLogic::GetRewardAttachmentIconInfo(type, EquipmentType(0), reward.dataId, &scale);
    if (rewardIcon_) {
        // The scale belongs to the new picture, so it is applied only when the frame could be set;
        // otherwise the old picture keeps its old scale.
        if (rewardIcon_->setFrame(icon))
            rewardIcon_->setScale(scale);
        else
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no picture %s, placeholder kept", LOG_SRC, icon.c_str());
    }
    const std::string name =
        TextManager::GetInstance()->GetTextData(GameLogic::GetRewardAttachmentNameAlias(type, EquipmentType(0),
                                                                                        reward.dataId));
    // A reward named "Ruby" with a value of 300 reads "Ruby x300".
    texts_.reward = TextFormat::Format("%s x%lld", name, reward.value);
    // This runs the callbacks of all rows, not just the reward's, and so also shows what UpdateUi
    // has prepared.
    Refresh();
}

// The panel stays open and stage_ is left alone; the buttons change only when UpdateUi reads a
// changed quest record.
void RandomQuestDialogPanel::claim() {
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kReceiveRandomQuestRewardReq);
}

void RandomQuestDialogPanel::go() {
    // The dialogue closes first, and does so even when there is no row to tell where to go.
    HidePanel(false);
    const RandomQuest* quest = HeldRandomQuest();
    const RandomQuestData* data = quest ? quest->GetQuestData() : nullptr;
    if (!data) return;
    const int16_t body[2] = {int16_t(data->questType), data->dataId};
    // Both values are written low byte first, whatever the machine's own byte order: a quest type
    // of 300, which is 0x012C, becomes 0x2C, 0x01. The cast to uint16_t before the shift keeps a
    // negative value's sign bits out of the high byte.
    const uint8_t bytes[4] = {uint8_t(body[0]), uint8_t(uint16_t(body[0]) >> 8), uint8_t(body[1]),
                              uint8_t(uint16_t(body[1]) >> 8)};
    const PacketBase event(0, ClientEvent::RandomQuestGoEvent, bytes, sizeof bytes);  // size field 0, as events carry
    HandToCurrentScene(event);
}
