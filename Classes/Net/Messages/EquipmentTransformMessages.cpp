// Game messages: equipment transform, guide, transcend, compose and decks.
#include "Classes/Net/BadgeService.h"
#include "Classes/Net/Messages/EquipmentTransformMessages.h"
#include "Classes/Net/GameMessageReceiver.h"
#include "Classes/Net/Messages/MessageCatalogue.h"
#include "Classes/Net/PanelService.h"
#include "Classes/Player/NotificationType.h"

namespace {

// A taken guide reward may clear any of the guide reward badges.
bool equipmentGuideRewardBadges(RowCall& c) {
    // The success body is empty and does not say which reward was taken, so every type in the
    // range is refreshed, the last one included. This relies on the guide types having consecutive
    // values between the two named ends; a type placed outside them would not be updated.
    if (GameMessageReceiver* g = GameReceiverOf(c))
        for (int type = NOTIFICATION_WEAPON_GUIDE_FIRST; type <= NOTIFICATION_ACCESSORY_GUIDE_LAST; ++type)
            g->Badges().UpdateNotification(type);
    return true;
}

// The transcend and compose answers close the progress gauge that sent them.
constexpr RowHook equipmentCloseGauge = HidePanelHook<PanelType::ActionProgressEffectPanel>;

// Read from a two-byte body, as the row uses the helper's default width. Code 864 shares the
// general material text.
constexpr FailCode kTransformEquipmentFailCodes[] = {
    {864, "ERROR_NOT_ENOUGH_MATERIAL"},
    {865, "TRANSFORM_EQUIPMENT_FAIL_NO_AVAILABLE_COUNT"},
};
// Its row passes 4 to equipmentTransformFail, so 870 and 871 arrive as four-byte codes. Any other
// code shows its number.
constexpr FailCode kReceiveEquipmentGuideRewardFailCodes[] = {
    {870, "RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE"},
    {871, "RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_ALREADY_RECEIVED"},
};
// There is no entry for 881, which therefore shows as a number. Code 880 borrows the guide
// reward's alias for a missing guide, so changing that text changes it for this failure too.
constexpr FailCode kExtractEquipmentAppearanceFailCodes[] = {
    {880, "RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE"},
    {882, "EXTRACT_EQUIPMENT_APPEARANCE_FAIL_ALREADY_EXTRACTED"},
    {883, "EXTRACT_EQUIPMENT_APPEARANCE_FAIL_NOT_ENOUGH_MATERIAL"},
};
// A table of one, with the same borrowed alias as 880 above.
constexpr FailCode kEquipEquipmentAppearanceFailCodes[] = {
    {890, "RECEIVE_EQUIPMENT_GUIDE_REWARD_FAIL_NO_EQUIPMENT_GUIDE"},
};
// No codes are listed, so each failed deck change shows its number.
constexpr FailTable kChangeEquipmentDeckFails{nullptr, 0, Unlisted::ErrorCodeText};
// Covers 1080 to 1089. The row pairs it with Unlisted::ErrorCodeAlias, so a code such as 1090 is
// looked up under the alias "ErrorCode 1090".
constexpr FailCode kUpgradeTranscendFailCodes[] = {
    {1080, "UPGRADE_TRANSCEND_FAIL_QUALITY_LIMIT"},
    {1081, "UPGRADE_TRANSCEND_FAIL_TARGET_NOT_LOCKED"},
    {1082, "UPGRADE_TRANSCEND_FAIL_GRADE_NOT_ENOUGH"},
    {1083, "UPGRADE_TRANSCEND_FAIL_NO_EQUIPMENT"},
    {1084, "UPGRADE_TRANSCEND_FAIL_EQUIPPED"},
    {1085, "UPGRADE_TRANSCEND_FAIL_LOCKED"},
    {1086, "UPGRADE_TRANSCEND_FAIL_LEVEL_NOT_SAME"},
    {1087, "UPGRADE_TRANSCEND_FAIL_NO_TRANSCEND_ITEM"},
    {1088, "UPGRADE_TRANSCEND_FAIL_NOT_ENOUGH_COST"},
    {1089, "SYSTEM_MSG_TRANSCEND_NOT_POSSIBLE_TYPE"},
};
// Starts at 1151, so 1150 takes the unlisted alias path. These aliases are separate from the
// transcend ones even where the reason is alike, as with 1155 and 1085, so the two texts can
// differ.
constexpr FailCode kEquipmentComposeFailCodes[] = {
    {1151, "EQUIPMENT_COMPOSE_FAIL_TARGET_LOCKED"},
    {1152, "EQUIPMENT_COMPOSE_FAIL_GRADE_NOT_ENOUGH"},
    {1153, "EQUIPMENT_COMPOSE_FAIL_NO_EQUIPMENT"},
    {1154, "EQUIPMENT_COMPOSE_FAIL_EQUIPPED"},
    {1155, "EQUIPMENT_COMPOSE_FAIL_LOCKED"},
    {1156, "EQUIPMENT_COMPOSE_FAIL_LEVEL_NOT_SAME"},
    {1157, "EQUIPMENT_COMPOSE_FAIL_NOT_ENOUGHT_ITEM"},
    {1158, "EQUIPMENT_COMPOSE_FAIL_NOT_ENOUGH_COST"},
    {1159, "EQUIPMENT_COMPOSE_FAIL_TYPE_LIMIT"},
};

// A failure answer: its code (two or four bytes) logged, the wait ended,
// the code's text.
constexpr MessageRow equipmentTransformFail(MessageRow row, FailTable table, uint8_t codeBytes = 2) {
    // One width feeds the body size, the logged code and the table lookup, so the three cannot
    // drift apart. With 4, the row expects a four-byte body and takes all of it as the code;
    // without the argument it is two. The row is passed and returned by value, and being constexpr
    // the helper can be used inside the constant table below.
    return row.Fixed(codeBytes).CodeBytes(codeBytes).ErrorCode().Unwait().FailCodes(table, codeBytes);
}
// The gauge's failures close it before their text; another code's alias is
// "ErrorCode %d", looked up.
constexpr MessageRow equipmentGaugeFail(MessageRow row, FailTable table) {
    // The width is not a parameter here: the body is fixed at two bytes and FailCodes is called
    // without a width, so a gauge failure with a four-byte code would not fit this helper. The
    // hook is placed before FailCodes to keep the closing ahead of the text.
    return row.Fixed(2).ErrorCode().Unwait().Hook(equipmentCloseGauge).FailCodes(table);
}

}  // namespace

