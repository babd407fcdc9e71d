// The native callbacks the app's platform part can call, found by their
// exported names. The game registers its exports here; the host's `native`
// script command and tests fire them as the platform part would, on the main
// thread with the fake environment.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/app/Jni.h"

namespace plat {

// Arguments in the order of the callback's signature. Strings and byte arrays
// carry their local reference in `ref`, valid for the length of the call.
using NativeFn = std::function<void(JNIEnv* env, jclass cls, const std::vector<JniValue>& args)>;

class NativeCallbacks {
public:
    // The signature gives the arguments, e.g. "(I)V" or "([B)V"; it must
    // return void. Adding a name again replaces it.
    static bool add(const std::string& name, const std::string& signature, NativeFn fn);
    static bool remove(const std::string& name);
    static bool has(const std::string& name);
    static std::vector<std::string> names();

    // Fires the callback with arguments given as words, read by its signature:
    // booleans as true/false or 1/0, integers in their type's range, floats,
    // strings as they are, byte arrays as hex digits ("" for an empty array,
    // null for none), any other object only as null. On a refusal nothing is
    // called and `error` says why.
    static bool call(const std::string& name, const std::vector<std::string>& words, std::string& error);
};

struct NativeRegistrar {
    NativeRegistrar(const std::string& name, const std::string& signature, NativeFn fn) {
        NativeCallbacks::add(name, signature, std::move(fn));
    }
};

}  // namespace plat
