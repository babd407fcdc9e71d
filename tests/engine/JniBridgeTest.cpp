/*
 * Exercises the fake Java VM behind a headless run in both directions. Outgoing tests register a
 * static method on h.jni(), look it up with JniBridge::findStaticMethod, call it through the env
 * that the lookup returns, and read the recorded call back. Incoming tests install a native
 * callback by name and fire it with its arguments spelled as text, and a parser test covers the
 * signature strings that tell both directions how to read arguments. Local references are counted
 * along the way, so a class, string or array obtained in a test is released before the count is
 * compared with zero.
 */
#include <gtest/gtest.h>

#include "platform/app/Jni.h"
#include "platform/app/NativeCallbacks.h"
#include "tests/support/Headless.h"
#include "tests/support/LogLines.h"

using namespace plat;
using eng::test::Headless;
using eng::test::logged;
using eng::test::Match;

namespace {

const char* kHelper = "org/example/platform/Helper";

// Members are initialised in the order they are declared, so the headless run exists before
// FakeJvm::env() is asked for its environment.
struct Jni : ::testing::Test {
    Headless h;
    JNIEnv* env = FakeJvm::env();
};

TEST_F(Jni, AStaticCallIsRecordedWithItsArgumentsDecodedFromTheSignature) {
    // A variadic call carries no types of its own, so the signature alone says how each of the
    // seven arguments is to be read: string, int, boolean, long, byte array, string, double.
    const char* sig = "(Ljava/lang/String;IZJ[BLjava/lang/String;D)V";
    h.jni().registerStaticMethod(kHelper, "share", sig);
    // Stepping before the call gives the recorded frame something to match other than the run's
    // starting frame.
    h.step(3);
    JniStaticMethod m;
    ASSERT_TRUE(JniBridge::findStaticMethod(m, kHelper, "share", sig));
    EXPECT_EQ(m.env, env);
    jstring text = m.env->NewStringUTF("caf\xc3\xa9");
    jbyteArray bytes = m.env->NewByteArray(3);
    const jbyte raw[3] = {1, -1, 127};
    m.env->SetByteArrayRegion(bytes, 0, 3, raw);
    // Each argument is cast to the width its letter in the signature promises. The 1 becomes a
    // jlong before the shift, since shifting a 32-bit int by 40 is undefined, and the null is
    // typed as a jstring so that a pointer is passed.
    m.env->CallStaticVoidMethod(m.classID, m.methodID, text, jint(-7), jboolean(JNI_TRUE), jlong(1) << 40, bytes,
                                jstring(nullptr), 2.5);
    ASSERT_EQ(h.jni().calls().size(), 1u);
    const JniCall& c = h.jni().calls()[0];
    EXPECT_EQ(c.frame, h.frame());
    EXPECT_EQ(c.className, kHelper);
    EXPECT_EQ(c.method, "share");
    EXPECT_EQ(c.signature, sig);
    ASSERT_EQ(c.args.size(), 7u);
    EXPECT_EQ(c.args[0].kind, JniValue::String);
    EXPECT_EQ(c.args[0].text, "caf\xc3\xa9");
    EXPECT_EQ(c.args[1].i, -7);
    EXPECT_EQ(c.args[2].kind, JniValue::Boolean);
    EXPECT_EQ(c.args[3].i, int64_t(1) << 40);
    EXPECT_EQ(c.args[4].bytes, (std::vector<jbyte>{1, -1, 127}));
    EXPECT_EQ(c.args[5].kind, JniValue::Null);
    EXPECT_DOUBLE_EQ(c.args[6].d, 2.5);
    // The text form writes bytes as two hex digits, so -1 shows as ff and 127 as 7f. A null string
    // is printed bare, which keeps it apart from the quoted text "null".
    EXPECT_EQ(c.toString(), std::string(kHelper) + ".share" + sig +
                                " \"caf\xc3\xa9\", -7, true, 1099511627776, [01 ff 7f], null, 2.5");
    // The lookup hands over classID as a local reference, just like the string and the array.
    // Leaving out any of these three releases would keep the count below above zero.
    m.env->DeleteLocalRef(text);
    m.env->DeleteLocalRef(bytes);
    m.env->DeleteLocalRef(m.classID);
    EXPECT_EQ(h.jni().liveLocalRefs(), 0u);
}

TEST_F(Jni, RegisteredMethodsAnswerWithTheirScriptedResults) {
    h.jni().registerStaticMethod(kHelper, "isInternetConnected", "()Z", JniValue::boolean(true));
    h.jni().registerStaticMethod(kHelper, "getVersionStr", "()Ljava/lang/String;", JniValue::string("1.4.2"));
    // A method can also be given a function, which computes the result from the decoded arguments:
    // "ping" and 3 give "ping#3".
    h.jni().registerStaticMethod(kHelper, "echo", "(Ljava/lang/String;I)Ljava/lang/String;",
                                 [](const std::vector<JniValue>& a) {
                                     return JniValue::string(a[0].text + "#" + std::to_string(a[1].i));
                                 });
    h.jni().registerStaticMethod(kHelper, "getMemoryInfo", "()Ljava/lang/String;");  // no result scripted

    JniStaticMethod m;
    ASSERT_TRUE(JniBridge::findStaticMethod(m, kHelper, "isInternetConnected", "()Z"));
    EXPECT_EQ(m.env->CallStaticBooleanMethod(m.classID, m.methodID), JNI_TRUE);
    // The same m is filled again by the next lookup, which would overwrite the only handle to this
    // class reference, so it is released first.
    m.env->DeleteLocalRef(m.classID);

    ASSERT_TRUE(JniBridge::findStaticMethod(m, kHelper, "getVersionStr", "()Ljava/lang/String;"));
    auto s = jstring(m.env->CallStaticObjectMethod(m.classID, m.methodID));
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(m.env->GetStringUTFChars(s, nullptr), "1.4.2");
    EXPECT_EQ(m.env->GetStringUTFLength(s), 5);
    m.env->DeleteLocalRef(s);
    m.env->DeleteLocalRef(m.classID);

    ASSERT_TRUE(JniBridge::findStaticMethod(m, kHelper, "echo", "(Ljava/lang/String;I)Ljava/lang/String;"));
    jstring arg = m.env->NewStringUTF("ping");
    s = jstring(m.env->CallStaticObjectMethod(m.classID, m.methodID, arg, jint(3)));
    EXPECT_STREQ(m.env->GetStringUTFChars(s, nullptr), "ping#3");
    m.env->DeleteLocalRef(s);
    m.env->DeleteLocalRef(arg);
    m.env->DeleteLocalRef(m.classID);

    ASSERT_TRUE(JniBridge::findStaticMethod(m, kHelper, "getMemoryInfo", "()Ljava/lang/String;"));
    // A method registered without a result still accepts the call and counts among the four below.
    // It returns null, so there is no result reference to release.
    EXPECT_EQ(m.env->CallStaticObjectMethod(m.classID, m.methodID), nullptr);
    m.env->DeleteLocalRef(m.classID);

    EXPECT_EQ(h.jni().calls().size(), 4u);
    EXPECT_EQ(h.jni().liveLocalRefs(), 0u);
}

TEST_F(Jni, FindingAStaticMethodFailsUnlessItWasRegistered) {
    h.jni().registerStaticMethod(kHelper, "showAds", "()V");
    struct Case {
        const char* cls;
        const char* name;
        const char* sig;
    } cases[] = {
        {kHelper, "initAds", "()V"},           // never registered
        {kHelper, "showAds", "(I)V"},          // another signature
        {"org/example/Other", "showAds", "()V"},
        {nullptr, "showAds", "()V"},
        {kHelper, nullptr, "()V"},
        {kHelper, "showAds", nullptr},
    };
    for (const Case& c : cases) {
        JniStaticMethod m;
        EXPECT_FALSE(JniBridge::findStaticMethod(m, c.cls, c.name, c.sig)) << (c.name ? c.name : "null");
        // A failed lookup leaves both ids null and holds no class reference, so a caller has
        // nothing to release when it gets false.
        EXPECT_EQ(m.methodID, nullptr);
        EXPECT_EQ(m.classID, nullptr);
    }
    EXPECT_EQ(h.jni().liveLocalRefs(), 0u);
    EXPECT_TRUE(h.jni().calls().empty());
    EXPECT_TRUE(h.platformLog().empty()) << "a missing method is no error";
}

TEST_F(Jni, ACallInTheWrongFormOrWithAStaleReferenceIsRefusedAndLogged) {
    h.jni().registerStaticMethod(kHelper, "appFinish", "()V");
    JniStaticMethod m;
    ASSERT_TRUE(JniBridge::findStaticMethod(m, kHelper, "appFinish", "()V"));
    // The method is registered as returning void, so the boolean and object forms are both
    // refused. Each gives back its zero value, and the refused calls are not recorded.
    EXPECT_EQ(m.env->CallStaticBooleanMethod(m.classID, m.methodID), JNI_FALSE);
    EXPECT_EQ(m.env->CallStaticObjectMethod(m.classID, m.methodID), nullptr);
    EXPECT_TRUE(logged("does not return what", Match::Part));
    m.env->DeleteLocalRef(m.classID);
    m.env->CallStaticVoidMethod(m.classID, m.methodID);  // its class reference is gone
    EXPECT_TRUE(logged("stale or unknown reference", Match::Part));
    EXPECT_TRUE(h.jni().calls().empty());

    jstring s = env->NewStringUTF("x");
    env->DeleteLocalRef(s);
    EXPECT_EQ(env->GetStringUTFChars(s, nullptr), nullptr);
    env->DeleteLocalRef(s);  // twice: logged, nothing else

    jbyteArray a = env->NewByteArray(4);
    jbyte buf[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    // Start 2 plus length 3 ends at 5 in an array of 4. The write is refused as a whole: even the
    // two bytes that would fit stay zero.
    env->SetByteArrayRegion(a, 2, 3, buf);  // past the end
    env->SetByteArrayRegion(a, -1, 1, buf);
    // The fives show that the read below really copies: they turn into the array's initial zeros,
    // and no nine from the refused writes appears.
    jbyte out[4] = {5, 5, 5, 5};
    env->GetByteArrayRegion(a, 0, 4, out);
    EXPECT_EQ(std::vector<jbyte>(out, out + 4), (std::vector<jbyte>{0, 0, 0, 0}));
    env->GetByteArrayRegion(a, 1, 4, out);
    EXPECT_EQ(out[0], 0) << "an out-of-range read copies nothing";
    EXPECT_EQ(env->GetArrayLength(a), 4);
    EXPECT_EQ(env->NewByteArray(-1), nullptr);
    env->DeleteLocalRef(a);
    EXPECT_EQ(h.jni().liveLocalRefs(), 0u);
}

// The inner braces end the first run before the second Headless is built, so a registration that
// lived on outside the run would be found here.
TEST(JniRun, EachRunStartsWithAFreshFakeVm) {
    {
        Headless h;
        h.jni().registerStaticMethod(kHelper, "loadData", "()V");
        EXPECT_TRUE(h.jni().isRegistered(kHelper, "loadData", "()V"));
    }
    Headless h;
    JniStaticMethod m;
    EXPECT_FALSE(JniBridge::findStaticMethod(m, kHelper, "loadData", "()V"));
}

TEST(JniSignature, SignaturesAreParsedOrRefused) {
    struct Case {
        const char* sig;
        bool ok;
        const char* params;
        char ret;
    } cases[] = {
        {"()V", true, "", 'V'},
        {"(Ljava/lang/String;IZ)V", true, "TIZ", 'V'},
        {"([BLjava/lang/Object;[I[[B)Ljava/lang/String;", true, "[LAA", 'T'},
        {"(J)[B", true, "J", '['},
        {"", false, "", 0},
        {"(I", false, "", 0},
        {"(V)V", false, "", 0},
        {"(L;)V", false, "", 0},
        {"(Ljava/lang/String)V", false, "", 0},
        {"()", false, "", 0},
        {"()VV", false, "", 0},
        {"(Q)V", false, "", 0},
    };
    for (const Case& c : cases) {
        std::vector<char> params;
        char ret = 0;
        EXPECT_EQ(parseJniSignature(c.sig, params, ret), c.ok) << c.sig;
        // The outputs are compared for accepted signatures only; the empty text and the 0 in the
        // refused rows are fillers.
        if (c.ok) {
            EXPECT_EQ(std::string(params.begin(), params.end()), c.params) << c.sig;
            EXPECT_EQ(ret, c.ret) << c.sig;
        }
    }
}

struct Native : ::testing::Test {
    Headless h;
    std::vector<std::vector<JniValue>> got;
    // Starts at -1 so that an empty array, which has length 0, can be told from a null reference
    // or a callback that never ran.
    int arrayLength = -1;
    void SetUp() override {
        // The callback captures this fixture, so TearDown must remove it by the same name, or the
        // registry would keep a pointer to a destroyed object.
        NativeCallbacks::add("Java_org_example_Test_nativeResult", "(I[BLjava/lang/String;Z)V",
                             [this](JNIEnv* env, jclass cls, const std::vector<JniValue>& a) {
                                 EXPECT_NE(cls, nullptr);
                                 // The length is asked for inside the callback because the array
                                 // reference ends with the call. The copies kept in got are read
                                 // afterwards only for their numbers, text and bytes.
                                 arrayLength = a[1].ref ? env->GetArrayLength(a[1].ref) : -1;
                                 got.push_back(a);
                             });
    }
    void TearDown() override { NativeCallbacks::remove("Java_org_example_Test_nativeResult"); }
};

TEST_F(Native, ACallbackIsFiredByNameWithArgumentsReadByItsSignature) {
    std::string err;
    // Bytes are given as pairs of hex digits in either case: 00, ff and 7F become 0, -1 and 127,
    // since jbyte is signed.
    ASSERT_TRUE(NativeCallbacks::call("Java_org_example_Test_nativeResult", {"-1000", "00ff7F", "ok", "true"}, err))
        << err;
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0].i, -1000);
    EXPECT_EQ(got[0][1].bytes, (std::vector<jbyte>{0, -1, 127}));
    EXPECT_EQ(arrayLength, 3) << "the callback gets a real array reference";
    EXPECT_EQ(got[0][2].text, "ok");
    EXPECT_EQ(got[0][3].i, 1);
    EXPECT_EQ(h.jni().liveLocalRefs(), 0u) << "the references end with the call";
    // An empty word is a byte array of length 0 and not a null one, and 0 is accepted as a boolean
    // beside true.
    ASSERT_TRUE(NativeCallbacks::call("Java_org_example_Test_nativeResult", {"0", "", "", "0"}, err));
    EXPECT_EQ(arrayLength, 0);
}

