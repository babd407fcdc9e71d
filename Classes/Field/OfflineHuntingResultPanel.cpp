/*
 * Shows what offline hunting brought in: time, field, gold, experience, equipment by grade and
 * materials. Init builds the nodes once and binds them to view_ and materials_. SetData copies a
 * packet body into result_, UpdateUi decodes it by fixed offsets into those members, and Refresh
 * brings them to the nodes before ShowPanel makes the window visible. Init has to come first,
 * because the material rows that UpdateUi fills are made there.
 */
#include "Classes/Field/OfflineHuntingResultPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/PotionTables.h"
#include "platform/engine/ListView.h"

namespace offline_result {

constexpr int kResultSheet = 5;
const eng::Color3B kCaptionBeige(248, 232, 189);
const eng::Color4B kBrownOutline(73, 29, 17, 255);
// Where the body keeps each value.
constexpr size_t kGoldAt = 0, kExpAt = 8, kMaterialIdAt = 12, kMaterialCountAt = 18, kEquipmentAt = 24,
                 kTimeAt = 34, kFurtherAt = 38;
// Ids and counts are separate runs of two-byte values: the ids lie at 12, 14 and 16 and the counts
// at 18, 20 and 22, so a fourth entry would read into the next field.
constexpr int kMaterialEntries = 3;

struct GradeLine {
    const char* alias;
    eng::Color3B colour;
};
// Indexed by grade minus one, so the order must follow the grades 1 to 3 in the packet.
const GradeLine kGradeLines[3] = {{"EQUIPMENT_GRADE_NORMAL", eng::Color3B(255, 255, 255)},
                                  {"EQUIPMENT_GRADE_RARE", eng::Color3B(0, 153, 255)},
                                  {"EQUIPMENT_GRADE_UNIQUE", eng::Color3B(247, 178, 57)}};

}  // namespace offline_result

using namespace offline_result;

// Each kept row holds a reference of its own besides the one the list takes, and it is given back
// here.
OfflineHuntingResultPanel::~OfflineHuntingResultPanel() {
    for (eng::ui::Widget* row : rows_) row->release();
}

