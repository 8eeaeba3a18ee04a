// The local advertising service: what each mode offers, and one result per advert.
#include "host/services/local_adverts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::AdvertResult;
using host::LocalAdverts;

struct Adverts : ::testing::Test {
  Adverts() {
    // The opener stands in for the screen that shows the card: it notes the placement and answers
    // with the current value of opens, which a test can change midway.
    adverts.SetCardOpener([this](const std::string& placement) {
      opened.push_back(placement);
      return opens;
    });
  }
  LocalAdverts::ResultCallback Record() {
    return [this](AdvertResult r) { results.push_back(r); };
  }
  LocalAdverts adverts;
  bool opens = true;
  std::vector<std::string> opened;
  std::vector<AdvertResult> results;
};

TEST_F(Adverts, EachModeAnswersReadinessAndAShowThatCannotHappenFailsAtOnce) {
  // Failing claims to be ready and then fails the show without opening a card, so a caller cannot
  // take readiness as a promise.
  struct Case {
    LocalAdverts::Mode mode;
    bool ready;
    std::size_t cards;
  } cases[] = {{LocalAdverts::Mode::Ready, true, 1}, {LocalAdverts::Mode::NotReady, false, 0}, {LocalAdverts::Mode::Failing, true, 0}};
  for (const Case& c : cases) {
    opened.clear();
    results.clear();
    adverts.SetMode(c.mode);
    EXPECT_EQ(adverts.IsReady("rewardedVideo"), c.ready);
    adverts.Show("rewardedVideo", Record());
    EXPECT_EQ(opened.size(), c.cards);
    // In the ready mode there is no result yet: the card is open and its outcome comes only
    // through Report.
    EXPECT_EQ(results, c.cards ? std::vector<AdvertResult>{} : std::vector{AdvertResult::Failed});
    // Without this the ready case's advert would still be showing when the next mode is tried.
    // With none showing, the call does nothing.
    adverts.Report(AdvertResult::Skipped);  // ends the one shown, if any
  }
}

TEST_F(Adverts, AShownAdvertReportsExactlyOnceAndASecondWhileItShowsFails) {
  adverts.Show("rewardedVideo", Record());
  EXPECT_TRUE(adverts.showing());
  EXPECT_FALSE(adverts.IsReady());
  std::vector<AdvertResult> second;
  adverts.Show({}, [&](AdvertResult r) { second.push_back(r); });
  // The refused show answers its own callback at once and leaves the first advert and its
  // placement alone.
  EXPECT_EQ(second, std::vector{AdvertResult::Failed});
  EXPECT_EQ(adverts.placement(), "rewardedVideo");

  adverts.Report(AdvertResult::Finished);
  // The first report ended the advert, so this one has no callback left to reach.
  adverts.Report(AdvertResult::Skipped);
  EXPECT_EQ(results, std::vector{AdvertResult::Finished});
  EXPECT_TRUE(adverts.IsReady());

  opens = false;  // the card could not be made
  adverts.Show("rewardedVideo", Record());
  // An opener that returns false ends the show with Failed, and the service does not stay stuck as
  // showing.
  EXPECT_EQ(results, (std::vector{AdvertResult::Finished, AdvertResult::Failed}));
  EXPECT_FALSE(adverts.showing());
}

TEST_F(Adverts, TheCommandLineWordsNameTheModes) {
  EXPECT_EQ(LocalAdverts::ParseMode("ready"), LocalAdverts::Mode::Ready);
  EXPECT_EQ(LocalAdverts::ParseMode("none"), LocalAdverts::Mode::NotReady);
  EXPECT_EQ(LocalAdverts::ParseMode("failing"), LocalAdverts::Mode::Failing);
  // The words are matched exactly, and an unknown one gives no mode instead of a default.
  EXPECT_FALSE(LocalAdverts::ParseMode("Ready"));
}

}  // namespace
