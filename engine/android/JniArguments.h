#pragma once
// The arguments of one bridge call in JNI's form.

#include <jni.h>

#include <vector>

#include "engine/android/JniArgument.h"

namespace engine::android {

// The arguments of one call converted, with the local references that die with it.
class JniArguments {
public:
    JniArguments(JNIEnv& env, const std::vector<JniArgument>& arguments);
    ~JniArguments();
    JniArguments(const JniArguments&) = delete;
    JniArguments& operator=(const JniArguments&) = delete;

    const jvalue* data() const { return _values.empty() ? nullptr : _values.data(); }

private:
    JNIEnv& _env;
    std::vector<jvalue> _values;
    std::vector<jobject> _locals;
};

}  // namespace engine::android
