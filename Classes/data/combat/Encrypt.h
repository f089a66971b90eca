// The numbers of a fight, kept XOR a random mask that is drawn anew at every change, so that a memory scanner cannot
// find them. Masks come from lrand48(), two draws each: main thread only.
#pragma once

#include <bit>
#include <cstdint>

namespace qen {

/// Thirty-two bits that are never in memory as they are. A copy keeps its source's mask.
class MaskedWord {
public:
    explicit MaskedWord(std::uint32_t bits) : m_stored(bits) { encrypt(); }

    std::uint32_t bits() const { return m_stored ^ m_mask; }

private:
    void encrypt();

    std::uint32_t m_stored;
    std::uint32_t m_mask = 0;
};

/// Arithmetic wraps around on overflow.
class EncryptInt {
public:
    EncryptInt(int value = 0) : m_word(static_cast<std::uint32_t>(value)) {}

    int getInt() const { return static_cast<int>(m_word.bits()); }

    bool operator>(const EncryptInt& other) const { return getInt() > other.getInt(); }
    bool operator<=(const EncryptInt& other) const { return getInt() <= other.getInt(); }

    EncryptInt operator+(const EncryptInt& other) const { return wrapped(wide() + other.wide()); }
    EncryptInt operator-(const EncryptInt& other) const { return wrapped(wide() - other.wide()); }
    EncryptInt operator*(const EncryptInt& other) const { return wrapped(wide() * other.wide()); }
    /// Truncates toward zero. Dividing by 0 gives 0.
    EncryptInt operator/(const EncryptInt& other) const { return wrapped(other.wide() ? wide() / other.wide() : 0); }

    EncryptInt& operator+=(const EncryptInt& other) { return *this = *this + other; }
    EncryptInt& operator-=(const EncryptInt& other) { return *this = *this - other; }
    EncryptInt& operator++() { return *this = wrapped(wide() + 1); }
    EncryptInt& operator--() { return *this = wrapped(wide() - 1); }

private:
    std::int64_t wide() const { return getInt(); }
    static int wrapped(std::int64_t value) { return static_cast<int>(value); }

    MaskedWord m_word;
};

class EncryptFloat {
public:
    EncryptFloat(float value = 0) : m_word(std::bit_cast<std::uint32_t>(value)) {}

    float getFloat() const { return std::bit_cast<float>(m_word.bits()); }

    bool operator<(const EncryptFloat& other) const { return getFloat() < other.getFloat(); }
    EncryptFloat& operator+=(const EncryptFloat& other) { return *this = getFloat() + other.getFloat(); }

private:
    MaskedWord m_word;
};

} // namespace qen
