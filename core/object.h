// The root of the system's class families, their creator Make, and the errors that lists raise.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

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

namespace object_detail {

// The most derived class of every object Make builds: only a derived class reaches the protected
// constructors, so Make is the one way to build such an object.
template <class T>
class Made final : public T {
public:
    template <class... Args>
    explicit Made(Args&&... args) : T(std::forward<Args>(args)...) {}
};

}  // namespace object_detail

// The creator of the class families whose creation routine (create) dispatches virtually. Their
// constructors are protected and only set the fields; Make constructs the object, then runs its
// create with full virtual dispatch. (Components have their own Make, which takes the owner.)
template <class T, class... Args>
requires std::is_base_of_v<Object, T> std::unique_ptr<T> Make(Args&&... args) {
    std::unique_ptr<T> object =
        std::make_unique<object_detail::Made<T>>(std::forward<Args>(args)...);
    object->create();
    return object;
}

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
