#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zkCurveFittingData.h"
#include "zkCurveFittingDataItem.h"
#include "zkFakeHost.h"
#include "zkFormatNumber_OLD.h"
#include "zkGR_GetCFValue.h"
#include "zkPluginEntry.h"

namespace {

class CFValues : public zkPluginFixture {
protected:
    std::string value(std::vector<std::string> const& args) { return call(zkGR_GetCFValue, args); }

    static std::string formatted(double v, std::wstring const& format = L"|u|")
    {
        return utf8(zkFormatNumber_OLD().toString(v, format));
    }
};

} // namespace

TEST_F(CFValues, ArgumentChecks)
{
    struct Case {
        std::vector<std::string> args;
        std::string text;
    };
    std::vector<Case> const cases = {
        {{"1", "1", "11", "1"}, "Invalid Type."},
        {{"1", "1", "-6", "99"}, "Invalid Type."},
        {{"1", "1", "1", "0"}, "Invalid coefficient index."},
        {{"1", "1", "1", "13"}, "Invalid coefficient index."},
        {{"1", "1", "-5", "4"}, "Invalid coefficient index."},
        {{"1", "1", "0", "1"}, formatted(0)},
        {{"1", "1", "-1", "1"}, formatted(0)},
        {{"1", "1", "-5", "1"}, ""},
    };
    for (Case const& c : cases)
        EXPECT_EQ(value(c.args), c.text) << c.args[2] << " " << c.args[3];
}

TEST_F(CFValues, ValuesOfTheLastDrawing)
{
    double const line[] = {1.5, 0.25};
    gCFData->attachItem(std::make_unique<zkCurveFittingDataItem>(1, 1, short(1), 0.875, 2L, line).get());
    gCFData->attachItem(std::make_unique<zkCurveFittingDataItem>(
                            1, 2, std::vector<double>{1, 2}, std::vector<double>{3, 4}, std::vector<double>{5, 6})
                            .get());
    EXPECT_EQ(value({"1", "1", "1", "1"}), formatted(0.875));
    EXPECT_EQ(value({"1", "1", "1", "2"}), formatted(1.5));
    EXPECT_EQ(value({"1", "1", "1", "3"}), formatted(0.25));
    EXPECT_EQ(value({"1", "1", "1", "7"}), formatted(0)) << "beyond the coefficients";
    EXPECT_EQ(value({"1", "1", "2", "1"}), formatted(0)) << "another type";
    EXPECT_EQ(value({"1", "3", "1", "1"}), formatted(0)) << "another series";
    EXPECT_EQ(value({"1", "1", "1", "2", "f2"}), formatted(1.5, L"|f2|"));
    EXPECT_EQ(value({"1", "1", "1", "2", ""}), formatted(1.5, L"||"));
    EXPECT_EQ(formatted(1.5, L"||"), "") << "an empty specifier writes nothing";
    // A specifier that is none gives the value in the default format, not an empty text.
    for (char const* none : {"zz", "f", "q2"})
        EXPECT_EQ(value({"1", "1", "1", "2", none}), formatted(1.5)) << none;
    EXPECT_EQ(value({"1", "2", "-5", "2", "zz"}), formatted(3) + "\n" + formatted(4) + "\n");
    EXPECT_EQ(value({"1", "2", "-5", "1"}), formatted(1) + "\n" + formatted(2) + "\n");
    EXPECT_EQ(value({"1", "2", "-5", "3"}), formatted(5) + "\n" + formatted(6) + "\n");
}
