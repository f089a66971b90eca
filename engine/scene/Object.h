// The base of everything that is shared between owners, and the one way to create it.
#pragma once

#include <memory>

namespace qen {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The set-up that needs the object to be owned already: adding children, running actions, scheduling.
    virtual void init() {}
};

template <typename T, typename... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).init();
    return object;
}

/// Another owner of an object that make() created.
template <typename T>
std::shared_ptr<T> share(T& object)
{
    return {object.shared_from_this(), &object};
}

} // namespace qen
