/*
 * Connects the engine's application events to the game. Launch prepares the view, its 1280 by 720
 * design size and the device size, then runs the scene that GameController builds. Going to the
 * background stops the frames and pauses music and effects, and coming back undoes both.
 */
#include "Classes/App/AppDelegate.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/GameController.h"
#include "Classes/App/TextManager.h"
#include "framework/Base/Log.h"
#include "framework/Main/GameManager.h"
#include "platform/app/Platform.h"
#include "platform/engine/Node.h"

void AppInitEntry(JNIEnv* env) {
    plat::logPrint(plat::LOG_DEBUG, "main", "app init entry");
    new AppDelegate();
}

void AppDelegate::glContextAttrs() {
    eng::GlContextAttrs a;
    a.red = 8;
    a.green = 8;
    a.blue = 8;
    a.alpha = 8;
    a.depth = 24;
    a.stencil = 8;
    eng::engine().setContextAttrs(a);
}

bool AppDelegate::onLaunch() {
    eng::Engine& e = eng::engine();
    // A view that already exists is kept, so a new one is made just when the engine has none.
    if (!e.glView()) e.setGlView(eng::GlView::create("arpg"));
    e.setStatsShown(false);
    setAnimationInterval(1.0f / 60);
    eng::GlView* view = e.glView();
    view->setDesignResolution(1280, 720, eng::ResolutionPolicy::ShowAll);
    GameManager::GetInstance()->SetDeviceSize(view->frameSize());
    // createScene also starts the services and the first scene, so the view and both sizes are set
    // before it.
    e.runScene(GameController::createScene());
    TextManager* tm = TextManager::GetInstance();
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,languageType:%d", LOG_SRC, tm->GetLanguageType());
    return true;
}

void AppDelegate::onEnterBackground() {
    eng::engine().stopFrames();
    CSoundManager* s = CSoundManager::GetInstance();
    s->pauseAllBgm();
    s->pauseAllEffects();
}

void AppDelegate::onEnterForeground() {
    eng::engine().startFrames();
    CSoundManager* s = CSoundManager::GetInstance();
    s->resumeAllBgm();
    s->resumeAllEffects();
}
