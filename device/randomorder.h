#pragma once

#include <cstdint>
#include <functional>

namespace faunapad {

// The order of the random picks: every pass over the topics shows each topic once, in an order
// of its own, before the next pass begins. The order is a permutation of the ordinals computed
// from a seed, so that the state is three numbers whatever the number of topics. A new pass,
// or a data file with another number of topics, takes a new seed.
class RandomOrder
{
public:
    // Where the picks stand: the seed of this pass, how many of its picks were made, and the
    // number of topics it was made for (0: no pass begun).
    struct State
    {
        std::uint64_t seed = 0;
        int position = 0;
        int topicCount = 0;
        // The ordinal picked last, so that a new pass does not begin with it.
        int last = 0;
    };

    using SeedSource = std::function<std::uint64_t()>;

    // Seeds from the system's random generator, or from `seeds` (for tests).
    RandomOrder();
    explicit RandomOrder(SeedSource seeds);

    // The ordinal, from 1 to `topicCount`, of the next pick; 0 when there are no topics.
    int next(int topicCount);

    const State &state() const { return m_state; }
    // Continues from a remembered state; one that does not fit is taken as no pass begun.
    void restore(const State &state);

    // Position `index` (from 0) of the permutation of 0 .. count - 1 that `seed` makes.
    static int permuted(std::uint64_t seed, int count, int index);

private:
    void beginPass(int topicCount);

    SeedSource m_seeds;
    State m_state;
};

} // namespace faunapad
