/*
 * Checks which addresses are handed on to be opened, without starting a browser. The fixture swaps
 * in a launcher that records each address in opened_ and reports success, so a test can compare
 * the result of Open with what got through. Launcher and on/off switch are static, shared by all
 * the tests.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/LinkOpener.h"

namespace gorvak::test {
namespace {

struct AddressCase {
  const char* url;
  bool web;
};

class LinkOpenerTest : public ::testing::TestWithParam<AddressCase> {
 protected:
  void SetUp() override {
    LinkOpener::SetLauncher([this](const std::string& url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The launcher holds this fixture's pointer and must not outlive it. Switching off again gives
    // the next test the state OpensNothingWhileOff starts from.
    LinkOpener::SetLauncher(nullptr);
    LinkOpener::SetEnabled(false);
  }
  std::vector<std::string> opened_;
};

// Only http and https addresses reach the opener, whole and unchanged.
TEST_P(LinkOpenerTest, OpensOnlyWebAddresses) {
  LinkOpener::SetEnabled(true);
  const LinkOpener::Result result = LinkOpener::Open(GetParam().url, "Test");
  EXPECT_EQ(result == LinkOpener::Result::Opened, GetParam().web);
  EXPECT_EQ(opened_.size(), GetParam().web ? 1u : 0u);
  if (GetParam().web) {
    EXPECT_EQ(opened_[0], GetParam().url);
  }
}

// A web scheme alone is not enough: a missing host, capitals in the scheme, a space, a quote or a
// line break each refuse the address.
INSTANTIATE_TEST_SUITE_P(Addresses, LinkOpenerTest,
                         ::testing::Values(AddressCase{"https://gorvak.example/rate", true},
                                           AddressCase{"http://gorvak.example", true},
                                           AddressCase{"https://", false}, AddressCase{"", false},
                                           AddressCase{"BrandingURL", false},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"HTTPS://gorvak.example", false},
                                           AddressCase{"https://a.example/ --foo", false},
                                           AddressCase{"https://a.example/\"); x(\"", false},
                                           AddressCase{"https://a.example/\nb", false}));

// Runs once without a parameter, so GetParam() must not be used here.
TEST_F(LinkOpenerTest, OpensNothingWhileOff) {
  EXPECT_EQ(LinkOpener::Open("https://gorvak.example", "Test"), LinkOpener::Result::Disabled);
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
}  // namespace gorvak::test
