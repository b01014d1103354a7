/*
 * Copies typed fields from one JSON object into variables the caller has already filled with
 * defaults. A reader is built over an object, often one that ReadFile returned, and each getter
 * looks up its key, checks the type and goes through Fail on a mismatch, so messages share one
 * form. Asset joins the two halves: it takes a nested object as it stands or reads it from another
 * file.
 */
#include "ads/SettingsJson.h"

#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"

namespace ads {

// Only a reference to the JSON is kept, so the object must outlive this reader.
SettingsJson::SettingsJson(const nlohmann::json& object, std::string source)
    : _object(object), _source(std::move(source)) {
    if (!_object.is_object()) throw engine::ArgumentError(_source + ": the settings must be a JSON object");
}

nlohmann::json SettingsJson::ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::PackagedFile::Read(file);
    if (!text) {
        // An empty read has two causes, told apart here: a missing file gives FileNotFound, one
        // that exists but cannot be read gives IOError.
        if (!std::filesystem::exists(file))
            throw engine::FileNotFound("Settings file not found: " + file.string());
        throw engine::IOError("Cannot read the settings file " + file.string());
    }
    try {
        auto json = nlohmann::json::parse(*text);
        if (!json.is_object())
            throw engine::ArgumentError(file.string() + ": the settings must be a JSON object");
        return json;
    } catch (const nlohmann::json::parse_error& e) {
        throw engine::ArgumentError(file.string() + ": not valid JSON (" + e.what() + ")");
    }
}

void SettingsJson::Fail(const std::string& key, const std::string& what) const {
    throw engine::ArgumentError(_source + ": \"" + key + "\" " + what);
}

// A missing key leaves out untouched. A key with an explicit null counts as present and fails the
// type check; the other getters do the same.
void SettingsJson::Text(const char* key, std::string& out) const {
    auto it = _object.find(key);
    if (it == _object.end()) return;
    if (!it->is_string()) Fail(key, "must be a string");
    out = it->get<std::string>();
}

void SettingsJson::Flag(const char* key, bool& out) const {
    auto it = _object.find(key);
    if (it == _object.end()) return;
    if (!it->is_boolean()) Fail(key, "must be true or false");
    out = it->get<bool>();
}

void SettingsJson::Number(const char* key, float& out) const {
    auto it = _object.find(key);
    if (it == _object.end()) return;
    // Whole numbers pass as well, so 5 is read as 5.0.
    if (!it->is_number()) Fail(key, "must be a number");
    out = it->get<float>();
}

void SettingsJson::Integer(const char* key, int& out) const {
    auto it = _object.find(key);
    if (it == _object.end()) return;
    // Judged by how the number is written: 3 passes, 3.0 is refused.
    if (!it->is_number_integer()) Fail(key, "must be a whole number");
    out = it->get<int>();
}

const nlohmann::json* SettingsJson::Object(const char* key) const {
    auto it = _object.find(key);
    if (it == _object.end()) return nullptr;
    if (!it->is_object()) Fail(key, "must be an object");
    // Points into the caller's JSON, so it is valid only while that object lives unchanged.
    return &*it;
}

// Sets source to the name that errors in the nested asset should carry. For key AdmobSettings in
// an asset named general.json, an object in place gives "general.json AdmobSettings", while the
// string "a.json" with folder "ads" gives the path of a.json in ads.
nlohmann::json SettingsJson::Asset(const char* key, const std::filesystem::path& folder,
                                   std::string& source) const {
    auto it = _object.find(key);
    if (it == _object.end()) {
        source = _source + " " + key;
        // An empty object rather than an error, so a reader built over it leaves the nested
        // defaults as they are.
        return nlohmann::json::object();
    }
    if (it->is_object()) {
        source = _source + " " + key;
        return *it;
    }
    if (!it->is_string()) Fail(key, "must be an object or the name of a settings file");
    const auto file = folder / it->get<std::string>();
    source = file.string();
    return ReadFile(file);
}

}  // namespace ads
