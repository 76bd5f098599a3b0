/*
 * Drives the local services that take the place of a store, a leaderboard, remote values,
 * analytics and link opening, and checks their answers, cards and log lines. A test that needs a
 * settings or remote file calls StartWithFile, which restarts the game around that file, and then
 * reads values through settings() or RSettings. Requests such as a purchase or a fetch are
 * answered in later frames, so the tests run frames between asking and checking. The log, gathered
 * by the base fixture, is often compared as a whole, so an unexpected extra line fails a test as
 * surely as a lacking one.
 */
#include <fstream>

#include "data/data_manager.h"
#include "data/r_settings.h"
#include "engine/input/input.h"
#include "engine/resources/files.h"
#include "framework/text/text_field_new.h"
#include "services/native/native_platform.h"
#include "services/remote/remote_config.h"
#include "services/remote/remote_settings.h"
#include "services/services_fixture.h"
#include "services/store/store.h"
#include "support/full_disk.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Adds the store and file steps that several tests share.
class StandIns : public ServicesTest {
protected:
    static Store& store() { return *Services::current().store; }

    // Opens the store and returns its answer. The callback writes to a local list, so the answer
    // has to arrive within the two frames run here. The list, unlike a single flag, also shows a
    // second answer.
    bool OpenStore() {
        std::vector<bool> answers;
        store().Initialize([&](bool ready) { answers.push_back(ready); });
        // No frame has run yet, so the store has not answered and has no price to give.
        EXPECT_FALSE(store().Price(IapIndex::NoAds));
        RunFrames(2);
        EXPECT_EQ(answers.size(), 1);
        // The expectation above records a failure but does not leave the function, so at() is what
        // stops an unanswered call from reading an empty list.
        return answers.at(0);
    }
    // Returns whether the store took the order. The outcome comes later, through the callback,
    // into `results`; a refused order adds nothing there.
    bool Buy(int product) {
        return store().Purchase(product,
                                [this](PurchaseResult result) { results.push_back(result); });
    }

    // Starts a new game whose data folder holds just this file, since UseDataDir empties the
    // folder. The order matters: UseDataDir restarts the engine, the temporary stream closes at
    // the end of its statement so the text is on disk, and only then are the services asked for.
    // Clearing the log in between drops start-up lines, which lets tests match the whole log.
    void StartWithFile(const char* name, std::string_view text) {
        std::ofstream(UseDataDir() / name) << text;
        log.clear();
        Services::current();
    }

    // Outcomes in order of arrival, over the whole test.
    std::vector<PurchaseResult> results;
};

// The sequence covers refusals before opening, outside the product range and during another
// purchase, then the three ways to answer a card.
TEST_F(StandIns, TheSandboxSellsOneThingAtATimeAndAnswersEachPurchaseOnce) {
    EXPECT_FALSE(Buy(IapIndex::Pack0));
    ASSERT_TRUE(OpenStore());
    // The two indices just outside the valid range, which runs from 0 to size - 1.
    EXPECT_FALSE(Buy(-1));
    EXPECT_FALSE(Buy(kProducts.size()));

    for (const char* button : {"BtnConfirm", "BtnCancel"}) {
        EXPECT_TRUE(Buy(IapIndex::NoAds));
        // The card of the first purchase is still unanswered, so a second order is refused, though
        // the same product would be on sale otherwise.
        EXPECT_FALSE(Buy(IapIndex::Pack0));
        Press(button);
        RunFrames(2);
    }
    // The third card gets no button press. It is left for ten virtual seconds, 600 frames, and
    // then dismissed with the back key, which counts as cancelling.
    EXPECT_TRUE(Buy(IapIndex::SpecialOffer));
    RunFor(10);
    Input::current().PressBack();
    RunFor(1);
    // Three accepted orders give three outcomes: confirm, cancel, back. An answer given twice, or
    // one for a refused order, would show up here as an extra entry.
    EXPECT_THAT(results, ElementsAre(PurchaseResult::Purchased, PurchaseResult::Cancelled,
                                     PurchaseResult::Cancelled));
    EXPECT_FALSE(Find("StoreCard"));
}

