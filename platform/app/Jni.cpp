/*
 * Plays a Java VM for code that calls static Java methods through JNI, with scripted handlers
 * giving the answers. A method is registered first; JniBridge then finds it and hands out a class
 * reference and a method id. The CallStatic forms pass both to callStatic, which checks them,
 * decodes the arguments by the registered signature, records the call and runs the handler.
 * Methods, objects and recorded calls belong to one FakeJvm, and the environment works on
 * whichever is current, so references and ids from one VM are unknown to another.
 */
#include "platform/app/Jni.h"

#include <cstdarg>
#include <cstdio>

#include "platform/app/Platform.h"

namespace plat {
namespace {
// One environment serves all VMs: its methods ask for FakeJvm::current() when called, so a change
// of VM leaves this pointer valid.
JNIEnv g_env;
std::unique_ptr<FakeJvm> g_default = std::make_unique<FakeJvm>();
// Must stay below g_default, whose value it takes when the file's globals are initialised in
// order.
FakeJvm* g_current = g_default.get();

const char* kTag = "FakeJvm";

// The line breaks keep the parts apart: without them "a" + "bc" and "ab" + "c" would share a key.
// With the signature in the key, overloads are separate methods.
std::string methodKey(const std::string& c, const std::string& m, const std::string& s) {
    return c + '\n' + m + '\n' + s;
}

// One type at sig[i]; advances i. Codes as parseJniSignature documents.
bool parseType(const std::string& sig, size_t& i, char& code) {
    if (i >= sig.size()) return false;
    char c = sig[i];
    switch (c) {
        case 'Z': case 'B': case 'C': case 'S': case 'I': case 'J': case 'F': case 'D': case 'V':
            code = c;
            ++i;
            return true;
        case 'L': {
            // A class type runs to its ';'. A missing ';' or an empty name ("L;") is refused.
            size_t end = sig.find(';', i);
            if (end == std::string::npos || end == i + 1) return false;
            code = sig.compare(i, end - i + 1, "Ljava/lang/String;") == 0 ? 'T' : 'L';
            i = end + 1;
            return true;
        }
        case '[': {
            size_t j = i + 1;
            char inner;
            // 'V' passes the switch above because a return type may be void, but there is no array
            // of void.
            if (j < sig.size() && sig[j] == 'V') return false;
            if (!parseType(sig, j, inner)) return false;
            // Only a flat byte array gets '['. "[I" gives 'A', and so does "[[B", whose inner type
            // comes back as '[' and not 'B'.
            code = inner == 'B' ? '[' : 'A';
            i = j;
            return true;
        }
        default:
            return false;
    }
}

JniValue decodeObject(FakeJvm& jvm, jobject o) {
    // A null reference is a proper argument and becomes Null; an unknown one becomes Invalid, and
    // the call is still recorded and made.
    if (!o) return JniValue::null();
    JniObject* obj = jvm.object(o, "argument");
    JniValue v;
    if (!obj) {
        v.kind = JniValue::Invalid;
        return v;
    }
    // The contents are copied next to the reference, so a recorded call stays readable after the
    // reference is deleted.
    v.ref = o;
    switch (obj->kind) {
        case JniObject::String: v.kind = JniValue::String; v.text = obj->text; break;
        case JniObject::ByteArray: v.kind = JniValue::Bytes; v.bytes = obj->bytes; break;
        case JniObject::Class: v.kind = JniValue::Object; v.text = obj->text; break;
    }
    return v;
}

// The shared path of the three CallStatic forms. `want` is 'V' (void call),
// 'Z' (boolean call) or 'O' (object call); a method whose return type does
// not fit the form is refused, as its result could not be handed back.
JniValue callStatic(char want, const char* op, jclass cls, jmethodID m, va_list ap) {
    FakeJvm& jvm = FakeJvm::current();
    // Must come before any use of m, which may point to a method that is gone; for that reason the
    // message names only the operation.
    if (!m || !jvm.isLiveMethod(m)) {
        logPrint(LOG_ERROR, kTag, "%s: unknown method id", op);
        return {};
    }
    JniObject* c = jvm.object(cls, op);
    // The class reference must be a class object of the very class the method was registered
    // under.
    if (!c || c->kind != JniObject::Class || c->text != m->className) {
        logPrint(LOG_ERROR, kTag, "%s: %s.%s called without its class", op, m->className.c_str(), m->name.c_str());
        return {};
    }
    std::vector<char> params;
    char ret = 'V';
    parseJniSignature(m->signature, params, ret);  // checked when registered
    // For example, CallStaticVoidMethod on a method "()Z" is refused, while the object form takes
    // strings, other objects and both array codes.
    bool fits = want == 'V' ? ret == 'V' : want == 'Z' ? ret == 'Z' : (ret == 'T' || ret == 'L' || ret == '[' || ret == 'A');
    if (!fits) {
        // The arguments cannot be read safely either: the caller's form says
        // nothing about them. Nothing is called.
        logPrint(LOG_ERROR, kTag, "%s: %s.%s%s does not return what %s returns", op, m->className.c_str(),
                 m->name.c_str(), m->signature.c_str(), op);
        return {};
    }
    JniCall call;
    call.frame = state().frame;
    call.className = m->className;
    call.method = m->name;
    call.signature = m->signature;
    // Arguments are read in signature order, each read moving ap on. Variadic calls widen bool,
    // byte, char and short to int and float to double, so they must be fetched as those types and
    // then narrowed: a byte passed as 200 is recorded as -56.
    for (char p : params) {
        switch (p) {
            case 'Z': call.args.push_back(JniValue::boolean(va_arg(ap, int) != 0)); break;
            case 'B': call.args.push_back(JniValue::integer(jbyte(va_arg(ap, int)), JniValue::Byte)); break;
            case 'C': call.args.push_back(JniValue::integer(jchar(va_arg(ap, int)), JniValue::Char)); break;
            case 'S': call.args.push_back(JniValue::integer(jshort(va_arg(ap, int)), JniValue::Short)); break;
            case 'I': call.args.push_back(JniValue::integer(jint(va_arg(ap, int)), JniValue::Int)); break;
            case 'J': call.args.push_back(JniValue::integer(va_arg(ap, jlong), JniValue::Long)); break;
            case 'F': call.args.push_back(JniValue::real(float(va_arg(ap, double)), JniValue::Float)); break;
            case 'D': call.args.push_back(JniValue::real(va_arg(ap, double), JniValue::Double)); break;
            // What remains is 'T', 'L', '[' or 'A', all passed as references; the parser lets no
            // 'V' in among the parameters.
            default: call.args.push_back(decodeObject(jvm, va_arg(ap, jobject))); break;
        }
    }
    // Copied before call is moved away, since the handler needs the arguments too. The call is
    // recorded first, so it is on the list even while its handler runs.
    std::vector<JniValue> args = call.args;
    jvm.record(std::move(call));
    // A copy: the handler may register the method again while it runs.
    JniHandler handler = m->handler;
    return handler ? handler(args) : JniValue{};
}

// Turns a scripted value into a new reference in the current VM. 'L' takes a string or bytes, as
// the declared class may be a general one. Void and Null give null quietly; any other misfit is
// logged and gives null, which covers every actual value scripted for an 'A' return.
jobject resultObject(const JniValue& r, char ret) {
    FakeJvm& jvm = FakeJvm::current();
    if (r.kind == JniValue::String && (ret == 'T' || ret == 'L')) {
        JniObject o{JniObject::String, r.text, {}};
        return jvm.newObject(std::move(o));
    }
    if (r.kind == JniValue::Bytes && (ret == '[' || ret == 'L')) {
        JniObject o{JniObject::ByteArray, "", r.bytes};
        return jvm.newObject(std::move(o));
    }
    if (r.kind != JniValue::Void && r.kind != JniValue::Null)
        logPrint(LOG_ERROR, kTag, "scripted result %s does not fit return type %c", r.toString().c_str(), ret);
    return nullptr;
}
}  // namespace

// "(ILjava/lang/String;[B)V" gives the parameters I, T and [ and the result V. On false, params
// may hold the types read before the fault.
bool parseJniSignature(const std::string& sig, std::vector<char>& params, char& result) {
    params.clear();
    if (sig.empty() || sig[0] != '(') return false;
    size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        char c;
        if (sig[i] == 'V' || !parseType(sig, i, c)) return false;
        params.push_back(c);
    }
    // The loop also ends when the text runs out without a ')'.
    if (i >= sig.size()) return false;
    ++i;
    if (!parseType(sig, i, result)) return false;
    // Anything after the return type is refused, as in "()VI".
    return i == sig.size();
}

