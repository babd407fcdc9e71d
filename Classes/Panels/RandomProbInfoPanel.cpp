/*
 * Builds a chance table and a costume window once, hidden, and fills them from the game's tables
 * for the category and data id last set. SetData stores the two keys and shows the panel; UpdateUi
 * then copies the matching table rows into lines_ and places the window. For costume group sets it
 * also passes a row's group id to updateCostumeRewardInfo, which fills cards_. The nodes read
 * lines_, cards_, used_ and category_ through the getters given to them in Init, so new data needs
 * no new nodes.
 */
#include "Classes/Panels/RandomProbInfoPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "platform/engine/NineSliceSprite.h"

namespace {

// The sprite sheets of the window and the cards.
const int kProbSheets[] = {12, 13};

// The rows' columns, text size and step between rows, by language.
struct ProbColumns {
    float nameX, chanceX, textSize, step;
};
// All but the text size are fractions of the window. Languages not named here get the last set.
ProbColumns columnsFor(int32_t language) {
    if (language == TEXT_LANGUAGE_JAPANESE) return {0.37f, 0.8f, 18, 0.06f};
    if (language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL)
        return {0.3f, 0.78f, 20, 0.08f};
    return {0.35f, 0.8f, 23, 0.06f};
}
constexpr float kFirstRowY = 0.71f;

struct CardPlace {
    float x, y;
};
// Fractions of the costume window: three places in the upper row, then three in the lower. cards_
// uses the same index, so costumes fill from the upper left.
const CardPlace kCardPlaces[RandomProbInfoPanel::kCardCount] = {
    {0.18f, 0.74f}, {0.5f, 0.74f}, {0.82f, 0.74f}, {0.18f, 0.26f}, {0.5f, 0.26f}, {0.82f, 0.26f},
};

}  // namespace

// The getters capture this and an index rather than the text, as lines_ and cards_ are still empty
// here and change with each fill.
void RandomProbInfoPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(kProbSheets);
    backKeyBlocked = true;
    AttachCounted(parent);
    const ProbColumns columns = columnsFor(TextManager::GetInstance()->GetLanguageType());
    nameColumnX_ = columns.nameX;
    chanceColumnX_ = columns.chanceX;
    const eng::Color3B gold(255, 177, 25);
    // These are the positions of the first rows in the list below, which Under uses to name a
    // parent. A row inserted among them needs its entry at the same place, or children end up
    // under the wrong node.
    enum { kDimmer, kRoot, kWindow, kClose, kRule, kTitle, kBar };
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", Points(1280, 720), {0.5f, 0.5f}, 110).Cascade(),
        GroupRow(Points(1050, 510), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f),
        NineSliceRow("talk_window.png", Points(540, 720), {0, 0.5f}, 111).Under(kRoot).Anchor(0, 0.5f).Cascade()
            .Name("window"),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(kWindow).Scale(200, 100).Closes(),
        NineSliceRow("chat_line.png", Points(397, 5), {0.5f, 0.86f}, 100).Under(kWindow).Anchor(0.5f, 0.5f),
        LabelRow("TEXT_ACQUIRE_PROB", 31, {0.5f, 0.92f}, 100).Under(kWindow).Alias().Anchor(0.5f, 0.5f)
            .Color(255, 255, 255),
        NineSliceRow("character_window.png", Points(480, 40), {0.5f, 0.79f}, 100).Under(kWindow).Anchor(0.5f, 0.5f),
        LabelRow("TEXT_ITEM", 25, {0.34f, 0.5f}, 100).Under(kBar).Alias().Anchor(0.5f, 0.5f).Color(gold).Outline()
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.35f, 0.5f)),
        LabelRow("TEXT_PROB", 25, {0.83f, 0.5f}, 100).Under(kBar).Alias().Anchor(0.5f, 0.5f).Color(gold).Outline()
            .Lang(ChineseLanguages(), Look().At(0.8f, 0.5f)),
    };
    for (size_t i = 0; i < kRowCount; ++i) {
        // Rows go downwards from 0.71: with a step of 0.06, row 3 stands at 0.71 - 0.18 = 0.53.
        const float y = kFirstRowY - columns.step * float(i);
        // Makes what the name and chance cells share. Both are shown only while their index is
        // below used_, so with four matches rows 0 to 3 appear.
        auto cell = [&](const char* column, float x) {
            return LabelRow("", columns.textSize, {x, y}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                .Name(column + std::to_string(i)).Shown([this, i] { return i < used_; });
        };
        // A heading stands in the middle, over the rows below it.
        rows.push_back(cell("name", nameColumnX_).Text([this, i] { return lines_[i].name; }).LookOf([this, i, y] {
            return Look().At(lines_[i].heading ? 0.5f : nameColumnX_, y);
        }));
        rows.push_back(cell("chance", chanceColumnX_).Text([this, i] { return lines_[i].chance; }));
    }
    auto costumes = [this] { return category_ == kCostumeGroupSet; };
    // AddRow returns the index that Under takes, so rows added after the loop need no entry in the
    // enum.
    const int costume = AddRow(rows, NineSliceRow("talk_window.png", Points(675, 510), {1.015f, 0.5f}, 111)
                                         .Under(kRoot).Anchor(1, 0.5f).Hidden().Name("costumes").Shown(costumes));
    AddRow(rows, SpriteRow("arrow_icon.png", {0.93f, 0.47f}, 100).Under(kWindow).Hidden()
                     .Tweak([](eng::Node* a) { a->setRotation(270); }).Name("arrow").Shown(costumes));
    for (size_t j = 0; j < kCardCount; ++j) {
        const int card = AddRow(rows, NineSliceRow("event_window2.png", Points(210, 240),
                                                   {kCardPlaces[j].x, kCardPlaces[j].y}, 100)
                                          .Under(costume).Anchor(0.5f, 0.5f).Name("card" + std::to_string(j)));
        const int plate = AddRow(rows, NineSliceRow("character_window.png", Points(200, 40), {0.5f, 0.905f}, 100)
                                           .Under(card).Anchor(0.5f, 0.5f));
        AddRow(rows, LabelRow("", 23, {0.5f, 0.5f}, 100).Under(plate).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                         .Outline().Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(18)).Name("cardName")
                         .Text([this, j] { return cards_[j].name; }));
        AddRow(rows, SpriteRow(kNoCardIcon, {0.5f, 0.44f}, 100).Under(card).Anchor(0.5f, 0.5f)
                         .Scale(0.9f).Name("cardIcon").Image([this, j] { return cards_[j].icon; }));
    }
    // rootNode is the table window, not the group around it; UpdateUi relies on this when it takes
    // window->parent() as the area to place the window in.
    rootNode = BuildNodes(this, rows, this)[kWindow];
    HidePanel(false);
}

