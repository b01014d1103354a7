#pragma once
// The settings asset of the saved state: the file's name, whether it is scrambled, and the 4-letter
// scramble key (a setting rather than a constant in code, so that it can change with the content).

#include <filesystem>
#include <string>

namespace persistence {

struct PersistenceSettings {
    static constexpr const char* DefaultEncryptionCodeWord = "ruvk";

    std::string fileName = "gameData.json";
    bool useEncryption = false;
    std::string encryptionCodeWord = DefaultEncryptionCodeWord;

    // Reads a JSON asset; members that are missing keep their defaults. A code word that is not
    // 4 lowercase ASCII letters is logged and replaced by the default; a file that cannot be read
    // is logged and gives the defaults.
    static PersistenceSettings Load(const std::filesystem::path& asset);
    static bool IsValidCodeWord(const std::string& word);
};

}  // namespace persistence
