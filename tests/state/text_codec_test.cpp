#include <gtest/gtest.h>

#include <string>

#include "state/text_codec.h"

namespace {

struct CodePageCase {
  const char* utf8;
  const char* cp1252;
};

class CodePage : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePage, RoundTripsTheGamesOwnCharacters) {
  const auto& c = GetParam();
  EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(c.cp1252));
  EXPECT_EQ(Cp1252ToUtf8(c.cp1252), std::string(c.utf8));
}

INSTANTIATE_TEST_SUITE_P(Characters, CodePage,
                         testing::Values(CodePageCase{"Land\xC2\xB4s End", "Land\xB4s End"},
                                         CodePageCase{"\xC3\x81", "\xC1"},
                                         CodePageCase{"F\xC3\xA4hnrich", "F\xE4hnrich"},
                                         CodePageCase{"a \xE2\x80\x93 b", "a \x96 b"},
                                         CodePageCase{"\xE2\x80\x9CSin\xE2\x80\x9D", "\x93Sin\x94"},
                                         CodePageCase{"\xE2\x82\xAC \xE2\x84\xA2 \xC5\xB8", "\x80 \x99 \x9F"},
                                         CodePageCase{"plain", "plain"}));

TEST(CodePage, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  bool lossy = true;
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all), &lossy), all);
  EXPECT_FALSE(lossy);
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  bool lossy = false;
  EXPECT_EQ(Utf8ToCp1252("\xE6\x98\x9F x", &lossy), "? x");  // a CJK character
  EXPECT_TRUE(lossy);
  EXPECT_EQ(Utf8ToCp1252("a\xFF"
                         "b"),
            "a?b");                           // broken UTF-8
  EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");  // overlong slash
}

TEST(ShortString, KeepsAtMost255CodePageBytesAndZeroPadding) {
  std::string name(300, 'x');
  name.replace(250, 2, "\xC3\xA4");  // an umlaut still counts as one byte
  const ShortStringRecord record = EncodeShortString(name);
  EXPECT_EQ(record[0], 255);
  EXPECT_EQ(record[251], 0xE4);
  const std::string back = DecodeShortString(record);
  EXPECT_EQ(Cp1252Length(back), 255u);
  EXPECT_EQ(back, TruncateCp1252(name, 255));

  const ShortStringRecord small = EncodeShortString("Land\xC2\xB4s End");
  EXPECT_EQ(small[0], 10);
  for (std::size_t i = 11; i < small.size(); ++i) EXPECT_EQ(small[i], 0) << i;
  EXPECT_EQ(DecodeShortString(small), "Land\xC2\xB4s End");
}

TEST(ShortString, EmptyText) {
  const ShortStringRecord record = EncodeShortString("");
  EXPECT_EQ(record[0], 0);
  EXPECT_EQ(DecodeShortString(record), "");
}

}  // namespace
