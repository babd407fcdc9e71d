// One icon of the HUDs' row of active bonuses, by kind: the party, the
// guild territory, a fever, the ad boost, the four bought boosters, the
// premium (or newcomer) bonus and the temple blessing; kind 11 is an
// invisible touch area over the enhancement bonus. Update shows or hides
// the icon for the player's situation (the HUD lays out the shown ones);
// touching it opens the bonus pop-up (slot 61) with its text and time.
// The button belongs to the scene graph.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"

enum BuffItemType : int32_t {
    BUFF_ITEM_TYPE_PARTY = 1,
    BUFF_ITEM_TYPE_GUILD_OCCUPATION = 2,
    BUFF_ITEM_TYPE_FEVER = 3,
    BUFF_ITEM_TYPE_ADS_BOOST = 4,
    BUFF_ITEM_TYPE_EXP_BOOSTER = 5,
    BUFF_ITEM_TYPE_POTION_BOOSTER = 6,
    BUFF_ITEM_TYPE_GOLD_BOOSTER = 7,
    BUFF_ITEM_TYPE_DROP_BOOSTER = 8,
    BUFF_ITEM_TYPE_PREMIUM = 9,
    BUFF_ITEM_TYPE_TEMPLE_BLESSING = 10,
    BUFF_ITEM_TYPE_ENHANCE_BONUS = 11,
};
constexpr int32_t kFirstBuffItemType = BUFF_ITEM_TYPE_PARTY;
constexpr int32_t kLastBuffItemType = BUFF_ITEM_TYPE_ENHANCE_BONUS;

class BuffItemNotificationWidget {
public:
    BuffItemNotificationWidget() = default;
    ~BuffItemNotificationWidget();
    BuffItemNotificationWidget(const BuffItemNotificationWidget&) = delete;
    BuffItemNotificationWidget& operator=(const BuffItemNotificationWidget&) = delete;

    // The icon of the kind at position on parent, z-order 100. A kind
    // outside 1 to 11 is logged and builds nothing.
    void Init(eng::Node* parent, const eng::Vec2& position, BuffItemType type);
    // Shown or hidden for the current situation; a change closes the pop-up.
    void Update();
    void SetBuffItemPosition(const eng::Vec2& position);
    // The pop-up of the kind, when its data is there.
    void touchAction();

    eng::ui::Button* button() const { return button_; }
    BuffItemType type() const { return type_; }
    bool IsShown() const;
    // The icon's frame name by kind ("" outside 1 to 11).
    static std::string IconImage(BuffItemType type);

private:
    // Whether the kind is shown now; false also skips the closing check
    // when keep is cleared.
    bool decide(bool& check);

    eng::ui::Button* button_ = nullptr;
    BuffItemType type_ = BUFF_ITEM_TYPE_PARTY;
    // Held so the destructor can take back the handler that points here.
    eng::RefPtr<eng::ui::Button> held_;
};
