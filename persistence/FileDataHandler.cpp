/*
 * Turns the saved state into JSON text and back, and keeps it in one file, optionally scrambled
 * with a four-letter code word. Save runs ToJson, then EncryptDecrypt if enabled, then the write;
 * Load goes the opposite way, and FromJson checks the types of the fields it knows. A file must be
 * read with the same flag and code word it was written with. The conversions throw on bad data,
 * and Load and Save catch and log this: a failed load counts as no saved state, and a failed save
 * is not reported to the caller.
 */
#include "persistence/FileDataHandler.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/core/AtomicFile.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace persistence {
namespace {

// Lone surrogates are kept as units both ways: the scramble works on units, whatever they are.
std::u16string ToUnits(const std::string& text) {
    if (engine::Utf8::FindInvalid(text, engine::Utf8::Surrogates::Keep) != std::string::npos)
        throw engine::ArgumentError("The text is not valid UTF-8.");
    return engine::Utf8::ToUtf16(text, engine::Utf8::Surrogates::Keep);
}

int SavedId(const nlohmann::json& id, const char* field) {
    // Only a JSON integer passes; 1.0 and "1" are both refused.
    if (!id.is_number_integer())
        throw engine::InvalidCast(std::string("\"") + field + "\" holds a value that is not an id.");
    // Read into a wider type so that the range is tested before narrowing: 2147483648 throws
    // instead of turning into a negative int.
    const auto value = id.get<long long>();
    if (value < INT32_MIN || value > INT32_MAX) throw engine::InvalidCast("An add-on id is out of range.");
    return static_cast<int>(value);
}

// A key (a non-empty text) or, where the catalogue had none, a row id.
SavedAddon SavedAddonFrom(const nlohmann::json& value, const char* field) {
    if (value.is_string()) {
        SavedAddon addon{value.get<std::string>(), 0};
        // An empty key marks an add-on known by its id, so an empty string accepted here would
        // later be written back as id 0.
        if (addon.key.empty())
            throw engine::InvalidCast(std::string("\"") + field + "\" holds an empty add-on key.");
        return addon;
    }
    return SavedAddon{{}, SavedId(value, field)};
}

nlohmann::ordered_json SavedAddonJson(const SavedAddon& addon) {
    // Mirrors the two forms SavedAddonFrom reads: an empty key with id 42 is written as the number
    // 42, while a keyed add-on is written as its key alone, without the id.
    if (addon.key.empty()) return addon.id;
    return addon.key;
}

}  // namespace

FileDataHandler::FileDataHandler(std::string dataDirPath, std::string dataFileName, bool useEncryption,
                                 std::string encryptionCodeWord)
    : _dataDirPath(std::move(dataDirPath)),
      _dataFileName(std::move(dataFileName)),
      _useEncryption(useEncryption),
      _encryptionCodeWord(std::move(encryptionCodeWord)) {
    // EncryptDecrypt indexes the word with i % 4, so it relies on all four letters being there.
    if (!PersistenceSettings::IsValidCodeWord(_encryptionCodeWord))
        throw engine::ArgumentError("The scramble code word must be 4 lowercase ASCII letters.");
}

std::string FileDataHandler::FullPath() const {
    return (std::filesystem::path(_dataDirPath) / _dataFileName).string();
}

std::string FileDataHandler::EncryptDecrypt(const std::string& data) const {
    std::u16string units = ToUnits(data);
    // XOR with the same letter twice gives the unit back, so one method serves both directions.
    // With the word "abcd", the first unit '{' (0x7B) becomes 0x7B ^ 0x61 = 0x1A, and 0x1A ^ 0x61
    // is 0x7B again. The fifth unit starts over at 'a'. Positions count UTF-16 units, not bytes: a
    // two-byte "é" moves the word on by one letter.
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(units[i] ^ static_cast<char16_t>(_encryptionCodeWord[i % 4]));
    return engine::Utf8::FromUtf16(units, engine::Utf8::Surrogates::Keep);
}

std::string FileDataHandler::ToJson(const GameData& data) {
    // The ordered type keeps insertion order, so the fields appear in the file in the order they
    // are set here.
    nlohmann::ordered_json json;
    json["isVolumeOn"] = data.isVolumeOn;
    json["favoriteAddonsID"] = data.favoriteAddonsID;
    // Written when there is something to write, so a fresh state reads as before.
    if (!data.favoriteAddons.empty()) {
        auto& list = json["favoriteAddons"] = nlohmann::ordered_json::array();
        for (const auto& addon : data.favoriteAddons) list.push_back(SavedAddonJson(addon));
    }
    if (!data.installedAddons.empty()) {
        auto& list = json["installedAddons"] = nlohmann::ordered_json::array();
        for (const auto& installed : data.installedAddons)
            list.push_back({{"addon", SavedAddonJson(installed.addon)}, {"time", installed.time}});
    }
    return json.dump(4);
}

