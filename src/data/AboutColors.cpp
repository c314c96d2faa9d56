#include "data/AboutColors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int StartLevelBase = 112; // also the width of the start range
constexpr int FallFrom = 224;
constexpr int RiseBelow = 114;
constexpr int MinLevel = 113;
constexpr int MaxLevel = 255;
constexpr int BarBottom = 1730; // twips
constexpr int BarTwipsPerLevel = 10;
constexpr int BarBase = 1120; // twips below the bottom edge at level 0

int wholePart(double value) { return static_cast<int>(std::floor(value)); }

} // namespace

void AboutColors::start(const Random &random)
{
    for (int &level : m_levels)
        level = wholePart(StartLevelBase * random() + StartLevelBase);
    m_falling = {};
}

void AboutColors::step(const Random &random)
{
    // Drawn in this order, so that a fixed sequence of numbers gives a fixed walk.
    std::array<int, 3> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = wholePart(double(i + 1) * random() + 1);

    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        if (m_levels[i] >= FallFrom)
            m_falling[i] = true;
        else if (m_levels[i] < RiseBelow)
            m_falling[i] = false;
        m_levels[i] += m_falling[i] ? -steps[i] : steps[i];
        m_levels[i] = std::clamp(m_levels[i], MinLevel, MaxLevel);
    }
}

AboutColors::Bar AboutColors::bar(Channel channel) const
{
    const int height = BarTwipsPerLevel * level(channel) - BarBase;
    return {BarBottom - height, height};
}
