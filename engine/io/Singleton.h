// Gives a class one process-wide instance, created on first use.
#pragma once

namespace qen {

template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance()
    {
        // Never destroyed: the managers refer to each other, so no order of destruction at exit would be safe.
        static union Immortal {
            T instance;
            Immortal() : instance() {}
            ~Immortal() {}
        } immortal;
        return immortal.instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace qen
