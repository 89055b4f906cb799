#ifndef ZK_UNIT_METRIC_TEXT_H
#define ZK_UNIT_METRIC_TEXT_H

#include <array>
#include <cstddef>

#include "zkString_v3.h"

namespace zkGRAPH {

// The reading both unit classes share: a number followed by the name of one of a class's
// units, turned into that class's base unit.
class zkUnitMetricText {
public:
    zkUnitMetricText() = delete;

    // The square factor table of units of the given sizes: row = the unit converted from,
    // column = the unit converted to, each entry one division of the two sizes.
    template <std::size_t N>
    static constexpr std::array<std::array<double, N>, N> factorTable(double const (&sizes)[N])
    {
        std::array<std::array<double, N>, N> table{};
        for (std::size_t from = 0; from < N; ++from)
            for (std::size_t to = 0; to < N; ++to)
                table[from][to] = sizes[from] / sizes[to];
        return table;
    }

    // A bare number is already in the base unit. Factors is the class's square table
    // (row = unit read, column = unit wanted), names its unit names by id - 1. A text
    // without a digit or with an unknown unit name throws errorID with the details "s" or
    // "metric".
    static double toBase(zkString_v3 const& text, char const* const* names, long numOfMetrics,
                         double const* factors, long baseMetricID, long errorID,
                         char const* sourceName);
    // The value times the factor of the id's row and the base unit's column; an id
    // outside 1 to numOfMetrics throws errorID with the detail "metricID".
    static double toBase(double value, long metricID, long numOfMetrics, double const* factors,
                         long baseMetricID, long errorID, char const* sourceName);
};

} // namespace zkGRAPH

#endif