// The keys must be stored before ShowPanel, because filling the rows reads them.
void RandomProbInfoPanel::SetData(const std::string& category, int16_t dataId) {
    category_ = category;
    dataId_ = dataId;
    ShowPanel();
}

// Refills from the first line each time and stops at the end of the table or after kRowCount
// matches. Without tables the count is 0 and no row is shown.
void RandomProbInfoPanel::UpdateUi(float) {
    eng::Node* window = rootNode;
    if (!window) return;
    TextManager* tm = TextManager::GetInstance();
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const float width = window->contentSize().width;
    used_ = 0;
    const int count = tables ? GetRandomProbInfoDataSize(*tables) : 0;
    for (int i = 0; i < count && used_ < kRowCount; ++i) {
        const RandomProbInfoData* row = GetRandomProbInfoDataByIndex(*tables, i);
        if (!row) break;
        if (row->scene != category_ || row->dataId != dataId_) continue;
        Line& line = lines_[used_++];
        const std::string item = tm->GetTextData(row->itemAlias);
        // A probability of 0 or less marks a heading: its name is put in angle brackets and its
        // chance left empty. A row with 12.5 shows "12.50%"; the doubled percent sign in the
        // format prints one.
        line.heading = row->itemProb <= 0;
        line.name = line.heading ? "<" + item + ">" : item;
        line.chance = line.heading ? "" : TextFormat::Format("%.2f%%", double(row->itemProb));
        if (category_ == kCostumeGroupSet && row->groupId > 0) updateCostumeRewardInfo(row->groupId);
    }
    const bool costumes = category_ == kCostumeGroupSet;
    if (const eng::Node* root = window->parent()) {
        const eng::Size size = root->contentSize();
        if (costumes) {
            eng::Node* arrow = Named("arrow");
            if (arrow && tm->GetLanguageType() == TEXT_LANGUAGE_JAPANESE)
                arrow->setPositionY(window->contentSize().height * 0.53f);
            // Anchored by its right edge to leave room for the costumes. In a root 1050 wide that
            // edge is at 393.75, while the costume window, 675 wide and ending at 1065.75, begins
            // at 390.75, so the two just meet.
            window->setAnchorPoint(eng::Vec2(1, 0.5f));
            window->setPosition(eng::Vec2(size.width * 0.375f, size.height * 0.5f));
        } else {
            // Alone, the window is centred from its left edge: (1050 - 540) / 2 = 255. The anchor
            // is set again too, as an earlier costume category may have left it on the right.
            window->setAnchorPoint(eng::Vec2(0, 0.5f));
            window->setPosition(eng::Vec2((size.width - width) * 0.5f, size.height * 0.5f));
        }
    }
}

// Does nothing when the tables or the group are absent.
void RandomProbInfoPanel::updateCostumeRewardInfo(int16_t groupId) {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const RandomRewardGroupData* group = tables ? GetRandomRewardGroupData(*tables, groupId) : nullptr;
    if (!group) return;
    TextManager* tm = TextManager::GetInstance();
    size_t card = 0;
    for (const RandomRewardData& reward : group->rows) {
        if (card == kCardCount) break;
        const CostumeData* costume = GetCostumeData(*tables, reward.rewardDataId);
        // A reward without costume data takes no place: if the second of three is unknown, the
        // third goes to card 1.
        if (!costume) continue;
        cards_[card++] = Card{tm->GetTextData(costume->nameAlias), costume->iconImg};
    }
    // Comes after the last card is written, since the card labels and icons read cards_ through
    // getters.
    Refresh();
}
