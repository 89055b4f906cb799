/*
 * Checks two small value classes whose state is either a special word or a concrete value. An
 * orientation is automatic or an angle in radians, and a clock value is unset, indefinite or a
 * text. Both are driven through their constructors and setters, then read back through getters,
 * toString, clones and the debug dump.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "zkClockValue.h"
#include "zkMath.h"
#include "zkOrientation.h"
#include "zkSerialize.h"

using namespace zkGRAPH;

namespace {

TEST(zkOrientation, AutomaticOrAFixedAngle)
{
    EXPECT_TRUE(zkOrientation(0L).getIsAutomatic());
    // A long is a code and not an angle: 0 means automatic, and another value such as 90 gives a
    // fixed angle of 0.0. Angles have to be passed as double.
    for (long value : {1L, -1L, 90L}) {
        zkOrientation const o(value);
        EXPECT_FALSE(o.getIsAutomatic()) << value;
        EXPECT_EQ(0.0, o.getAngle()) << value;
    }
    zkOrientation o = zkOrientation::automatic();
    EXPECT_TRUE(o.getIsAutomatic());
    EXPECT_EQ("auto", o.toString().getStringSTL());
    o.set(2L);
    EXPECT_FALSE(o.getIsAutomatic());
    EXPECT_EQ(0.0, o.getAngle());
    o.set(1.25);
    EXPECT_EQ(1.25, o.getAngle());
    // The cast picks the long overload. The angle was 1.25 before, so reading 0.0 afterwards shows
    // that switching to automatic also clears it.
    o.set(static_cast<long>(zkOrientation::cAutomatic()));
    EXPECT_TRUE(o.getIsAutomatic());
    EXPECT_EQ(0.0, o.getAngle());

    zkOrientation const half = zkOrientation::deg(180.0);
    // The tolerance is about two steps of a double near pi, enough for rounding in 180 * pi / 180.
    EXPECT_NEAR(zkMath::kPi100, half.getAngle(), 1e-15);
    EXPECT_EQ("3.14159", half.toString().getStringSTL());
    EXPECT_EQ("0.785398", zkOrientation::deg(45.0).toString().getStringSTL());
    EXPECT_EQ(0.5, zkOrientation::rad(0.5).getAngle());
    std::unique_ptr<zkOrientation> const copy(half.clone());
    EXPECT_EQ(half.getAngle(), copy->getAngle());
    EXPECT_FALSE(copy->getIsAutomatic());

    std::string const text =
        half.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("kAutomatic")) << text;
    EXPECT_NE(std::string::npos, text.find("mAngle:       3.14159")) << text;
    EXPECT_TRUE(half.serialize(zkSerialize::kTargetDebug, 3, 0, 0, zkString_v3()).isEmpty());
}

TEST(zkClockValue, TextsSecondsAndIndefinite)
{
    zkClockValue value;
    EXPECT_FALSE(value.hasValue());
    EXPECT_TRUE(value.toString().isEmpty());
    // Indefinite counts as having a value, yet getValue stays empty; the word appears through
    // toString. Setting 0.5 later drops the indefinite state.
    value.setToIndefinite();
    EXPECT_TRUE(value.hasValue());
    EXPECT_TRUE(value.getValue().isEmpty());
    EXPECT_EQ("indefinite", value.toString().getStringSTL());
    value.setValue(0.5);
    EXPECT_FALSE(value.getIsIndefinite());
    EXPECT_EQ("0.5", value.getValue().getStringSTL());

    EXPECT_EQ("1", zkClockValue(1.0).getValue().getStringSTL());
    EXPECT_EQ("2.5", zkClockValue(2.5).getValue().getStringSTL());
    // Seconds are formatted with six significant digits, so 1234567 loses its last digit. A text
    // such as 3s is kept as given, unit included.
    EXPECT_EQ("1.23457e+06", zkClockValue(1234567.0).getValue().getStringSTL());
    EXPECT_EQ("1e-05", zkClockValue(0.00001).getValue().getStringSTL());
    zkClockValue const given(zkString_v3("3s"));
    EXPECT_EQ("3s", given.toString().getStringSTL());
    std::unique_ptr<zkClockValue> const copy(given.clone());
    EXPECT_EQ("3s", copy->getValue().getStringSTL());
    value = given;
    EXPECT_EQ("3s", value.toString().getStringSTL());

    std::string const text =
        given.serialize(zkSerialize::kTargetDebug, 3, 1, 0, zkString_v3()).getStringSTL();
    EXPECT_NE(std::string::npos, text.find("mIsIndefinite")) << text;
    EXPECT_NE(std::string::npos, text.find("3s")) << text;
}

} // namespace
