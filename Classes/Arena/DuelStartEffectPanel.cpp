/*
 * Plays the short intro between a duel's entry message and the start of the fight. onDuelEntered
 * loads both fighters from the message into the plate texts, shows the panel and starts one
 * timeline that moves the emblem and plates from outside the screen to their places. The end of
 * that timeline calls requestStartBattle, which signals the server and the client's own listeners,
 * and then closes the panel. Node names link the rows built in Init to the timeline's moves, so
 * both take the plates' names from the same array.
 */
#include "Classes/Arena/DuelStartEffectPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Net/Messages/BattleRecords.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelTimeline.h"

namespace duel_start {

// The duel HUD reads it on its next frame to show the finish-skill hint once.
constexpr NotificationType kDuelStarted = 3;
// Positions are fractions of the mask, which covers the screen: 1.3 lies above the top edge, and
// in the plates' starts below -0.3 and 1.3 lie beyond the left and right edges.
const eng::Vec2 kEmblemStart(0.5f, 1.3f), kEmblemEnd(0.5f, 0.3f);
const eng::Vec2 kPlateStart[2] = {{-0.3f, 0.5f}, {1.3f, 0.5f}};
const eng::Vec2 kPlateEnd[2] = {{0.21f, 0.5f}, {0.79f, 0.5f}};
const char* const kPlate[2] = {"plate0", "plate1"};
const char* const kName[2] = {"name0", "name1"};
const char* const kPoints[2] = {"points0", "points1"};

}  // namespace duel_start

namespace ds = duel_start;

// Level 12 and the name "Ann" give "Lv.12 Ann".
std::string DuelStartEffectPanel::NameText(int32_t level, const std::string& name) {
    return TextFormat::Format("Lv.%d %s", level, name);
}

std::string DuelStartEffectPanel::PointsText(int32_t points) { return TextFormat::Format("%d pt", points); }

void DuelStartEffectPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    std::vector<NodeRow> rows;
    const int mask = AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Cascade().Name("mask"));
    AddRow(rows, SkeletonRow("pvp_icon", {ds::kEmblemStart.x, ds::kEmblemStart.y}, 100).Under(mask)
                     .Plays("idle", true).Name("emblem"));
    // Side 0 is the left plate and side 1 its mirror image. Texts are anchored at their outer
    // edge, x 0.07 with anchor 0 or 0.93 with anchor 1, so a longer name grows towards the middle
    // of the screen.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? 0.07f : 0.93f;
        const float ax = i == 0 ? 0.0f : 1.0f;
        const int plate = AddRow(rows, NineSliceRow("illustrated_typebox2.png", Points(341, 110),
                                                    {ds::kPlateStart[i].x, ds::kPlateStart[i].y}, 100)
                                           .Under(mask).Name(ds::kPlate[i]));
        // The index is captured by value because the loop is over when the text is read; the
        // string itself is read from the member, so a later entry shows after a Refresh.
        AddRow(rows, LabelRow("", 31, {x, 0.7f}, 100).Under(plate).Anchor(ax, 0.5f).CharacterNameFont()
                         .Looks(Plain()).Name(ds::kName[i]).Text([this, i] { return names_[i]; }));
        AddRow(rows, LabelRow("", 28, {x, 0.3f}, 100).Under(plate).Anchor(ax, 0.5f).Color(255, 168, 0).Outline()
                         .Name(ds::kPoints[i]).Text([this, i] { return points_[i]; }));
    }
    const BuiltNodes nodes = BuildNodes(this, rows, this);
    rootNode = nodes[size_t(mask)];
    HidePanel(false);
}

void DuelStartEffectPanel::ShowPanel() { ShowAsModal(); }

// The duel HUD hands the entry on once it has shown itself.
const PanelHear<DuelStartEffectPanel> DuelStartEffectPanel::kHears[] = {
    {ByHud(ArenaMessage::EnterDuelBattleNotify), &DuelStartEffectPanel::onDuelEntered},
};

PanelHearsSpan DuelStartEffectPanel::Hearing() { return PanelHearsOf(kHears); }

// Nothing is changed or shown for a body smaller than the record, so Load has its full size to
// read.
void DuelStartEffectPanel::onDuelEntered(const PacketBase& p) {
    if (!BodyHolds(p, 0, DuelBattleRecord::kSize, "duel entry too short", LOG_SRC)) return;
    DuelBattleRecord duel;
    duel.Load(p);
    // The order decides the side: index 0, the player, goes to the left plate and index 1, the
    // opponent, to the right.
    const DuelUserInfo sides[2] = {duel.player(), duel.opponent()};
    for (int i = 0; i < 2; ++i) {
        names_[i] = NameText(sides[i].level(), std::string(sides[i].name()));
        points_[i] = PointsText(sides[i].duelPoints());
    }
    // Shown first, so the moves start from the start positions ShowPanel puts.
    ShowPanel();
    // An entry while shown refreshes the plates too.
    Refresh();
    playEffect();
}

// The emblem falls from 0 to 1.0 s, the plates wait outside until 1.0 s and arrive at 1.4 s, and
// everything then stands still until 2.8 s. The From steps at 0 put each node back at its start,
// so the effect can be played again.
void DuelStartEffectPanel::playEffect() {
    Timeline t;
    t.At(0).From("emblem", ds::kEmblemStart.x, ds::kEmblemStart.y)
        .Move("emblem", kEmblemDrop, ds::kEmblemEnd.x, ds::kEmblemEnd.y);
    for (int i = 0; i < 2; ++i)
        t.At(0).From(ds::kPlate[i], ds::kPlateStart[i].x, ds::kPlateStart[i].y)
            .At(kPlateDelay).Move(ds::kPlate[i], kPlateSlide, ds::kPlateEnd[i].x, ds::kPlateEnd[i].y);
    // The ready call comes before Close, while the panel it captures still exists.
    t.At(kReadyAt).Call([this] { requestStartBattle(); }).Close();
    t.Run(this);
}

// Without an arena connection only the send is replaced by a log line; the notification and the
// event still go out. The notification is added before the event is posted, so it is already there
// for whoever handles the event.
void DuelStartEffectPanel::requestStartBattle() {
    if (ArenaChannel* arena = CurrentArenaChannel())
        arena->Send(ArenaRequest::kStartDuelOk);
    else
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no arena connection for the duel start", LOG_SRC);
    if (World::Exists()) World::GetInstance()->AddNotification(ds::kDuelStarted);
    PostClientEvent(ClientEvent::DuelStartBattleEvent);
}
