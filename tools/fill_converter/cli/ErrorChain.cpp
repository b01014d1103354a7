/*
 * Unwinds nested exceptions with a loop, rethrowing each one to read its message and then taking
 * the one nested in it; a null pointer gives an empty list.
 */
#include "tools/fill_converter/cli/ErrorChain.h"

namespace fill_converter {

std::vector<std::string> ErrorChain::Lines(std::exception_ptr error) {
    std::vector<std::string> lines;
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            lines.emplace_back(e.what());
            // Cleared first, so the loop ends when nothing is nested. The handler itself keeps e
            // alive.
            error = nullptr;
            try {
                std::rethrow_if_nested(e);
            } catch (...) {
                error = std::current_exception();
            }
        } catch (...) {
            lines.emplace_back("неизвестная ошибка");
            error = nullptr;
        }
    }
    return lines;
}

}  // namespace fill_converter