// Both modes are set while the services run, and the store is not opened again for the second, so
// a purchase goes by the mode at the time of the call.
TEST_F(StandIns, AnAbsentStoreStartsNothingAndAFailingOneFails) {
    settings().store = StoreMode::None;
    EXPECT_FALSE(OpenStore());
    EXPECT_FALSE(Buy(IapIndex::Pack0));

    settings().store = StoreMode::Failing;
    // In this mode the order is accepted and fails afterwards: `results` is still empty when
    // Purchase returns, and the failure arrives within a second.
    EXPECT_TRUE(Buy(IapIndex::Pack0));
    EXPECT_TRUE(results.empty());
    RunFor(1);
    EXPECT_THAT(results, ElementsAre(PurchaseResult::Failed));
}

// The stored best of 120 is higher than the 80 reported, so the card has to show 120 and not the
// latest score.
TEST_F(StandIns, TheLeaderboardShowsTheBestScoreReported) {
    dm().setBestScore(120);
    PluginManager& plugins = *PluginManager::Instance();
    plugins.AuthenticatePlayer();
    RunFrames(3);
    plugins.ReportScore(80);
    plugins.ShowLeaderboard();
    RunFrames(3);
    // An assertion, because the next line dereferences what Find returns for a part of this card.
    ASSERT_TRUE(Find("LeaderboardCard"));
    EXPECT_EQ(Find("Score")->Get<TextFieldNew>().text(), "120");
    Press("BtnClose");
    RunFrames(2);
    // TimesLogged compares complete lines, so the trailing space belongs to the expected text: the
    // error part is empty.
    EXPECT_EQ(TimesLogged("GameServices: GameServiceViewClosed with error: "), 1);

    settings().gameServices = GameServicesMode::Failing;
    // Both calls are made in the same frame, before the sign-in has failed. The request to show
    // the board must not survive that failure, so no card appears.
    plugins.AuthenticatePlayer();
    plugins.ShowLeaderboard();
    RunFrames(3);
    EXPECT_FALSE(Find("LeaderboardCard"));
    EXPECT_EQ(TimesLogged("GameServices: Failed to authenticate with error"), 1);
}

TEST_F(StandIns, SettingsComeFromTheDataFolder) {
    // The file gives "ads" twice, and the later "placeholder" stands. Here a repeated known key
    // goes unreported, unlike in the remote file. The absent "store" keeps its default.
    StartWithFile("settings.json",
                  R"({"ads": "none", "ads": "placeholder", "leaderboardId": "x"})");
    EXPECT_EQ(settings().ads, AdsMode::Placeholder);
    EXPECT_EQ(settings().store, StoreMode::Sandbox);
    EXPECT_EQ(settings().leaderboardId, "x");
    EXPECT_TRUE(log.empty());
}

// Each ending completes a file that starts with a valid "ads" value. That value must be dropped
// along with the rest, so `ads` reads Quiet, its default, and not None.
TEST_F(StandIns, MalformedSettingsAreNamedAndIgnoredWhole) {
    for (const std::string rest : {"", R"("store": "open"})", R"("store": 1})",
                                   R"("shop": "none"})", R"("shop": "none", "shop": "none"})",
                                   R"("cipherKey": "short"})", R"("store": "\u12"})"}) {
        // The ending `"store": 1}`, for example, gives `{"ads": "none", "store": 1}`, which is
        // valid JSON with a value of the wrong kind. The empty ending leaves the text cut off
        // after the comma.
        StartWithFile("settings.json", R"({"ads": "none", )" + rest);
        EXPECT_EQ(settings().ads, AdsMode::Quiet) << rest;
        // One line per file, even for the ending that has an unknown key twice.
        EXPECT_THAT(log, ElementsAre(HasSubstr("settings.json"))) << rest;
    }
}

