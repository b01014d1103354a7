#pragma once
// A dynamically typed SQLite value, as a scalar execution returns it.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace catalogue {

class SqlValue {
public:
    enum class Kind { Null, Integer, Real, Text, Blob };

    SqlValue() = default;
    static SqlValue Integer(std::int64_t value);
    static SqlValue Real(double value);
    static SqlValue Text(std::string value);
    static SqlValue Blob(std::vector<std::uint8_t> value);

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    // Each accessor throws engine::InvalidCast when the value is of another kind.
    std::int64_t AsInt64() const;
    double AsReal() const;
    const std::string& AsText() const;
    const std::vector<std::uint8_t>& AsBlob() const;
    // An integer that fits in 32 bits; throws engine::InvalidCast otherwise (NULL included).
    int ToInt32() const;

    bool operator==(const SqlValue&) const = default;

private:
    using Storage =
        std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::uint8_t>>;
    explicit SqlValue(Storage value) : _value(std::move(value)) {}

    Storage _value;
};

}  // namespace catalogue
