/*
 * Announces one received reward with a burst, then reveals its name, amount and icon. SetData
 * works out the texts and the icon, which the rows built by Init read through callbacks, and
 * ShowPanel runs the timeline that reveals them. Init comes first, since SetData scales an icon
 * node that must already exist.
 */
#include "Classes/Panels/ItemReceiveEffectPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelTimeline.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"

void ItemReceiveEffectPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachCounted(parent);
    // The names "close" and "burst" given here are the ones ShowPanel's timeline addresses, so
    // they change together.
    std::vector<NodeRow> rows = CelebrationRows(Points(780, 200), "close", "item_receive", "burst");
    rows[kCelebrationTap].Closes();
    AddRows(rows, {
        LabelRow("TEXT_REWARD", 35, {0.5f, 0.9f}, 100).Alias().Anchor(0.5f, 0.5f).Color(255, 251, 176)
            .Outline(eng::Color4B::BLACK, -1).Name("title"),
        SpriteRow("paladin.png", {0.5f, 0.5f}, 100).Name("icon").Image([this] { return icon_; }),
        LabelRow("reward desc x 100", 25, {0.5f, 0.1f}, 100).Looks(Caption()).Name("description")
            .Text([this] { return description_; }),
    }, kCelebrationBox);
    rootNode = BuildNodes(this, rows, this)[kCelebrationRoot];
}

void ItemReceiveEffectPanel::SetData(int32_t kind, int32_t equipmentType, int16_t dataId, int64_t amount) {
    const RewardAttachmentType k = RewardAttachmentType(kind);
    const EquipmentType slot = EquipmentType(equipmentType);
    const std::string name = TextFor(GameLogic::GetRewardAttachmentNameAlias(k, slot, dataId));
    description_ = TextFor("REWARD_ACQUIRE_GROCERY", name, Util::numberToCurrency(amount));
    float scale = 1.0f;
    icon_ = GameLogic::GetRewardAttachmentIconInfo(k, slot, dataId, &scale);
    if (eng::Node* icon = Named("icon")) icon->setScale(scale);
    // Ids of other reward kinds become 0, so that an equipment piece with id 1300 is not taken for
    // the pet coin in ShowPanel.
    groceryDataId_ = kind == REWARD_ATTACHMENT_GROCERY ? dataId : 0;
}

void ItemReceiveEffectPanel::ShowPanel() {
    if (!rootNode) return;
    // Tested before ShowAnew, so a suppressed receipt closes its slot without starting the
    // timeline.
    if (groceryDataId_ == kPetCoinGrocery && PanelManager::GetInstance()->IsVisible(PanelType::MyPetShopCardPanel)) {
        CloseSlot();
        return;
    }
    ShowAnew();
    // Hidden and shut until the reveal, each receipt anew.
    Timeline().At(0).Hide({"title", "description", "icon"}).Disable({"close"})
        .From("burst", 0.5f, 0.5f).Play("burst", "effect_item_receive")
        .At(kRevealDelay).Show({"title", "description", "icon"}).Enable({"close"})
        .Run(this);
}