// Supplies the rows of this group, with the failure rows built by the two helpers above. The
// transcend and compose successes carry equipmentCloseGauge themselves, since the gauge helper
// covers only their failures; a new action started from the gauge needs both.
MessageRowSpan EquipmentTransformMessageRows() {
    using namespace GameMessage;
    static constexpr MessageRow kRows[] = {
        C2S(TransformEquipmentReq).Fields("i64").Wait(),
        S2C(TransformEquipmentRes).Fixed(16).Received().ToWorld().ToController().Unwait(),
        equipmentTransformFail(S2C(TransformEquipmentFail), Fails(kTransformEquipmentFailCodes, Unlisted::ErrorCodeText)),
        S2C(EquipmentGuideListNotify).Counted(2, 0, 6, nullptr).ReceivedEmpty().ToWorld().ToController(),
        C2S(ReceiveEquipmentGuideRewardReq).Fields("i8 i16").Wait(),
        S2C(ReceiveEquipmentGuideRewardRes)
            .Fixed(0)
            .Received()
            .Hook(equipmentGuideRewardBadges)
            .ToController()
            .Unwait(),
        equipmentTransformFail(S2C(ReceiveEquipmentGuideRewardFail),
                               Fails(kReceiveEquipmentGuideRewardFailCodes, Unlisted::ErrorCodeText), 4),
        C2S(ExtractEquipmentAppearanceReq).Fields("i8 i16").Wait(),
        S2C(ExtractEquipmentAppearanceRes).Fixed(0).Received().ToController().Unwait(),
        equipmentTransformFail(S2C(ExtractEquipmentAppearanceFail),
                               Fails(kExtractEquipmentAppearanceFailCodes, Unlisted::ErrorCodeText), 4),
        C2S(EquipEquipmentAppearanceReq).Fields("i8 i16").Wait(),
        S2C(EquipEquipmentAppearanceRes).Fixed(0).Received().ToController().Unwait(),
        equipmentTransformFail(S2C(EquipEquipmentAppearanceFail),
                               Fails(kEquipEquipmentAppearanceFailCodes, Unlisted::ErrorCodeText), 4),
        S2C(EnhancementBonusNotify).Fixed(6).ToWorld().ToController(),
        C2S(ChangeEquipmentDeckReq).Fields("i8"),
        S2C(ChangeEquipmentDeckRes).Fixed(1).ToWorld().ToController().Unwait(),
        equipmentTransformFail(S2C(ChangeEquipmentDeckFail), kChangeEquipmentDeckFails),
        C2S(UpgradeTranscendReq).Fields("i64 i64 i16 i32").Wait(),
        S2C(UpgradeTranscendRes).Fixed(18).Received().ToWorld().ToController().Unwait().Hook(equipmentCloseGauge),
        equipmentGaugeFail(S2C(UpgradeTranscendFail), Fails(kUpgradeTranscendFailCodes, Unlisted::ErrorCodeAlias)),
        C2S(EquipmentComposeReq).Fields("i64 i64").Wait(),
        S2C(EquipmentComposeRes).Fixed(20).Received().ToWorld().ToController().Unwait().Hook(equipmentCloseGauge),
        equipmentGaugeFail(S2C(EquipmentComposeFail), Fails(kEquipmentComposeFailCodes, Unlisted::ErrorCodeAlias)),
    };
    // UpgradeTranscendReq shows what this guards: its two int64_t, int16_t and int32_t must match
    // "i64 i64 i16 i32", 22 bytes of fields in that order. A mismatch stops the build instead of
    // sending a misread request.
    static_assert(RowsHaveFieldsOf(kRows, kTransformEquipmentReq,
                                   kReceiveEquipmentGuideRewardReq,
                                   kExtractEquipmentAppearanceReq,
                                   kEquipEquipmentAppearanceReq,
                                   kChangeEquipmentDeckReq,
                                   kUpgradeTranscendReq, kEquipmentComposeReq),
                  "a request's fields are its row's");
    // Returns a view and not a copy, which is why the array above is static.
    return RowSpan(kRows);
}
