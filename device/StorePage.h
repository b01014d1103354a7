#pragma once
// The app's page in the app store: "<host>/store/apps/details?id=<package identifier>". The rate-us
// button opens it and the share button shares it.

#include <string>

namespace device {

class StorePage {
public:
    static constexpr const char* DefaultHost = "https://play.google.com";
    // The identifier where the platform names none (the desktop build).
    static constexpr const char* DefaultPackageId = "com.blockaddons.catalogue";

    explicit StorePage(std::string host = DefaultHost, std::string packageId = PackageId());

    // The app's own identifier: the platform's (Android's start-up sets the package name), else the default.
    static std::string PackageId();
    static void SetPackageId(std::string packageId);

    // The identifier is percent-encoded, so no identifier can add keys to the query.
    const std::string& Url() const { return _url; }

private:
    std::string _url;
};

}  // namespace device
