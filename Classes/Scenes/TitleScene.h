// Scene 1, the login road: the title picture and music, the inquiry
// connection 2.5 s in, then the chain the connections carry out themselves.
// The scene decides which game server it asks for, shows the download
// progress, offers the agreement to a new player and, once the game and
// arena servers and the tables are ready, routes the player once.
#pragma once

#include "Classes/Net/NetHandler.h"
#include "framework/Base/PacketBase.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Node.h"
namespace skel {
class SkeletonNode;
}
class UserAgreementPanel;

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class TitleScene : public eng::ColourLayer, public NetHandler {
public:
    static constexpr float kConnectDelay = 2.5f;

    bool init() override;
    void update(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    // What the scene hears, beside its handlers.
    static HearsSpan<TitleScene> Hearing();
    void connectToServer();
    void showUserAgreement();

    eng::Label* welcomeLabel() const { return welcome_; }
    eng::Label* statusLabel() const { return status_; }
    UserAgreementPanel* agreementPanel() const { return agreement_; }
    bool IsRouted() const { return routed_; }
    // The response-waiting overlay is up as the title's sign of the road's wait.
    bool IsWaitingSignShown() const { return waitingSignShown_; }

private:
    static const Hears<TitleScene> kHears[];
    void serverListReady(const PacketBase& packet);
    void helloAnswered(const PacketBase& packet);
    void tablesDownloaded(const PacketBase& packet);
    void charactersListed(const PacketBase& packet);
    void registerTouchDispatcher();
    void enterServer();
    void offerAgreementWhenReady();
    void awaitNextStep();
    void playersTurn();
    void keepWaitingSign();
    void route();

    eng::Label* welcome_ = nullptr;
    eng::Label* status_ = nullptr;
    skel::SkeletonNode* illustration_ = nullptr;
    UserAgreementPanel* agreement_ = nullptr;
    bool routed_ = false;
    // The game hello hid the labels: from then on the spinner shows the wait.
    bool helloHeard_ = false;
    bool waitingSignShown_ = false;
};
