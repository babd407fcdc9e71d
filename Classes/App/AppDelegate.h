// The application delegate the engine launches.
#pragma once

#include "platform/app/Jni.h"
#include "platform/engine/Engine.h"

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;
    void glContextAttrs() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

// The engine's app-initialisation entry: creates the delegate.
void AppInitEntry(JNIEnv* env);
