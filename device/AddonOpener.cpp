/*
 * Checks that the add-on file exists, asks the content opener to hand it over and turns the
 * outcome into an OpenAddonResult. The opener tells of failure only by throwing, so the
 * classification lies in the catch handlers.
 */
#include "device/AddonOpener.h"

#include <filesystem>

#include "engine/android/AndroidError.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace device {

AddonOpener::AddonOpener(std::shared_ptr<AndroidContentOpenerWrapper> contentOpener)
    : _contentOpener(std::move(contentOpener)) {}

OpenAddonResult AddonOpener::OpenAddon(const std::string& pathToAddon) {
    try {
        std::error_code error;
        // A folder, or a path that cannot be examined, also counts as Deleted; the error code
        // keeps the check from throwing.
        if (pathToAddon.empty() || !std::filesystem::is_regular_file(pathToAddon, error))
            return OpenAddonResult::Deleted;
        _contentOpener->OpenContent(pathToAddon);
        return OpenAddonResult::Success;
    } catch (const engine::android::AndroidError& e) {
        // The missing app is recognised by the exception's name inside the message; other
        // AndroidErrors are logged and become Unknown.
        if (std::string(e.what()).find("ActivityNotFoundException") != std::string::npos)
            return OpenAddonResult::NotInstalled;
        engine::Log::Exception(e);
        return OpenAddonResult::Unknown;
    } catch (const engine::NotSupported&) {
        return OpenAddonResult::NotSupported;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return OpenAddonResult::Unknown;
    } catch (...) {
        engine::Log::Exception(std::current_exception());
        return OpenAddonResult::Unknown;
    }
}

}  // namespace device
