#pragma once
// What a conversion has done so far: folders done of the total, the folder at work, and the counts for
// the closing summary. Changes are announced on the main thread.

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace fill_converter {

class ConversionProgress {
public:
    void SetTotalFolders(int total);
    void BeginFolder(std::string name);
    void FinishFolder();
    void CountCategory() { ++_categories; }
    void CountAddon(int screenshots, std::uintmax_t packedBytes);
    // Problems the package checks found; with strict checks they fail the run.
    void CountPackageProblem() { ++_packageProblems; }
    void SetStrict(bool strict) { _strict = strict; }

    int TotalFolders() const { return _totalFolders; }
    int FoldersDone() const { return _foldersDone; }
    const std::string& CurrentFolder() const { return _currentFolder; }
    int Categories() const { return _categories; }
    int Addons() const { return _addons; }
    int Screenshots() const { return _screenshots; }
    std::uintmax_t PackedBytes() const { return _packedBytes; }
    int PackageProblems() const { return _packageProblems; }
    bool Strict() const { return _strict; }

    engine::Event<> OnChanged;

private:
    int _totalFolders = 0;
    int _foldersDone = 0;
    std::string _currentFolder;
    int _categories = 0;
    int _addons = 0;
    int _screenshots = 0;
    std::uintmax_t _packedBytes = 0;
    int _packageProblems = 0;
    bool _strict = false;
};

}  // namespace fill_converter
