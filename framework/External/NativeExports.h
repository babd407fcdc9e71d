// The native callbacks the app's platform part calls, under the names its
// Java class declares. Each hands its result to ExternalManager.
#pragma once

#include "platform/app/Jni.h"

extern "C" {
void Java_com_quarvel_jnihelper_JniHelper_nativeShowAdsResult(JNIEnv* env, jclass cls, jint result);
void Java_com_quarvel_jnihelper_JniHelper_nativeSaveDataOk(JNIEnv* env, jclass cls);
// Copies the array into a zero-filled buffer of at least a whole backup.
void Java_com_quarvel_jnihelper_JniHelper_nativeLoadDataResult(JNIEnv* env, jclass cls, jbyteArray data);
void Java_com_quarvel_jnihelper_JniHelper_nativeStoreDataError(JNIEnv* env, jclass cls, jint code);
void Java_com_quarvel_jnihelper_JniHelper_nativeActionFailResult(JNIEnv* env, jclass cls, jint code);
void Java_com_quarvel_jnihelper_JniHelper_nativeOnDestroy(JNIEnv* env, jclass cls);
}
