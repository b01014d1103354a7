#pragma once
// Reads and writes the saved state: indented JSON of GameData, optionally scrambled with the code
// word. A save goes through a temporary file that is synced and renamed over the old one, so a
// failed save leaves the previous file intact; where the folder refuses a temporary file but the file
// may be written, the save writes the file in place rather than lose the change.

#include <optional>
#include <string>

#include "persistence/GameData.h"
#include "persistence/PersistenceSettings.h"

namespace persistence {

class FileDataHandler {
public:
    FileDataHandler(std::string dataDirPath, std::string dataFileName, bool useEncryption,
                    std::string encryptionCodeWord = PersistenceSettings::DefaultEncryptionCodeWord);

    // None when there is no file, or when it cannot be read or parsed (a warning in the log). Removes
    // what saves killed part-way left beside the file first.
    std::optional<GameData> Load() const;
    // Failures are logged; the previous file stays as it was.
    void Save(const GameData& data) const;
    // Each 16-bit text unit exclusive-or'd with the code word's letter at (index mod 4); its own inverse.
    std::string EncryptDecrypt(const std::string& data) const;

    std::string FullPath() const;
    // The indented JSON text of a record, and the record of a JSON text (throws on a bad text).
    static std::string ToJson(const GameData& data);
    static GameData FromJson(const std::string& text);

private:
    std::string _dataDirPath;
    std::string _dataFileName;
    bool _useEncryption;
    std::string _encryptionCodeWord;
};

}  // namespace persistence
