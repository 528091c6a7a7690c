#pragma once

namespace faunapad {

// Turns a to z into A to Z; every other character stays as it is. The search compares the
// typed keyword after this, and the pack tool warns about names that this cannot reach.
template <typename Char> constexpr Char upcaseAToZ(Char c)
{
    return c >= Char('a') && c <= Char('z') ? Char(c - Char('a') + Char('A')) : c;
}

} // namespace faunapad
