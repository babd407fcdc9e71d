// JNI-style types for the bridge to the app's platform part. The headless
// build has no Java VM; a fake environment stands in for it.
#pragma once

struct _JNIEnv {
    // The static-call surface of the environment is added with the bridge.
};
typedef _JNIEnv JNIEnv;

namespace plat {

class FakeJvm {
public:
    // The environment handed to the app-init entry and to native callbacks.
    static JNIEnv* env();
};

}  // namespace plat