// RSettings and RemoteConfig read the same file. The first gives its values at once, the second
// after a fetch and an activation.
TEST_F(StandIns, RemoteValuesOverrideDefaultsInBothServices) {
    StartWithFile("remote.json", R"({"ShieldCost": 3, "PlayerSpeed": 5.5, "UpgradeForAds": true,
                                     "MaskUnlockCost": "1 2"})");
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 3);
    EXPECT_EQ(RSettings::GetFloat(RSettings::PlayerSpeed), 5.5f);
    // A boolean in the file reads as 1 through GetInt.
    EXPECT_EQ(RSettings::GetInt(RSettings::UpgradeForAds), 1);
    EXPECT_EQ(RSettings::GetString(RSettings::MaskUnlockCost), "1 2");
    // Absent from the file, so the built-in default applies, without a log line.
    EXPECT_EQ(RSettings::GetInt(RSettings::ChestCost), 200);
    EXPECT_THAT(log, IsEmpty());

    RemoteConfig& config = *Services::current().remoteConfig;
    config.SetDefaults({{"ShieldCost", "default"}});
    // Activation happens inside the fetch callback. That runs in a later frame, so the lookup
    // right after this call still finds the default.
    config.Fetch(0, [&](RemoteConfig::Outcome) { config.Activate(); });
    EXPECT_EQ(config.GetString("ShieldCost"), "default");
    RunFrames(2);
    EXPECT_EQ(config.GetString("ShieldCost"), "3");

    // A list as a value spoils the whole file, not just its key: ShieldCost reads 200 again
    // although its 3 would fit.
    StartWithFile("remote.json", R"({"ShieldCost": 3, "MaskUnlockCost": [1, 2]})");
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 200);
    EXPECT_THAT(log, ElementsAre(HasSubstr("remote.json")));
}

// Unlike a malformed file, a value that does not fit costs its own key alone. AdsDailyVideoLimit
// at -1 and ChestCost at 0 lie within their ranges and are kept without a message.
TEST_F(StandIns, RemoteValuesOutOfRangeAndUnknownKeysAreNamedOnceAndDropped) {
    StartWithFile("remote.json", R"({"ShieldCost": -500, "PlayerSpeed": -1, "ChestMax": 2147483647,
        "UpgradeMagnetCost": "a b c", "AdsInterstitialDelay": -3, "Misspelt": 1, "Misspelt": 2,
        "AdsDailyVideoLimit": -1, "ChestCost": 0})");
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 200);
    // Five refused values and two lines about "Misspelt", one for being unknown and one for being
    // repeated, make seven. Their order is left open.
    EXPECT_THAT(log, UnorderedElementsAre(
                         HasSubstr(R"("-500" is not a fitting number for "ShieldCost", which )"
                                   R"(takes a whole number from 0 to 1000000. Using the default.)"),
                         HasSubstr(R"("-1" is not a fitting number for "PlayerSpeed")"),
                         HasSubstr(R"("2147483647" is not a fitting number for "ChestMax")"),
                         HasSubstr(R"("a b c" is not a fitting list for "UpgradeMagnetCost")"),
                         HasSubstr(R"("-3" is not a fitting number for "AdsInterstitialDelay")"),
                         HasSubstr(R"(remote.json: "Misspelt" is unknown. Ignoring it.)"),
                         HasSubstr(R"(remote.json: "Misspelt" is written more than once.)")));

    // From here the refused keys read as their defaults, and the two accepted ones at the end as
    // written.
    EXPECT_EQ(RSettings::GetFloat(RSettings::PlayerSpeed), 5);
    EXPECT_EQ(RSettings::GetInt(RSettings::ChestMax), 1);
    EXPECT_EQ(RSettings::GetInt(RSettings::UpgradeMagnetCost, 0, true), 200);
    EXPECT_EQ(RSettings::GetInt(RSettings::AdsInterstitialDelay), 0);
    // An unknown key reads as 0, not as the 1 or 2 the file gave it.
    EXPECT_EQ(RSettings::GetInt("Misspelt"), 0);
    EXPECT_EQ(RSettings::GetInt(RSettings::AdsDailyVideoLimit), -1);
    EXPECT_EQ(RSettings::GetInt(RSettings::ChestCost), 0);
    EXPECT_EQ(log.size(), 7) << "a lookup names nothing again";
    EXPECT_THAT(errors, IsEmpty()) << "a refusal is a warning";
}

