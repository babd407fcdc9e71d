/*
 * Lists the duel leagues in a popup, one row for each league read from the table. Init copies icon
 * and name into lines_ and builds a row pool bound to it; UpdateUi later writes only the range
 * texts and applies the rows again. Rows are addressed by league index, so lines_ and the pool
 * must keep the same length and order. Init ends with the panel hidden.
 */
#include "Classes/Arena/DuelLeagueInfoPanel.h"

#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonDataTables.h"
#include "Server/CommonData/LeagueTables.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"

void DuelLeagueInfoPanel::Init(eng::Node* parent) {
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 110);
    // Indexes into the row list below: the group must stay first and the window second, since
    // Under() and n[kContent] use these numbers.
    enum { kContent, kWindow };
    BuiltNodes n = BuildNodes(this, {
        GroupRow(OfParent(1, 1), {0.5f, 0.5f}, 100).Anchor(0.5f, 0.5f),
        NineSliceRow("pvp_window.png", Points(522, 491), {0.5f, 0.45f}, 110).Under(kContent).Cascade()
            .Name("window"),
        NineSliceRow("pvp_line1.png", OfParent(0.97f, 0.97f), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("pvp_line2.png", Points(522 * 0.935f, 5), {0.5f, 0.85f}, 0).Under(kWindow),
        ButtonRow("button_exit.png", {0.975f, 0.985f}, 120, [this](eng::ui::Button*) { HidePanel(false); })
            .Under(kWindow).Sound(Click::Popup).Name("close"),
        LabelRow("DUEL_LEAGUE_LEVEL_INFO", 34, {0.5f, 0.907f}, 100).Under(kWindow).Alias().Color(255, 255, 255)
            .Outline(),
        ListRow(Points(490, 385), {0.5f, 0.43f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).ScrollBar(5, Points(0, 0.001f * 491))
            .ScrollBarColor(63, 22, 2).Name("list"),
    }, this);
    rootNode = n[kContent];

    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    TextManager* tm = TextManager::GetInstance();
    // The size of lines_ is also the next index to ask for. With three leagues the lookups are 0,
    // 1, 2 and 3, and the null at 3 ends the loop; without tables the list stays empty.
    while (data) {
        const DuelLeagueData* league = GetDuelLeagueDataByIndex(*data, int(lines_.size()));
        if (!league) break;
        lines_.push_back(Line{league->iconName, tm->GetTextData(league->nameAlias), ""});
    }
    // Built after lines_ is filled, since the number of rows and the bound texts come from it.
    rows_.Build(lines_.size(), {
        LayoutRow("transparent_10x10.png", Points(490, 54), {0, 0}, 0),
        SpriteRow("pvp_bronze.png", {0.08f, 0.5f}, 100).Under(0).Scale(0.4f).Name("icon")
            .Image(OfRow(lines_, &Line::icon)),
        LabelRow("", 23, {0.155f, 0.5f}, 100).Under(0).Anchor(0, 0.5f).Color(94, 72, 49).Name("name")
            .Text(OfRow(lines_, &Line::name)),
        LabelRow("", 22, {0.45f, 0.5f}, 100).Under(0).Anchor(0, 0.5f).Color(197, 133, 85).Name("range")
            .Text(OfRow(lines_, &Line::range)),
    });
    for (size_t i = 0; i < rows_.Size(); ++i) {
        if (auto* l = dynamic_cast<eng::ui::Layout*>(rows_.At(i))) {
            l->setBackgroundImage(i % 2 == 0 ? "transparent_10x10.png" : "pvp_box.png", eng::ui::TextureType::FRAME);
            l->setBackgroundNineSlice(true);
        }
    }
    rows_.Into(n.Get<eng::ui::ListView>("list"));
    rows_.Refill(rows_.Size(), nullptr);
    HidePanel(false);
}

void DuelLeagueInfoPanel::UpdateUi(float) {
    const CommonData* data = GameData::Exists() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const User* user = World::CurrentUser();
    if (!data) return;
    const int32_t level = user ? user->GetUserLevel() : 0;
    const int count = data->Tables().duelLeagues.size();
    TextManager* tm = TextManager::GetInstance();
    for (int i = 0; i < count && size_t(i) < lines_.size(); ++i) {
        const DuelLeagueData* league = GetDuelLeagueDataByIndex(*data, i);
        if (!league) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid duel league data, index:%d", LOG_SRC, i);
            break;
        }
        const DuelLeagueData* next = GetDuelLeagueDataByIndex(*data, i + 1);
        const int32_t nextLevel = next ? next->entranceLevel : kNoNextLevel;
        std::string& range = lines_[size_t(i)].range;
        // With entrance levels 1, 10 and 20 and a player at 12, the first row gets the upper bound
        // 9, the second 10 to 19, and the third is locked because 12 < 20. At level 20 the third
        // row, being the last, shows just its lower bound.
        if (i == 0) range = TextFormat::Format(tm->GetTextData("DUEL_LEAGUE_LEVEL_INFO_1"), nextLevel - 1);
        else if (level < league->entranceLevel) range = tm->GetTextData("DUEL_LEAGUE_LEVEL_QUESTION");
        else if (i < count - 1)
            range = TextFormat::Format(tm->GetTextData("DUEL_LEAGUE_LEVEL_INFO_2"), league->entranceLevel,
                                       nextLevel - 1);
        else range = TextFormat::Format(tm->GetTextData("DUEL_LEAGUE_LEVEL_INFO_3"), league->entranceLevel);
    }
    // The loop changed only the strings; this brings them to the labels.
    rows_.Reapply();
}
