#pragma once

#include <cstdint>
#include <random>

#include <QPoint>
#include <QRect>

// The one source of chance of a soak session. Everything random is drawn from
// it in a fixed order, so the same seed plays the same session again. The
// draws use plain modulo arithmetic on the Mersenne twister, whose output the
// C++ standard fixes, so a seed replays alike with every standard library.
class Dice
{
public:
    explicit Dice(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    // 0 to n - 1.
    int below(int n) { return n <= 1 ? 0 : int(m_engine() % std::uint32_t(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    // A point of the rectangle, its right and bottom edges included.
    QPoint pointIn(const QRect &rect)
    {
        return {between(rect.left(), rect.left() + rect.width()), between(rect.top(), rect.top() + rect.height())};
    }

    template <typename T, std::size_t N>
    const T &pick(const T (&choices)[N])
    {
        return choices[below(int(N))];
    }

private:
    std::mt19937 m_engine;
};