// What counts is the value, not the notation: 6E1 is 60, 1.5e1 is 15, 1000.0 is 1000, and the
// quoted "2e0" is 2. By contrast 1.5 is no whole number and 1e7 exceeds 1000000, so both keys fall
// back to their defaults. ShieldCost appears as 5, 7 and 1e3, and the last gives 1000.
TEST_F(StandIns, WholeNumbersAreTakenHoweverTheyAreWrittenAndTheLastOfAKeyStands) {
    StartWithFile("remote.json", R"({"ShieldCost": 5, "ChestCost": 6E1, "ReviveCost": 1.5e1,
        "AllDotsReward": 1000.0, "VideoAdReward": 1.5, "EnergyRefillCost": 1e7,
        "FreeChestsCount": "2e0", "PlayerSpeed": 3e0, "ShieldCost": 7, "ShieldCost": 1e3})");
    const struct {
        std::string_view key;
        int value;
    } cases[] = {{RSettings::ShieldCost, 1000},      {RSettings::ChestCost, 60},
                 {RSettings::ReviveCost, 15},        {RSettings::AllDotsReward, 1000},
                 {RSettings::FreeChestsCount, 2},    {RSettings::VideoAdReward, 200},
                 {RSettings::EnergyRefillCost, 1000}};
    for (const auto& [key, value] : cases) EXPECT_EQ(RSettings::GetInt(key), value) << key;
    // Text lookups see the number in plain form and not the "6E1" of the file.
    EXPECT_EQ(RSettings::GetString(RSettings::ChestCost), "60");
    EXPECT_EQ(RSettings::GetFloat(RSettings::PlayerSpeed), 3);
    // ShieldCost is written three times but named once. That line is matched in full, the other
    // two by a part.
    EXPECT_THAT(log, UnorderedElementsAre(
                         HasSubstr(R"("1.5" is not a fitting number for "VideoAdReward", which )"
                                   R"(takes a whole number from 0 to 1000000. Using the default.)"),
                         HasSubstr(R"("1e7" is not a fitting number for "EnergyRefillCost")"),
                         R"(remote.json: "ShieldCost" is written more than once. Using the )"
                         "last value."));
}

TEST_F(StandIns, FilesThatAreNotStrictlyJsonAreNamedWithTheLineAndColumnAndIgnoredWhole) {
    // Lines and columns count from 1 and point at the first character that cannot stand. In the
    // first case the closing brace is column 17 and the space 18, so the "x" is 19. For a bad
    // escape it is the backslash, and for 05 the digit after the zero. Columns restart on a new
    // line, where the second comma is number 16.
    const struct {
        const char* file;
        std::string_view text;
        std::string_view where;
    } cases[] = {
        {"remote.json", R"({"ShieldCost": 5} xyz)", "line 1, column 19"},
        {"remote.json", R"({"ShieldCost": 5}{"ShieldCost": 7})", "line 1, column 18"},
        {"remote.json", R"({"ShieldCost": 5,})", "line 1, column 18"},
        {"remote.json", R"({"ShieldCost": 05})", "line 1, column 17"},
        {"remote.json", R"({"ShieldCost": "\q5"})", "line 1, column 17"},
        {"remote.json", R"({"ShieldCost": "\x35"})", "line 1, column 17"},
        {"remote.json", "{\"ShieldCost\": 5,\n\"ChestCost\": 6,,}", "line 2, column 16"},
        {"settings.json", R"({"ads": "none"} xyz)", "line 1, column 17"},
        {"settings.json", R"({"ads": "none"}{"ads": "none"})", "line 1, column 16"},
        {"settings.json", R"({"ads": "none",})", "line 1, column 16"},
        {"settings.json", R"({"ads": "n\x6fne"})", "line 1, column 11"},
    };
    for (const auto& [file, text, where] : cases) {
        StartWithFile(file, text);
        // Both values are checked for either file, since a bad file must leave the defaults of
        // both in place. The remote lookup also comes before the log is compared.
        EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 200) << text;
        EXPECT_EQ(settings().ads, AdsMode::Quiet) << text;
        EXPECT_THAT(log, ElementsAre(HasSubstr(fmt::format("{} is malformed: {}: ", file, where))))
            << text;
        std::filesystem::remove(UseDataDir() / file);
    }
}

