#pragma once
// How the desktop device stand-ins behave (`--device-settings FILE`, default
// content/device/DeviceStandIns.json in the package). Every key is optional:
//
// {
//   "gameInstalled": true,        // false: the content opener fails with ActivityNotFoundException
//   "openError": "",              // non-empty: the content opener fails with this text
//   "handlerCommand": "",         // non-empty: the file is handed to this program (e.g. "xdg-open")
//   "connected": true             // absent: the host's network interfaces decide
// }

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::android {

class DeviceSettings {
public:
    static constexpr const char* DefaultFile = "device/DeviceStandIns.json";

    bool gameInstalled = true;
    std::string openError;
    std::string handlerCommand;
    std::optional<bool> connected;

    // Throws ArgumentError naming the source and the key on malformed text or values.
    static DeviceSettings Parse(std::string_view jsonText, const std::string& sourceName = "device settings");
    // FileNotFound when the file is missing; otherwise as Parse.
    static DeviceSettings Load(const std::filesystem::path& file);

    // What the shared stand-ins use (defaults until the app sets others).
    static DeviceSettings Active();
    static void SetActive(DeviceSettings settings);
};

}  // namespace engine::android
