#pragma once
// Persistent preferences: integers, floats and strings by key, kept in a JSON file and rewritten
// atomically on every change, so a crash never loses or half-writes them. Thread-safe.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    // Reads the file when it exists; a damaged file is logged and the preferences start empty.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The app's preferences, in FileName in the data folder (opened again when that folder changes).
    static std::shared_ptr<Preferences> Shared();

    // The stored value, or the fallback when the key is missing or holds another type.
    int GetInt(const std::string& key, int fallback = 0) const;
    // Integers are read as floats too.
    float GetFloat(const std::string& key, float fallback = 0.f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const;

    // A change that cannot be written is kept in memory and logged.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::filesystem::path& File() const { return _file; }

private:
    struct Values;
    void Persist();

    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::unique_ptr<Values> _values;
};

}  // namespace engine
