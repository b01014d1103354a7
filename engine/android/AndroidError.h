#pragma once
// A Java exception thrown on the Android side of a bridge call, with the exception's class and text.
// The message reads "<class>: <text>", as Java prints it, so callers can look for a class name in it.

#include <string>

#include "engine/core/Errors.h"

namespace engine::android {

class AndroidError : public Error {
public:
    AndroidError(std::string javaClass, std::string text)
        : Error(text.empty() ? javaClass : javaClass + ": " + text),
          _javaClass(std::move(javaClass)),
          _text(std::move(text)) {}

    // The exception's class, with dots ("android.content.ActivityNotFoundException").
    const std::string& javaClass() const { return _javaClass; }
    // The exception's own message; empty when it has none.
    const std::string& text() const { return _text; }

private:
    std::string _javaClass;
    std::string _text;
};

}  // namespace engine::android
