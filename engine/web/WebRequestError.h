#pragma once
// A request that could not be made at all (a malformed address, a scheme the facility does not serve).

#include "engine/core/Errors.h"

namespace engine {

class WebRequestError : public Error {
public:
    using Error::Error;
};

}  // namespace engine