// 1e400 is too large for a double and 1e-320 is below its normal range, yet both are correct JSON.
// They and the values of the wrong kind are therefore refused key by key, and AllDotsReward still
// reads 7. A `true` fits UpgradeForAds but not ChestCost.
TEST_F(StandIns, NumbersBeyondAnyRangeAndValuesOfTheWrongKindAreTheirKeysErrors) {
    StartWithFile("remote.json", R"({"ShieldCost": 1e400, "PlayerSpeed": 1e-320, "ChestCost": true,
        "ReviveCost": null, "UpgradeForAds": true, "AllDotsReward": 7, "RateUsUrl": null})");
    EXPECT_EQ(RSettings::GetInt(RSettings::AllDotsReward), 7);
    // Refused numbers are quoted in the messages, while true and null stand bare.
    EXPECT_THAT(
        log, UnorderedElementsAre(
                 HasSubstr(R"("1e400" is not a fitting number for "ShieldCost", which )"),
                 HasSubstr(R"("1e-320" is not a fitting number for "PlayerSpeed")"),
                 HasSubstr(R"(true is not a fitting number for "ChestCost", which takes a )"
                           R"(whole number from 0 to 1000000. Using the default.)"),
                 HasSubstr(R"(null is not a fitting number for "ReviveCost")"),
                 HasSubstr(R"(null is not a fitting text for "RateUsUrl", which takes any text)")));
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 200);
    EXPECT_EQ(RSettings::GetFloat(RSettings::PlayerSpeed), 5);
    EXPECT_EQ(RSettings::GetInt(RSettings::ChestCost), 200);
    EXPECT_EQ(RSettings::GetInt(RSettings::ReviveCost), 200);
    EXPECT_EQ(RSettings::GetString(RSettings::RateUsUrl), "");
    EXPECT_TRUE(RSettings::GetBool(RSettings::UpgradeForAds));
}

// Compares keys with each other after each has its value. A minimum of 1000 above a maximum of 0
// sends both back to 8 and 12. LavaSpeedInit clashes with a maximum the file does not set, the
// default 0.38. LocalOfferCoins has two entries where the lists beside it have three. ShieldCost
// takes part in no clash and keeps its 7.
TEST_F(StandIns, ClashingValuesAreNamedOnceAndGiveWayToTheDefaultsOfBothKeys) {
    StartWithFile("remote.json", R"({"RouletteMoneyBoxMin": 1000, "RouletteMoneyBoxMax": 0,
        "LavaSpeedInit": 2, "ShieldCost": 7, "LocalOfferCoins": "1 2"})");
    EXPECT_EQ(RSettings::GetInt(RSettings::RouletteMoneyBoxMin), 8);
    EXPECT_EQ(RSettings::GetInt(RSettings::RouletteMoneyBoxMax), 12);
    EXPECT_FLOAT_EQ(RSettings::GetFloat(RSettings::LavaSpeedInit), 0.19f);
    EXPECT_EQ(RSettings::GetString(RSettings::LocalOfferCoins), "1100 3500 7100");
    EXPECT_EQ(RSettings::GetInt(RSettings::ShieldCost), 7);
    EXPECT_THAT(log,
                UnorderedElementsAre(
                    HasSubstr(R"(remote.json: "RouletteMoneyBoxMin" 1000 is above )"
                              R"("RouletteMoneyBoxMax" 0. Using the defaults of )"
                              "RouletteMoneyBoxMin, RouletteMoneyBoxMax."),
                    HasSubstr(R"("LavaSpeedInit" 2 is above "LavaSpeedMax" 0.38)"),
                    HasSubstr(R"("LocalOfferCoins", "LocalOfferSpins" have 3, 2, 3 entries)")));
}

