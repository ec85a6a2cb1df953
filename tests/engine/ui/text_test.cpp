/*
 * Checks how text is broken into lines, shrunk and drawn, and how labels find their words in the
 * device's language. The layout tests arrange a text in a box and read the lines back from the
 * placed glyphs. The localization tests write small label files first and then restart the engine
 * in a chosen language. The last test goes through the game's own label files instead.
 */
#include <map>

#include "engine/ui/interface_test.h"
#include "engine/ui/label.h"
#include "engine/ui/localization.h"
#include "engine/ui/text/text_layout.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// The glyphs of each line, top first. Blanks have none.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  // The depth is the negated height, so the map's rising order gives the highest line first.
  // Glyphs share a line only if their pen heights are exactly equal.
  std::map<float, std::string> byDepth;
  for (const auto& placed : layout.Glyphs()) AppendCodePoint(byDepth[-placed.pen.y], placed.character);
  std::vector<std::string> lines;
  for (const auto& [depth, line] : byDepth) lines.push_back(line);
  return lines;
}

TEST(TextLayoutTest, LinesBreakBetweenWordsOrIdeographsButNotBeforePunctuation) {
  Font font;
  TextLayout layout;
  const auto wrap = [&](std::string_view text, float width) {
    layout.Arrange(font, text, {.size = 10, .wrap = true}, {width, 100});
    EXPECT_LE(layout.Extent().x, width);
    return LinesOf(layout);
  };
  EXPECT_THAT(wrap("Hold to walk on", 45), ElementsAre("Holdto", "walkon"));
  // Two words on each line, not three and one.
  EXPECT_THAT(wrap("one two one two", 65), ElementsAre("onetwo", "onetwo")) << "lines are balanced";
  EXPECT_THAT(wrap("Go\nnow", 100), ElementsAre("Go", "now"));
  // A word wider than the line has no place to break, so it is split between letters.
  EXPECT_THAT(wrap("WWWW", 25), ElementsAre("WW", "WW"));
  // Four ideographs of about 10 would fit in 45, but then the mark would begin the second line, so
  // the fourth goes down with it.
  EXPECT_THAT(wrap("金钱不足！", 45), ElementsAre("金钱不", "足！"));
  EXPECT_THAT(wrap("", 45), ElementsAre());
}

TEST(TextLayoutTest, ATextShrinksOnlyAsFarAsItMustAndNoFurtherThanItMay) {
  Font font;
  TextLayout layout;
  const TextStyle style{.size = 60, .minSize = 20};
  layout.Arrange(font, "FLOOR CLEARED", style, {900, 100});
  EXPECT_EQ(layout.FontSize(), 60);
  layout.Arrange(font, "FLOOR CLEARED", style, {300, 100});
  EXPECT_THAT(layout.Extent().x, testing::AllOf(testing::Le(300), testing::Gt(280)));
  layout.Arrange(font, "FLOOR CLEARED", style, {10, 100});
  // The size stops at its minimum even though the text is still wider than the box of 10.
  EXPECT_EQ(layout.FontSize(), 20);
}

TEST(FontTest, ChineseComesFromTheFallbackFaceAndAnOutlineGrowsAGlyphEvenly) {
  Font font;
  EXPECT_NE(font.Find(U'级').index, 0);
  EXPECT_NE(font.Find(U'级').face, font.Find(U'°').face);

  const Coverage plain = font.Rasterise(font.Find(U'O'), {.size = 40});
  const Coverage outlined = font.Rasterise(font.Find(U'O'), {.size = 40, .outline = 3});
  // An outline of 3 adds 3 on every side, so the left edge moves by 3 while width and height grow
  // by 6.
  EXPECT_EQ(outlined.left, plain.left - 3);
  EXPECT_EQ(outlined.width, plain.width + 6);
  EXPECT_EQ(outlined.height, plain.height + 6);
}

class LocalizationTest : public InterfaceTest {
 protected:
  void Configure(EngineSetup& setup) override { setup.device.language = language; }

  // The language is set before the restart because Configure reads it from the field.
  void Speak(std::string code) {
    language = std::move(code);
    Restart();
  }

  std::string language = "en";
};

TEST_F(LocalizationTest, AKeyGivesTheDevicesLanguageThenEnglishThenItself) {
  WriteAsset("labels/test_a.yaml", "Onward: {zh: 前进}");
  WriteAsset("labels/test_b.yaml", "a tip: {en: Hold, zh: 按住}");
  const auto translations = [this](std::string code) {
    Speak(std::move(code));
    return Localization::Translate("Onward") + Localization::Translate("a tip") + Localization::Translate("?");
  };
  EXPECT_EQ(translations("zh"), "前进按住?");
  EXPECT_EQ(translations("en"), "OnwardHold?");
  // With no French, "a tip" falls back to its English and "Onward", which has none, to the key
  // itself. "?" is in neither file.
  EXPECT_EQ(translations("fr"), "OnwardHold?");
}

TEST_F(LocalizationTest, ALabelShowsItsKeysTranslationUntilCodeGivesItAText) {
  WriteAsset("labels/test_a.yaml", "Onward: {zh: 前进}");
  Speak("zh");
  Show("Go: {base: ui/kit/button, with: {text: Onward}}");
  EXPECT_EQ(At<Label>("Go/Label").Text(), "前进");
  // The text set is itself a key with a translation, which shows that a text from code is taken as
  // it stands.
  At<Label>("Go/Label").SetText("Onward");
  EXPECT_EQ(At<Label>("Go/Label").Text(), "Onward");
}

TEST_F(LocalizationTest, EveryLabelOfTheGameHasOneChineseTextAndAGlyphForEachCharacter) {
  Font font;
  std::map<std::string, std::string> chinese;
  for (const std::string& path : Resources::List("labels")) {
    const Node file = *Resources::LoadData(path);
    for (const auto& [key, texts] : file.Entries()) {
      SCOPED_TRACE(path + ": " + key);
      const std::string& text = texts["zh"].AsText();
      // A known key keeps its first text, and that is compared with this one, so files may repeat
      // a key if they agree.
      EXPECT_EQ(chinese.try_emplace(key, text).first->second, text) << "two files disagree";
      const std::string both = text + (texts.Find("en") ? texts["en"].AsText() : key);
      for (std::string_view rest = both; !rest.empty();) {
        // Takes the character off the front of `rest`, which is what ends the loop.
        const char32_t character = TakeCodePoint(rest);
        EXPECT_TRUE(character == U'\n' || font.Find(character).index != 0);
      }
    }
  }
}

}  // namespace
