/*
 * Matches the stored arguments to constructor parameter types one to one and throws a single error
 * naming all those left over.
 */
#include "engine/di/ArgumentList.h"

#include "engine/core/Errors.h"
#include "engine/di/TypeName.h"

namespace engine::detail {

void ArgumentList::CheckFits(const std::vector<std::type_index>& parameters,
                             std::type_index constructed) const {
    // Local marks, separate from _used, so the check consumes nothing. With two int arguments and
    // one int parameter, the first takes the slot and the second is reported.
    std::vector<bool> taken(parameters.size());
    std::string unused;
    for (const auto& value : _values) {
        bool fits = false;
        for (std::size_t p = 0; p < parameters.size() && !fits; ++p) {
            if (taken[p] || parameters[p] != std::type_index(value.type())) continue;
            taken[p] = fits = true;
        }
        if (fits) continue;
        if (!unused.empty()) unused += ", ";
        // Appended, not "x" + string: g++ 12 at -O3 warns falsely (-Wrestrict) about that operator+.
        unused.append("'").append(TypeName(value.type())).append("'");
    }
    if (unused.empty()) return;
    throw ArgumentError("No constructor parameter of '" + TypeName(constructed) +
                        "' takes the extra argument(s) " + unused + ".");
}

}  // namespace engine::detail
