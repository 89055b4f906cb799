#ifndef ZKDATACONSTANTS_H
#define ZKDATACONSTANTS_H

namespace zkGRAPH {

// Constants of the chart data model.
class zkDataConstants
{
public:
    zkDataConstants() = delete;

    // Data items beyond plus or minus this limit are no valid values; it stays below the
    // largest double so the missing-item marker (minus that double) never counts.
    static constexpr double kDefaultNumberLimit = 0.99 * 1.7976931348623157e+308;
};

} // namespace zkGRAPH

#endif
