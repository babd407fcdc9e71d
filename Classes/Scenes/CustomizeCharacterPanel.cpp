/*
 * Lets the player put a look together from five parts, see it on a preview figure and send it to
 * the server. look_ holds the look ids and is what counts: the arrows, the colour button and the
 * random draw change it by way of groupPos_ and colourPos_, then UpdateUi rewrites the rows and
 * the preview from it. Init has to build the rows and the preview before ShowPanel loads the
 * player's present look. confirm only sends; the panel hides when the answer arrives.
 */
#include "Classes/Scenes/CustomizeCharacterPanel.h"

#include <climits>

#include "Classes/App/CSoundManager.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/PetCostumeMessages.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/CostumeTables.h"
#include "framework/Base/ByteWriter.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Random.h"

namespace {

constexpr int kPanelZ = 130;
constexpr int kWidgetZ = 100;
constexpr int kChainZ = 10;
// Length of the all-zero equipment list that Init dresses the preview with.
constexpr int kEmptyEquipment = 9;
const eng::Color3B kCustomizeGold(254, 228, 177);
const eng::Color4B kBrownOutline(67, 13, 0, 255);
const eng::Color4B kEnabledLabel(255, 255, 255, 255);
const eng::Color4B kDisabledLabel(166, 166, 166, 255);
// In AppearanceType order: a part number indexes this table and is also cast to that type by
// partType, so the two must stay in step.
const char* const kPartTitles[CustomizeCharacterPanel::kParts] = {
    "APPEARANCE_HAIR", "APPEARANCE_HEAD", "APPEARANCE_EYE", "APPEARANCE_EYEBROW", "APPEARANCE_MOUSE"};

// The other parts' rows are built without a colour button; UpdateUi doesn't find one there and
// leaves its colour step out.
bool hasColourButton(int part) { return part == APPEARANCE_HAIR || part == APPEARANCE_EYE; }

// The rows by part, named so.
const char* const kPartNames[CustomizeCharacterPanel::kParts] = {"hair", "head", "eye", "eyebrow", "mouth"};

// The looks by language: the rows' own are the long-text languages'
// (English, Indonesian, Malay, Thai).
const std::vector<int32_t> kKorean{TEXT_LANGUAGE_KOREAN};
const std::vector<int32_t> kJapanese{TEXT_LANGUAGE_JAPANESE};
const std::vector<int32_t> kKoreanAndChinese{TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_CHINESE,
                                             TEXT_LANGUAGE_CHINESE_TRADITIONAL};
const std::vector<int32_t> kJapaneseAndChinese{TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_CHINESE,
                                               TEXT_LANGUAGE_CHINESE_TRADITIONAL};
const std::vector<int32_t> kNotLongText{TEXT_LANGUAGE_KOREAN, TEXT_LANGUAGE_JAPANESE, TEXT_LANGUAGE_CHINESE,
                                        TEXT_LANGUAGE_CHINESE_TRADITIONAL};

// The value's font once a look's name is written in it.
NodeRow filledValueLook() {
    // Not built as a node: UpdateUi only reads its font size for the current language, 27 in
    // Korean, 22 in Chinese and 18 otherwise.
    return LabelRow("", 18, {0.5f, 0.5f}, 0).Lang(kKorean, Look().FontSize(27)).Lang(ChineseLanguages(), Look().FontSize(22));
}

// The right window and its inner window, by whose sizes the confirm button is placed.
constexpr float kRightW = 610, kRightH = 600, kInnerW = 584, kInnerH = 530;

void playSound(const char* alias) {
    CSoundManager::GetInstance()->playEffect(SoundManager::GetInstance()->GetSoundData(alias), false, 1.0f);
}

AppearanceType partType(int part) { return static_cast<AppearanceType>(part); }

// A whole number from the shared generator, as a look draw takes it.
int drawNumber() { return eng::Random::intRange(0, INT_MAX); }

}  // namespace

CustomizeCharacterPanel::CustomizeCharacterPanel() = default;

CustomizeCharacterPanel::~CustomizeCharacterPanel() = default;

void CustomizeCharacterPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, kPanelZ);
    // Each name is the position of its row in the list below, used by Under and n[...]: kMask is
    // row 0 and kConfirm row 17. A row put in or moved needs the same change here. The last row,
    // the confirm caption, has no name because nothing refers to it.
    enum {
        kMask, kLeft, kLeftInner, kUserBg, kChainL, kChainR, kBoard, kTitle, kRight, kInner,
        kHeading, kRandom, kIcon, kRandomLabel, kLineTop, kLineBottom, kList, kConfirm,
    };
    // The button hangs under the inner window but is placed by the right window's measures, so the
    // fractions are converted: x is 0.5 * 610 / 584, about 0.522, and y is 0.065 * 600 / 530,
    // about 0.074.
    const eng::Vec2 confirmAt(0.5f * kRightW / kInnerW, 0.065f * kRightH / kInnerH);
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, kWidgetZ).Anchor(0.5f, 0.5f).Cascade(),
        NineSliceRow("public_window04.png", Points(560, 330), {0.265f, 0.46f}, kWidgetZ).Under(kMask)
            .Anchor(0.5f, 0.5f).Name("left"),
        NineSliceRow("chat_tapon.png", Points(526, 288), {0.5f, 0.5f}, 0).Under(kLeft).Anchor(0.5f, 0.5f),
        SpriteRow("user_bg.png", {0.5f, 0.5f}, 0).Under(kLeftInner).Anchor(0.5f, 0.5f),
        SpriteRow("custom_chain.png", {0.2f, 1.0f}, kChainZ).Under(kLeft).Anchor(0.5f, 0.2f),
        SpriteRow("custom_chain.png", {0.8f, 1.0f}, kChainZ).Under(kLeft).Anchor(0.5f, 0.2f),
        NineSliceRow("custom_board.png", Points(600, 100), {0.5f, 1.2f}, 0).Under(kLeft).Anchor(0.5f, 0.5f)
            .Lang(kKoreanAndChinese, Look().Size(Points(560, 100))).Name("board"),
        LabelRow("APPEARANCE_CUSTOMIZING", 30, {0.5f, 0.55f}, 0).Under(kBoard).Alias().Anchor(0.5f, 0.5f)
            .Color(kCustomizeGold).Outline(kBrownOutline, 1).Lang(kKorean, Look().FontSize(46))
            .Lang(kJapaneseAndChinese, Look().FontSize(38)).Name("title"),
        NineSliceRow("chat_tapon.png", Points(kRightW, kRightH), {0.75f, 0.5f}, kWidgetZ).Under(kMask)
            .Anchor(0.5f, 0.5f).Name("right"),
        NineSliceRow("public_window03.png", Points(kInnerW, kInnerH), {0.5f, 0.5f}, 0).Under(kRight)
            .Anchor(0.5f, 0.5f).Name("inner"),
        LabelRow("CUSTOMIZE_DETAIL_PART", 34, {0.18f, 0.92f}, 0).Under(kInner).Alias().Anchor(0.5f, 0.5f)
            .Color(eng::Color3B::WHITE).Outline(eng::Color4B::BLACK, 1)
            .Lang(kKoreanAndChinese, Look().At(0.14f, 0.935f)).Lang(kJapanese, Look().At(0.14f, 0.92f))
            .Name("heading"),
        ButtonRow("custom_button.png", {0.9f, 0.935f}, 0, [this](eng::ui::Button*) { randomizeAppearance(); })
            .Under(kInner).Size(Points(150, 46)).Anchor(1, 0.5f).Lang(kKoreanAndChinese, Look().Size(Points(100, 46)))
            .Lang(kJapanese, Look().Size(Points(114, 46))).Name("random"),
        SpriteRow("icon_random.png", {0.25f, 0.5f}, 0).Under(kRandom).Anchor(0.5f, 0.5f)
            .Lang(kNotLongText, Look().At(0.22f, 0.5f)),
        LabelRow("RANDOMIZE", 20, {0.4f, 0.5f}, 0).Under(kRandom).Alias().Anchor(0, 0.5f).Color(kCustomizeGold)
            .Outline(kBrownOutline, 1).Lang(kKoreanAndChinese, Look().At(0.37f, 0.5f))
            .Lang(kJapanese, Look().At(0.298f, 0.5f)),
        NineSliceRow("equipment_windowline.png", Points(552, 6), {0.5f, 0.8715f}, 0).Under(kInner).Anchor(0.5f, 0.5f),
        NineSliceRow("equipment_windowline.png", Points(552, 6), {0.5f, 0.132f}, 0).Under(kInner).Anchor(0.5f, 0.5f),
        ListRow(Points(580, 380), {0.5f, 0.506f}, kWidgetZ).Under(kInner).Anchor(0.5f, 0.5f).Margin(15)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Cascade().Name("list"),
        ButtonRow("public_button20.png", confirmAt, kWidgetZ, [this](eng::ui::Button*) { confirm(); })
            .Under(kInner).Size(Points(150, 52)).Anchor(0.5f, 0.5f).Lang(kKoreanAndChinese, Look().Size(Points(108, 52)))
            .Lang(kJapanese, Look().Size(Points(114, 52))).Name("confirm"),
        LabelRow("CONFIRMATION", 27, {0.5f, 0.5f}, 0).Under(kConfirm).Alias().Anchor(0.5f, 0.5f)
            .Color(eng::Color3B::WHITE).Outline(eng::Color4B::BLACK, 1),
    }, this);
    rootNode = n[kMask];
    auto* list = n.Get<eng::ui::ListView>("list");
    // Without these windows Init stops before the rows and the preview, which is why UpdateUi
    // tests preview_.
    if (!rootNode || !n[kLeft] || !n[kInner]) return;
    for (int part = 0; part < kParts; ++part) buildRow(part, list);
    preview_ = std::make_unique<UiCreature>();
    preview_->Init(n[kLeft], FractionOf(n[kLeft], 0.5f, 0.165f), 0.75f, true, kWidgetZ);
    HidePanel(false);
    // The preview gets its empty equipment once, here. Later refreshes change only its appearance.
    const int16_t noEquipment[kEmptyEquipment] = {};
    preview_->UpdateEquipment(0, 0, 0, noEquipment, false, false);
}

