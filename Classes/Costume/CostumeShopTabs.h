// The costume shop's tabs (each under the shop frame's window, over its
// whole area): the scheduled sale (rubies, with the weekly reset countdown),
// the paid costume products, the random draw boxes, the monster costumes
// (rubies, with the linked mission's progress), and the weekly group-set
// offer at the common costume discount, which no tab of the frame opens.
// Each tab's cards are a CardStrip, built once and refilled on every show;
// card nodes: "title", "desc", "icon", "mark", "buy", "currency", "price",
// "info", "ribbon", "ribbonText", "strike".
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelBase.h"

class UiCreature;
struct ShopData;

// What the tabs share: the content node over the parent, the card strip and
// the touches left to the frame.
class CostumeShopTab : public PanelBase {
public:
    const CardStrip& Strip() const { return strip_; }
    size_t ShownCards() const { return strip_.Filled(); }

protected:
    // The back key stays with the frame; the content node ("content") over
    // the whole of parent.
    eng::Node* buildContent(eng::Node* parent);
    CardStrip strip_;
};

class CostumeSchedulePanel : public CostumeShopTab {
public:
    static constexpr int kCardCount = 10;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The left-time label, rewritten once per gathered second.
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    bool updateCostumeDataIdList();
    void updateCostumeScheduleWidgetList();
    int16_t CardDataId(size_t i) const { return i < kCardCount ? cardIds_[i] : 0; }
    // The buy button of card i.
    void buyTouched(size_t card);

private:
    std::array<int16_t, kCardCount> costumeIds_{};
    std::array<int16_t, kCardCount> cardIds_{};
    eng::Label* leftTime_ = nullptr;
    float elapsed_ = 0;
};

class CostumeLimitedPanel : public CostumeShopTab {
public:
    ~CostumeLimitedPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    UiCreature* Figure(size_t i) const { return i < figures_.size() ? figures_[i].get() : nullptr; }

private:
    std::vector<std::unique_ptr<UiCreature>> figures_;
};

class CostumeRandomPanel : public CostumeShopTab {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    void updateQuota();
    // The buy button of card i.
    void buyTouched(size_t card);

private:
    struct Slot {
        int32_t shopType = 0;
        int16_t dataId = 0;
    };
    void detailTouched();
    std::vector<Slot> slots_;
    // The ability popup with its try-on, made on the first detail touch and
    // held as a child panel of the tab.
    PanelBase* abilityPopup_ = nullptr;
};

class CostumeMonsterPanel : public CostumeShopTab {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    int16_t CardDataId(size_t i) const { return i < cardIds_.size() ? cardIds_[i] : 0; }
    // The buy button of card i.
    void buyTouched(size_t card);

private:
    std::vector<int16_t> cardIds_;
};

class CostumeWeeklyPanel : public CostumeShopTab {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // The price before the discount d (percent) of price, for 1 <= d <= 99;
    // -1 otherwise (no price to strike through).
    static int64_t PriceBeforeDiscount(int64_t price, int32_t percent);
    // The buy and information buttons of card i.
    void buyTouched(size_t card);
    void infoTouched(size_t card);

private:
    struct Slot {
        int32_t shopType = 0;
        int16_t dataId = 0;
    };
    std::vector<Slot> slots_;
};
