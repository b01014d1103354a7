/*
 * Turns JSON values into booleans, numbers, strings, vectors, rectangles and colours, rejecting a
 * value of the wrong kind through the LoadContext instead of guessing. Scalar readers check the
 * JSON kind before extracting, so a mismatch is reported through the context rather than as a
 * library type error. Vectors, rectangles and array colours share ReadComponents, which reads each
 * element with the float reader. The code relies on LoadContext::Fail not returning, since what
 * follows a failed check assumes the check passed.
 */
#include "engine/scene/serialization/ValueReader.h"

#include <cxxabi.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

// Demangles through the C++ ABI and falls back to the raw type name if that fails. The demangled
// buffer is allocated with malloc, so it is copied into the string first and then released with
// free.
std::string ReadableTypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Without the namespaces of the outermost name: "Image" for "engine::Image".
    const auto angle = name.find('<');
    // Searching backwards from the first "<" keeps qualifiers inside template arguments:
    // "std::vector<engine::Image>" becomes "vector<engine::Image>".
    const auto qualifier = name.rfind("::", angle);
    if (qualifier != std::string::npos && (angle == std::string::npos || qualifier < angle))
        name.erase(0, qualifier + 2);
    return name;
}

namespace serialization_detail {

// Lives here because the header sees only the forward declaration of json, so its templates cannot
// call members on a value.
bool IsNull(const nlohmann::json& value) {
    return value.is_null();
}

std::string ReadAssetKey(const nlohmann::json& value, LoadContext& context) {
    // The kind test must come first: get_ref throws the library's own error on a value that is not
    // a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        context.Fail("expected an asset key such as \"sprites/icon.svg\"");
    return value.get<std::string>();
}

}  // namespace serialization_detail

namespace {

const char* KindName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::binary:
            return "binary data";
        case nlohmann::json::value_t::discarded:
            return "nothing";
        // Signed, unsigned and floating-point numbers are separate kinds in the library; all three
        // end up here.
        default:
            return "a number";
    }
}

[[noreturn]] void Expected(LoadContext& context, const char* what, const nlohmann::json& value) {
    context.Fail(std::string("expected ") + what + ", found " + KindName(value));
}

// Reads numbered components from [a, b, ...] or from named keys of an object.
template <std::size_t N>
std::array<float, N> ReadComponents(const nlohmann::json& value, LoadContext& context, const char* what,
                                    const std::array<const char*, N>& names, std::size_t required) {
    // Zero-filled, so optional components left out of the file read as 0.
    std::array<float, N> out{};
    if (value.is_array()) {
        if (value.size() < required || value.size() > N) Expected(context, what, value);
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Stays in scope during the read, so the context holds the element's index if the read
            // fails.
            LoadContext::PathSegment segment(context, std::to_string(i));
            out[i] = ValueReader<float>::Read(value[i], context);
        }
        return out;
    }
    if (value.is_object()) {
        // Unknown keys are refused before anything is read, so a misspelt optional key fails
        // instead of silently leaving a 0.
        for (const auto& [key, element] : value.items()) {
            bool known = false;
            for (const char* name : names) known = known || key == name;
            if (!known) context.Fail(std::string("unknown key \"") + key + "\" in " + what);
        }
        for (std::size_t i = 0; i < N; ++i) {
            if (!value.contains(names[i])) {
                if (i < required) context.Fail(std::string("missing \"") + names[i] + "\" in " + what);
                continue;
            }
            LoadContext::PathSegment segment(context, names[i]);
            out[i] = ValueReader<float>::Read(value[names[i]], context);
        }
        return out;
    }
    Expected(context, what, value);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ValueReader<bool>::Read(const nlohmann::json& value, LoadContext& context) {
    if (!value.is_boolean()) Expected(context, "true or false", value);
    return value.get<bool>();
}

int ValueReader<int>::Read(const nlohmann::json& value, LoadContext& context) {
    if (value.is_number_integer()) {
        // Widened to long long so the range can be compared before narrowing to int.
        const auto v = value.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            context.Fail("the number " + std::to_string(v) + " is out of range");
        return static_cast<int>(v);
    }
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // A float with no fraction is accepted: 3.0 gives 3, while 2.5 fails.
        if (std::floor(v) != v) context.Fail("expected a whole number, found " + value.dump());
        // Must precede the cast, because converting an out-of-range double to int is undefined.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            context.Fail("the number " + value.dump() + " is out of range");
        return static_cast<int>(v);
    }
    Expected(context, "a whole number", value);
}

float ValueReader<float>::Read(const nlohmann::json& value, LoadContext& context) {
    if (!value.is_number()) Expected(context, "a number", value);
    return value.get<float>();
}

double ValueReader<double>::Read(const nlohmann::json& value, LoadContext& context) {
    if (!value.is_number()) Expected(context, "a number", value);
    return value.get<double>();
}

std::string ValueReader<std::string>::Read(const nlohmann::json& value, LoadContext& context) {
    if (!value.is_string()) Expected(context, "a string", value);
    return value.get<std::string>();
}

Vec2 ValueReader<Vec2>::Read(const nlohmann::json& value, LoadContext& context) {
    const auto c = ReadComponents<2>(value, context, "a vector [x, y]", {"x", "y"}, 2);
    return {c[0], c[1]};
}

Vec3 ValueReader<Vec3>::Read(const nlohmann::json& value, LoadContext& context) {
    // Only x and y are required, so [4, 5] gives (4, 5, 0).
    const auto c = ReadComponents<3>(value, context, "a vector [x, y, z]", {"x", "y", "z"}, 2);
    return {c[0], c[1], c[2]};
}

Rect ValueReader<Rect>::Read(const nlohmann::json& value, LoadContext& context) {
    const auto c = ReadComponents<4>(value, context, "a rectangle [x, y, width, height]",
                                     {"x", "y", "width", "height"}, 4);
    return {c[0], c[1], c[2], c[3]};
}

Color ValueReader<Color>::Read(const nlohmann::json& value, LoadContext& context) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "white") return Color::White();
        if (text == "black") return Color::Black();
        if (text == "clear") return Color::Clear();
        // Seven characters are "#" plus three byte pairs, nine add an alpha pair; without it alpha
        // stays at 255.
        if (text.size() == 7 || text.size() == 9) {
            bool ok = text[0] == '#';
            std::array<int, 4> bytes{0, 0, 0, 255};
            // Each step takes one pair, and i / 2 is its byte: "#FF8000" gives 255, 8 * 16 + 0 =
            // 128, then 0. The first bad digit ends the loop.
            for (std::size_t i = 0; ok && i + 1 < text.size(); i += 2) {
                const int hi = HexDigit(text[i + 1]);
                const int lo = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                ok = hi >= 0 && lo >= 0;
                if (ok) bytes[i / 2] = hi * 16 + lo;
            }
            if (ok)
                return Color::FromRgba8(
                    static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                    static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
        }
        context.Fail("expected a colour such as \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        const auto c = ReadComponents<4>(value, context, "a colour [r, g, b, a]", {"r", "g", "b", "a"}, 3);
        // ReadComponents leaves a missing fourth component at 0, which would make the colour
        // transparent, so three components get alpha 1 here.
        return {c[0], c[1], c[2], value.size() == 4 ? c[3] : 1.f};
    }
    Expected(context, "a colour such as \"#RRGGBB\" or [r, g, b, a]", value);
}

}  // namespace engine