// Builds the row of one part and adds it to the list. Without a list, or when the layout can't be
// made, rows_[part] is left as it was.
void CustomizeCharacterPanel::buildRow(int part, eng::ui::ListView* list) {
    eng::ui::Layout* layout = list ? eng::ui::Layout::create() : nullptr;
    if (!layout) return;
    layout->setContentSize(eng::Size(585, 65));
    layout->setName(kPartNames[part]);
    // Kept so that UpdateUi can find this row's value label and colour button by name.
    rows_[part] = layout;
    // Positions of the first four rows below, for Under; they have to follow the order of the
    // list.
    enum { kBackground, kSmallBox, kTitle, kValueBox };
    std::vector<NodeRow> rows = {
        NineSliceRow("custom_box1.png", Points(506, 62), {0.448f, 0.5f}, kWidgetZ).Anchor(0.5f, 0.5f)
            .Name("background"),
        NineSliceRow("custom_box2.png", Points(94, 62), {0, 0.5f}, 0).Under(kBackground).Anchor(0, 0.5f),
        LabelRow(kPartTitles[part], 18, {0.092f, 0.5f}, 0).Under(kBackground).Alias().Anchor(0.5f, 0.5f)
            .Color(eng::Color3B::WHITE).Outline(eng::Color4B::BLACK, 1).Lang(kNotLongText, Look().FontSize(27))
            .Name("partTitle"),
        NineSliceRow("popup_subbox.png", Points(275, 46), {0.59f, 0.5f}, 0).Under(kBackground).Anchor(0.5f, 0.5f)
            .Name("valueBox"),
        LabelRow("10", 24, {0.5f, 0.5f}, 0).Under(kValueBox).Anchor(0.5f, 0.5f).Color(eng::Color3B::WHITE)
            .Name("value"),
        ButtonRow("button_next.png", {0.253f, 0.5f}, kWidgetZ,
                  [this](eng::ui::Button* b) {
                      // The handler plays its own effect, which is why the button's click sound is
                      // set to None. The part travels in the button's tag, and the picture is the
                      // next button's, mirrored by the scale of -1.
                      playSound("SOUND_EFFECT_STATUS_UP");
                      previousGroup(b->tag());
                  })
            .Under(kBackground).Anchor(0.5f, 0.5f).Scale(-1, 1).Tag(part).Sound(Click::None).Name("previous"),
        ButtonRow("button_next.png", {0.927f, 0.5f}, kWidgetZ, [this](eng::ui::Button* b) {
            playSound("SOUND_EFFECT_STATUS_UP");
            nextGroup(b->tag());
        })
            .Under(kBackground).Anchor(0.5f, 0.5f).Tag(part).Sound(Click::None).Name("next"),
    };
    if (hasColourButton(part)) {
        // AddRow gives the position of the new row, 7 after the seven fixed ones, so the caption
        // can go under a button that only some parts have.
        const int colour = AddRow(rows, ButtonRow("public_equipbox1.png", {0.94f, 0.5f}, kWidgetZ,
                                                  [this](eng::ui::Button* b) {
                                                      playSound("SOUND_EFFECT_STATUS_UP");
                                                      nextColour(b->tag());
                                                  })
                                            .Anchor(0.5f, 0.5f).Scale(0.55f).Tag(part).Sound(Click::None).Name("colour"));
        AddRow(rows, LabelRow("CHANGE_COLOR", 30, {0.48f, 0.5f}, 0).Under(colour).Alias().Anchor(0.5f, 0.5f)
                         .Color(eng::Color3B::WHITE).Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                         .Name("colourLabel"));
    }
    BuildNodes(layout, rows, this);
    list->pushBack(layout);
}

