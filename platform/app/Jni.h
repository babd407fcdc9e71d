// JNI-style types for the bridge to the app's platform part. The headless
// build has no Java VM; a fake environment stands in for it: static calls are
// recorded with their arguments decoded from the signature, and only methods a
// test or the host registered can be found.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {
class JniObject;
class JniMethod;
class JniEnvironment;
}  // namespace plat

// The JNI type names the game's bridge code is written against.
typedef uint8_t jboolean;
typedef int8_t jbyte;
typedef uint16_t jchar;
typedef int16_t jshort;
typedef int32_t jint;
typedef int64_t jlong;
typedef float jfloat;
typedef double jdouble;
typedef jint jsize;
typedef plat::JniObject* jobject;
typedef jobject jclass;
typedef jobject jstring;
typedef jobject jarray;
typedef jobject jbyteArray;
typedef plat::JniMethod* jmethodID;
typedef plat::JniEnvironment JNIEnv;

constexpr jboolean JNI_FALSE = 0;
constexpr jboolean JNI_TRUE = 1;

namespace plat {

// One argument or result of a Java call, decoded.
struct JniValue {
    enum Kind { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Null, String, Bytes, Object, Invalid };
    Kind kind = Void;
    int64_t i = 0;                // Boolean .. Long
    double d = 0;                 // Float, Double
    std::string text;             // String
    std::vector<jbyte> bytes;     // Bytes
    jobject ref = nullptr;        // the object itself, for String, Bytes and Object

    static JniValue none() { return {}; }
    static JniValue boolean(bool b) { JniValue v; v.kind = Boolean; v.i = b ? 1 : 0; return v; }
    static JniValue integer(int64_t n, Kind k = Int) { JniValue v; v.kind = k; v.i = n; return v; }
    static JniValue real(double x, Kind k = Double) { JniValue v; v.kind = k; v.d = x; return v; }
    static JniValue string(std::string s) { JniValue v; v.kind = String; v.text = std::move(s); return v; }
    static JniValue byteArray(std::vector<jbyte> b) { JniValue v; v.kind = Bytes; v.bytes = std::move(b); return v; }
    static JniValue null() { JniValue v; v.kind = Null; return v; }

    // As recorders print it: true, 5, 1.5, "text", [01 ff], null.
    std::string toString() const;
};

// A static call the game made, as the fake environment saw it.
struct JniCall {
    uint64_t frame = 0;
    std::string className;   // slash-separated, as looked up
    std::string method;
    std::string signature;
    std::vector<JniValue> args;

    // "com/x/Helper.share(Ljava/lang/String;)V \"a\"": class, method, signature, arguments.
    std::string toString() const;
};

// Answers a call to a registered method from its decoded arguments.
using JniHandler = std::function<JniValue(const std::vector<JniValue>& args)>;

// A Java object of the fake: a string, a byte array or a class.
class JniObject {
public:
    enum Kind { String, ByteArray, Class };
    Kind kind;
    std::string text;           // String: the text (UTF-8); Class: the class name
    std::vector<jbyte> bytes;   // ByteArray
};

class JniMethod {
public:
    std::string className, name, signature;
    JniHandler handler;
};

// The environment handed to the app-init entry and to native callbacks. Its
// operations act on the current FakeJvm.
class JniEnvironment {
public:
    jstring NewStringUTF(const char* utf8);
    const char* GetStringUTFChars(jstring s, jboolean* isCopy);
    void ReleaseStringUTFChars(jstring s, const char* chars);
    jsize GetStringUTFLength(jstring s);
    jbyteArray NewByteArray(jsize length);
    void SetByteArrayRegion(jbyteArray a, jsize start, jsize length, const jbyte* from);
    void GetByteArrayRegion(jbyteArray a, jsize start, jsize length, jbyte* to);
    jsize GetArrayLength(jarray a);
    void DeleteLocalRef(jobject o);

    // Arguments are read from the variadic list as the method's signature says.
    void CallStaticVoidMethod(jclass c, jmethodID m, ...);
    jboolean CallStaticBooleanMethod(jclass c, jmethodID m, ...);
    jobject CallStaticObjectMethod(jclass c, jmethodID m, ...);
};

// The fake Java VM: its registered static methods, its live local references
// and the record of every static call. One is current at a time (a JvmScope
// installs a fresh one); without a scope a process-wide one serves.
class FakeJvm {
public:
    // The environment handed to the app-init entry and to native callbacks.
    static JNIEnv* env();
    static FakeJvm& current();

    // Makes a static method findable; calls to it return the scripted result
    // (or what the handler answers). Registering again replaces it.
    void registerStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                              JniValue result = {});
    void registerStaticMethod(const std::string& className, const std::string& method, const std::string& signature,
                              JniHandler handler);
    bool isRegistered(const std::string& className, const std::string& method, const std::string& signature) const;

    const std::vector<JniCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Calls of one method name, in order.
    std::vector<JniCall> callsOf(const std::string& method) const;
    // Local references made and not yet deleted (strings, arrays, classes).
    size_t liveLocalRefs() const { return objects_.size(); }

    // --- used by the environment and the bridge ---
    JniMethod* findMethod(const std::string& className, const std::string& method, const std::string& signature);
    bool isLiveMethod(const JniMethod* m) const;
    jobject newObject(JniObject o);
    // Null for a reference that was deleted or never made (logged).
    JniObject* object(jobject o, const char* op);
    void deleteObject(jobject o);
    bool isLiveObject(jobject o) const { return o && objects_.count(o) > 0; }
    void record(JniCall c) { calls_.push_back(std::move(c)); }

private:
    std::map<std::string, std::unique_ptr<JniMethod>> methods_;   // by class, name and signature
    std::map<JniObject*, std::unique_ptr<JniObject>> objects_;
    std::vector<JniCall> calls_;
};

// Installs a fresh FakeJvm for its lifetime (the harness keeps one per run).
class JvmScope {
public:
    JvmScope();
    ~JvmScope();
    JvmScope(const JvmScope&) = delete;
    JvmScope& operator=(const JvmScope&) = delete;

private:
    std::unique_ptr<FakeJvm> jvm_;
    FakeJvm* previous_;
};

// What a static-method lookup yields: the environment of the calling thread,
// a class reference (a local reference the caller deletes) and the method.
struct JniStaticMethod {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniBridge {
public:
    // Fails (false, nothing filled) unless the method was registered.
    static bool findStaticMethod(JniStaticMethod& out, const char* className, const char* method,
                                 const char* signature);
};

// Parses a method signature such as "(Ljava/lang/String;IZ)V" into one type
// code per parameter ('Z', 'B', 'C', 'S', 'I', 'J', 'F', 'D', 'L' object,
// 'T' string, '[' byte array, 'A' other array) and the return type code
// ('V' for void). False for a malformed signature.
bool parseJniSignature(const std::string& sig, std::vector<char>& params, char& result);

}  // namespace plat
