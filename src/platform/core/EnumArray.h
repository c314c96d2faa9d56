#pragma once

#include <array>
#include <cstddef>

// An array whose slots mean different things, indexed by the enum that names them.
template <typename Enum, typename T, std::size_t N>
struct EnumArray : std::array<T, N>
{
    using std::array<T, N>::operator[];
    T &operator[](Enum at) { return std::array<T, N>::operator[](static_cast<std::size_t>(at)); }
    const T &operator[](Enum at) const
    {
        return std::array<T, N>::operator[](static_cast<std::size_t>(at));
    }
};