void OfflineHuntingResultPanel::Init(eng::Node* parent) {
    // The sheet is loaded before any row is built, so that the pictures the rows name can be
    // found.
    SpriteCache::InitRunning({TextureSet(kResultSheet)});
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    TextManager* tm = TextManager::GetInstance();
    const int32_t language = tm->GetLanguageType();
    const eng::Size windowSize(895, 620);
    // Turns fractions of the window into points. The title lands at 895 * 0.5 = 447.5 and 620 *
    // 0.9 = 558, or at 443.025 across in Japanese.
    auto ofWindow = [&](double fx, double fy) {
        return eng::Vec2(float(double(windowSize.width) * fx), float(double(windowSize.height) * fy));
    };
    std::vector<NodeRow> rows;
    const int root = AddRow(rows, GroupRow(OfParent(1, 1), {0, 0}, 120).Name("root"));
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Name("mask"));
    const int window = AddRow(rows, NineSliceRow("public_window04.png", Points(895, 620), {0.5f, 0.495f}, 110)
                                        .Anchor(0.5f, 0.5f).Cascade().Name("window"));
    const int inner = AddRow(rows, NineSliceRow("public_window01sub.png", Points(867, 592), {0.5f, 0.5f}, 0)
                                       .Under(window).Anchor(0.5f, 0.5f).Cascade().Name("inner"));
    AddRow(rows, NineSliceRow("public_window03sub.png", Points(867, 64), {0.5f, 1}, 0).Under(inner).Anchor(0.5f, 1)
                     .Cascade());
    // The title and the help button stand by the window's size.
    AddRow(rows, LabelRow("", 30, {0, 0}, 100).Under(inner).Looks(Plain())
                     .Offset(ofWindow(language == TEXT_LANGUAGE_JAPANESE ? 0.495 : 0.5, 0.9).x, ofWindow(0.5, 0.9).y)
                     .Name("title").Text([this] { return view_.title; }));
    AddRow(rows, HelpButtonRow("offline_hunting", {0.992f, 0.993f}, 101).Under(window));
    const int image = AddRow(rows, SpriteRow(view_.fieldImage, {0.98f, 0.88f}, 100).Under(inner).Anchor(1, 1)
                                       .Scale(0.5f).Name("fieldImage").Image([this] { return view_.fieldImage; }));
    AddRow(rows, SpriteRow(view_.bossIcon, {1, 0}, 100).Under(image).Anchor(1, 0).Name("bossIcon")
                     .Image([this] { return view_.bossIcon; }));
    // Each entry points at the member of view_ that its label shows. The text callbacks copy that
    // pointer and not the entry, because this table is gone when Init returns while view_ lives as
    // long as the panel.
    const struct {
        float y;
        const char* caption;
        const char* name;
        std::string* value;
    } captions[] = {{0.87f, "TEXT_OFFLINE_TIME", "timeValue", &view_.time},
                    {0.77f, "TEXT_OFFLINE_FIELD_NAME", "fieldValue", &view_.field}};
    for (const auto& c : captions) {
        const int box = AddRow(rows, NineSliceRow("transparent_10x10.png", Points(430, 40), {0.02f, c.y}, 0)
                                         .Under(inner).Anchor(0, 1));
        const int caption = AddRow(rows, LabelRow(c.caption, 25, {0.02f, 0.5f}, 100).Under(box).Alias()
                                             .Anchor(0, 0.5f).Color(kCaptionBeige).Outline(kBrownOutline));
        *c.value = TextFor("TEXT_OFFLINE_TIME");
        AddRow(rows, LabelRow(*c.value, 25, {1.15f, 0.5f}, 100).Under(caption).Anchor(0, 0.5f).Color(255, 187, 0)
                         .Outline(kBrownOutline).Name(c.name).Text([value = c.value] { return *value; }));
    }
    // Remembers the row number of the right-hand box, which the second pass of the loop sets,
    // because the material list is added under it only after the loop.
    int material = -1;
    for (int side = 0; side < 2; ++side) {
        const int box = AddRow(rows, NineSliceRow("popup_window2.png", Points(400, 245), {side ? 0.75f : 0.25f, 0.52f}, 0)
                                         .Under(inner).Anchor(0.5f, 1).Name(side ? "materialBox" : "equipmentBox"));
        if (side == 0)
            for (size_t i = 0; i < 4; ++i) {
                view_.equipment[i] = "grade xN";
                // The four lines stand at heights 0.7, 0.5, 0.3 and 0.1. Each callback copies i,
                // so it goes on reading its own slot after the loop.
                AddRow(rows, LabelRow(view_.equipment[i], 25, {0.1f, float(0.7 - 0.2 * double(i))}, 100).Under(box).Anchor(0, 0.5f)
                                 .Color(255, 255, 255).Outline(kBrownOutline)
                                 .Name("equip" + std::to_string(i)).Text([this, i] { return view_.equipment[i]; })
                                 .Shown([this, i] { return view_.equipmentShown[i]; })
                                 .LookOf([this, i] { return Look().Color(view_.equipmentColour[i]); }));
            }
        else
            material = box;
        const int band = AddRow(rows, NineSliceRow("equipment_accbox.png", Points(350, 50), {0.5f, 1}, 0)
                                          .Under(box).Anchor(0.5f, 0.5f).Cascade());
        AddRow(rows, LabelRow(side ? "POPUP_TITLE_SHOW_DECOMPOSED_MATERIAL" : "TEXT_ACQUIRE_EQUIPMENT_INFO", 27,
                              {0.5f, 0.5f}, 100)
                         .Under(band).Alias().Color(kCaptionBeige).Outline(kBrownOutline));
    }
    // Works like the caption table above: the pointers into view_ outlive this local array, and
    // the callbacks copy them.
    const struct {
        float x;
        const char* icon;
        float scale;
        const char* name;
        std::string* value;
    } sums[] = {{0.35f, "ingame_gold.png", 1, "gold", &view_.gold}, {0.65f, "ingame_exp.png", 1.5f, "exp", &view_.exp}};
    for (const auto& s : sums) {
        const int box = AddRow(rows, NineSliceRow("character_statbox2.png", Points(250, 50), {s.x, 0.66f}, 0)
                                         .Under(inner).Anchor(0.5f, 1));
        AddRow(rows, SpriteRow(s.icon, {0.15f, 0.5f}, 100).Under(box).Scale(s.scale));
        AddRow(rows, LabelRow("", 25, {0.5f, 0.5f}, 100).Under(box).Anchor(0, 0.5f).Color(255, 255, 255)
                         .Outline(kBrownOutline).Name(s.name).Text([value = s.value] { return *value; }));
    }
    AddRow(rows, ListRow(Points(390, 218), {0.5f, 0.42f}, 100).Under(material).Anchor(0.5f, 0.5f).Margin(6)
                     .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Keep(list_).Name("materials"));
    const int confirm = AddRow(rows, ButtonRow("public_button6.png", {0.5f, 0.075f}, 100).Under(window).Closes()
                                         .Name("confirm"));
    AddRow(rows, LabelRow("CONFIRMATION", 24, {0.5f, 0.5f}, 100).Under(confirm).Alias().Color(255, 255, 255)
                     .Outline());
    // The built nodes are looked up by the numbers AddRow returned, so root and material must
    // still refer to this same list of rows.
    BuiltNodes built = BuildNodes(this, rows, this);
    rootNode = built[size_t(root)];
    if (list_) {
        list_->setScrollBarEnabled(true);
        list_->setScrollBarAutoHide(false);
        list_->setScrollBarWidth(5);
        list_->setScrollBarColor(eng::Color3B(245, 239, 223));
        // The scroll bar is set in from the corner by 3 percent of the box: 12 across and 7.35 up
        // for a box of 400 by 245.
        if (const eng::Node* box = built[size_t(material)])
            list_->setScrollBarPositionFromCorner(eng::Vec2(float(double(box->contentSize().width) * 0.03),
                                                            float(double(box->contentSize().height) * 0.03)));
    }
    const float fatigueSize =
        language == TEXT_LANGUAGE_JAPANESE || language == TEXT_LANGUAGE_CHINESE ||
                language == TEXT_LANGUAGE_CHINESE_TRADITIONAL
            ? 23
            : 27;
    for (int i = 0; list_ && i < kMaterialRows; ++i) {
        // The slot follows the rows built so far and not i, so that rows_[n] always shows
        // materials_[n]. If the first row fails to build, the second takes materials_[0]. The
        // callbacks keep a reference to the slot, so materials_ must not move its elements
        // afterwards.
        const Material& m = materials_[rows_.size()];
        BuiltNodes parts;
        // Under counts within this list alone: 0 is the row itself and 1 is the icon box, so
        // putting a node in front of them shifts the parents.
        eng::ui::Widget* row = BuildKeptRow(
            {LayoutRow("popup_window2.png", Points(370, 65), {0, 0}, 0).SlicedBackground().Cascade()
                 .Name("material" + std::to_string(i)).Shown([&m] { return m.shown; }),
             NineSliceRow("public_equipbox1.png", Points(54, 54), {0.1f, 0.5f}, 100).Under(0).Name("iconBox"),
             SpriteRow(m.icon, {0.5f, 0.5f}, 100).Under(1).Name("icon").Image([&m] { return m.icon; })
                 .LookOf([&m] { return Look().Scale(m.iconScale); }),
             LabelRow("TEXT_FATIGUE", fatigueSize, {0.5f, 0.5f}, 100).Under(1).Alias().Color(239, 102, 41)
                 .Outline().Hidden().Name("fatigue"),
             LabelRow("", 23, {0.24f, 0.5f}, 100).Under(0).Anchor(0, 0.5f).Looks(Plain()).Name("name")
                 .Text([&m] { return m.name; }),
             LabelRow("", 23, {0.7f, 0.5f}, 100).Under(0).Anchor(0, 0.5f).Looks(Plain()).Name("count")
                 .Text([&m] { return m.count; })},
            this, parts);
        if (!row) continue;
        list_->pushBack(row);
        rows_.push_back(row);
    }
    // Built out of sight; the window waits for a result before ShowPanel reveals it.
    HidePanel(false);
}

