/*
 * Registers an answer on the fake VM for each method in AndroidHelper's table, and reads the VM's
 * recorded calls back. Both sides take the class name from ExternalManager::HelperClassPath(), so
 * the filter in helperCalls matches what installPhonePlatform registered.
 */
#include "tests/support/PhonePlatform.h"

#include "framework/External/AndroidHelper.h"
#include "framework/External/ExternalManager.h"

namespace eng::test {

void installPhonePlatform(plat::FakeJvm& jvm, bool online, std::function<void(const std::string&)> announce) {
    size_t count = 0;
    const AndroidHelper::JavaMethod* methods = AndroidHelper::Methods(count);
    const std::string helper = ExternalManager::HelperClassPath();
    for (size_t i = 0; i < count; ++i) {
        const std::string name = methods[i].name, sig = methods[i].signature;
        plat::JniValue result;
        // The answer is picked by signature alone: a method of signature ()Z returns `online`, and
        // one with neither signature returns a default JniValue.
        if (sig == "()Z") result = plat::JniValue::boolean(online);
        else if (sig == "()Ljava/lang/String;") result = plat::JniValue::string("headless");
        // Captures by copy, since the locals are gone once this function returns.
        jvm.registerStaticMethod(helper, name, sig, [=](const std::vector<plat::JniValue>& args) {
            if (announce) {
                plat::JniCall c;
                c.className = helper;
                c.method = name;
                c.signature = sig;
                c.args = args;
                announce(c.toString());
            }
            return result;
        });
    }
}

std::vector<plat::JniCall> helperCalls(const plat::FakeJvm& jvm, const std::string& method) {
    std::vector<plat::JniCall> out;
    for (const plat::JniCall& c : jvm.callsOf(method))
        if (c.className == ExternalManager::HelperClassPath()) out.push_back(c);
    return out;
}

std::vector<std::string> helperTexts(const plat::FakeJvm& jvm, const std::string& method) {
    std::vector<std::string> out;
    // A call without a leading text argument gives "", so entries line up with those of
    // helperCalls.
    for (const plat::JniCall& c : helperCalls(jvm, method))
        out.push_back(!c.args.empty() && c.args[0].kind == plat::JniValue::String ? c.args[0].text : "");
    return out;
}

}  // namespace eng::test
