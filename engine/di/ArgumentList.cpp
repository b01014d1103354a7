/*
 * Matches extra constructor arguments to parameter types one to one, by exact type, and reports
 * all those left over in one error. It only reads the values and marks none as used, so Take can
 * still serve them afterwards.
 */
#include "engine/di/ArgumentList.h"

#include "engine/core/Errors.h"
#include "engine/di/TypeName.h"

namespace engine::detail {

void ArgumentList::CheckFits(const std::vector<std::type_index>& parameters,
                             std::type_index constructed) const {
    std::vector<bool> taken(parameters.size());
    std::string unused;
    for (const auto& value : _values) {
        bool fits = false;
        for (std::size_t p = 0; p < parameters.size() && !fits; ++p) {
            // For parameters {int, float} and arguments 1 and 2, the first int takes slot 0 and
            // the second is reported.
            if (taken[p] || parameters[p] != std::type_index(value.type())) continue;
            taken[p] = fits = true;
        }
        if (fits) continue;
        if (!unused.empty()) unused += ", ";
        unused += "'" + TypeName(value.type()) + "'";
    }
    if (unused.empty()) return;
    throw ArgumentError("No constructor parameter of '" + TypeName(constructed) +
                        "' takes the extra argument(s) " + unused + ".");
}

}  // namespace engine::detail
