// The one guard around every handler: a failure reaches the error box, with
// a full stop after a message whose last character sorts after ".".
#include "pages/handler_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/pages/fake_view.h"

namespace kelmora::test {
namespace {

TEST(ErrorBoxTextTest, AddsAFullStopOnlyAfterACharacterSortingAfterIt) {
  struct Case {
    std::string message, shown;
  };
  const Case cases[] = {
      {"Failed to create key \\Software\\Microsoft\\jishu",
       "Failed to create key \\Software\\Microsoft\\jishu."},
      {"Failed to get data for 'lihun'", "Failed to get data for 'lihun'"},  // ' sorts before .
      {"Ends with a full stop.", "Ends with a full stop."},
      {"Ends with a dash -", "Ends with a dash -"},
      {"Ends with a slash /", "Ends with a slash /."},
      {"数额过大", "数额过大."},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(errorBoxText(c.message), c.shown) << c.message;
}

TEST(HandlerGuardTest, AFailureEndsTheHandlerInTheErrorBoxAndTheProgramGoesOn) {
  Journal journal;
  FakeDesktop desktop{journal};
  std::vector<std::string> done;
  runGuarded(desktop, [&] {
    done.push_back("before");
    throw std::runtime_error("Failed to set data for 'lihun'");
  });
  runGuarded(desktop, [&] { throw 42; });
  runGuarded(desktop, [&] { done.push_back("next handler"); });
  EXPECT_EQ(done, (std::vector<std::string>{"before", "next handler"}));
  EXPECT_EQ(desktop.errors,
            (std::vector<std::string>{"Failed to set data for 'lihun'", "Unknown error."}));
}

}  // namespace
}  // namespace kelmora::test
