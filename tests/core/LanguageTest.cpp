// Which language the locale variables choose, and the translation helpers
// of the core.
#include <gtest/gtest.h>

#include "i18n/Language.h"
#include "i18n/Translate.h"

using zw::Language;
using zw::LocaleEnvironment;

// The first non-empty variable decides, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Russian
// is the default: C, C.UTF-8, POSIX, other languages and an empty environment all give it. English
// comes only from values that start with lower-case "en".
TEST(Language, FollowsTheFirstLocaleVariableSet) {
    const Language ru = Language::Russian, en = Language::English;
    struct Case {
        const char* what;
        LocaleEnvironment env;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        Language expected;
    };
    // For LANGUAGE only the first colon-separated entry counts, as "ru:en" shows. An empty first
    // entry moves on to the next source.
    const Case cases[] = {
        {"no locale at all", {"", "", "", ""}, ru},
        {"English LANG", {"", "", "", "en_US.UTF-8"}, en},
        {"British English", {"", "", "", "en_GB"}, en},
        {"bare language code", {"", "", "", "en"}, en},
        {"Russian LANG", {"", "", "", "ru_RU.UTF-8"}, ru},
        {"C", {"", "", "", "C"}, ru},
        {"C.UTF-8", {"", "", "", "C.UTF-8"}, ru},
        {"POSIX", {"", "", "", "POSIX"}, ru},
        {"any other language", {"", "", "", "de_DE.UTF-8"}, ru},
        {"LC_MESSAGES before LANG", {"", "", "en_US.UTF-8", "ru_RU.UTF-8"}, en},
        {"LC_MESSAGES Russian before English LANG", {"", "", "ru_RU.UTF-8", "en_US.UTF-8"}, ru},
        {"LC_ALL before LC_MESSAGES", {"", "C", "en_US.UTF-8", "en_US.UTF-8"}, ru},
        {"LC_ALL English", {"", "en_US.UTF-8", "ru_RU.UTF-8", ""}, en},
        {"LANGUAGE first", {"en", "ru_RU.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"}, en},
        {"LANGUAGE list: its first entry", {"ru:en", "", "", "en_US.UTF-8"}, ru},
        {"LANGUAGE list starting with English", {"en_GB:ru", "", "", "ru_RU.UTF-8"}, en},
        {"empty first LANGUAGE entry falls through", {":en", "", "", "ru_RU.UTF-8"}, ru},
        {"case matters, as in locale names", {"", "", "", "EN_US"}, ru},
    };
    // The case's description is streamed into each failure, so a failing line names its case.
    for (const Case& c : cases)
        EXPECT_EQ(zw::ChooseLanguage(c.env), c.expected) << c.what;
}

// %N takes the N-th value, counting from one. Inserted text is not scanned again. A %N with no
// value and a trailing % are left as written.
TEST(Language, WithArgsReplacesEachPlaceholderOnce) {
    EXPECT_EQ(zw::WithArgs("Файл %1: %2", {"a.tpz", "нет места"}), "Файл a.tpz: нет места");
    EXPECT_EQ(zw::WithArgs("%2 и %1", {"один", "два"}), "два и один");
    // A value that itself holds a placeholder stays as it is.
    EXPECT_EQ(zw::WithArgs("%1 / %2", {"%2", "x"}), "%2 / x");
    // Placeholders without a value, and a lone %, stay.
    EXPECT_EQ(zw::WithArgs("%1 %3 100%", {"a"}), "a %3 100%");
}
