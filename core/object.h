// The root of the system's class families and the error raised for an index outside a list.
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

// Raised when a list is read or written at an index outside 0 to count - 1.
class List_Index_Error : public std::out_of_range {
public:
    explicit List_Index_Error(long index)
        : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}
};

}  // namespace qzv
