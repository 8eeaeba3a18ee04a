/*
 * Checks the two things the application passes on to a display, opening links and switching full
 * screen, with lambdas in the display's place. A link must first pass IsWebAddress; a refusal or a
 * failure is logged and returned as false.
 */
#include "host/services/application.h"

#include <gtest/gtest.h>

#include "host/core/log.h"

namespace {

// The scheme matches in either case and needs // and a host after it. A space, a control character
// or a byte outside ASCII anywhere refuses the whole address.
TEST(Application, OnlyWebAddressesWithAHostAndNoSpacesOrControlsAreLinks) {
  struct Case {
    const char* url;
    bool web;
  };
  const Case cases[] = {
      {"https://example.org", true},
      {"http://example.org/privacy?lang=en#top", true},
      {"HTTPS://Example.org/A", true},
      {"http://localhost:8080/x", true},
      {"https://", false},
      {"https:///path", false},
      {"http:example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:a@example.org", false},
      {"ftp://example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\t", false},
      {"https://example.org/;rm -rf ~", false},
      {"https://ex\xC3\xA4mple.org", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(host::Application::IsWebAddress(c.url), c.web) << c.url;
  // Well formed but for its 3020 characters: length alone can refuse an address.
  EXPECT_FALSE(host::Application::IsWebAddress("https://example.org/" + std::string(3000, 'a')));
}

TEST(Application, ARefusedOrFailedLinkIsLoggedAndReportedAndNeverReachesTheOpener) {
  host::Application app;
  host::Log::Clear();
  EXPECT_FALSE(app.OpenLink("https://example.org"));  // no display that opens links
  EXPECT_TRUE(host::Log::Contains("Link could not be opened: 'https://example.org'"));
  std::vector<std::string> opened;
  bool works = true;
  app.SetLinkOpener([&](const std::string& url) {
    opened.push_back(url);
    return works;
  });
  host::Log::Clear();
  EXPECT_FALSE(app.OpenLink("file:///etc/passwd"));
  EXPECT_TRUE(host::Log::Contains("Link refused"));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(app.OpenLink("https://example.org"));
  // The opener holds this flag by reference, so the same opener now reports failure.
  works = false;
  EXPECT_FALSE(app.OpenLink("https://example.org/gone"));
  EXPECT_TRUE(host::Log::Contains("Link could not be opened: 'https://example.org/gone'"));
  // The failed link did reach the opener; the refused one did not.
  EXPECT_EQ(opened.size(), 2u);
}

TEST(Application, FullScreenGoesThroughTheDisplaysHandlerOrIsRemembered) {
  host::Application app;
  app.SetFullscreen(true);
  EXPECT_TRUE(app.fullscreen());
  bool shown = false;
  app.SetFullscreenHandler([&](bool on) { shown = on; }, [&] { return shown; });
  // The true remembered earlier is neither returned nor pushed to the display when the handlers
  // arrive.
  EXPECT_FALSE(app.fullscreen());  // the display says what it is
  app.SetFullscreen(true);
  EXPECT_TRUE(shown);
}

}  // namespace