TEST_F(StandIns, MessagesSayWhatIsReallyWrong) {
    const struct {
        const char* file;
        std::string text;
        std::string_view message;
    } cases[] = {
        {"settings.json", R"({"ads\u0000": "none"})",
         R"(settings.json is malformed: "ads\u0000" is unknown or has a bad value.)"},
        {"remote.json", R"({"ShieldCost\u0000x": 5})",
         R"(remote.json: "ShieldCost\u0000x" is unknown. Ignoring it.)"},
        {"settings.json", std::string(1'000'000, '['),
         "settings.json is malformed: line 1, column 101: it nests deeper than 100 levels."},
        {"remote.json", R"({"a":)" + std::string(1'000'000, '['),
         "remote.json is malformed: line 1, column 105: it nests deeper than 100 levels."},
    };
    for (const auto& [file, text, message] : cases) {
        StartWithFile(file, text);
        // Made for its effect: the remote values have to be asked for before the log is compared.
        // The result does not matter.
        RSettings::GetInt(RSettings::ShieldCost);
        EXPECT_THAT(log, ElementsAre(HasSubstr(message))) << file;
    }
}

// An event is held back until the changes of its frame are saved, so the analytics file does not
// run ahead of the saved game.
TEST_F(StandIns, EventNamesGoToTheLogInTheDataFolderOnceTheFrameIsSaved) {
    const auto file = UseDataDir() / "analytics.log";
    PluginManager::Instance();
    RunFrames(2);
    Preferences::SetInt("coins", 100);
    PluginManager::LogAnalyticsEvent("hi");
    // The frame has not ended, so the name must not be on disk. The file may not exist yet, hence
    // the fallback to no bytes.
    EXPECT_THAT(ReadBytes(file).value_or(Bytes{}), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(ReadBytes(file).value(), ElementsAre('h', 'i', '\n'));

    // Nor while the save fails.
    {
        // The block limits the full disk to one frame. The event of that frame waits, and the next
        // frame appends it after "hi" without a new call.
        const FullDisk full;
        Preferences::SetInt("coins", 200);
        PluginManager::LogAnalyticsEvent("ho");
        RunFrames(1);
    }
    EXPECT_THAT(ReadBytes(file).value(), ElementsAre('h', 'i', '\n'));
    RunFrames(1);
    EXPECT_THAT(ReadBytes(file).value(), ElementsAre('h', 'i', '\n', 'h', 'o', '\n'));
}

// The last address starts like a web link but goes on with a space and an option, and is refused
// too, so the start alone does not decide.
TEST_F(StandIns, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    // Replaces the device's opener with a recorder, so the test sees what would be opened.
    Device::current().openUrl = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url : {"https://a.example", "file:///etc/passwd", "", "http://a.example -x"}) {
        Services::current().platform->OpenUrl(url);
    }
    EXPECT_THAT(opened, ElementsAre("https://a.example"));
    EXPECT_EQ(TimesLogged("Not a web address, so not opened: file:///etc/passwd"), 1);
    EXPECT_THAT(errors, IsEmpty()) << "a refusal is a warning";
}

}  // namespace
}  // namespace vorl
