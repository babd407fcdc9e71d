#include "platform/app/NativeCallbacks.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "platform/app/Platform.h"

namespace plat {
namespace {
struct Entry {
    std::string signature;
    std::vector<char> params;
    NativeFn fn;
};

// Filled by registrars during static initialisation, so it is made on first use.
std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry>* r = new std::map<std::string, Entry>();
    return *r;
}

bool parseInteger(const std::string& w, int64_t lo, int64_t hi, int64_t& out) {
    if (w.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(w.c_str(), &end, 0);
    if (errno == ERANGE || *end != 0 || v < lo || v > hi) return false;
    out = v;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const char* typeName(char p) {
    switch (p) {
        case 'Z': return "a boolean";
        case 'B': return "a byte";
        case 'C': return "a char";
        case 'S': return "a short";
        case 'I': return "an int";
        case 'J': return "a long";
        case 'F': return "a float";
        case 'D': return "a double";
        case 'T': return "a string";
        case '[': return "a byte array (hex digits)";
        default: return "null (an object)";
    }
}

// Reads one word as parameter type p; false when it does not fit.
bool decodeWord(char p, const std::string& w, JniValue& v) {
    int64_t n;
    switch (p) {
        case 'Z':
            if (w == "true" || w == "1") v = JniValue::boolean(true);
            else if (w == "false" || w == "0") v = JniValue::boolean(false);
            else return false;
            return true;
        case 'B':
            if (!parseInteger(w, -128, 127, n)) return false;
            v = JniValue::integer(n, JniValue::Byte);
            return true;
        case 'C':
            if (!parseInteger(w, 0, 65535, n)) return false;
            v = JniValue::integer(n, JniValue::Char);
            return true;
        case 'S':
            if (!parseInteger(w, -32768, 32767, n)) return false;
            v = JniValue::integer(n, JniValue::Short);
            return true;
        case 'I':
            if (!parseInteger(w, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n))
                return false;
            v = JniValue::integer(n, JniValue::Int);
            return true;
        case 'J':
            if (!parseInteger(w, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), n))
                return false;
            v = JniValue::integer(n, JniValue::Long);
            return true;
        case 'F':
        case 'D': {
            if (w.empty()) return false;
            char* end = nullptr;
            double d = std::strtod(w.c_str(), &end);
            if (*end != 0 || !std::isfinite(d)) return false;
            v = JniValue::real(p == 'F' ? double(float(d)) : d, p == 'F' ? JniValue::Float : JniValue::Double);
            return true;
        }
        case 'T':
            v = JniValue::string(w);
            return true;
        case '[': {
            if (w == "null") {
                v = JniValue::null();
                return true;
            }
            if (w.size() % 2) return false;
            std::vector<jbyte> b;
            for (size_t i = 0; i < w.size(); i += 2) {
                int hi = hexDigit(w[i]), lo = hexDigit(w[i + 1]);
                if (hi < 0 || lo < 0) return false;
                b.push_back(jbyte(uint8_t(hi * 16 + lo)));
            }
            v = JniValue::byteArray(std::move(b));
            return true;
        }
        default:
            if (w != "null") return false;
            v = JniValue::null();
            return true;
    }
}
}  // namespace

bool NativeCallbacks::add(const std::string& name, const std::string& signature, NativeFn fn) {
    Entry e;
    char ret;
    if (name.empty() || !fn || !parseJniSignature(signature, e.params, ret) || ret != 'V') {
        logPrint(LOG_ERROR, "NativeCallbacks", "cannot register %s%s: bad name, signature or function", name.c_str(),
                 signature.c_str());
        return false;
    }
    e.signature = signature;
    e.fn = std::move(fn);
    registry()[name] = std::move(e);
    return true;
}

bool NativeCallbacks::remove(const std::string& name) { return registry().erase(name) > 0; }

bool NativeCallbacks::has(const std::string& name) { return registry().count(name) > 0; }

std::vector<std::string> NativeCallbacks::names() {
    std::vector<std::string> out;
    for (const auto& kv : registry()) out.push_back(kv.first);
    return out;
}

bool NativeCallbacks::call(const std::string& name, const std::vector<std::string>& words, std::string& error) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        error = "no native callback named " + name;
        return false;
    }
    // A copy: the callback may register or remove callbacks while it runs.
    Entry e = it->second;
    if (words.size() != e.params.size()) {
        error = name + e.signature + " takes " + std::to_string(e.params.size()) + " argument(s), got " +
                std::to_string(words.size());
        return false;
    }
    std::vector<JniValue> args(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        if (!decodeWord(e.params[i], words[i], args[i])) {
            error = name + ": argument " + std::to_string(i + 1) + " \"" + words[i] + "\" is not " +
                    typeName(e.params[i]);
            return false;
        }
    }
    // The platform part hands the callback local references that end with it.
    FakeJvm& jvm = FakeJvm::current();
    std::vector<jobject> made;
    for (JniValue& v : args) {
        if (v.kind == JniValue::String) v.ref = jvm.newObject(JniObject{JniObject::String, v.text, {}});
        else if (v.kind == JniValue::Bytes) v.ref = jvm.newObject(JniObject{JniObject::ByteArray, "", v.bytes});
        if (v.ref) made.push_back(v.ref);
    }
    jclass cls = jvm.newObject(JniObject{JniObject::Class, "", {}});
    made.push_back(cls);
    e.fn(FakeJvm::env(), cls, args);
    FakeJvm& after = FakeJvm::current();
    for (jobject o : made)
        if (after.isLiveObject(o)) after.deleteObject(o);
    return true;
}

}  // namespace plat
