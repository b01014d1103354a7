#pragma once
// One hook through which the device stand-ins report what reaches the device, for the automation
// event log. Raised on the main thread. Kinds and their fields:
//   "toast" {text}, "open_content" {path, result}, "share" {text}
// where result is "Success" or the error's text.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace engine::android {

class DeviceEventSink {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Handler = std::function<void(const std::string& kind, const Fields& fields)>;

    // The handler stays while the connection lives.
    [[nodiscard]] static Connection Subscribe(Handler handler);
    static void Raise(const std::string& kind, const Fields& fields);
};

}  // namespace engine::android
