// The field display: the battle HUD of the hunting regions, towers, guild
// territories, ranker cuts and dungeons. It carries the player's controls
// (joystick, attack and dash buttons, auto-play and return), the potion row,
// the skill cluster and the buff icons, the stage banner with the game
// mode's counters and countdown, and the full-screen result animations with
// their retry and close buttons. The server moves the creature and decides
// every hit: the display only sends the player's intent and draws what the
// model holds after each message.
//
// The HUD root makes one for the life of the world scene, shows it in such
// a region and hides it elsewhere, updates it every frame while it is the
// current display and hands it its messages. In the field it drives the
// per-frame update of the open panels and hands the member and party
// messages on to them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Classes/Hud/HudDisplay.h"
#include "Classes/Hud/HudHears.h"
#include "Classes/Panels/EquipmentIcon.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Types.h"
namespace skel {
class SkeletonNode;
}
namespace pondglass {
class Joystick;
}
class ActionSkillSlotWidget;
class BuffItemNotificationWidget;
class IngamePotionSlot;
class PTCreature;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class UiFieldPanel : public HudDisplay {
public:
    // One attack button; the cool-down sweep only on the dash button.
    struct AttackButtonSlot {
        eng::ui::Button* button = nullptr;
        eng::ProgressTimer* cooldown = nullptr;
    };
    static constexpr int kBuffPlaces = 12;
    // The tag of the fallen-state animation on the display.
    static constexpr int kFallenTag = 100;
    // Seconds between two move requests of a steady facing; between two
    // automatic dash attempts.
    static constexpr float kMoveResendSeconds = 0.25f;
    static constexpr float kAutoDashSeconds = 0.1f;

    UiFieldPanel();
    ~UiFieldPanel() override;

    void Init(eng::Node* parent) override;
    // Refreshed for the game mode and shown, letting touches through.
    void ShowPanel() override;
    // Hidden with its result animations; the argument is not read.
    void HidePanel(bool fromManager) override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // What the display hears, in rows by message.
    static HudHearsSpan<UiFieldPanel> Hearing();
    // Whether its row for the id hands it on to the manager's panels itself.
    static bool HandsOnToPanels(uint16_t id);

    // --- the panes (layout and display by game mode) ---
    void updateStage();
    void initMonsterSpawnInfo(int16_t regionId, int16_t fieldId);
    void updateBossAppearKillCount();
    void updateTimeFrame();
    void updateReturnToLobbyButton();
    void updateBuffIcon();
    void updateDashSkillIcon();
    void updateEquipmentInventoryState();
    void updateGuildOccupationScore();
    void updateTotalEventRankingValueScore();
    void hideFieldEffect();
    void runStageFrameAction();
    void setStageButtonEnable(bool enable);

    // --- the controls ---
    // Sends the skill request when the player's creature may act; true when sent.
    bool skillTapped(int32_t skillType, int slot);
    void checkAutoSkill(float dt);
    // The dash button's sweep for a skill group of the player's figure.
    void setActionTimer(int skillGroupId);
    void updateLeftTime(float dt);
    void updateAttackMode();

    // --- the result sequences ---
    void GameOver();
    void dieEffect();
    void dieEffectWithRetryBtn();
    void timeOver();
    void missionFailure();
    void missionSuccess();
    void bossClearEffect();
    void showBossChallengeClearPanel();
    void revive();
    void returnToLobby();
    void showFailMsg(int16_t code);
    void sendPartyPanelVisibleActionPacket();

    // The result animations' language ending ("_english", "" ...); false for
    // a language that has none (only the fades run then).
    static bool AnimationSuffix(int32_t language, const char*& suffix);
    // "%dm%ds" of the seconds left, 0m0s below zero.
    static std::string CountdownText(int32_t secondsLeft);
    // The facing a joystick direction asks for: 1 right, 0 left.
    static int32_t FacingOf(const eng::Vec2& direction);

