#pragma once
// An add-on's stable key, a row of the AddonKey table: the header uuid of its package's manifest, or
// the name of its fill folder where the package has none. Row ids change when a catalogue update adds
// add-ons before others; the key does not, so what the app saves about an add-on is saved by key.

#include <memory>
#include <string>

namespace catalogue {

class CreateAddonKeyCommand;
class InsertAddonKeyCommand;

class AddonKey {
public:
    int AddonId = 0;
    std::string Key;

    static std::shared_ptr<CreateAddonKeyCommand> CreateTableCommand();
    static std::shared_ptr<InsertAddonKeyCommand> InsertCommand();
};

}  // namespace catalogue
