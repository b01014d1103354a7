#pragma once
// Reads the fields of one settings asset's JSON object with clear errors: a value of the wrong type
// raises ArgumentError naming the asset and the field; a missing field keeps its default.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace ads {

class SettingsJson {
public:
    SettingsJson(const nlohmann::json& object, std::string source);

    // The JSON object of a settings file; FileNotFound when it is missing, ArgumentError when it is
    // not a JSON object.
    static nlohmann::json ReadFile(const std::filesystem::path& file);

    void Text(const char* key, std::string& out) const;
    void Flag(const char* key, bool& out) const;
    void Number(const char* key, float& out) const;
    void Integer(const char* key, int& out) const;
    // A nested object, or null when the key is missing.
    const nlohmann::json* Object(const char* key) const;
    // A nested asset: an object written in place, or the name of a file beside this asset.
    nlohmann::json Asset(const char* key, const std::filesystem::path& folder, std::string& source) const;

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const;

private:
    const nlohmann::json& _object;
    std::string _source;
};

}  // namespace ads
