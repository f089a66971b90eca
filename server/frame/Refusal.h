// How a service says no. A refusal ends the request at once, undoes all it has changed and becomes the reply's "rc".
#pragma once

namespace qen::server {

/// A result code. Each feature names its own beside their use: `constexpr Rc SoldOut{803};`.
/// The client shows most of them as the text "rc803", so each needs a line in content/texts/codes.csv.
enum class Rc : int {};

constexpr Rc SessionUnknown{31};
constexpr Rc SessionReplaced{32};
/// The server itself failed; the client offers to try again.
constexpr Rc ServerFault{100};
/// Nothing was stored, since the disk is full; the same request may be sent again once there is room.
constexpr Rc DiskFull{151};
/// Not signed, no such service, a parameter that is absent or absurd: trying again cannot help.
constexpr Rc BadRequest{109};

struct Refusal {
    Rc code;
};

[[noreturn]] inline void refuse(Rc code)
{
    throw Refusal{code};
}

inline void require(bool condition, Rc otherwise)
{
    if (!condition)
        refuse(otherwise);
}

/// What a search has found: `const ShopItem& goods = found(tables.m_shopItemMap.find(code), NoSuchGoods);`
template <typename T>
T& found(T* result, Rc otherwise = BadRequest)
{
    require(result != nullptr, otherwise);
    return *result;
}

} // namespace qen::server
