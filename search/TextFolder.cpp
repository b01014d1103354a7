#include "search/TextFolder.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

namespace search {
namespace {

// Whether the mark after `base` is an accent the reader ignores: any mark on a Latin letter, and the
// diaeresis of "ё". Cyrillic breves and the like make letters of their own ("й", "ў").
bool IsIgnoredAccent(UChar32 base, UChar32 mark) {
    if (base == 0x0435 && mark == 0x0308) return true;  // е + ◌̈ = ё
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(base, &status) == USCRIPT_LATIN && U_SUCCESS(status);
}

}  // namespace

std::string TextFolder::Fold(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = U_SUCCESS(status) ? icu::Normalizer2::getNFCInstance(status) : nullptr;
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // Fold before decomposing: full folding can produce letters with marks of their own.
    text.foldCase(U_FOLD_CASE_DEFAULT);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(text, status) : text;
    if (U_FAILURE(status)) decomposed = text;

    icu::UnicodeString out;
    bool inWord = false;
    UChar32 base = 0;  // the letter the marks that follow belong to
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        if (U_GET_GC_MASK(c) & (U_GC_MN_MASK | U_GC_ME_MASK)) {
            if (inWord && !IsIgnoredAccent(base, c)) out.append(c);
            continue;
        }
        if (u_isalnum(c)) {
            if (!inWord) out.append(static_cast<UChar>(u' '));
            out.append(c);
            inWord = true;
            base = c;
        } else {
            inWord = false;
        }
    }
    // The kept marks join their letters again, so "бой" never starts with "бои".
    if (nfc) {
        UErrorCode composeStatus = U_ZERO_ERROR;
        icu::UnicodeString composed = nfc->normalize(out, composeStatus);
        if (U_SUCCESS(composeStatus)) out = std::move(composed);
    }
    std::string result;
    out.toUTF8String(result);
    return result;
}

std::vector<std::string> TextFolder::FoldWords(std::string_view utf8) {
    const std::string folded = Fold(utf8);
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < folded.size()) {
        const std::size_t begin = start + 1;  // past the space
        std::size_t end = folded.find(' ', begin);
        if (end == std::string::npos) end = folded.size();
        words.emplace_back(folded, begin, end - begin);
        start = end;
    }
    return words;
}

}  // namespace search
