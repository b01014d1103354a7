#pragma once
// What a share offers: an intent's action, type and text extras, in the order they were put.

#include <string>
#include <utility>
#include <vector>

namespace engine::android {

struct ShareIntent {
    static constexpr const char* ActionSend = "android.intent.action.SEND";
    static constexpr const char* ExtraSubject = "android.intent.extra.SUBJECT";
    static constexpr const char* ExtraText = "android.intent.extra.TEXT";

    std::string action = ActionSend;
    std::string type;
    std::vector<std::pair<std::string, std::string>> extras;

    // The last value put under the key; empty when there is none.
    std::string Extra(const std::string& key) const {
        for (auto it = extras.rbegin(); it != extras.rend(); ++it)
            if (it->first == key) return it->second;
        return {};
    }
};

}  // namespace engine::android
