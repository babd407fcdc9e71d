// The pet card draw: an egg that hatches on a touch, three cards that come
// down and flip one by one to show the rewards of the latest draw, and the
// extra pet coins. SKIP runs the rest by itself at any step; a card that
// cannot flip shows at once, so the close button is always reached.
#pragma once

#include "Classes/Panels/PanelBase.h"

namespace skel {
class SkeletonNode;
}

class MyPetShopCardPanel : public PanelBase {
public:
    static constexpr int kCards = 3;
    static constexpr int16_t kPetCoin = 1300;

    void SetInfo(int16_t kind) { kind_ = kind; }
    void Init(eng::Node* parent) override;
    // Step 0 with both timers off, shown; touches reach the buttons.
    void ShowPanel() override;
    // The egg timer, then the banner timer.
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase*) override {}

    void updateAnimation();
    void showCardBanner();
    void updateSkipAnimation();

    // The buttons' actions after their sound, for hosts and tests.
    void touchAreaTouched();
    void skipTouched();
    void closeTouched();

    int8_t Step() const { return step_; }
    int8_t NextCard() const { return nextCard_; }
    bool Busy() const { return busy_; }
    bool Skipping() const { return skip_; }
    float EggTimer() const { return eggTimer_; }
    float BannerTimer() const { return bannerTimer_; }

private:
    std::string eggAnimation(const char* action) const;
    // The step's animation and what it shows, before the rows are refreshed.
    void stepAnimation();
    // A card that cannot flip: shown at once with its count.
    void revealAtOnce(int card, int64_t count);

    int8_t step_ = 0;
    int16_t kind_ = 0;
    float eggTimer_ = 0;
    float bannerTimer_ = 0;
    int8_t nextCard_ = 0;
    bool busy_ = false;
    bool skip_ = false;

    skel::SkeletonNode* egg_ = nullptr;
    skel::SkeletonNode* effects_[kCards] = {};
    skel::SkeletonNode* cards_[kCards] = {};
    bool bannerEmpty_[kCards] = {};
    eng::Label* touchText_ = nullptr;
    // What the draw shows, applied by its rows.
    struct View {
        std::string banners[kCards] = {"banner_normal.png", "banner_normal.png", "banner_normal.png"};
        bool bannerShown[kCards] = {};
        std::string names[kCards], counts[kCards] = {"x5", "x5", "x5"};
        bool cardLabels[kCards] = {};
        std::string touch, extra = "x0";
        bool touchShown = false, extraShown = false, close = false, skip = true;
    };
    View view_;
};
