#include <gtest/gtest.h>

#include <zkplatform/characters.h>

namespace {

TEST(Characters, CombiningMarksAreTheMarkCategories)
{
    struct Case {
        char32_t c;
        bool mark;
    };
    for (Case const c : {Case{U'\u0301', true},   // combining acute accent
                         Case{U'\u0323', true},   // combining dot below
                         Case{U'\u0903', true},   // a spacing vowel sign
                         Case{U'\u20DD', true},   // an enclosing circle
                         Case{U'\uFE0F', true},   // a variation selector
                         Case{U'e', false}, Case{U'\u00E9', false}, Case{U'\u02CA', false},  // a modifier letter
                         Case{U'\U0001F600', false}, Case{U'\uFFFD', false}, Case{char32_t(0x110000), false}})
        EXPECT_EQ(zkplatform::isCombiningMark(c.c), c.mark) << std::hex << uint32_t(c.c);
}

}  // namespace
