// The root of the system's class families and the errors that lists raise.
#pragma once

#include <stdexcept>
#include <string>

namespace qzv {

// Root object class: lists hold pointers to it, and destroying through it reaches the most
// derived destructor.
class Object {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;
};

// Raised when a list refuses an operation (a positional insert into a sorted list).
class List_Error : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Raised when a list is read or written at an index outside 0 to count - 1.
class List_Index_Error : public std::out_of_range {
public:
    explicit List_Index_Error(long index)
        : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}
};

}  // namespace qzv
