/*
 * Stores each new folder state before invoking OnChanged, so a listener reads current values.
 */
#include "tools/fill_converter/ConversionProgress.h"

namespace fill_converter {

void ConversionProgress::SetTotalFolders(int total) {
    _totalFolders = total;
    OnChanged.Invoke();
}

void ConversionProgress::BeginFolder(std::string name) {
    _currentFolder = std::move(name);
    OnChanged.Invoke();
}

void ConversionProgress::FinishFolder() {
    ++_foldersDone;
    OnChanged.Invoke();
}

// Does not invoke OnChanged: listeners see these totals when the next folder event fires.
void ConversionProgress::CountAddon(int screenshots, std::uintmax_t packedBytes) {
    ++_addons;
    _screenshots += screenshots;
    _packedBytes += packedBytes;
}

}  // namespace fill_converter
