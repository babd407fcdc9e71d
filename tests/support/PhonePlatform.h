// The app's platform part, as far as the headless runs need it: every Java
// method the game's bridge calls is found on the helper class, and the fake
// VM records each call with its arguments. Nothing answers by itself: a test
// or a host script fires the native callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/Jni.h"

namespace eng::test {

// Registers the methods; isInternetConnected answers `online`, the two text
// methods a fixed text. Registering again replaces earlier scripts. When
// given, `announce` is told of each call as the fake VM prints it
// ("app/platform/AndroidHelper.loadData()V"), as it happens.
void installPhonePlatform(plat::FakeJvm& jvm, bool online = true,
                          std::function<void(const std::string&)> announce = {});

// The calls of one Java method on the game's helper class, in order.
std::vector<plat::JniCall> helperCalls(const plat::FakeJvm& jvm, const std::string& method);

// The first text argument of each call of the method.
std::vector<std::string> helperTexts(const plat::FakeJvm& jvm, const std::string& method);

}  // namespace eng::test
