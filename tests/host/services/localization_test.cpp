/*
 * Writes small language tables to a temporary folder and follows them from loading to the screen:
 * which language is chosen at start-up, how tokens are filled in, what survives damaged files, and
 * how texts and the language switch follow a change. Localization reads the tables and may keep
 * the choice in a SettingsStore; components in the scene reach it through the host.
 */
#include "host/services/localization.h"

#include <gtest/gtest.h>


#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/services/settings_store.h"
#include "host/ui/language_switch.h"
#include "host/ui/localized_text.h"
#include "host/ui/text.h"
#include "host/services/test_folder.h"

namespace host {
namespace {

using test::WriteText;

// The order in languages.json matters, because the stored setting is a position in that list: 0 is
// English, 1 is German. The German table has a number where the text of play belongs, on purpose,
// and has no icon entry.
class Translations : public ::testing::Test {
 protected:
  Translations() {
    Log::Clear();
    WriteText(dir() / "languages.json", R"({"languages": [{"code": "en", "name": "English"}, {"code": "de", "name": "Deutsch"}]})");
    WriteText(dir() / "en.json", R"({"tokens": {"dogName": "Rex"},
      "entries": {"greet": {"text": "Good boy, {dogName}! {unknown}"}, "play": {"text": "Play"}, "icon": {"picture": "x"}}})");
    WriteText(dir() / "de.json", R"({"tokens": {"dogName": "Struppi"},
      "entries": {"greet": {"text": "Braver Hund, {dogName}!"}, "play": {"text": 3}}})");
  }
  std::filesystem::path dir() const { return temp.root() / "i18n"; }

  test::TempFolder temp;
};

TEST_F(Translations, TheLanguageIsTheCommandLinesThenTheSettingThenTheSystemsThenEnglish) {
  SettingsStore settings(temp.root() / "config");
  struct Case {
    const char* forced;
    int setting;  // -1: none stored
    std::vector<std::string> system;
    const char* expected;
  } cases[] = {
      {"", -1, {}, "en"},
      {"", -1, {"fr_FR", "de_AT"}, "de"},  // the first preferred locale that has a table
      {"", 0, {"de_DE"}, "en"},            // the player's choice beats the system's
      {"", 1, {}, "de"},
      {"", 7, {"de"}, "de"},               // a stored choice the game lacks falls through
      {"en", 1, {"de"}, "en"},             // the command line wins, for this run only
      {"xx", -1, {"de"}, "de"},            // an unknown code on the command line is refused
  };
  for (const Case& c : cases) {
    // The store is shared by all cases, so a choice left by the one before would decide this one.
    settings.DeleteAll();
    if (c.setting >= 0) settings.SetInt(Localization::kLanguageKey, c.setting);
    Localization l(dir(), &settings);
    ASSERT_EQ(l.Tables().size(), 2u);
    l.Choose(c.forced, c.system);
    EXPECT_EQ(l.Language(), c.expected) << c.forced << " " << c.setting;
    // The stored value must be just what the case put there, even when the command line or the
    // system decided otherwise or the stored 7 was out of range.
    EXPECT_EQ(settings.GetInt(Localization::kLanguageKey, -1), c.setting) << "choosing at start-up stores nothing";
  }
  Localization l(dir(), &settings);
  // Unlike Choose, SetLanguage writes to the store: German's position, 1. The last case stored
  // nothing, so the value can only come from this call.
  EXPECT_TRUE(l.SetLanguage("de"));
  EXPECT_EQ(settings.GetInt(Localization::kLanguageKey, -1), 1) << "a choice of the player's is remembered";
}

TEST_F(Translations, TokensAreFormattedFromCodeThenTheTableAndUnknownOnesStay) {
  // Localization works without a settings store; a choice is then simply not kept.
  Localization l(dir(), nullptr);
  l.Choose("", {});
  EXPECT_EQ(l.Format(l.Find("greet")->text.value()), "Good boy, Rex! {unknown}");
  l.SetToken("dogName", "Bella");
  // The value set from code hides the table's Rex. Braces around blanks and a brace that is never
  // closed are plain text and pass through unchanged.
  EXPECT_EQ(l.Format("{dogName}{dogName} {  } {open"), "BellaBella {  } {open");
}