    // --- what tests and the root read ---
    int16_t controlledId() const { return controlledId_; }
    bool isFinished() const { return isFinished_; }
    bool isDying() const { return dying_; }
    bool isMoving() const { return isMoving_; }
    int32_t facingRight() const { return facingRight_; }
    int32_t timeLeft() const { return timeLeft_; }
    int32_t maxSpawnCount() const { return maxSpawnCount_; }
    int32_t wave() const { return wave_; }
    pondglass::Joystick* joystick() const { return joystick_; }
    const AttackButtonSlot& attackButton(int i) const { return attackButtons_[size_t(i & 1)]; }
    IngamePotionSlot* potionSlot() const { return potionSlot_.get(); }
    ActionSkillSlotWidget* actionSkillSlot() const { return actionSkillSlot_.get(); }
    BuffItemNotificationWidget* buffIcon(int type) const;
    const eng::Vec2& buffIconPosition(int n) const { return buffIconPositions_[size_t(n)]; }
    eng::Label* stageLabel() const { return stageLabel_; }
    eng::Sprite* stageFrame() const { return stageFrame_; }
    eng::ui::Button* stageButton() const { return stageButton_; }
    eng::ui::Button* returnButton() const { return returnButton_; }
    eng::Label* returnLabel() const { return returnLabel_; }
    eng::ui::Button* autoButton() const { return autoButton_; }
    eng::ui::Button* retryButton() const { return retryButton_.get(); }
    eng::ui::Button* closeButton() const { return closeButton_.get(); }
    eng::Label* guildScoreTitle() const { return guildScoreTitle_; }
    eng::Label* guildScoreLabel() const { return guildScoreLabel_; }
    eng::Label* eventScoreTitle() const { return eventScoreTitle_; }
    eng::Label* eventScoreLabel() const { return eventScoreLabel_; }
    eng::NineSliceSprite* killCountFrame() const { return killCountFrame_; }
    eng::Label* killCountLabel() const { return killCountLabel_; }
    eng::NineSliceSprite* acquireWindow() const { return acquireWindow_; }
    eng::Label* acquireNameLabel() const { return acquireNameLabel_; }
    eng::NineSliceSprite* dimmer() const { return dimmer_.get(); }
    skel::SkeletonNode* dieAnimation() const { return dieAnimation_.get(); }
    skel::SkeletonNode* bossAppearAnimation() const { return bossAppearAnimation_.get(); }
    skel::SkeletonNode* stageClearAnimation() const { return stageClearAnimation_.get(); }
    skel::SkeletonNode* timeoutAnimation() const { return timeoutAnimation_.get(); }
    skel::SkeletonNode* missionAnimation() const { return missionAnimation_.get(); }
    eng::Sprite* timeFrame() const { return timeFrame_; }
    eng::Label* timeLabel() const { return timeLabel_; }
    eng::NineSliceSprite* inventoryFullPopup() const { return inventoryFullPopup_; }

private:
    static const HudHears<UiFieldPanel> kHears[];

    // Layout steps.
    void buildControls();
    void buildBanner();
    void buildResults(eng::Node* parent);

    // Controls.
    void move(float dt);
    void sendMove(int16_t angle, bool moving);
    void onAttackButton(int tag);
    void onAutoButton();
    void onReturnButton();
    void onRetryButton();
    void onCloseButton();
    PTCreature* ownFigure() const;

    // The rows' steps.
    void equipmentList(const PacketBase& p);
    void itemList(const PacketBase& p);
    void buffChanged(const PacketBase& p);
    void regionClosed(const PacketBase& p);
    void regionReward(const PacketBase& p);
    void towerFinished(const PacketBase& p);
    void occupationInfo(const PacketBase& p);
    void rankerKills(const PacketBase& p);
    void rankerCutFinished(const PacketBase& p);
    void battleGroupGone(const PacketBase& p);
    void memberGone(const PacketBase& p);
    void bossChallengeCleared(const PacketBase& p);
    void dungeonFinished(const PacketBase& p);
    void eventRankingTotal(const PacketBase& p);
    void battleEnter(const PacketBase& p);
    void toPanels(const PacketBase& p);
    void creatureState(const PacketBase& p);
    void skillCast(const PacketBase& p);
    void skillFailed(const PacketBase& p);
    void effect(const PacketBase& p);
    void potionUsed(const PacketBase& p);
    void attackModeChanged(const PacketBase& p);
    void petUsed(const PacketBase& p);
    void revived(const PacketBase& p);
    void returnCompleted(const PacketBase& p);
    void creatureAdded(const PacketBase& p);
    void creatureDeadEffect(const PacketBase& p);