// Starts from the player's present look each time, so choices that were never confirmed are gone
// when the panel is shown again. Without a look to start from, nothing is changed or shown.
void CustomizeCharacterPanel::ShowPanel() {
    if (!IsBuilt()) return;
    const AppearanceProperty* current = PlayerAppearance();
    if (!current) return;
    // Runs over kLookValues, not kParts, because confirm and the preview use the whole of look_.
    for (int type = 0; type < kLookValues; ++type) look_[type] = current->part(type);
    UpdateUi(0);
    // On a panel already in view only the contents are refreshed.
    if (!isVisible()) {
        setVisible(true);
        touchEnable(true);
    }
}

// Looks a group up by its place in the part's list, not by its id. Gives null, with a log line,
// when there are no tables or no group at that place.
const AppearanceGroupData* CustomizeCharacterPanel::groupAtPosition(int part) const {
    const CommonData* tables = CurrentTables();
    const AppearanceGroupData* group =
        tables ? GetAppearanceGroupDataByIndex(*tables, partType(part), groupPos_[part]) : nullptr;
    if (!group)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid appearance group data, type:%d, index:%d", LOG_SRC, part,
                   int(groupPos_[part]));
    return group;
}

bool CustomizeCharacterPanel::takeGroupAtPosition(int part) {
    const AppearanceGroupData* group = groupAtPosition(part);
    if (!group) return false;
    // The group's id is also the id of its first look, the one at colour position 0; nextColour
    // counts up from it. Callers therefore set colourPos_ to 0 beforehand.
    look_[part] = group->groupId;
    return true;
}

// Steps forward and wraps: with 4 groups, position 3 becomes 4 and then 0. With no groups it also
// ends at 0, and the failed lookup leaves look_ and the view alone.
void CustomizeCharacterPanel::nextGroup(int part) {
    if (!validPart(part)) return;
    const CommonData* tables = CurrentTables();
    const int count = tables ? GetAppearanceGroupCount(*tables, partType(part)) : 0;
    groupPos_[part] = int16_t(groupPos_[part] + 1);
    if (groupPos_[part] >= count) groupPos_[part] = 0;
    colourPos_[part] = 0;
    if (takeGroupAtPosition(part)) UpdateUi(0);
}

// Steps back and wraps: with 4 groups, position 0 becomes -1 and then 3.
void CustomizeCharacterPanel::previousGroup(int part) {
    if (!validPart(part)) return;
    const CommonData* tables = CurrentTables();
    const int count = tables ? GetAppearanceGroupCount(*tables, partType(part)) : 0;
    groupPos_[part] = int16_t(groupPos_[part] - 1);
    // With no groups at all the position stays 0 and the lookup logs.
    if (groupPos_[part] < 0) groupPos_[part] = int16_t(count > 0 ? count - 1 : 0);
    // Another group starts at its first colour, since the old position could lie beyond its count.
    colourPos_[part] = 0;
    if (takeGroupAtPosition(part)) UpdateUi(0);
}

// Goes round the colours inside the present group. For a group with id 101 and count 3, position 0
// becomes 1 and the look 102; position 2 becomes 3, wraps to 0 and gives 101.
void CustomizeCharacterPanel::nextColour(int part) {
    if (!validPart(part)) return;
    const AppearanceGroupData* group = groupAtPosition(part);
    if (!group) return;
    colourPos_[part] = int16_t(colourPos_[part] + 1);
    if (colourPos_[part] >= group->count) colourPos_[part] = 0;
    look_[part] = int16_t(group->groupId + colourPos_[part]);
    UpdateUi(0);
}

// Sends the whole look and leaves the panel open; it is hidden by appearanceChanged. Without a
// game channel nothing is sent.
void CustomizeCharacterPanel::confirm() {
    NetworkConnector* net = GameManager::GetInstance()->GetNetworkConnector();
    if (GameChannel* game = net ? net->GetGameChannel() : nullptr) SendChangeAppearanceReq(*game, look_);
}

