/*
 * Holds one SQLite value in a variant whose active index doubles as its kind. The factories fill
 * one alternative, GetKind casts the index to Kind, and the accessors check that kind before
 * reading, with no conversion between kinds. The order of Kind, the order of the Storage
 * alternatives and the numbers given to emplace and get must therefore stay in step.
 */
#include "catalogue/SqlValue.h"

#include <limits>

#include "engine/core/Errors.h"

namespace catalogue {
namespace {

const char* KindName(SqlValue::Kind kind) {
    switch (kind) {
        case SqlValue::Kind::Null:
            return "NULL";
        case SqlValue::Kind::Integer:
            return "an integer";
        case SqlValue::Kind::Real:
            return "a real";
        case SqlValue::Kind::Text:
            return "a text";
        case SqlValue::Kind::Blob:
            return "a blob";
    }
    return "unknown";
}

// Reading a text through AsInt64 gives "The value is a text, not an integer."
[[noreturn]] void ThrowWrongKind(SqlValue::Kind actual, const char* wanted) {
    throw engine::InvalidCast(std::string("The value is ") + KindName(actual) + ", not " + wanted + ".");
}

}  // namespace

// Built by emplace: g++ 12 warns falsely (maybe-uninitialized) about a variant made from in_place_index.
SqlValue SqlValue::Integer(std::int64_t value) {
    // Starts as NULL, the monostate at index 0; emplace then switches to the alternative whose
    // index equals Kind::Integer.
    SqlValue result;
    result._value.emplace<1>(value);
    return result;
}

SqlValue SqlValue::Real(double value) {
    SqlValue result;
    result._value.emplace<2>(value);
    return result;
}

SqlValue SqlValue::Text(std::string value) {
    SqlValue result;
    result._value.emplace<3>(std::move(value));
    return result;
}

SqlValue SqlValue::Blob(std::vector<std::uint8_t> value) {
    SqlValue result;
    result._value.emplace<4>(std::move(value));
    return result;
}

std::int64_t SqlValue::AsInt64() const {
    // A real is refused even when it is whole, such as 3.0.
    if (GetKind() != Kind::Integer) ThrowWrongKind(GetKind(), "an integer");
    return std::get<1>(_value);
}

double SqlValue::AsReal() const {
    if (GetKind() != Kind::Real) ThrowWrongKind(GetKind(), "a real");
    return std::get<2>(_value);
}

// The reference points into this object, so it must not outlive the value or a reassignment of it.
const std::string& SqlValue::AsText() const {
    if (GetKind() != Kind::Text) ThrowWrongKind(GetKind(), "a text");
    return std::get<3>(_value);
}

const std::vector<std::uint8_t>& SqlValue::AsBlob() const {
    if (GetKind() != Kind::Blob) ThrowWrongKind(GetKind(), "a blob");
    return std::get<4>(_value);
}

int SqlValue::ToInt32() const {
    const std::int64_t value = AsInt64();
    // Compared in 64 bits, before the narrowing cast could lose anything: 2147483647 passes,
    // 2147483648 throws.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw engine::InvalidCast("The integer " + std::to_string(value) + " does not fit in 32 bits.");
    return static_cast<int>(value);
}

}  // namespace catalogue