std::string JniValue::toString() const {
    char buf[64];
    switch (kind) {
        case Void: return "void";
        case Boolean: return i ? "true" : "false";
        case Byte: case Char: case Short: case Int: case Long: return std::to_string(i);
        case Float: case Double:
            // %g keeps six significant digits: 1234567 prints as 1.23457e+06. "expect call"
            // compares this text, so a script must write it the same way.
            std::snprintf(buf, sizeof buf, "%g", d);
            return buf;
        case Null: return "null";
        case Object: return "class " + text;
        case Invalid: return "invalid";
        case String: {
            std::string o = "\"";
            for (char c : text) {
                if (c == '"' || c == '\\') o += '\\';
                if (c == '\n') { o += "\\n"; continue; }
                o += c;
            }
            return o + "\"";
        }
        case Bytes: {
            std::string o = "[";
            for (size_t k = 0; k < bytes.size(); ++k) {
                // The cast to uint8_t stops sign extension: bytes 1 and -1 print as [01 ff], not
                // with a run of f's.
                std::snprintf(buf, sizeof buf, "%s%02x", k ? " " : "", unsigned(uint8_t(bytes[k])));
                o += buf;
            }
            return o + "]";
        }
    }
    return "?";
}

std::string JniCall::toString() const {
    std::string s = className + "." + method + signature;
    // Two ints passed to run in class a/B print as "a/B.run(II)V 3, 4".
    for (size_t k = 0; k < args.size(); ++k) s += (k ? ", " : " ") + args[k].toString();
    return s;
}

