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

// How UTF-8 is read: one code page byte (or '?') per character, and one '?'
// per byte of a broken, overlong, surrogate or too large sequence.
TEST(CodePage, Utf8IsReadCharacterByCharacterAndBrokenBytesOneByOne) {
  struct Case {
    const char* utf8;
    const char* cp1252;
    bool lossy;
  };
  const Case cases[] = {
      {"\x7F", "\x7F", false},
      {"\xC2\x80", "?", true},  // U+0080: no byte of the code page
      {"\xC2\x81", "\x81", false},
      {"\xC2\xA0", "\xA0", false},
      {"\xC3\xBF", "\xFF", false},
      {"\xC4\x80", "?", true},                  // U+0100
      {"\xDF\xBF", "?", true},                  // U+07FF, the last of two bytes
      {"\xE0\xA0\x80", "?", true},              // U+0800, the first of three
      {"\xE2\x82\xAC", "\x80", false},          // the euro sign
      {"\xE2\x84\xA2", "\x99", false},          // the trade mark sign
      {"\xED\x9F\xBF", "?", true},              // U+D7FF
      {"\xED\xA0\x80", "???", true},            // U+D800, a surrogate
      {"\xED\xBF\xBF", "???", true},            // U+DFFF
      {"\xEE\x80\x80", "?", true},              // U+E000
      {"\xEF\xBF\xBF", "?", true},              // U+FFFF
      {"\xF0\x90\x80\x80", "?", true},          // U+10000, the first of four
      {"\xF4\x8F\xBF\xBF", "?", true},          // U+10FFFF, the last there is
      {"\xF4\x90\x80\x80", "????", true},       // beyond U+10FFFF
      {"\xC1\xBF", "??", true},                 // overlong U+007F
      {"\xE0\x9F\xBF", "???", true},            // overlong U+07FF
      {"\xF0\x8F\xBF\xBF", "????", true},       // overlong U+FFFF
      {"\xF8\x88\x80\x80\x80", "?????", true},  // no lead byte of five
      {"\x80x", "?x", true},                    // a continuation byte alone
      {"\xC3\x41", "?A", true},                 // a lead byte without its continuation
      {"\xE2\x28\xA1", "?(?", true},
      {"\xE2\x82\x28", "?\?(", true},
      {"\xF0\x90\x80\x28", "??\?(", true},
      {"a\xC3", "a?", true},  // cut at the end
      {"a\xE2\x82", "a??", true},
      {"a\xF0\x90\x80", "a???", true},
      {"x\xC3\xA4", "x\xE4", false},  // a whole character at the very end
      {"x\xF0\x9F\x98\x80y", "x?y", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
    bool lossy = !c.lossy;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, &lossy), c.cp1252);
    EXPECT_EQ(lossy, c.lossy);
    EXPECT_EQ(Cp1252Length(c.utf8), std::string(c.cp1252).size());
  }
  // A cut keeps whole characters: the first three here are of two, three and four bytes.
  EXPECT_EQ(TruncateCp1252("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80x", 3), "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(TruncateCp1252("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80x", 2), "\xC3\xA4\xE2\x82\xAC");
  EXPECT_EQ(TruncateCp1252("ab", 5), "ab");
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
