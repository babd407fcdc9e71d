#include "platform/app/Jni.h"

namespace plat {
namespace {
JNIEnv g_env;
}
JNIEnv* FakeJvm::env() { return &g_env; }
}  // namespace plat
