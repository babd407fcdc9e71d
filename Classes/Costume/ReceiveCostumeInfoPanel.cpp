/*
 * Turns two packets into one popup: a handler checks the packet's length and picks a costume id,
 * updateCostumeInfo fills the picture and the text members, and the handler shows the panel only
 * if that returned true. The labels don't hold their own wording: the rows built in Init read
 * name_, state_ and description_ through callbacks, and Refresh brings changed members to the
 * screen. Init must therefore run before either packet is handled, since it builds the nodes and
 * keeps the pointers to the picture, the name label and its plate.
 */
#include "Classes/Costume/ReceiveCostumeInfoPanel.h"

#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/PotionTables.h"

namespace receive_costume {

// The grocery row whose title fills the coin name in the duplicate text.
constexpr int16_t kExtractionCoinId = 1100;

// True for every language except Korean and the two Chinese ones, so Japanese counts as long here
// too.
bool longTextLanguage(int32_t lang) {
    return lang != TEXT_LANGUAGE_KOREAN && lang != TEXT_LANGUAGE_CHINESE && lang != TEXT_LANGUAGE_CHINESE_TRADITIONAL;
}

}  // namespace receive_costume

void ReceiveCostumeInfoPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning({12, 13});
    AttachCounted(parent);
    TextManager* texts = TextManager::GetInstance();
    // The state and description rows read these members, so they start with the wording for a new
    // costume.
    state_ = texts->GetTextData("TEXT_RECEIVE_NEW_COSTUME");
    description_ = texts->GetTextData("TEXT_RECEIVE_NEW_COSTUME_DESC");
    // The names are positions in the row list below and must keep its order: Under() and n[] both
    // use them as indexes. The last three labels have no name because nothing refers to them by
    // index.
    enum { kFrame, kBorder, kTitleBar, kInner, kConfirm, kConfirmLabel, kBox, kPicture, kPlate, kName };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("popup_window2.png", Points(480, 658), {0.5f, 0.48f}, 110).Cascade().Name("frame"),
        NineSliceRow("window_edge.png", Points(494, 674), {0.5f, 0.5f}, 100).Under(kFrame),
        NineSliceRow("public_window03sub.png", Points(480, 68), {0.5f, 0.95f}, 0).Under(kFrame),
        NineSliceRow("mail_window.png", Points(468, 516), {0.5f, 0.5f}, 100).Under(kFrame),
        ButtonRow("public_button6.png", {0.5f, 0.057f}, 101).Under(kFrame).Sound(Click::Popup).Closes()
            .Name("confirm"),
        LabelRow("COMMON_CHECK", 25, {0.5f, 0.5f}, 100).Under(kConfirm).Alias().Anchor(0.5f, 0.5f).Outline(),
        NineSliceRow("public_equipbox1.png", Points(250, 250), {0.5f, 0.56f}, 100).Under(kFrame),
        SpriteRow("rare_tree.png", {0.5f, 0.5f}, 100).Under(kBox).Scale(1.1f).Keep(costumePicture_).Name("picture"),
        SpriteRow("ranking_name.png", {0.5f, 0.82f}, 100).Under(kFrame).Name("namePlate"),
        LabelRow("Costume Name", 26, {0.5f, 0.5f}, 100).Under(kPlate).Anchor(0.5f, 0.5f).Outline()
            .Lang(LongTextLanguages(), Look().FontSize(18)).Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(18))
            .Keep(nameLabel_).Name("name").Text([this] { return name_; }),
        LabelRow("TEXT_RECEIVE_COSTUME_TITLE", 30, {0.5f, 0.95f}, 100).Under(kFrame).Alias().Anchor(0.5f, 0.5f)
            .Outline(),
        LabelRow("TEXT_RECEIVE_NEW_COSTUME", 30, {0.5f, 0.29f}, 100).Under(kFrame).Alias().Anchor(0.5f, 0.5f)
            .Color(255, 215, 0).Lang(LongTextLanguages(), Look().FontSize(23))
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(23)).Name("state").Text([this] { return state_; }),
        LabelRow("TEXT_RECEIVE_NEW_COSTUME_DESC", 25, {0.5f, 0.2f}, 100).Under(kFrame).Alias().Anchor(0.5f, 0.5f)
            .Lang(LongTextLanguages(), Look().FontSize(20)).Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(20))
            .Name("description").Text([this] { return description_; }),
    }, this);
    rootNode = frameSprite_ = n[kFrame];
    // Kept because its width limits the name's width in updateCostumeInfo.
    namePlate_ = n[kPlate];
    HidePanel(false);
}

void ReceiveCostumeInfoPanel::ShowPanel() { ShowAsModal(); }

using panel_steps::Gate;

// Made first; a costume list only once one came in the lobby. The shop
// hears them after the popup (CostumeReceivePanels.cpp).
const PanelHear<ReceiveCostumeInfoPanel> ReceiveCostumeInfoPanel::kHears[] = {
    {ByController(GameMessage::CostumeListNotify, Gate::CostumeListInLobby), &ReceiveCostumeInfoPanel::onCostumeList,
     kCreateFirst},
    {ByController(GameMessage::CostumeExtractionNotify), &ReceiveCostumeInfoPanel::onExtraction, kCreateFirst},
};

