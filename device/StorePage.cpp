/*
 * Builds the app's store address once, at construction, from an identifier kept in a process-wide
 * slot under a mutex, so SetPackageId affects only the pages made after it.
 */
#include "device/StorePage.h"

#include <cctype>
#include <cstdio>
#include <mutex>

namespace device {
namespace {
std::string PercentEncoded(const std::string& text) {
    std::string out;
    // Unsigned, because std::isalnum is undefined for the negative values a plain char may hold.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Percent sign, two hex digits and the terminator fill the buffer: a space, byte 0x20,
            // becomes %20.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}
struct PlatformPackage {
    std::mutex mutex;
    std::string id;
};

PlatformPackage& PlatformPackageData() {
    static PlatformPackage data;
    return data;
}

}  // namespace

std::string StorePage::PackageId() {
    std::lock_guard lock(PlatformPackageData().mutex);
    return PlatformPackageData().id.empty() ? DefaultPackageId : PlatformPackageData().id;
}

void StorePage::SetPackageId(std::string packageId) {
    std::lock_guard lock(PlatformPackageData().mutex);
    PlatformPackageData().id = std::move(packageId);
}

StorePage::StorePage(std::string host, std::string packageId) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    _url = host + "/store/apps/details?id=" + PercentEncoded(packageId);
}

}  // namespace device