// ---------- the fake VM ----------

JNIEnv* FakeJvm::env() { return &g_env; }
FakeJvm& FakeJvm::current() { return *g_current; }

void FakeJvm::registerStaticMethod(const std::string& className, const std::string& method,
                                   const std::string& signature, JniValue result) {
    // The fixed result becomes a handler that ignores its arguments and returns a copy on each
    // call.
    registerStaticMethod(className, method, signature, [result](const std::vector<JniValue>&) { return result; });
}

void FakeJvm::registerStaticMethod(const std::string& className, const std::string& method,
                                   const std::string& signature, JniHandler handler) {
    std::vector<char> params;
    char ret;
    // A bad signature is stopped here, which is why callStatic can parse it again without looking
    // at the outcome.
    if (className.empty() || method.empty() || !parseJniSignature(signature, params, ret)) {
        logPrint(LOG_ERROR, kTag, "cannot register %s.%s%s: bad name or signature", className.c_str(), method.c_str(),
                 signature.c_str());
        return;
    }
    auto& slot = methods_[methodKey(className, method, signature)];
    // Registering the same method again keeps its JniMethod, so ids already handed out stay live
    // and run the new handler.
    if (!slot) slot = std::make_unique<JniMethod>();
    slot->className = className;
    slot->name = method;
    slot->signature = signature;
    slot->handler = std::move(handler);
}

bool FakeJvm::isRegistered(const std::string& className, const std::string& method,
                           const std::string& signature) const {
    return methods_.count(methodKey(className, method, signature)) > 0;
}

