/*
 * Checks how the game picks, changes and saves its language, and the texts that depend on it:
 * plural forms and countdowns. Choices are made through the data manager and their effect is read
 * from `Localisation` and the saved settings.
 */
#include "engine/resources/localisation.h"
#include "support/hub_fixture.h"

namespace vorl {
namespace {

using LanguageTest = HubTest;

TEST_F(LanguageTest, StartsInTheSavedLanguageElseTheDevicesElseEnglish) {
    const std::vector<std::array<std::string, 4>> cases{// saved, device, language, code
                                                        {"", "German", "german", "de"},
                                                        {"", "ChineseSimplified", "english", "en"},
                                                        {"korean", "German", "korean", "ko"},
                                                        {"klingon", "German", "english", "en"}};
    for (const auto& [saved, device, language, code] : cases) {
        // Each case needs a fresh game, with the saved and the device language set before the
        // first question.
        Relaunch();
        Saved::kLanguage.Set(saved);
        Device::current().systemLanguage = device;
        // An unknown saved name leads straight to English, not to the device's German. The choice
        // is also written back, replacing the unusable name.
        EXPECT_EQ(dm().currentLanguage(), language);
        EXPECT_EQ(Saved::kLanguage.Get(), language);
        EXPECT_EQ(Localisation::language(), code);
    }
}

TEST_F(LanguageTest, OnlyARealChangeIsAnnounced) {
    const Raises changes(DataManager::OnLanguageChanged);
    for (const char* name : {"english", "korean", "korean", "klingon"})
        dm().setCurrentLanguage(name);
    // Only the first "korean" counts: "english" is already current, the second "korean" changes
    // nothing, and "klingon" is ignored.
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(Localisation::language(), "ko");
    EXPECT_EQ(dm().activeFontPath(), "Fonts/pixel_kr-Regular");
}

TEST_F(LanguageTest, PluralsFollowTheLanguage) {
    const auto forms = [] {
        const std::string prefix = "str.notification.localOffer.spin";
        std::string suffixes;
        for (const int number : {0, 1, 2, 5, 11, 12, 21, 24, 111}) {
            suffixes += dm().GetKeyWithPrefixForNumber(prefix, number).substr(prefix.size());
        }
        return suffixes;
    };
    // English has `.1` for 1 alone, so 21 takes `.2`.
    EXPECT_EQ(forms(), ".2.1.2.2.2.2.2.2.2");
    dm().setCurrentLanguage(Language::Rus);
    // Russian goes by the last digits: 21 is like 1 and 24 like 2, but 11, 12 and 111 take `.5`.
    EXPECT_EQ(forms(), ".5.1.2.5.5.5.1.2.5");
}

TEST_F(LanguageTest, ACountdownShowsItsTwoLargestUnits) {
    // 3725 s is 1 h 2 min 5 s; the seconds are dropped, not rounded.
    EXPECT_EQ(dm().TimeToString(3725), "1h 2m");
    EXPECT_EQ(dm().TimeToString(125), "2m 5s");
    EXPECT_EQ(dm().TimeToString(59), "59s");
}

}  // namespace
}  // namespace vorl
