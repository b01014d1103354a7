/*
 * Turns the settings asset into a PersistenceSettings value and falls back to defaults instead of
 * throwing when the asset cannot be read or parsed. The text comes from the packaged file if there
 * is one, else from the file system. The code word is checked last, so a bad word costs only
 * itself and the other settings are kept.
 */
#include "persistence/PersistenceSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/PackagedFile.h"

namespace persistence {

bool PersistenceSettings::IsValidCodeWord(const std::string& word) {
    // FileDataHandler picks a letter by index mod 4, so any other length is refused: "ruv" and
    // "ruvks" both fail.
    if (word.size() != 4) return false;
    for (const char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

PersistenceSettings PersistenceSettings::Load(const std::filesystem::path& asset) {
    PersistenceSettings settings;
    try {
        const std::optional<std::string> text = engine::PackagedFile::Read(asset);
        // Without the file, the file system's own error names what is wrong.
        const auto json = nlohmann::json::parse(text ? *text : engine::AtomicFile::Read(asset));
        settings.fileName = json.value("fileName", settings.fileName);
        settings.useEncryption = json.value("useEncryption", settings.useEncryption);
        settings.encryptionCodeWord = json.value("encryptionCodeWord", settings.encryptionCodeWord);
    } catch (const std::exception& e) {
        engine::Log::Error("The saved-state settings '" + asset.string() +
                           "' could not be read: " + e.what());
        // A fresh value, not `settings`: a member of the wrong type throws after earlier members
        // were already taken, and such a half-read mix must not get out.
        return PersistenceSettings{};
    }
    if (!IsValidCodeWord(settings.encryptionCodeWord)) {
        engine::Log::Error("The saved-state settings '" + asset.string() +
                           "' hold a code word that is not 4 lowercase letters; the default is used.");
        settings.encryptionCodeWord = DefaultEncryptionCodeWord;
    }
    return settings;
}

}  // namespace persistence
