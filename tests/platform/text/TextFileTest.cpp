/*
 * Checks that a whole file is read without changing a byte, that a failed read names the file, and
 * that the UTF-8 mark is removed only in a separate step.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "../../TestTempDir.h"
#include "TextFault.h"
#include "platform/text/TextError.h"
#include "platform/text/TextFile.h"

namespace gorvak::test {
namespace {

TEST(TextFileTest, ReadsEveryByteAndNamesWhatCannotBeRead) {
  TestTempDir dir("text-file");
  // The length is given because a string built from the literal alone would stop at the \0.
  const std::string bytes("\xEF\xBB\xBFline\r\n\0tail", 13);
  std::ofstream(dir.path() / "a.txt", std::ios::binary) << bytes;
  EXPECT_EQ(ReadWholeFile(dir.path() / "a.txt"), bytes);
  std::ofstream(dir.path() / "empty.txt", std::ios::binary);
  EXPECT_EQ(ReadWholeFile(dir.path() / "empty.txt"), "");

  const std::string missing = (dir.path() / "none.txt").string();
  EXPECT_EQ(FaultOf([&] { ReadWholeFile(missing); }), missing + ": cannot read the file: No such file or directory");
  // The second argument replaces the real path in the message.
  EXPECT_EQ(FaultOf([&] { ReadWholeFile(missing, "Texts/None.txt"); }),
            "Texts/None.txt: cannot read the file: No such file or directory");
  EXPECT_EQ(FaultOf([&] { ReadWholeFile(dir.path(), "Texts"); }), "Texts: cannot read the file: it is a folder");

  EXPECT_EQ(StripUtf8Bom(bytes).substr(0, 4), "line");
  // Two of the mark's three bytes are not a mark, so they stay.
  EXPECT_EQ(StripUtf8Bom("\xEF\xBB"), "\xEF\xBB");
}

}  // namespace
}  // namespace gorvak::test