PanelHearsSpan ReceiveCostumeInfoPanel::Hearing() { return PanelHearsOf(kHears); }

// Opens the popup for a costume the player did not hold yet; a short packet, an unknown id or a
// costume already held leaves the panel as it is.
void ReceiveCostumeInfoPanel::onCostumeList(const PacketBase& packet) {
    // Only the last record is looked at: the one a purchase brings.
    const int16_t count = packet.has(0, 2) ? packet.i16(0) : 0;
    // Records are 3 bytes each after the 2-byte count: with a count of 4 the last one starts at 2
    // + 3 * 3 = 11. A zero or negative count is taken as index 0, so the unsigned product can't
    // wrap before the check below refuses it.
    const size_t last = 2 + 3 * size_t(count > 0 ? count - 1 : 0);
    if (count <= 0 || !packet.has(last, 3)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid costume list, size:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    // The id is the record's first two bytes; the third is covered by the length check but not
    // read.
    const int16_t id = packet.i16(last);
    const CostumeManager* costumes = PlayerCostumes();
    const Costume* costume = costumes ? costumes->FindCostume(id) : nullptr;
    if (!costume) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume data is null, data id: %d", LOG_SRC, int(id));
        return;
    }
    if (costume->IsUpdated()) return;  // held before this list
    if (updateCostumeInfo(id, RECEIVE_NEW, 0)) ShowPanel();
}

void ReceiveCostumeInfoPanel::onExtraction(const PacketBase& packet) {
    // Two bytes of costume id, then four bytes of coin count.
    if (!packet.has(0, 6)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid costume extraction, size:%d", LOG_SRC,
                   int(packet.bodyLength()));
        return;
    }
    // The count goes on as 16 bits, as the popup always took it.
    if (updateCostumeInfo(packet.i16(0), RECEIVE_DUPLICATE, int16_t(packet.i32(2)))) ShowPanel();
}

// The row is looked up before any member or node is touched, so a false return leaves the previous
// content whole. The count matters only for a duplicate; the list handler passes 0.
bool ReceiveCostumeInfoPanel::updateCostumeInfo(int16_t dataId, CostumeReceiveState state, int16_t count) {
    using namespace receive_costume;
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    const CostumeData* row = data ? GetCostumeData(*data, dataId) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume row is null, data id: %d", LOG_SRC, int(dataId));
        return false;
    }
    TextManager* tm = TextManager::GetInstance();
    // A missing icon is only logged: the texts are still set and the popup still opens.
    if (costumePicture_ && !costumePicture_->setFrame(row->iconImg))
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume icon missing, data id: %d", LOG_SRC, int(dataId));
    name_ = tm->GetTextData(row->nameAlias);
    if (state == RECEIVE_NEW) {
        state_ = tm->GetTextData("TEXT_RECEIVE_NEW_COSTUME");
        description_ = tm->GetTextData("TEXT_RECEIVE_NEW_COSTUME_DESC");
    } else if (state == RECEIVE_DUPLICATE) {
        // Without the coin row the description is still built, with an empty coin name.
        const GroceryData* coin = GameData::GetInstance()->GetGroceryData(kExtractionCoinId);
        if (!coin) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,extraction coin row is null", LOG_SRC);
        const std::string coinName = coin ? tm->GetTextData(coin->titleAlias) : "";
        state_ = tm->GetTextData("TEXT_RECEIVE_DUPLICATION_COSTUME");
        description_ = TextFormat::Format(tm->GetTextData("TEXT_RECEIVE_DUPLICATION_COSTUME_DESC"), coinName, count);
    }
    // Has to come before the measuring below, which needs the new name laid out in the label.
    Refresh();
    // A long name is drawn smaller, by the width its text laid out to.
    if (nameLabel_) {
        // Korean and Chinese names keep the size their row gave them.
        if (longTextLanguage(tm->GetLanguageType()) && namePlate_) {
            const float limit = 0.9f * namePlate_->contentSize().width;
            // Starting again from 18 undoes a smaller size left by an earlier, longer name. Each
            // later step measures anew: on a plate 200 wide the limit is 180, so a name 210 wide
            // at 18 goes to 12, and to 8 only if it is still over 180. At 8 it stays, whatever its
            // width.
            nameLabel_->setFontSize(18);
            if (nameLabel_->contentSize().width > limit) nameLabel_->setFontSize(12);
            if (nameLabel_->contentSize().width > limit) nameLabel_->setFontSize(8);
        }
    }
    // Only a new costume queues the receive effect; a duplicate arrives as coins and gets none
    // here.
    if (state == RECEIVE_NEW) QueueItemReceiveEffect(REWARD_ATTACHMENT_COSTUME, 0, row->dataId, 1);
    return true;
}
