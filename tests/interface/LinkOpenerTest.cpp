#include <string>

#include <gtest/gtest.h>

#include "interface/LinkOpener.h"
#include "platform/core/Log.h"

namespace gorvak::test {
namespace {

struct AddressCase {
  const char* url;
  bool web;
};

class LinkOpenerTest : public ::testing::TestWithParam<AddressCase> {};

// Only http and https addresses of one word are handed on; anything else
// (a file, a script, a localization key that found no text) is refused.
TEST_P(LinkOpenerTest, HandsOnOnlyWebAddresses) {
  EXPECT_EQ(LinkOpener::IsWebAddress(GetParam().url), GetParam().web) << GetParam().url;
  // Without a window nothing is ever opened.
  LogCapture log;
  EXPECT_FALSE(LinkOpener::Open(GetParam().url));
  EXPECT_EQ(log.Contains(LogLevel::Warning, "Not a web address"), !GetParam().web);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, LinkOpenerTest,
    ::testing::Values(AddressCase{"https://gorvak.example/rate", true}, AddressCase{"http://gorvak.example", true},
                      AddressCase{"HTTPS://gorvak.example", true}, AddressCase{"https://", false},
                      AddressCase{"", false}, AddressCase{"BrandingURL", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"https://a.example/ --foo", false}, AddressCase{"https://a.example/\nb", false}));

}  // namespace
}  // namespace gorvak::test
