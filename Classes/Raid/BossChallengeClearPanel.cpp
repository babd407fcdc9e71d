/*
 * Shows the result of a won boss challenge and leads the player out of it. Init builds the nodes
 * hidden, ShowPanel plays them in as a timed sequence, and UpdateUi fills the reward slot from the
 * table row of the world's current region. The labels read their text through callbacks, so
 * SetData has to supply the clear time before they are drawn.
 */
#include "Classes/Raid/BossChallengeClearPanel.h"

#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/RegionMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Server/CommonData/RaidTables.h"

void BossChallengeClearPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    // These names are row positions in the list below, counted from 0 (kStrip is 6, kFrame 8). A
    // row inserted before the frame shifts them, and Under would then attach children to the wrong
    // parent.
    enum { kRoot, kMask, kDifficultyCaption, kDifficulty, kTimeCaption, kTime, kStrip, kStripMask, kFrame };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(VisibleSize(), {0, 0}, 110),
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 10).Under(kRoot),
        LabelRow("REGION_DIFICULTY", 23, {0.45f, 0.56f}, 60).Under(kRoot).Alias().Looks(Plain().Color(255, 206, 34))
            .Hidden().Name("difficultyCaption"),
        LabelRow("", 23, {0.55f, 0.56f}, 60).Under(kRoot).Looks(Plain()).Hidden().Name("difficulty").Text([] {
            // Without stored data the alias becomes FIELD_DIFFICULTY_0.
            const StoredData* stored = CurrentStoredData();
            const int difficulty = stored ? stored->GetSettings().fieldDifficulty : 0;
            return TextFor(TextFormat::Format("FIELD_DIFFICULTY_%d", difficulty));
        }),
        LabelRow("TEXT_RANKER_CUT_CLEAR_TIME", 23, {0.45f, 0.51f}, 60).Under(kRoot).Alias()
            .Looks(Plain().Color(255, 206, 34)).Hidden().Name("clearTimeCaption"),
        LabelRow("", 23, {0.55f, 0.51f}, 60).Under(kRoot).Looks(Plain()).Hidden().Name("clearTime")
            .Text([this] { return TextFormat::Format("%dm%ds", clearTime_.minutes, clearTime_.seconds); }),
        GroupRow(Points(1280, 195), {0.5f, 0.32f}, 60).Under(kRoot).Anchor(0.5f, 0.5f).Cascade().Hidden()
            .Name("rewardStrip"),
        NineSliceRow("mask_bg.png", OfParent(1, 1), {0.5f, 0.5f}, 0).Under(kStrip),
        SpriteRow("public_equipbox2.png", {0.5f, 0.33f}, 1).Under(kStrip).Name("rewardFrame"),
        SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, 1).Under(kFrame).Name("rewardIcon"),
        LabelRow("x1", 18, {0.5f, 0.2f}, 2).Under(kFrame).Name("rewardCount").Text([this] { return rewardCount_; }),
        // Region 0 is the lobby; the slot closes the panel after the request.
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 110).Under(kRoot).Size(VisibleSize()).Inactive().Name("close")
            .Acts([](eng::ui::Button*) { SendGameRequest(kEnterRegionReq, int16_t(0), int8_t(0)); }).Closes(),
        SkeletonRow("boss_challenge_clear", {0.5f, 0.5f}, 50).Under(kRoot).Name("clearAnimation"),
    }, this);
    rootNode = n[kRoot];
    HidePanel(false);
}

// Each showing restarts the sequence; a close button it enabled stays so.
void BossChallengeClearPanel::ShowPanel() {
    if (!ShowAnew()) return;
    // The strip starts at opacity 0, so showing it at 0.167 s does not make it pop in before its
    // fade. The close button was built inactive and is enabled at 0.5 s, so an earlier touch
    // cannot send the player away.
    Timeline().At(0).From("clearAnimation", 0.5f, 0.5f).Play("clearAnimation", "boss_challenge_clear")
        .Queue("clearAnimation", "boss_challenge_touch", true).From("rewardStrip", uint8_t(0))
        .At(0.167f).Show({"difficultyCaption", "difficulty", "clearTimeCaption", "clearTime", "rewardStrip"})
        .Fade("rewardStrip", 0.34f, 255).At(0.5f).Enable({"close"}).Run(this);
}

void BossChallengeClearPanel::UpdateUi(float) {
    const int16_t region = World::Exists() ? World::GetInstance()->GetRegionId() : 0;
    // Without the stage's reward the slot stays as built.
    if (const BossChallengeRewardData* row = FromTables(GetBossChallengeReward, region)) {
        // Starts at 1 so the icon has a usable scale if the lookup leaves it alone.
        float scale = 1.0f;
        const std::string icon = RewardIconName(row->reward, &scale);
        // An icon that cannot be made keeps the frame it has.
        auto* s = Named<eng::Sprite>("rewardIcon");
        // The scale follows a successful frame change, so a kept frame also keeps its own scale. A
        // missing icon node ends in the log line too.
        if (s && !icon.empty() && s->setFrame(icon)) s->setScale(scale);
        else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no reward icon, type:%d", LOG_SRC, int(row->reward.type));
        // The count label's callback reads this string; a reward of 500 shows as x500.
        rewardCount_ = TextFormat::Format("x%lld", (long long)row->reward.value);
    } else {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid RewardData", LOG_SRC);
    }
}