TEST_F(Translations, ADamagedTableKeepsItsGoodEntriesAndNamesTheBadField) {
  Localization l(dir(), nullptr);
  l.Choose("de", {});
  EXPECT_TRUE(Log::Contains("de.json: /entries/play/text: is not a string"));
  ASSERT_NE(l.Find("greet"), nullptr);
  // Three faults at once: a name of the wrong type, a code that would lead out of the folder when
  // made into a file name, and a German table that does not parse. The files are read by the new
  // object below.
  WriteText(dir() / "languages.json", R"({"languages": [{"code": "en", "name": 3}, {"code": "../en"}, {"code": "de"}]})");
  WriteText(dir() / "de.json", "{ not json");
  Localization broken(dir(), nullptr);
  // The empty path between the colons means the whole document.
  EXPECT_TRUE(Log::Contains("de.json: : is not a JSON object"));
  EXPECT_TRUE(Log::Contains("languages.json: /languages/0/name: is not a string"));
  EXPECT_TRUE(Log::Contains("languages.json: /languages/1/code: is not a language code")) << "a code names no other file";
  ASSERT_EQ(broken.Tables().size(), 1u) << "English still loads";
  // Refusing a language without a table leaves the current one in place.
  EXPECT_FALSE(broken.SetLanguage("de"));
  EXPECT_EQ(broken.Language(), "en");
}

TEST_F(Translations, ATextIsHandedItsEntryOnEnableOnAChangeOfLanguageAndShowsAMissingName) {
  Localization l(dir(), nullptr);
  l.Choose("", {});
  Host host;
  // Declared after the localization it is given a pointer to, so the host and its texts are
  // destroyed first.
  host.Provide<Localization>(&l);
  // The object is brought into the scene only once translationName is set, because the entry is
  // looked up by that name when the text is enabled.
  auto make = [&](const std::string& name) {
    SceneObject* o = host.scene().CreateObject(name, nullptr, false);
    Text* t = o->AddComponent<Text>();
    o->AddComponent<LocalizedText>()->translationName = name;
    host.scene().BringIn(*o);
    return t;
  };
  Text* greet = make("greet");
  Text* missing = make("menu.nowhere");
  Text* picture = make("icon");
  picture->text = "kept";
  host.Frame(1.0f / 60);
  EXPECT_EQ(greet->text, "Good boy, Rex! {unknown}");
  EXPECT_EQ(missing->text, "menu.nowhere") << "a gap in the table is shown, not hidden";
  EXPECT_TRUE(Log::Contains("No translation 'menu.nowhere' in the language 'en'"));
  EXPECT_EQ(picture->text, "kept") << "an entry that holds no text changes nothing";

  ASSERT_TRUE(l.SetLanguage("de"));
  // No frame runs between the change and this check: SetLanguage itself updates the enabled texts.
  EXPECT_EQ(greet->text, "Braver Hund, Struppi!");
  // A disabled text is not handed the new language until it is enabled again.
  greet->object().GetComponent<LocalizedText>()->SetEnabled(false);
  ASSERT_TRUE(l.SetLanguage("en"));
  EXPECT_EQ(greet->text, "Braver Hund, Struppi!");
  greet->object().GetComponent<LocalizedText>()->SetEnabled(true);
  // Enabling looks the entry up again, so the text catches up with the change it missed.
  EXPECT_EQ(greet->text, "Good boy, Rex! {unknown}");
  l.SetToken("dogName", "Bella");
  EXPECT_EQ(greet->text, "Good boy, Bella! {unknown}") << "a new token value is shown at once";
}

TEST_F(Translations, TheLanguageSwitchGoesRoundTheLanguagesAndRemembersTheChoice) {
  SettingsStore settings(temp.root() / "config");
  Localization l(dir(), &settings);
  l.Choose("", {});
  Host host;
  host.Provide<Localization>(&l);
  SceneObject* o = host.scene().CreateObject("Language", nullptr, false);
  Text* label = o->AddComponent<Text>();
  // The label is set before BringIn, so the switch has it when the scene starts it.
  o->AddComponent<LanguageSwitch>()->label = label;
  SceneObject* play = host.scene().CreateObject("Play", nullptr, false);
  Text* playText = play->AddComponent<Text>();
  play->AddComponent<LocalizedText>()->translationName = "greet";
  host.scene().BringIn(*o);
  host.scene().BringIn(*play);
  host.Frame(1.0f / 60);
  EXPECT_EQ(label->text, "English");
  // Moves from position 0 to 1. One call changes the label, the text on another object and the
  // stored setting.
  o->GetComponent<LanguageSwitch>()->NextLanguage();
  EXPECT_EQ(label->text, "Deutsch");
  EXPECT_EQ(playText->text, "Braver Hund, Struppi!");
  EXPECT_EQ(settings.GetInt(Localization::kLanguageKey, -1), 1);
  // From the last position it wraps to 0, so with two languages the second press returns to
  // English.
  o->GetComponent<LanguageSwitch>()->NextLanguage();
  EXPECT_EQ(l.Language(), "en") << "round again";
}

// The region and encoding are cut off so that a system locale such as de_AT can match a table
// named de. The C locale gives a code that these tables do not have.
TEST(LocaleNames, TheLanguagePartIsTakenInLowerCase) {
  EXPECT_EQ(LocaleLanguage("de_AT.UTF-8"), "de");
  EXPECT_EQ(LocaleLanguage("EN-us"), "en");
  EXPECT_EQ(LocaleLanguage("C"), "c");
}

}  // namespace
}  // namespace host
