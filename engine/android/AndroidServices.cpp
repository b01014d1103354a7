/*
 * Holds one process-wide set of four services, and the getters, setters and switches work on that
 * same set. The first call of any of them builds it with the desktop forms. UseJni and
 * UseDesktopStandIns replace all four at once, while a setter swaps a single one. Nothing here
 * takes a lock.
 */
#include "engine/android/AndroidServices.h"

#include "engine/android/DesktopConnectivity.h"
#include "engine/android/DesktopContentOpener.h"
#include "engine/android/DesktopShareChooser.h"
#include "engine/android/DesktopToaster.h"
#include "engine/android/JniConnectivity.h"
#include "engine/android/JniContentOpener.h"
#include "engine/android/JniShareChooser.h"
#include "engine/android/JniToaster.h"

namespace engine::android {
namespace {

struct DeviceServiceSet {
    std::shared_ptr<IToaster> toaster;
    std::shared_ptr<IContentOpener> opener;
    std::shared_ptr<IShareChooser> chooser;
    std::shared_ptr<IConnectivity> connectivity;
};

DeviceServiceSet DesktopSet() {
    return {std::make_shared<DesktopToaster>(), std::make_shared<DesktopContentOpener>(),
            std::make_shared<DesktopShareChooser>(), std::make_shared<DesktopConnectivity>()};
}

// The static is built on first use, so even when UseJni is the first call the desktop set is made
// and then dropped by the assignment.
DeviceServiceSet& Services() {
    static DeviceServiceSet services = DesktopSet();
    return services;
}

}  // namespace

// The caller gets its own shared pointer: one kept across a later swap still reaches the old
// service, so ask again after a switch.
std::shared_ptr<IToaster> AndroidServices::Toaster() {
    return Services().toaster;
}
std::shared_ptr<IContentOpener> AndroidServices::ContentOpener() {
    return Services().opener;
}
std::shared_ptr<IShareChooser> AndroidServices::ShareChooser() {
    return Services().chooser;
}
std::shared_ptr<IConnectivity> AndroidServices::Connectivity() {
    return Services().connectivity;
}

// A null pointer is stored as it is and handed out by the getter; there is no fallback to the
// desktop form.
void AndroidServices::SetToaster(std::shared_ptr<IToaster> toaster) {
    Services().toaster = std::move(toaster);
}
void AndroidServices::SetContentOpener(std::shared_ptr<IContentOpener> opener) {
    Services().opener = std::move(opener);
}
void AndroidServices::SetShareChooser(std::shared_ptr<IShareChooser> chooser) {
    Services().chooser = std::move(chooser);
}
void AndroidServices::SetConnectivity(std::shared_ptr<IConnectivity> connectivity) {
    Services().connectivity = std::move(connectivity);
}

void AndroidServices::UseJni() {
    Services() = {std::make_shared<JniToaster>(), std::make_shared<JniContentOpener>(),
                  std::make_shared<JniShareChooser>(), std::make_shared<JniConnectivity>()};
}

// Builds new objects, so services put in by the setters go as well.
void AndroidServices::UseDesktopStandIns() {
    Services() = DesktopSet();
}

}  // namespace engine::android