// Matches the name alone: calls of that name in other classes or with other signatures are
// included.
std::vector<JniCall> FakeJvm::callsOf(const std::string& method) const {
    std::vector<JniCall> out;
    for (const auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

JniMethod* FakeJvm::findMethod(const std::string& className, const std::string& method,
                               const std::string& signature) {
    auto it = methods_.find(methodKey(className, method, signature));
    return it == methods_.end() ? nullptr : it->second.get();
}

// Compares addresses without reading through m, so it can be asked about an id whose method no
// longer exists.
bool FakeJvm::isLiveMethod(const JniMethod* m) const {
    if (!m) return false;
    for (const auto& kv : methods_)
        if (kv.second.get() == m) return true;
    return false;
}

// The reference is the object's own address. The VM owns the object until deleteObject erases it
// or the VM itself goes.
jobject FakeJvm::newObject(JniObject o) {
    auto p = std::make_unique<JniObject>(std::move(o));
    JniObject* raw = p.get();
    objects_[raw] = std::move(p);
    return raw;
}

// Null gives null without a message. Other references are looked up by address before use, so a
// deleted one is reported and not followed.
JniObject* FakeJvm::object(jobject o, const char* op) {
    if (!o) return nullptr;
    auto it = objects_.find(o);
    if (it == objects_.end()) {
        logPrint(LOG_ERROR, kTag, "%s: stale or unknown reference", op);
        return nullptr;
    }
    return it->second.get();
}

void FakeJvm::deleteObject(jobject o) {
    if (!o) return;
    if (!objects_.erase(o)) logPrint(LOG_ERROR, kTag, "DeleteLocalRef: stale or unknown reference");
}

// previous_ is taken before the body switches VMs. Nested scopes must end in reverse order, or
// g_current is set back to the wrong VM.
JvmScope::JvmScope() : jvm_(std::make_unique<FakeJvm>()), previous_(g_current) { g_current = jvm_.get(); }

// The body runs before jvm_ is destroyed, so g_current has already left the VM that is going away.
JvmScope::~JvmScope() { g_current = previous_; }

// ---------- the bridge ----------

bool JniBridge::findStaticMethod(JniStaticMethod& out, const char* className, const char* method,
                                 const char* signature) {
    if (!className || !method || !signature) return false;
    FakeJvm& jvm = FakeJvm::current();
    JniMethod* m = jvm.findMethod(className, method, signature);
    // A method not registered is an ordinary false: nothing is logged and out is left as it was.
    if (!m) return false;
    out.env = FakeJvm::env();
    // Each successful lookup makes a new class object, which lasts until the caller gives it to
    // DeleteLocalRef.
    out.classID = jvm.newObject(JniObject{JniObject::Class, className, {}});
    out.methodID = m;
    return true;
}

// ---------- the environment ----------

jstring JniEnvironment::NewStringUTF(const char* utf8) {
    if (!utf8) return nullptr;
    return FakeJvm::current().newObject(JniObject{JniObject::String, utf8, {}});
}

const char* JniEnvironment::GetStringUTFChars(jstring s, jboolean* isCopy) {
    if (isCopy) *isCopy = JNI_FALSE;
    JniObject* o = FakeJvm::current().object(s, "GetStringUTFChars");
    if (!o || o->kind != JniObject::String) return nullptr;
    // Points into the object's own text, so it is good only until the reference is deleted; with
    // no copy made, the release below has nothing to free.
    return o->text.c_str();
}

void JniEnvironment::ReleaseStringUTFChars(jstring, const char*) {}

jsize JniEnvironment::GetStringUTFLength(jstring s) {
    JniObject* o = FakeJvm::current().object(s, "GetStringUTFLength");
    if (!o || o->kind != JniObject::String) return 0;
    // Counts bytes, not characters: a two-byte UTF-8 letter counts as 2.
    return jsize(o->text.size());
}

jbyteArray JniEnvironment::NewByteArray(jsize length) {
    if (length < 0) {
        logPrint(LOG_ERROR, kTag, "NewByteArray: negative length %d", int(length));
        return nullptr;
    }
    return FakeJvm::current().newObject(JniObject{JniObject::ByteArray, "", std::vector<jbyte>(size_t(length), 0)});
}

namespace {
JniObject* arrayRegion(jbyteArray a, jsize start, jsize length, const void* buf, const char* op) {
    JniObject* o = FakeJvm::current().object(a, op);
    if (!o || o->kind != JniObject::ByteArray) return nullptr;
    // The sum is made in 64 bits, so a start of 2147483647 with a length of 1 is refused rather
    // than wrapping below zero. On five bytes, 3+2 passes and 3+3 does not. A null buffer is
    // accepted for a length of 0.
    if (start < 0 || length < 0 || int64_t(start) + length > int64_t(o->bytes.size()) || (length > 0 && !buf)) {
        logPrint(LOG_ERROR, kTag, "%s: region %d+%d outside an array of %zu", op, int(start), int(length),
                 o->bytes.size());
        return nullptr;
    }
    return o;
}
}  // namespace

void JniEnvironment::SetByteArrayRegion(jbyteArray a, jsize start, jsize length, const jbyte* from) {
    JniObject* o = arrayRegion(a, start, length, from, "SetByteArrayRegion");
    if (!o) return;
    for (jsize k = 0; k < length; ++k) o->bytes[size_t(start + k)] = from[k];
}

void JniEnvironment::GetByteArrayRegion(jbyteArray a, jsize start, jsize length, jbyte* to) {
    JniObject* o = arrayRegion(a, start, length, to, "GetByteArrayRegion");
    if (!o) return;
    for (jsize k = 0; k < length; ++k) to[k] = o->bytes[size_t(start + k)];
}

jsize JniEnvironment::GetArrayLength(jarray a) {
    JniObject* o = FakeJvm::current().object(a, "GetArrayLength");
    if (!o || o->kind != JniObject::ByteArray) return 0;
    return jsize(o->bytes.size());
}

void JniEnvironment::DeleteLocalRef(jobject o) { FakeJvm::current().deleteObject(o); }

void JniEnvironment::CallStaticVoidMethod(jclass c, jmethodID m, ...) {
    va_list ap;
    va_start(ap, m);
    callStatic('V', "CallStaticVoidMethod", c, m, ap);
    va_end(ap);
}

jboolean JniEnvironment::CallStaticBooleanMethod(jclass c, jmethodID m, ...) {
    va_list ap;
    va_start(ap, m);
    JniValue r = callStatic('Z', "CallStaticBooleanMethod", c, m, ap);
    va_end(ap);
    // Void is let through quietly, as the answer of a handler that returns nothing; the caller
    // then gets JNI_FALSE.
    if (r.kind != JniValue::Boolean && r.kind != JniValue::Void)
        logPrint(LOG_ERROR, kTag, "scripted result %s does not fit return type Z", r.toString().c_str());
    return r.kind == JniValue::Boolean && r.i ? JNI_TRUE : JNI_FALSE;
}

jobject JniEnvironment::CallStaticObjectMethod(jclass c, jmethodID m, ...) {
    va_list ap;
    va_start(ap, m);
    JniValue r = callStatic('O', "CallStaticObjectMethod", c, m, ap);
    va_end(ap);
    // callStatic may have refused this id, and its result does not say so; the id is tested again
    // before its signature is read.
    if (!m || !FakeJvm::current().isLiveMethod(m)) return nullptr;
    std::vector<char> params;
    char ret = 'V';
    parseJniSignature(m->signature, params, ret);
    if (ret != 'T' && ret != 'L' && ret != '[' && ret != 'A') return nullptr;
    return resultObject(r, ret);
}

}  // namespace plat
