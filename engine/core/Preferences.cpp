/*
 * Keeps preferences in one in-memory JSON object, loaded by the constructor and written out whole
 * by Persist after a change. Getters read only memory. A single mutex covers both the object and
 * the file write, so writes from several threads reach the file in the order of their changes.
 * File errors while parsing or saving are logged rather than thrown to the caller.
 */
#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/AppPaths.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {

struct Preferences::Values {
    nlohmann::json json = nlohmann::json::object();
};

Preferences::Preferences(std::filesystem::path file)
    : _file(std::move(file)), _values(std::make_unique<Values>()) {
    // Writes killed part-way leave their temporary files; none is under way before the first read.
    AtomicFile::RemoveLeftovers(_file);
    // With the error code overload, a failed check does not throw; it counts as no file, and the
    // preferences start empty.
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) return;
    try {
        auto parsed = nlohmann::json::parse(AtomicFile::Read(_file));
        if (!parsed.is_object()) throw InvalidCast("the file does not hold an object");
        // Assigned only after parsing and the type check succeed, so a damaged file leaves the
        // empty object in place.
        _values->json = std::move(parsed);
    } catch (const std::exception& e) {
        Log::Error("Preferences in '" + _file.string() + "' could not be read and start empty: " + e.what());
    }
}

Preferences::~Preferences() = default;

std::shared_ptr<Preferences> Preferences::Shared() {
    static std::mutex mutex;
    static std::shared_ptr<Preferences> shared;
    const auto file = AppPaths::DataFolder() / FileName;
    std::lock_guard lock(mutex);
    // Check and replacement happen under one lock, so concurrent callers get the same instance.
    // When the folder changes, holders of the old pointer keep a working object bound to the old
    // file.
    if (!shared || shared->File() != file) shared = std::make_shared<Preferences>(file);
    return shared;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values->json.find(key);
    // A stored 2.5 gives the fallback rather than 2: only JSON integers count.
    if (it == _values->json.end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values->json.find(key);
    // Accepts integers as well, so a value stored by SetInt(key, 3) reads as 3.0.
    if (it == _values->json.end() || !it->is_number()) return fallback;
    return it->get<float>();
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(_mutex);
    auto it = _values->json.find(key);
    if (it == _values->json.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

bool Preferences::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values->json.contains(key);
}

void Preferences::SetInt(const std::string& key, int value) {
    std::lock_guard lock(_mutex);
    _values->json[key] = value;
    Persist();
}

void Preferences::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(_mutex);
    // Stored as a JSON floating-point number even when whole: after SetFloat(key, 2.0f), GetFloat
    // returns 2 but GetInt returns its fallback.
    _values->json[key] = static_cast<double>(value);
    Persist();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _values->json[key] = value;
    Persist();
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    // Deleting a missing key changes nothing, so the file is not rewritten.
    if (_values->json.erase(key) > 0) Persist();
}

void Preferences::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values->json = nlohmann::json::object();
    Persist();
}

// The caller must already hold _mutex, which is not recursive, so it is not locked here. On
// failure the change stays in memory, and the next successful write includes it, because the whole
// object is written each time.
void Preferences::Persist() {
    try {
        // Strings that are not valid UTF-8 are written with replacement characters rather than failing.
        const std::string text = _values->json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        if (AtomicFile::WriteOrInPlace(_file, text))
            Log::Warning("No temporary file could be made beside " + _file.string() +
                         "; the preferences were written in place.");
    } catch (const std::exception& e) {
        Log::Error("Preferences could not be written to '" + _file.string() + "': " + e.what());
    }
}

}  // namespace engine