TEST_F(Native, BadNamesAndArgumentsAreRefusedWithoutACall) {
    struct Case {
        std::string name;
        std::vector<std::string> words;
        // A fragment that must occur in the message. Arguments are numbered from 1, a value beyond
        // 32 bits such as 3000000000 is refused rather than wrapped, and a lone hex digit makes no
        // byte.
        const char* error;
    } cases[] = {
        {"Java_org_example_Test_nativeMissing", {}, "no native callback named Java_org_example_Test_nativeMissing"},
        {"Java_org_example_Test_nativeResult", {"1", "00", "x"}, "takes 4 argument(s), got 3"},
        {"Java_org_example_Test_nativeResult", {"one", "00", "x", "1"}, "argument 1 \"one\" is not an int"},
        {"Java_org_example_Test_nativeResult", {"3000000000", "00", "x", "1"}, "is not an int"},
        {"Java_org_example_Test_nativeResult", {"1", "0", "x", "1"}, "argument 2 \"0\" is not a byte array"},
        {"Java_org_example_Test_nativeResult", {"1", "zz", "x", "1"}, "is not a byte array"},
        {"Java_org_example_Test_nativeResult", {"1", "00", "x", "yes"}, "argument 4 \"yes\" is not a boolean"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(NativeCallbacks::call(c.name, c.words, err));
        EXPECT_NE(err.find(c.error), std::string::npos) << err;
    }
    EXPECT_TRUE(got.empty());
    // A callback hands nothing back to Java, so a signature with a boolean result is turned down
    // when it is added and the name stays unknown.
    EXPECT_FALSE(NativeCallbacks::add("Java_bad", "(I)Z", [](JNIEnv*, jclass, const std::vector<JniValue>&) {}));
    EXPECT_FALSE(NativeCallbacks::has("Java_bad"));
}

}  // namespace
