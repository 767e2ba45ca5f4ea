/*
 * Small translation tables are written into the data folder and the translator's database is
 * pointed at them, so that lookups, labels, paragraphs and the logo can be checked against known
 * texts. A language is chosen by writing the stored preference, which by itself redraws nothing.
 * The next lookup through T notices the change and raises the event that labels and paragraphs
 * follow, which is why the tests call T before they look at a label. The logo is asked to change
 * directly.
 */
#include "common/frontend/localization/localization_manager.h"
#include "common/frontend/localization/localized_paragraph.h"
#include "common/frontend/localization/localized_text.h"
#include "common/frontend/localization/logo_localizer.h"
#include "common/persistence/preferences/save.h"
#include "engine/storage/files.h"
#include "scenes/common/services.h"
#include "scenes/common/ui_kit.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr int GERMAN = 1;
constexpr int SPANISH = 2;
constexpr int POLISH = 11;

class Localization : public EngineTest {
protected:
    // "Rice" has an empty translation, "Title" has character entities and a tag, and the doubled
    // backslash leaves a literal backslash and n once the JSON is read, which the lookup must turn
    // into a line break.
    Localization() {
        PutTable("de", R"({"Day": "Tag", "Rice": "", "Two lines": "eins\\nzwei", "Title": "&#39;ÜBER <b>das&#39;"})");
        PutTable("zh_s", R"json({"Day": "天：（一）"})json");
        PutTable("ja", R"({"Day": "日："})");
        Compose([] {
            AddPreferencesAndTranslator();
            FindFirst<LocalizationManager>()->database = LocalizationDatabase(DataPath("text"));
        });
    }

    // ASSERT_TRUE returns from this helper alone: after a failed write the test is marked as
    // failed but runs on.
    static void PutTable(std::string_view code, std::string_view content) {
        ASSERT_TRUE(WriteFile(DataPath(Format("text/{0}.json", code)), content));
    }
    static void Choose(int index) { Save::WriteInt(pref_keys::LANGUAGE, index); }
    static LocalizationManager& Translator() { return *LocalizationManager::Instance(); }
    static Label& MakeLabel(const std::string& english) {
        Ref<Label> label;
        Compose([&] { label = kit::AddLabel(kit::AddCanvas("Canvas", 0), "Label", english, kit::Stretch()); });
        return *label;
    }
};

TEST_F(Localization, LooksTextsUpInTheStoredLanguageAndRecordsOnlyTheUnknown) {
    // Nothing has been chosen yet, so this is the default language. Its full-width colon and
    // brackets come out narrow, while the Japanese row below keeps its full-width colon.
    EXPECT_EQ(T("Day"), "天:(一)");
    // Valid JSON, but with a list where a text belongs: Spanish must fall back to the English text
    // and record it as untranslated.
    PutTable("es", R"({"Day": ["damaged"]})");
    // The rows share one translator, so their order decides the list checked at the end. "DAY"
    // finds "Day" whatever its case. "Rice" is shown in English but not recorded, since its key
    // exists; "Tea" is recorded once though asked for twice; "Soy" is in no table, yet English
    // records nothing.
    const std::tuple<int, const char*, const char*> cases[] = {{language::ENGLISH, "Day", "Day"},
                                                               {language::ENGLISH, "Soy", "Soy"},
                                                               {GERMAN, "DAY", "Tag"},
                                                               {GERMAN, "Rice", "Rice"},
                                                               {GERMAN, "Tea", "Tea"},
                                                               {GERMAN, "Tea", "Tea"},
                                                               {GERMAN, "Two lines", "eins\nzwei"},
                                                               {language::JAPANESE, "Day", "日："},
                                                               {SPANISH, "Day", "Day"},
                                                               {13, "Nori", "Nori"}};
    for (const auto& [index, english, shown] : cases) {
        Choose(index);
        EXPECT_EQ(T(english), shown) << index;
    }
    EXPECT_THAT(Translator().UntranslatedList(), testing::ElementsAre("Tea", "Day", "Nori"));
}

TEST_F(Localization, LabelsFollowTheLanguageFromTheFirstTranslationOnUnlessCodeHasWrittenThem) {
    Choose(language::ENGLISH);
    Label& fixed = MakeLabel("Day");
    Label& written = MakeLabel("Day");
    Label& reworded = MakeLabel("Rice");
    SetDynamicText(&written, "42");
    SetDynamicText(&reworded, "42");
    // Hands the label back to the translator after code had written it, now under the key "Title".
    // The label that only had SetDynamicText keeps its "42".
    SetLocalizedText(&reworded, "Title");
    reworded.GetComponent<LocalizedText>()->isTitleCase = true;
    int changes = 0;
    Translator().OnLanguageChanged.Subscribe([&] { ++changes; });

    Choose(GERMAN);
    // The stored choice alone changes no label. The first T raises the event, and the second finds
    // nothing new, so the count stays at one.
    EXPECT_EQ(fixed.GetText(), "Day");
    T("Day");
    T("Day");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(fixed.GetText(), "Tag");
    EXPECT_EQ(written.GetText(), "42");
    // The entities become apostrophes, then title case turns "ÜBER" into "Über" and "das" into
    // "Das", leaving the tag between them as it was.
    EXPECT_EQ(reworded.GetText(), "'Über <b>Das'");
}

TEST_F(Localization, ParagraphsTakeTheirLanguagesColumnAndLoseBoldInCjk) {
    Label& label = kit::AddValue(kit::AddCanvas("Canvas", 0), "Story", "", kit::Stretch());
    label.SetBold(true);
    // The second text is split at "&&" into columns, of which the third is empty. Japanese takes
    // the fourth and German the last; Spanish and Polish find none and show the first text,
    // "Hello".
    label.Object().AddComponent<LocalizedParagraph>().paragraph = {"Hello", "简&&繁&&&&やあ！&&안녕&&Hallo"};

    // Japanese comes first so that the German row also proves that bold returns after it was taken
    // away.
    const std::tuple<int, const char*, bool> cases[] = {{language::JAPANESE, "やあ!", false},
                                                        {GERMAN, "Hallo", true},
                                                        {SPANISH, "Hello", true},
                                                        {POLISH, "Hello", true}};
    for (const auto& [index, shown, bold] : cases) {
        Choose(index);
        T("Day");
        EXPECT_EQ(label.GetText(), shown);
        EXPECT_EQ(label.IsBold(), bold) << index;
    }
}

TEST_F(Localization, TheLogoIsTheLanguagesOwnOrElseTheEnglishOne) {
    Choose(language::KOREAN);
    Image& image = kit::AddIcon(kit::AddCanvas("Canvas", 0), "Logo", nullptr, kit::Stretch());
    auto& logo = image.Object().AddComponent<LogoLocalizer>();
    logo.logo_eng = Art("menu/logo");
    logo.logo_zh_simplified = Art("menu/logo_zh_s");
    logo.logo_zh_trad = Art("menu/logo_zh_t");
    logo.logo_jp = Art("menu/logo_ja");
    logo.logo_kr = Art("menu/logo_ko");
    // The first frame sets the sprite from the language stored beforehand. Later choices need the
    // call of ChangeSprite.
    Step();
    EXPECT_EQ(image.GetSprite(), logo.logo_kr);

    for (const auto& [index, expected] : {std::pair{language::SIMPLIFIED_CHINESE, logo.logo_zh_simplified},
                                          {language::TRADITIONAL_CHINESE, logo.logo_zh_trad},
                                          {language::JAPANESE, logo.logo_jp},
                                          {GERMAN, logo.logo_eng}}) {
        Choose(index);
        logo.ChangeSprite();
        EXPECT_EQ(image.GetSprite(), expected) << index;
    }
}

}  // namespace
}  // namespace game
