// The system's own exception: raised where an operation cannot go on, carrying the message text.
#pragma once

#include <stdexcept>
#include <string>

namespace qzv {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace qzv
