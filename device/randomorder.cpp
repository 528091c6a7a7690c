#include "device/randomorder.h"

#include <QRandomGenerator>

#include <utility>

namespace faunapad {

namespace {

// A well-mixed 64-bit hash (splitmix64's finaliser).
std::uint64_t mix(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

constexpr int FeistelRounds = 4;

// A bijection of the numbers of 2 * halfBits bits: a Feistel network whose round function
// hashes the seed, the round and one half.
std::uint64_t feistel(std::uint64_t seed, int halfBits, std::uint64_t value)
{
    const std::uint64_t mask = (std::uint64_t{1} << halfBits) - 1;
    std::uint64_t left = value >> halfBits;
    std::uint64_t right = value & mask;
    for (int round = 0; round < FeistelRounds; ++round) {
        const std::uint64_t mixed = mix(seed ^ mix(right + static_cast<std::uint64_t>(round)));
        const std::uint64_t next = left ^ (mixed & mask);
        left = right;
        right = next;
    }
    return (left << halfBits) | right;
}

} // namespace

RandomOrder::RandomOrder()
    : RandomOrder([] { return QRandomGenerator::global()->generate64(); })
{}

RandomOrder::RandomOrder(SeedSource seeds)
    : m_seeds(std::move(seeds))
{}

// The network permutes a domain of at least `count` numbers (fewer than four times as many);
// walking the cycle from `index` until it falls below `count` restricts it to 0 .. count - 1.
int RandomOrder::permuted(std::uint64_t seed, int count, int index)
{
    int halfBits = 1;
    while ((std::uint64_t{1} << (2 * halfBits)) < static_cast<std::uint64_t>(count))
        ++halfBits;
    std::uint64_t value = static_cast<std::uint64_t>(index);
    do
        value = feistel(seed, halfBits, value);
    while (value >= static_cast<std::uint64_t>(count));
    return static_cast<int>(value);
}

void RandomOrder::beginPass(int topicCount)
{
    // A pass does not begin with the topic the last one ended with, where there is a choice;
    // a few seeds are enough, since each begins with it at a chance of one in topicCount.
    std::uint64_t seed = m_seeds();
    for (int tries = 0; tries < 16 && topicCount > 1 && m_state.topicCount == topicCount &&
                        permuted(seed, topicCount, 0) + 1 == m_state.last;
         ++tries)
        seed = m_seeds();
    m_state.seed = seed;
    m_state.position = 0;
    m_state.topicCount = topicCount;
}

int RandomOrder::next(int topicCount)
{
    if (topicCount <= 0)
        return 0;
    if (m_state.topicCount != topicCount || m_state.position >= topicCount)
        beginPass(topicCount);
    const int ordinal = permuted(m_state.seed, topicCount, m_state.position) + 1;
    ++m_state.position;
    m_state.last = ordinal;
    return ordinal;
}

void RandomOrder::restore(const State &state)
{
    const bool fits = state.topicCount > 0 && state.position >= 0 &&
                      state.position <= state.topicCount && state.last >= 0 &&
                      state.last <= state.topicCount;
    m_state = fits ? state : State{};
}

} // namespace faunapad
