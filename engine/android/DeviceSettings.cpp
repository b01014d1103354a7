#include "engine/android/DeviceSettings.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"

namespace engine::android {
namespace {

struct ActiveDeviceSettings {
    std::mutex mutex;
    DeviceSettings settings;
};

ActiveDeviceSettings& ActiveDevice() {
    static ActiveDeviceSettings active;
    return active;
}

}  // namespace

DeviceSettings DeviceSettings::Parse(std::string_view jsonText, const std::string& sourceName) {
    // With exceptions off, bad syntax comes back as a discarded value, which the next check turns
    // into ArgumentError.
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) throw ArgumentError(sourceName + ": not valid JSON");
    if (!root.is_object()) throw ArgumentError(sourceName + ": the settings must be a JSON object");
    DeviceSettings settings;
    for (const auto& [key, value] : root.items()) {
        // Always throws, so the get calls below run only on a value of the right type.
        auto fail = [&](const std::string& what) {
            throw ArgumentError(sourceName + ": \"" + key + "\" " + what);
        };
        // Such keys serve as notes; they are skipped before the type checks, so their values may
        // be anything.
        if (key.rfind("//", 0) == 0) continue;
        if (key == "gameInstalled") {
            if (!value.is_boolean()) fail("must be true or false");
            settings.gameInstalled = value.get<bool>();
        } else if (key == "connected") {
            // Null leaves the option empty, the same as leaving the key out.
            if (value.is_null()) continue;
            if (!value.is_boolean()) fail("must be true, false or null");
            settings.connected = value.get<bool>();
        } else if (key == "openError" || key == "handlerCommand") {
            if (!value.is_string()) fail("must be a text");
            (key == "openError" ? settings.openError : settings.handlerCommand) = value.get<std::string>();
        } else {
            // Rejecting unknown keys keeps a misspelt one from silently leaving a default in
            // force.
            fail("is not a device setting");
        }
    }
    return settings;
}

DeviceSettings DeviceSettings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = PackagedFile::Read(file);
    if (!text) throw FileNotFound("The device settings file was not found: " + file.string());
    return Parse(*text, file.string());
}

DeviceSettings DeviceSettings::Active() {
    std::lock_guard lock(ActiveDevice().mutex);
    return ActiveDevice().settings;
}

void DeviceSettings::SetActive(DeviceSettings settings) {
    std::lock_guard lock(ActiveDevice().mutex);
    ActiveDevice().settings = std::move(settings);
}

}  // namespace engine::android
