/*
 * Checks that the text of a TextError puts the known parts of its place before the message, and
 * that its accessors return the parts separately.
 */
#include <gtest/gtest.h>

#include "platform/text/TextError.h"

namespace gorvak::test {
namespace {

// Tools and logs print the place the same way for every reader.
TEST(TextErrorTest, WhatNamesAsMuchOfThePlaceAsIsKnown) {
  const struct {
    TextError error;
    const char* what;
  } cases[] = {
      {TextError("Scenes/Yard.scene", 2, 3, "unknown component class"), "Scenes/Yard.scene:2:3: unknown component class"},
      {TextError("r.txt", 4, "layer before any sound"), "r.txt:4: layer before any sound"},
      {TextError("Walk.clip", 0, "cannot read the file: No such file or directory"),
       "Walk.clip: cannot read the file: No such file or directory"},
      {TextError("", 2, 5, "Missing value for key Cash on line 2"), "Missing value for key Cash on line 2"},
  };
  for (const auto& c : cases) EXPECT_STREQ(c.error.what(), c.what);
  const TextError error("a.txt", 7, 9, "odd");
  EXPECT_EQ(error.file(), "a.txt");
  EXPECT_EQ(error.line(), 7);
  EXPECT_EQ(error.column(), 9);
  EXPECT_EQ(error.message(), "odd");
}

}  // namespace
}  // namespace gorvak::test
