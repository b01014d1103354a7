#pragma once
// The pieces that command objects write into statement texts: values as SQL literals, and locale
// codes, which become parts of column names and so must be plain identifiers.

#include <string>
#include <string_view>

namespace catalogue {

class SqlText {
public:
    // 'text' with every single quote doubled; throws engine::ArgumentError on a NUL character,
    // which would end the statement text early.
    static std::string Literal(std::string_view text);
    // Plain decimal digits, with a leading minus for negative values.
    static std::string Integer(long long value);

    // "WHERE column = value", the filter of the single-row selects.
    static std::string WhereEquals(std::string_view column, long long value);

    enum class LetterCase { LowerOnly, Any };
    // True for a non-empty run of a-z, 0-9 and _ (A-Z too when any case is allowed).
    static bool IsLocaleCode(std::string_view code, LetterCase letters);
    // The column of a locale ("ru" gives "ruLocalizedString"); throws engine::ArgumentError for a code
    // that IsLocaleCode rejects.
    static std::string LocaleColumn(std::string_view code, LetterCase letters);
};

}  // namespace catalogue
