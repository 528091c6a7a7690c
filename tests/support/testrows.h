#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace faunapad::test {

// The label of a row of a parameterised test: its `label` member. A row type keyed by another
// member gives its own rowLabel() beside it.
template <typename Row> auto rowLabel(const Row &row) -> decltype(std::string(row.label))
{
    return std::string(row.label);
}

// Prints a row by its label in test listings and failures, instead of its bytes. Test files
// bring it in with `using faunapad::test::operator<<;` beside their row types.
template <typename Row>
auto operator<<(std::ostream &out, const Row &row) -> decltype(rowLabel(row), out)
{
    return out << rowLabel(row);
}

// Names each row of a parameterised test by its label, every character a test name cannot
// hold turned into '_':
//     INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, ::testing::ValuesIn(Rows), RowName());
struct RowName
{
    template <typename Row> std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        std::string name = rowLabel(info.param);
        for (char &c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    }
};

} // namespace faunapad::test