void OfflineHuntingResultPanel::SetData(const PacketBase* result) {
    if (!result) return;
    // The decoding reads at fixed offsets, the last being two bytes at 38, so a shorter body is
    // turned away before anything is copied and the earlier result stays as it was.
    if (result->bodyLength() < kBodySize) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short offline hunting result, size:%d", LOG_SRC,
                   int(result->bodyLength()));
        return;
    }
    // The panel works on its own copy, so an UpdateUi that comes later does not depend on the
    // caller's packet still being there.
    result->copy(0, result_.data(), kBodySize);
    // Must be set before UpdateUi, which returns at once without it.
    hasResult_ = true;
    UpdateUi(0);
    if (reported_) ShowPanel();
}

// Does nothing before Init has built the window or when it is already up; a new result then only
// changes the contents. Touch is switched on together with visibility.
void OfflineHuntingResultPanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    setVisible(true);
    touchEnable(true);
}

// Decodes the stored body. hasResult_ is cleared only at the very end, so after one of the early
// returns a further call reads the same bytes again, while after a full pass it has nothing to do
// until the next SetData.
void OfflineHuntingResultPanel::UpdateUi(float) {
    if (!hasResult_) return;
    // Wraps the stored bytes in a packet again just to use its typed readers.
    const PacketBase result(0, result_.data(), result_.size());
    TextManager* tm = TextManager::GetInstance();
    // updateWidget only ever turns rows on, so all are turned off first; otherwise materials of an
    // earlier result would remain beside the new ones.
    for (Material& m : materials_) m.shown = false;
    const int32_t minutes = result.i32(kTimeAt);
    view_.title = TextFormat::Format(tm->GetTextData("OFFLINE_FIELD_RESULT"), minutes);
    const int64_t gold = result.i64(kGoldAt);
    const int32_t exp = result.i32(kExpAt);
    // Nothing to report needs all three to be zero or less. Gold 0 and experience 0 with a further
    // value of 3 still goes on. The title and the emptied material rows are refreshed even when it
    // stops here.
    if (gold <= 0 && exp <= 0 && result.i16(kFurtherAt) <= 0) return Refresh();
    reported_ = true;

    view_.equipmentShown.fill(false);
    // Counts lines and not grades, so a grade without items leaves no gap. Counts of 4, 0 and 1
    // give normal x4 on the first line and unique x1 on the second.
    size_t line = 0;
    for (int grade = 1; grade <= 3; ++grade) {
        // The grade itself is the index, which puts grades 1, 2 and 3 at offsets 26, 28 and 30.
        const int16_t count = result.i16(kEquipmentAt + 2 * size_t(grade));
        if (count <= 0) continue;
        const GradeLine& g = kGradeLines[grade - 1];
        view_.equipmentColour[line] = g.colour;
        view_.equipmentShown[line] = true;
        view_.equipment[line] = "[" + tm->GetTextData(g.alias) + "]" + tm->GetTextData("CHARACTER_TAB_EQUIPMENT") +
                                " " + TextFormat::Format("x%d", int(count));
        ++line;
    }
    int row = 0;
    for (int k = 0; k < kMaterialEntries; ++k) {
        const int16_t id = result.i16(kMaterialIdAt + 2 * size_t(k));
        const int16_t count = result.i16(kMaterialCountAt + 2 * size_t(k));
        // The row number advances only for an entry that has both an id and a count, so the list
        // fills from the top: with the second entry empty, the third goes to row 1.
        if (id != 0 && count != 0) updateWidget(row++, id, count);
    }
    view_.gold = Util::numberToCurrency(gold);
    view_.exp = Util::numberToCurrency(exp);
    view_.time = TextFormat::Format(tm->GetTextData("OFFLINE_FIELD_RESULT_TIME"), minutes);

    const User* user = World::GetInstance()->GetUser();
    // The field is taken from the player's record at this moment and not from the packet. 0 means
    // no field is chosen, and then only the text changes while the two pictures stay.
    const int16_t regionId = user ? user->GetRecord().offlineRegion() : 0;
    if (regionId == 0) {
        view_.field = tm->GetTextData("OFFLINE_FIELD_INFO_NOT_SELECTED");
    } else {
        const CommonData* tables = GameData::GetInstance()->GetCommonData();
        const RegionMapData* region = tables ? GetRegionMapData(*tables, regionId) : nullptr;
        if (!region) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid region id, regionId:%d", LOG_SRC, int(regionId));
            // The amounts, the time and the lists are already decoded, so they are still brought
            // to the nodes; only the field's name and pictures keep their former values.
            return Refresh();
        }
        view_.fieldImage = region->mapIcon;
        view_.bossIcon = region->bossIcon;
        view_.field = "[" + tm->GetTextData(TextFormat::Format("FIELD_DIFFICULTY_%d", region->difficulty)) + "] " +
                      tm->GetTextData(region->nameAlias);
    }
    Refresh();
    // Puts the list back at its top, since it may have been scrolled while an earlier result was
    // showing.
    if (list_) list_->jumpToPercent(eng::ui::ScrollView::Direction::VERTICAL, 0);
    hasResult_ = false;
}

void OfflineHuntingResultPanel::updateWidget(int row, int16_t groceryId, int count) {
    if (groceryId == 0 || count == 0) return;
    // rows_ can be shorter than the number of materials when a row failed to build; such a
    // material is dropped without a message.
    if (row < 0 || size_t(row) >= rows_.size()) return;
    Material& m = materials_[size_t(row)];
    m.shown = true;
    const GroceryData* grocery = GameData::GetInstance()->GetGroceryData(groceryId);
    if (!grocery) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, groceryId:%d", LOG_SRC, int(groceryId));
        return Refresh();
    }
    TextManager* tm = TextManager::GetInstance();
    m.icon = grocery->iconImg;
    // The scale is read by the icon's look callback, so like the picture and the texts it takes
    // effect only with Refresh.
    m.iconScale = 0.5f;
    m.name = tm->GetTextData(grocery->titleAlias);
    m.count = TextFormat::Format(tm->GetTextData("COMMON_COUNTING_FORMAT"), count);
    Refresh();
}