    // A result banner: its actions stopped, transparent, track 0 set (or
    // not, without a suffix) with an optional looped follower.
    void resetBanner(skel::SkeletonNode* banner);
    void playBanner(skel::SkeletonNode* banner, const std::string& first, bool loopFirst, const std::string& next,
                    bool localised);
    void showFallen();
    bool bossBeaten() const;

    int16_t controlledId_ = 0;
    // What the stage, score and kill-count labels say, set where they change
    // and laid on by Refresh(); the countdown reads timeLeft_.
    struct Texts {
        std::string stage, guildScore = "0", eventTitle, eventScore = "0", killCount;
    } texts_;
    eng::Label* stageLabel_ = nullptr;
    eng::ui::Button* returnButton_ = nullptr;
    eng::Label* returnLabel_ = nullptr;
    eng::ui::Button* autoButton_ = nullptr;
    eng::Label* guildScoreTitle_ = nullptr;
    eng::Label* guildScoreLabel_ = nullptr;
    eng::Label* eventScoreTitle_ = nullptr;
    eng::Label* eventScoreLabel_ = nullptr;
    eng::NineSliceSprite* killCountFrame_ = nullptr;
    eng::Label* killCountLabel_ = nullptr;
    eng::NineSliceSprite* acquireWindow_ = nullptr;
    EquipmentIcon acquireIcon_;
    eng::Label* acquireNameLabel_ = nullptr;
    std::array<eng::Vec2, kBuffPlaces> buffIconPositions_{};
    std::array<std::unique_ptr<BuffItemNotificationWidget>, kBuffPlaces> buffIcons_;
    pondglass::Joystick* joystick_ = nullptr;
    int32_t facingRight_ = -1;
    bool isMoving_ = false;
    float moveResendTimer_ = 0;
    std::unique_ptr<IngamePotionSlot> potionSlot_;
    std::unique_ptr<ActionSkillSlotWidget> actionSkillSlot_;
    std::array<AttackButtonSlot, 2> attackButtons_{};
    bool isFinished_ = false;
    eng::Sprite* stageFrame_ = nullptr;
    eng::ui::Button* stageButton_ = nullptr;
    int32_t maxSpawnCount_ = 0;
    float autoDashTimer_ = 0;
    int32_t timeLeft_ = 0;
    eng::Sprite* timeFrame_ = nullptr;
    eng::Label* timeLabel_ = nullptr;
    float secondTimer_ = 0;
    int32_t wave_ = 1;
    eng::NineSliceSprite* inventoryFullPopup_ = nullptr;
    eng::Label* inventoryFullLabel_ = nullptr;
    // The death sequence runs (the dimmer is up): a second death starts none,
    // also where the dimmer's picture could not be made.
    bool dying_ = false;
    // What the display's optional nodes show, applied by their rows.
    bool returnShown_ = true, killCountShown_ = false, occupationShown_ = true, eventTotalShown_ = true;
    bool timeShown_ = true, inventoryFull_ = false;
    bool dimmed_ = false, dieShown_ = false, retryShown_ = false;

    // What hangs on the display's parent, over the whole HUD: held, so the
    // destructor can stop what calls back here and take back the handlers.
    eng::RefPtr<eng::NineSliceSprite> dimmer_;
    eng::RefPtr<skel::SkeletonNode> dieAnimation_;
    eng::RefPtr<skel::SkeletonNode> bossAppearAnimation_;
    eng::RefPtr<skel::SkeletonNode> stageClearAnimation_;
    eng::RefPtr<skel::SkeletonNode> timeoutAnimation_;
    eng::RefPtr<skel::SkeletonNode> missionAnimation_;
    eng::RefPtr<eng::ui::Button> retryButton_;
    eng::RefPtr<eng::ui::Button> closeButton_;
    // The display's own buttons, whose handlers point here.
    std::array<eng::RefPtr<eng::ui::Button>, 2> heldAttackButtons_;
};
