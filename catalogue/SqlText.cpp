/*
 * Turns values into the SQL fragments that command objects splice into their statements. Values
 * stand in the text itself, not as bound parameters, so the quoting and the locale check here keep
 * them from altering the statement around them.
 */
#include "catalogue/SqlText.h"

#include "engine/core/Errors.h"

namespace catalogue {

std::string SqlText::Literal(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        throw engine::ArgumentError("Текст для базы данных содержит символ NUL.");
    std::string literal;
    // The 2 covers the enclosing quotes; doubled quotes may still make the string grow.
    literal.reserve(text.size() + 2);
    literal += '\'';
    for (char c : text) {
        // SQL escapes a quote by repeating it: it's becomes 'it''s'.
        if (c == '\'') literal += '\'';
        literal += c;
    }
    literal += '\'';
    return literal;
}

std::string SqlText::Integer(long long value) {
    return std::to_string(value);
}

std::string SqlText::WhereEquals(std::string_view column, long long value) {
    // The column is written unquoted, so it must be a valid SQL name, optionally qualified by its
    // table.
    return "WHERE " + std::string(column) + " = " + Integer(value);
}

bool SqlText::IsLocaleCode(std::string_view code, LetterCase letters) {
    if (code.empty()) return false;
    for (char c : code) {
        // Explicit ASCII ranges keep the result independent of the C locale; a hyphen fails, so
        // "en-us" is refused.
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        const bool upper = letters == LetterCase::Any && c >= 'A' && c <= 'Z';
        if (!plain && !upper) return false;
    }
    return true;
}

std::string SqlText::LocaleColumn(std::string_view code, LetterCase letters) {
    if (!IsLocaleCode(code, letters)) {
        const char* allowed = letters == LetterCase::Any ? "латинские буквы" : "строчные латинские буквы";
        throw engine::ArgumentError("Недопустимый код локали \"" + std::string(code) +
                                    "\": разрешены только " + allowed + ", цифры и _.");
    }
    return std::string(code) + "LocalizedString";
}

}  // namespace catalogue
