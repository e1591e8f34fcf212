/*
 * Pins down how floats become text and how text becomes floats again. FormatFloat is checked
 * against fixed examples, then against random bit patterns fed back through ParseFloat. ParseFloat
 * is also checked alone, for the words it accepts and those it refuses.
 */
#include "app/script/number_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace ih::test {
namespace {

// Plain and exponent forms compete on length: 0.0001 takes six characters and 1e-04 five, so the
// exponent wins; 0.001 ties with 1e-03 at five and stays plain.
TEST(NumberText, FloatsPrintAsTheShortestTextThatReadsBack) {
  const std::vector<std::pair<float, std::string>> cases = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {1.0f, "1"},
      {-2.5f, "-2.5"},
      {0.1f, "0.1"},
      {100.0f, "100"},
      {0.0001f, "1e-04"},
      {0.001f, "0.001"},
      {1e6f, "1e+06"},
      {123456.0f, "123456"},
      {1.5e-5f, "1.5e-05"},
      {240823472.0f, "240823472"},
      {16777216.0f, "16777216"},
      {3.4e38f, "3.4e+38"},
      {1.0f / 3.0f, "0.33333334"},
      {0.25f, "0.25"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatFloat(value), text) << text;
}

TEST(NumberText, EveryPrintedFloatReadsBackAsItself) {
  // The fixed seed makes each run test the same values.
  std::mt19937 bits(17);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t word = static_cast<std::uint32_t>(bits());
    float value = 0.0f;
    // Random bits, not random numbers, reach tiny and huge exponents alike. They can also form
    // infinities and NaNs, which are skipped.
    std::memcpy(&value, &word, sizeof value);
    if (!std::isfinite(value)) continue;
    float back = 0.0f;
    ASSERT_TRUE(ParseFloat(FormatFloat(value), back)) << FormatFloat(value);
    EXPECT_EQ(back, value == 0.0f ? 0.0f : value) << FormatFloat(value);
  }
}

TEST(NumberText, OnlyPlainDecimalWordsReadAsFloats) {
  const std::vector<std::pair<std::string, float>> read = {{"2", 2.0f},  {"-0.5", -0.5f}, {"1e-3", 0.001f},
                                                           {".5", 0.5f}, {"5.", 5.0f},    {"1E+3", 1000.0f}};
  for (const auto& [text, expected] : read) {
    float value = 0.0f;
    EXPECT_TRUE(ParseFloat(text, value)) << text;
    EXPECT_EQ(value, expected) << text;
  }
  for (const std::string text :
       {"", "+1", " 1", "1 ", "0x10", "inf", "nan", "1e", "e5", "-", ".", "1.5.2", "1e400", "--1"}) {
    // A refused word must leave the caller's value alone, even when it starts like a number, as
    // 1.5.2 does.
    float value = 7.0f;
    EXPECT_FALSE(ParseFloat(text, value)) << "'" << text << "'";
    EXPECT_EQ(value, 7.0f) << "'" << text << "'";
  }
}

}  // namespace
}  // namespace ih::test
