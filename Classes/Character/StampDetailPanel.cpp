/*
 * Builds one pop-up and refills it for the stamp whose id was last set. SetData stores the id and
 * calls ShowPanel, which fills the widgets through UpdateUi before making them visible and then
 * reports to the random quest. The texts and the icon are read from view_ by callbacks, so
 * UpdateUi writes view_ first and calls Refresh after. The bonus value is placed last, because its
 * position depends on the width of the refreshed name.
 */
#include "Classes/Character/StampDetailPanel.h"

#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/NineSliceSprite.h"

namespace stamp_detail {

constexpr TextureSet kStampSheet = 19;
constexpr int kZ = 100;
constexpr int kWindowZ = 110;
// The value stands this far right of the bonus name's end.
constexpr float kValueGap = 20;
const eng::Color3B kGold{255, 177, 0};

User* detailPlayer() { return World::CurrentUser(); }

}  // namespace stamp_detail

void StampDetailPanel::Init(eng::Node* parent) {
    using namespace stamp_detail;
    // Asked for ahead of BuildNodes, whose icon row already names a stamp picture.
    SpriteCache::InitRunning({kStampSheet});
    setCascadeOpacityEnabled(true);
    AttachCounted(parent);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool longText = Languages(LongTextLanguages()).Has(language, language);
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    // These are positions in the row list below, which Under refers to. The icon box is row 10,
    // and kIconBox + 2 is row 12, the ability name that carries the value. A row inserted earlier
    // in the list means the numbers must move with it.
    enum { kMask, kRoot, kWindow, kIconBox = 10 };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kZ).Anchor(0, 0),
        GroupRow(OfParent(1, 1), {0, 0}, kZ).Anchor(0, 0).Name("root"),
        NineSliceRow("popup_window1.png", Points(860, 466), {0, 0}, kWindowZ).Under(kRoot)
            .Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.5f, 0.45f)); }).Keep(popupWindow).Name("popup"),
        NineSliceRow("pvp_box.png", Points(855, 90), {0.5f, 0.9f}, 0).Under(kWindow),
        NineSliceRow("window_edge1.png", Points(860, 10), {0.5f, 0.8f}, 0).Under(kWindow),
        NineSliceRow("window_edge.png", Points(860, 466), {0.5f, 0.5f}, kZ).Under(kWindow),
        NineSliceRow("public_window03.png", Points(601, 185), {0.62f, 0.53f}, kZ).Under(kWindow),
        NineSliceRow("public_window03.png", Points(813, 96), {0.5f, 0.17f}, kZ).Under(kWindow),
        ButtonRow("button_exit.png", {0.99f, 0.987f}, kWindowZ).Under(kWindow).Sound(Click::Popup).Closes()
            .Name("close"),
        LabelRow("", 42, {0.5f, 0.884f}, kZ).Under(kWindow).Anchor(0.5f, 0.5f).Color(kGold).Outline()
            .Name("stampName").Text([this] { return view_.name; }),
        SpriteRow("public_equipbox1.png", {0.15f, 0.5255f}, kZ).Under(kWindow).Scale(2),
        SpriteRow("stamp_field_atk_n.png", {0.49f, 0.5f}, kZ).Under(kIconBox).Keep(stampIcon).Name("stampIcon")
            .Image([this] { return view_.icon; }),
        LabelRow("", 30, {0.07f, 0.17f}, kZ).Under(kWindow).Anchor(0, 0.5f).Outline().Keep(abilityNameLabel)
            .Name("abilityName").Text([this] { return view_.ability; }),
        LabelRow("", 30, {1, 0.5f}, kZ).Under(kIconBox + 2).Anchor(0, 0.5f).Offset(kValueGap, 0).Color(kGold)
            .Outline().Keep(abilityValueLabel).Name("abilityValue").Text([this] { return view_.value; }),
        LabelRow("", 30, {0.94f, 0.17f}, kZ).Under(kWindow).Anchor(1, 0.5f).Outline().Name("stampCount")
            .Text([this] { return view_.count; }),
        // The long and the Japanese texts take a wider, centred box.
        (longText || japanese
             ? LabelRow("", longText ? 21 : 22, {0.625f, 0.53f}, kZ).Box(Points(570, 200))
                   .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER)
             : LabelRow("", 27, {0.625f, 0.5f}, kZ).Box(Points(560, 150))
                   .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP))
            .Under(kWindow).Outline().Name("stampDesc").Text([this] { return view_.desc; }),
    }, this);
    // rootNode stays null when the window was not built, and ShowPanel then refuses to open.
    rootNode = popupWindow ? n[kRoot] : nullptr;
    HidePanel(false);
}

void StampDetailPanel::SetData(int16_t id) {
    // Must be stored before ShowPanel, because UpdateUi finds the stamp by this id.
    stampDataId = id;
    ShowPanel();
}

void StampDetailPanel::ShowPanel() {
    // The visibility test keeps a second call from filling the panel and reporting to the quest
    // again while it is open.
    if (!rootNode || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
    User* u = stamp_detail::detailPlayer();
    // Reached once per opening, on the change from hidden to shown, so refreshes through UpdateUi
    // don't count towards the quest.
    if (RandomQuest* quests = u ? u->GetRandomQuest() : nullptr) quests->AchieveQuest(RANDOM_QUEST_CHECK_STAMP, 0);
}

void StampDetailPanel::UpdateUi(float) {
    using namespace stamp_detail;
    User* u = detailPlayer();
    StampManager* stamps = u ? u->GetStampManager() : nullptr;
    Stamp* stamp = stamps ? stamps->FindStamp(stampDataId) : nullptr;
    // Without its row the stamp has nothing to show (logged when it came).
    const StampData* data = stamp ? stamp->GetData() : nullptr;
    if (!data) return;
    // Stands after the row check, so a stamp without its table row queues no effect.
    if (stamp->IsNewItem()) QueueItemReceiveEffect(REWARD_ATTACHMENT_STAMP, 0, stampDataId, 1);
    TextManager* tm = TextManager::GetInstance();
    view_.icon = data->iconImg;
    view_.name = tm->GetTextData(data->nameAlias);
    view_.desc = tm->GetTextData(data->descAlias);
    view_.ability = GameLogic::GetStampAbilityStr(StampAbilityType(stamp->GetAbilityType()));
    // The ability value is a fraction: 0.125 is shown as "+12.5%".
    view_.value = TextFormat::Format("+%.1f%%", double(stamp->GetAbilityValue() * 100.0f));
    // The count follows the translated text, so three stamps end in "x3)".
    view_.count = TextFormat::Format("(%s x%d)", tm->GetTextData("STAMP_ABILITY_PLUS"), int(stamp->GetCount()));
    // Brings the new texts into the labels; measured before this, the name would still have the
    // width of the previous stamp.
    Refresh();
    // The icon hangs under a box scaled by 2, so 0.5 brings it back to its own size: 2 * 0.5 = 1.
    if (stampIcon) stampIcon->setScale(0.5f);
    // The value follows the ability's name, as long as the name runs.
    if (abilityNameLabel && abilityValueLabel) {
        // The value label is a child of the name label, so the position is counted from the name's
        // own corner. A name 140 wide and 36 high puts the value at (160, 18), level with its
        // middle.
        const eng::Size name = abilityNameLabel->contentSize();
        abilityValueLabel->setPosition(eng::Vec2(name.width + kValueGap, name.height / 2));
    }
}
