#include "search/TextFolder.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace search {

std::string TextFolder::Fold(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString text =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // Fold before decomposing: full folding can produce letters with marks of their own.
    text.foldCase(U_FOLD_CASE_DEFAULT);
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(text, status) : text;
    if (U_FAILURE(status)) decomposed = text;

    icu::UnicodeString out;
    bool inWord = false;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        if (U_GET_GC_MASK(c) & (U_GC_MN_MASK | U_GC_ME_MASK)) continue;  // accents: part of their letter
        if (u_isalnum(c)) {
            if (!inWord) out.append(static_cast<UChar>(u' '));
            out.append(c);
            inWord = true;
        } else {
            inWord = false;
        }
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
