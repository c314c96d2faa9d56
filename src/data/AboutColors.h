#pragma once

#include <QtGlobal>
#include <array>
#include <cstddef>
#include <functional>

enum class Channel { Red, Green, Blue };

// The about box's background color, whose parts drift up and down at random,
// and the three bars that show them.
class AboutColors
{
public:
    // A number in [0, 1); Clock::random fits, and tests fix it.
    using Random = std::function<double()>;

    struct Bar
    {
        int top;    // twips
        int height; // twips; the lower edge stays put, so the bar grows upward
    };

    // Each part from 112 to 223, all rising.
    void start(const Random &random);
    // Red by 1, green by 1 or 2, blue by 1 to 3, each turning at 224 and below 114.
    void step(const Random &random);

    int level(Channel channel) const { return m_levels[index(channel)]; }
    bool isFalling(Channel channel) const { return m_falling[index(channel)]; }
    Bar bar(Channel channel) const;

private:
    static constexpr std::size_t index(Channel channel) { return static_cast<std::size_t>(channel); }

    std::array<int, 3> m_levels{255, 255, 255}; // white, as the box shows before its first color
    std::array<bool, 3> m_falling{};
};
