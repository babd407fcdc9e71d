// Until the game's own launch exists, the host runs an empty scene through an
// application of its own: the engine's role is exercised, no game is faked.
#include "host/AppEntry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Node.h"

namespace host {
namespace {
class EmptyApp : public eng::Application {
public:
    bool onLaunch() override {
        eng::Engine& e = eng::engine();
        if (!e.glView()) e.setGlView(eng::GlView::create("corehost"));
        e.glView()->setDesignResolution(1280, 720, eng::ResolutionPolicy::ShowAll);
        e.setStatsShown(false);
        setAnimationInterval(1.0f / 60);
        e.runScene(eng::create<eng::Scene>());
        return true;
    }
};

void entry(JNIEnv*) { new EmptyApp(); }
}  // namespace

eng::test::AppInitEntry appEntry() { return &entry; }
}  // namespace host
