/*
 * Binds the open-add-on screen's model and view model with its view template, and registers the
 * view, the installer and the record of messages for scene files.
 */
#include "screens/open_addon/OpenAddonScreenInstaller.h"

#include "engine/scene/serialization/ComponentRegistry.h"
#include "frame/navigation/InstallScreen.h"
#include "screens/open_addon/OpenAddonScreenModel.h"
#include "screens/open_addon/OpenAddonScreenViewModel.h"

namespace screens {

void OpenAddonScreenInstaller::InstallBindings(engine::Container& container) {
    frame::InstallScreen<OpenAddonScreenModel, OpenAddonScreenViewModel>(
        container, openAddonScreenView);
}

void RegisterOpenAddonScreenComponents(engine::ComponentRegistry& r) {
    using M = NativeMessageBoxLocalizedMessages;
    // Each message is listed by hand, so one added to the struct needs its own line here to be
    // known to scene files. MineNotInstalled and FileMissing are listed too, though ForLoadStatus
    // returns neither.
    r.RegisterRecord<M>("NativeMessageBoxLocalizedMessages")
        .Field("MineNotInstalled", &M::MineNotInstalled)
        .Field("NoAccess", &M::NoAccess)
        .Field("DiskIsFull", &M::DiskIsFull)
        .Field("ConnectionError", &M::ConnectionError)
        .Field("FileMissing", &M::FileMissing)
        .Field("InternalError", &M::InternalError)
        .Field("UnknownError", &M::UnknownError);
    r.Register<OpenAddonScreenView>("OpenAddonScreenView").Inherits("BaseScreenView");
    r.Register<OpenAddonScreenInstaller>("OpenAddonScreenInstaller");
}

}  // namespace screens