// Draws a group and then a colour in it for each part, so a group with many colours comes up no
// more often than one with few. With 5 groups a drawn 12 gives position 2.
void CustomizeCharacterPanel::randomizeAppearance() {
    const CommonData* tables = CurrentTables();
    for (int part = 0; part < kParts; ++part) {
        const int count = tables ? GetAppearanceGroupCount(*tables, partType(part)) : 0;
        // No groups: nothing to draw from (and no modulo by zero).
        const int drawn = count > 0 ? drawNumber() % count : 0;
        groupPos_[part] = int16_t(drawn);
        // A count above 0 also means that tables isn't null, so the dereference depends on this
        // test.
        const AppearanceGroupData* group =
            count > 0 ? GetAppearanceGroupDataByIndex(*tables, partType(part), drawn) : nullptr;
        // An empty group is refused as well, because its count is the divisor of the colour draw
        // below.
        if (!group || group->count <= 0) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid appearance group data, type:%d, index:%d", LOG_SRC, part,
                       drawn);
            return;
        }
        colourPos_[part] = int16_t(drawNumber() % group->count);
        look_[part] = int16_t(group->groupId + colourPos_[part]);
    }
    UpdateUi(0);
}

// Brings the rows and the preview into line with look_. Whoever changes look_ has to call it, as
// nothing else writes the names or the state of the colour buttons.
void CustomizeCharacterPanel::UpdateUi(float) {
    const CommonData* tables = CurrentTables();
    const float valueSize =
        InLanguage(filledValueLook(), TextManager::GetInstance()->GetLanguageType()).fontSize;
    // Without tables the rows are passed over, but the preview below is still dressed.
    for (int part = 0; tables && part < kParts; ++part) {
        // 0 stands for no look in this part; its row keeps what it shows.
        if (look_[part] == 0) continue;
        const AppearanceData* data = GetAppearanceData(*tables, look_[part]);
        if (!data) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid appearance data, data:%d", LOG_SRC, int(look_[part]));
            // An unknown look id ends the pass over the rows, so the later ones keep their old
            // contents.
            break;
        }
        if (auto* value = FindNamed<eng::Label>(rows_[part], "value")) {
            value->setText(TextFor(data->nameAlias));
            value->setFontSize(valueSize);
        }
        // The position is worked out again from the look itself, so after ShowPanel the arrows go
        // on from the player's own group and not from where they last stood.
        groupPos_[part] = int16_t(GetAppearanceGroupListIndex(*tables, partType(part), data->groupId));
        const AppearanceGroupData* group = GetAppearanceGroupData(*tables, partType(part), data->groupId);
        if (!group) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid appearance group data, type:%d, gropu:%d", LOG_SRC, part,
                       int(data->groupId));
            break;
        }
        if (auto* colour = FindNamed<eng::ui::Button>(rows_[part], "colour")) {
            // With a single colour there is nothing to change to: the button is disabled and its
            // caption greyed.
            const bool colours = group->count >= 2;
            colour->setEnabled(colours);
            if (auto* label = FindNamed<eng::Label>(rows_[part], "colourLabel"))
                label->setTextColor(colours ? kEnabledLabel : kDisabledLabel);
        }
    }
    if (!preview_) return;
    // look_ is turned into an AppearanceProperty by way of its byte form: the values are written
    // in order as int16 and read back by LoadBytes. The order in look_ must therefore match the
    // order LoadBytes expects.
    uint8_t bytes[AppearanceProperty::kSize] = {};
    ByteWriter w(bytes, sizeof bytes);
    for (int16_t v : look_) w.i16(v);
    AppearanceProperty dressed;
    dressed.LoadBytes(bytes, sizeof bytes);
    preview_->UpdateApperance(dressed, 0);
}

const PanelHear<CustomizeCharacterPanel> CustomizeCharacterPanel::kHears[] = {
    {Asked(GameMessage::ChangeAppearanceRes), &CustomizeCharacterPanel::appearanceChanged},
};

PanelHearsSpan CustomizeCharacterPanel::Hearing() { return PanelHearsOf(kHears); }

// The request has been answered, so the panel can go. The character making scene hears the same
// message and moves on to its next step.
void CustomizeCharacterPanel::appearanceChanged(const PacketBase&) { HidePanel(false); }
