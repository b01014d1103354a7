/*
 * Turns JSON text into an AdSdkSettings value and keeps one process-wide copy of such a value
 * behind a mutex. Parse begins with the header's defaults and overwrites a field only when its key
 * is present, so an empty object gives plain defaults. Apart from the seed, values pass through
 * Reader, which throws an ArgumentError naming the source and the dotted path. Load feeds a file
 * to Parse; neither changes the active copy, which SetActive replaces.
 */
#include "engine/sdk/AdSdkSettings.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/core/PackagedFile.h"

namespace engine::sdk {
namespace {

using nlohmann::json;

// The readers share one contract: an absent key leaves the output as it was (Object answers null),
// and a present key of the wrong type throws, JSON null included.
class Reader {
public:
    explicit Reader(std::string source) : _source(std::move(source)) {}

    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw ArgumentError(_source + ": \"" + key + "\" " + what);
    }

    // The pointer leads into parent, so the parsed document must outlive it.
    const json* Object(const json& parent, const std::string& key, const std::string& path) const {
        auto it = parent.find(key);
        if (it == parent.end()) return nullptr;
        if (!it->is_object()) Fail(path, "must be an object");
        return &*it;
    }

    // Whole numbers are accepted too, both bounds are inclusive, and out is written only after the
    // check: a latency of 3600 passes, 3600.5 throws.
    void Number(const json& parent, const char* key, const std::string& path, double& out, double min,
                double max) const {
        auto it = parent.find(key);
        if (it == parent.end()) return;
        if (!it->is_number()) Fail(path + "." + key, "must be a number");
        const double value = it->get<double>();
        if (value < min || value > max)
            Fail(path + "." + key, "must lie between " + Format(min) + " and " + Format(max));
        out = value;
    }

    // A value such as 2.0 is refused, because the parser stores it as floating point. The range is
    // checked as long long before the cast, so 3000000000 throws instead of wrapping in an int.
    void Integer(const json& parent, const char* key, const std::string& path, int& out, int min) const {
        auto it = parent.find(key);
        if (it == parent.end()) return;
        if (!it->is_number_integer()) Fail(path + "." + key, "must be a whole number");
        const auto value = it->get<long long>();
        if (value < min || value > 1'000'000) Fail(path + "." + key, "is out of range");
        out = static_cast<int>(value);
    }

    void Text(const json& parent, const char* key, const std::string& path, std::string& out) const {
        auto it = parent.find(key);
        if (it == parent.end()) return;
        if (!it->is_string()) Fail(path + "." + key, "must be a string");
        out = it->get<std::string>();
    }

    void Flag(const json& parent, const char* key, const std::string& path, bool& out) const {
        auto it = parent.find(key);
        if (it == parent.end()) return;
        if (!it->is_boolean()) Fail(path + "." + key, "must be true or false");
        out = it->get<bool>();
    }

private:
    static std::string Format(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    std::string _source;
};

constexpr double kMaxSeconds = 3600.0;

void ReadFormat(const Reader& r, const json& j, const std::string& path, AdSdkSettings::Format& f) {
    r.Number(j, "fillRate", path, f.fillRate, 0.0, 1.0);
    r.Number(j, "latency", path, f.latency, 0.0, kMaxSeconds);
    r.Integer(j, "errorCode", path, f.errorCode, 0);
    // -1 is admitted because DecideLoad treats a negative count as endless; errorCode stops at 0,
    // which means no scripted error there.
    r.Integer(j, "errorCount", path, f.errorCount, -1);
    r.Text(j, "errorMessage", path, f.errorMessage);
    r.Flag(j, "showFails", path, f.showFails);
}

void ReadNetwork(const Reader& r, const json& root, const char* key, AdSdkSettings::Network& n) {
    const json* j = r.Object(root, key, key);
    if (!j) return;
    const std::string path = key;
    r.Number(*j, "initLatency", path, n.initLatency, 0.0, kMaxSeconds);
    r.Text(*j, "initError", path, n.initError);
    const json* formats = r.Object(*j, "formats", path + ".formats");
    if (!formats) return;
    for (const auto& [name, value] : formats->items()) {
        const std::string formatPath = path + ".formats." + name;
        auto format = ParseAdFormat(name);
        // An unknown format name throws, whereas other unknown keys go unnoticed because nothing
        // looks them up. The dereference of format below relies on Fail not returning.
        if (!format) r.Fail(formatPath, "is not a known ad format");
        if (!value.is_object()) r.Fail(formatPath, "must be an object");
        ReadFormat(r, value, formatPath, n.format(*format));
    }
}

std::mutex& ActiveMutex() {
    static std::mutex m;
    return m;
}
// Callers must hold ActiveMutex for as long as they use the reference.
AdSdkSettings& ActiveSettings() {
    static AdSdkSettings settings;
    return settings;
}

}  // namespace

AdSdkSettings AdSdkSettings::Parse(std::string_view jsonText, const std::string& sourceName) {
    json root;
    try {
        root = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        throw ArgumentError(sourceName + ": not valid JSON (" + e.what() + ")");
    }
    if (!root.is_object()) throw ArgumentError(sourceName + ": the settings must be a JSON object");

    const Reader r(sourceName);
    AdSdkSettings s;
    if (auto it = root.find("seed"); it != root.end()) {
        // The parser stores non-negative whole numbers as unsigned, so this test refuses -1 and
        // 1.5 alike.
        if (!it->is_number_unsigned()) r.Fail("seed", "must be a whole number of zero or more");
        s.seed = it->get<unsigned>();
    }
    if (const json* c = r.Object(root, "consent", "consent")) {
        r.Flag(*c, "required", "consent", s.consent.required);
        r.Number(*c, "latency", "consent", s.consent.latency, 0.0, kMaxSeconds);
        r.Text(*c, "updateError", "consent", s.consent.updateError);
        r.Text(*c, "formError", "consent", s.consent.formError);
    }
    if (const json* p = r.Object(root, "presentation", "presentation")) {
        r.Number(*p, "closeDelay", "presentation", s.presentation.closeDelay, 0.0, kMaxSeconds);
        r.Number(*p, "rewardDuration", "presentation", s.presentation.rewardDuration, 0.0, kMaxSeconds);
        r.Number(*p, "autoCloseAfter", "presentation", s.presentation.autoCloseAfter, 0.0, kMaxSeconds);
    }
    ReadNetwork(r, root, "admob", s.admob);
    ReadNetwork(r, root, "videoAds", s.videoAds);
    return s;
}

AdSdkSettings AdSdkSettings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = PackagedFile::Read(file);
    if (!text) {
        // Existence is looked at only after the read has failed, to tell a missing file from an
        // unreadable one.
        if (!std::filesystem::exists(file))
            throw FileNotFound("Ads settings file not found: " + file.string());
        throw IOError("Cannot read the ads settings file " + file.string());
    }
    return Parse(*text, file.string());
}

// Answers a copy made under the lock, so a later SetActive does not alter what a caller already
// holds.
AdSdkSettings AdSdkSettings::Active() {
    std::lock_guard lock(ActiveMutex());
    return ActiveSettings();
}

void AdSdkSettings::SetActive(AdSdkSettings settings) {
    std::lock_guard lock(ActiveMutex());
    ActiveSettings() = std::move(settings);
}

}  // namespace engine::sdk
