/*
 * Converts a call's arguments in order and deletes the local references made for them when the
 * object goes away.
 */
#include "engine/android/JniArguments.h"

namespace engine::android {

JniArguments::JniArguments(JNIEnv& env, const std::vector<JniArgument>& arguments) : _env(env) {
    _values.reserve(arguments.size());
    try {
        for (const auto& argument : arguments) _values.push_back(argument.ToJava(env, _locals));
    } catch (...) {
        // A constructor that throws gets no destructor call, so strings already made are released
        // here.
        for (jobject local : _locals) _env.DeleteLocalRef(local);
        throw;
    }
}

JniArguments::~JniArguments() {
    for (jobject local : _locals) _env.DeleteLocalRef(local);
}

}  // namespace engine::android
