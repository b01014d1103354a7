#pragma once
// The message of the error of type E that fn throws, or "(no error)".

#include <string>

namespace di_test {

template <class E, class Fn>
std::string ErrorText(Fn&& fn) {
    try {
        fn();
    } catch (const E& error) {
        return error.what();
    }
    return "(no error)";
}

}  // namespace di_test