GameData FileDataHandler::FromJson(const std::string& text) {
    // Malformed text throws here and a wrong type throws below, so the caller gets a whole record
    // or none. Absent fields keep the defaults of GameData, and unknown ones are ignored.
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw engine::InvalidCast("The saved state is not a JSON object.");
    GameData data;
    if (auto volume = json.find("isVolumeOn"); volume != json.end()) {
        if (!volume->is_boolean()) throw engine::InvalidCast("\"isVolumeOn\" is not true or false.");
        data.isVolumeOn = volume->get<bool>();
    }
    // A missing or null list is an empty one; repeated ids are kept once, at their first place.
    if (auto ids = json.find("favoriteAddonsID"); ids != json.end() && !ids->is_null()) {
        if (!ids->is_array()) throw engine::InvalidCast("\"favoriteAddonsID\" is not an array.");
        std::unordered_set<int> seen;
        for (const auto& id : *ids) {
            const int value = SavedId(id, "favoriteAddonsID");
            // The second member is false for an id already seen, so 5, 3, 5 loads as 5, 3.
            if (seen.insert(value).second) data.favoriteAddonsID.push_back(value);
        }
    }
    if (auto list = json.find("favoriteAddons"); list != json.end() && !list->is_null()) {
        if (!list->is_array()) throw engine::InvalidCast("\"favoriteAddons\" is not an array.");
        for (const auto& value : *list) {
            SavedAddon addon = SavedAddonFrom(value, "favoriteAddons");
            // Repeats are dropped here too, with the first place kept. The linear search needs
            // only equality, not a hash for SavedAddon.
            if (std::find(data.favoriteAddons.begin(), data.favoriteAddons.end(), addon) ==
                data.favoriteAddons.end())
                data.favoriteAddons.push_back(std::move(addon));
        }
    }
    if (auto list = json.find("installedAddons"); list != json.end() && !list->is_null()) {
        if (!list->is_array()) throw engine::InvalidCast("\"installedAddons\" is not an array.");
        for (const auto& entry : *list) {
            // For an entry that is not an object both lookups yield end(), and the test below
            // rejects it with the same error as a missing field. One such entry rejects the whole
            // record.
            const auto addon = entry.is_object() ? entry.find("addon") : entry.end();
            const auto time = entry.is_object() ? entry.find("time") : entry.end();
            if (!entry.is_object() || addon == entry.end() || time == entry.end() || !time->is_number_integer())
                throw engine::InvalidCast("\"installedAddons\" holds an entry without an add-on and a time.");
            // Unlike the favourites, repeated entries are kept.
            data.installedAddons.push_back({SavedAddonFrom(*addon, "installedAddons"), time->get<long long>()});
        }
    }
    return data;
}

std::optional<GameData> FileDataHandler::Load() const {
    const std::string path = FullPath();
    // Saves killed part-way leave their temporary files; the load comes before any save.
    engine::AtomicFile::RemoveLeftovers(path);
    std::error_code ec;
    // No file is an ordinary case, as before the first save, so nothing is logged. With the error
    // code overload a failed query does not throw and also counts as no file.
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    try {
        std::string text = engine::AtomicFile::Read(path);
        if (_useEncryption) text = EncryptDecrypt(text);
        return FromJson(text);
    } catch (const std::exception& e) {
        // The app goes on with a fresh state: a warning, not an error.
        engine::Log::Warning("Error when trying to load data to file: " + path + "\n" + e.what());
        return std::nullopt;
    }
}

void FileDataHandler::Save(const GameData& data) const {
    const std::string path = FullPath();
    try {
        // The text is finished before the file is touched, so a failure in ToJson or the scramble,
        // such as a key that is not valid UTF-8, leaves the earlier file as it was.
        std::string text = ToJson(data);
        if (_useEncryption) text = EncryptDecrypt(text);
        // A true result means that the data was saved by the fallback, hence a warning and not an
        // error.
        if (engine::AtomicFile::WriteOrInPlace(path, text))
            engine::Log::Warning("No temporary file could be made beside " + path +
                                 "; the data was written in place.");
    } catch (const std::exception& e) {
        engine::Log::Error("Error when trying to save data to file: " + path + "\n" + e.what());
    }
}

}  // namespace persistence
