/*
 * Validates the text of a manifest and collects what later checks need from it: the header uuid
 * and the module types. Text that does not parse, or whose root is not an object, ends the check
 * with one problem; after that the format version, header and modules are examined independently,
 * so one pass can report several problems. Findings are returned in the result, which may hold
 * both problems and usable values.
 */
#include "tools/fill_converter/packages/ManifestChecker.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace fill_converter::packages {
namespace {

using Json = nlohmann::json;

// Accepts [1, 0, 0] or "1.0.0". An array needs exactly three non-negative integers, so [1, 0] and
// [1, 0, 0.5] both fail.
bool IsManifestVersion(const Json& value) {
    if (value.is_array()) {
        return value.size() == 3 && std::all_of(value.begin(), value.end(), [](const Json& part) {
                   return part.is_number_unsigned() ||
                          (part.is_number_integer() && part.get<long long>() >= 0);
               });
    }
    if (!value.is_string()) return false;
    // "1.0.0", with an optional pre-release or build suffix ("1.0.0-beta").
    const std::string text = value.get<std::string>();
    // For "1.0.0-beta" end is 5 and numbers is "1.0.0". Without a suffix end is npos, and substr
    // then takes the whole text.
    const std::size_t end = text.find_first_of("-+");
    const std::string numbers = text.substr(0, end);
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = numbers.find('.', start);
        const std::string part =
            numbers.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // An empty part catches "1..0" and a trailing dot as in "1.0.". Digits are not converted
        // to a number, so their length has no limit and leading zeros pass.
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }))
            return false;
        ++parts;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // A suffix mark needs something after it: in "1.0.0-" end + 1 is 6, the size of the text, so
    // it is refused.
    return parts == 3 && (end == std::string::npos || end + 1 < text.size());
}

std::string Shown(const Json& value) {
    // With the default handler dump() throws on invalid UTF-8; replace keeps a bad value from
    // ending the check while its message is being built.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// The checks of a "uuid" and a "version" field of an object; `where` names the object.
void CheckIdentity(const Json& object, const std::string& where, std::vector<std::string>& problems) {
    // Missing and malformed fields get different messages, and a bad uuid does not stop the
    // version check, so one call can add two problems.
    const auto uuid = object.find("uuid");
    if (uuid == object.end()) {
        problems.push_back("нет " + where + ".uuid");
    } else if (!uuid->is_string() || !ManifestChecker::IsUuid(uuid->get<std::string>())) {
        problems.push_back(where + ".uuid не uuid: " + Shown(*uuid));
    }
    const auto version = object.find("version");
    if (version == object.end()) {
        problems.push_back("нет " + where + ".version");
    } else if (!IsManifestVersion(*version)) {
        problems.push_back(where +
                           ".version должна быть тремя целыми числами или текстом вида \"1.0.0\", а не " +
                           Shown(*version));
    }
}

}  // namespace

// Tests the form only: 32 hex digits of either case in groups of 8-4-4-4-12, which with four
// dashes make 36 characters.
bool ManifestChecker::IsUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

ManifestChecker::Result ManifestChecker::Check(const std::string& text) {
    Result result;
    auto& problems = result.problems;
    Json manifest;
    try {
        // The last two arguments turn exceptions on, which the catch below relies on, and let the
        // parser skip comments in the manifest.
        manifest = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        problems.push_back(std::string("не читается как JSON: ") + e.what());
        return result;
    }
    if (!manifest.is_object()) {
        problems.push_back("в нём не объект JSON");
        return result;
    }

    // The number must be stored as an integer: 2 passes, while 2.0 and "2" are reported.
    const auto format = manifest.find("format_version");
    if (format == manifest.end()) {
        problems.push_back("нет format_version");
    } else if (!format->is_number_integer() || format->get<long long>() < 1 || format->get<long long>() > 3) {
        problems.push_back("format_version должна быть 1, 2 или 3, а не " + Shown(*format));
    }

    const auto header = manifest.find("header");
    if (header == manifest.end() || !header->is_object()) {
        problems.push_back(header == manifest.end() ? "нет header" : "header не объект");
    } else {
        const auto name = header->find("name");
        if (name == header->end() || !name->is_string()) problems.push_back("нет header.name");
        CheckIdentity(*header, "header", problems);
        const auto uuid = header->find("uuid");
        // Kept even when the name or version is wrong, but only if well formed. Lower case makes
        // two spellings of the same uuid compare equal.
        if (uuid != header->end() && uuid->is_string() && IsUuid(uuid->get<std::string>())) {
            std::string lower = uuid->get<std::string>();
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            result.headerUuid = lower;
        }
    }

    const auto modules = manifest.find("modules");
    if (modules == manifest.end() || !modules->is_array() || modules->empty()) {
        problems.push_back(modules == manifest.end() ? "нет modules"
                                                     : "modules должен быть непустым списком");
    } else {
        // A bad module does not stop the loop. Its place in the messages counts from zero, so the
        // second one is "modules[1]".
        for (std::size_t i = 0; i < modules->size(); ++i) {
            const Json& module = (*modules)[i];
            const std::string where = "modules[" + std::to_string(i) + "]";
            if (!module.is_object()) {
                problems.push_back(where + " не объект");
                continue;
            }
            // Types are stored as written, without a check against known names. A module lacking
            // one adds no entry, so moduleTypes can be shorter than the list and its indexes need
            // not match.
            const auto type = module.find("type");
            if (type == module.end() || !type->is_string() || type->get<std::string>().empty())
                problems.push_back("нет " + where + ".type");
            else
                result.moduleTypes.push_back(type->get<std::string>());
            CheckIdentity(module, where, problems);
        }
    }
    return result;
}

}  // namespace fill_converter::packages
