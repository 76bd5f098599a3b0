/*
 * Feeds raw input to the readers of the game and the baker and checks what they make of it. A
 * reader may refuse in its own way, by an exception that Allowing lets pass or by an empty result,
 * while a broken Promise throws out of the function. Many checks are round trips: what was read is
 * written again and compared with the input or with a second reading. FindReader picks the
 * function by name. Some of them change state that the whole process shares, such as the console's
 * sink and the preferences.
 */
#include "fuzz/readers.h"

#include <unistd.h>

#include <map>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/glyphs.h"
#include "bake/scores.h"
#include "bake/synth.h"
#include "data/data_manager.h"
#include "data/maps/map_document.h"
#include "data/maps/map_grid.h"
#include "data/maps/map_records.h"
#include "data/r_settings.h"
#include "data/saved_check.h"
#include "data/secure_player_prefs.h"
#include "data/time_manager.h"
#include "engine/host/engine.h"
#include "engine/host/machine.h"
#include "engine/host/screen_size.h"
#include "engine/resources/baked_formats.h"
#include "engine/resources/files.h"
#include "engine/resources/wav.h"
#include "engine/storage/preferences_file.h"
#include "framework/json/json.h"
#include "framework/text/csv_reader.h"
#include "services/local/local_remote.h"
#include "services/service_settings.h"
#include "services/services.h"

namespace vorl {
namespace {

namespace fs = std::filesystem;

// Throws a plain logic_error, which is neither a runtime_error nor an invalid_argument, so a
// broken promise passes through an Allowing for either of those.
void Promise(bool kept, const char* what) {
    if (!kept) throw std::logic_error(what);
}

/// Calls a reader that refuses by throwing `Refusal`.
template <class Refusal, class Read>
void Allowing(Read read) {
    try {
        read();
    } catch (const Refusal&) {
        return;
    }
}

/// The input as the one file of a temporary folder.
struct InputFile {
    InputFile(std::string_view name, std::string_view input) : file(folder / name) {
        create_directories(folder);
        WriteBytes(file, Bytes(input.begin(), input.end()));
    }
    ~InputFile() {
        // Takes an error code in place of an exception, since one thrown from a destructor would
        // end the process.
        std::error_code ignored;
        remove_all(folder, ignored);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The process number keeps parallel runs apart, but two of these alive in one process would
    // share a folder, and the first to go would delete it for both. It is declared before file,
    // which is built from it.
    fs::path folder = fs::temp_directory_path() / fmt::format("vorl-fuzz-{}", getpid());
    fs::path file;
};

/// A game without scenes, whose alerts are dropped.
struct QuietGame {
    QuietGame() {
        Console::setSink([](LogLevel, std::string_view) {});
    }

    // A clock that stands still keeps an input's result from depending on when it is run.
    Engine engine{{.utcNow = [] { return 1'800'000'000; }, .assetsDir = FindAssetsDir("vorl")}, 1};
};

void RequireWhole(const StageInfo& map) {
    // Multiplied in a wide type, as the product of two ints could overflow. A map of 3 by 2 needs
    // six tiles.
    Promise(std::ssize(map.tiles) == std::ptrdiff_t{map.width} * map.height, "a map lacks tiles");
    const std::vector<StageInfo> again = DecodeStages(EncodeStages({&map, 1}));
    Promise(again.size() == 1 && again[0].tiles == map.tiles, "a map does not survive baking");
}

// The two formats are tried apart, so bytes refused as stages still get to the section reader.
// Stages must come back byte for byte, while sections may leave a tail of the input unread.
void FuzzMapBytes(std::string_view input) {
    const Bytes bytes(input.begin(), input.end());
    Allowing<MapError>(
        [&] { Promise(EncodeStages(DecodeStages(bytes)) == bytes, "the stages changed"); });
    Allowing<MapError>([&] {
        const Bytes again = EncodeSections(DecodeSections(bytes));
        Promise(input.starts_with(std::string(again.begin(), again.end())), "the sections changed");
    });
}

void FuzzMapGrid(std::string_view input) {
    std::vector<MapGrid> grids;
    Allowing<MapError>([&] { grids = ParseMapGrids(input, "input"); });
    // Outside Allowing, so a MapError on the way through baking counts as a failure and not as a
    // refusal.
    for (const MapGrid& grid : grids) RequireWhole(grid.map);
}

void FuzzMapDocument(std::string_view input) {
    std::optional<StageInfo> map;
    // The temporary lives to the end of the statement, so the file is there while it is read and
    // gone afterwards.
    Allowing<MapError>([&] { map = ReadMapDocument(InputFile("map.tmx", input).file); });
    if (map) RequireWhole(*map);
}

void FuzzJson(std::string_view input) {
    Allowing<JsonError>([&] {
        Json::Deserialize<std::vector<int>>(input);
        Json::Deserialize<std::map<std::string, std::vector<float>>>(input);
        Json::Deserialize<std::vector<DateTime>>(input);
        if (const auto curve = Json::Deserialize<AnimationCurve>(input)) curve->Evaluate(0.5f);
    });
    const auto rewrite = [](std::string_view text) {
        return JSONSerializer::Serialize(JSONParser::Parse(text));
    };
    // Stays empty when the input is refused, and the readings below then run on empty text.
    std::string ascii;
    Allowing<JsonError>([&] { ascii = rewrite(input); });
    // Keys that differed only in bytes that are not UTF-8 merge at the second reading.
    const std::string written = rewrite(ascii);
    // The first writing may differ from the input, so the second and third are compared. They run
    // outside Allowing, since the game's own output must be readable.
    Promise(rewrite(written) == written, "what was written reads back as something else");
}

// No exception is allowed for, so the CSV reader has to make something of whatever text it gets.
// An empty grid passes, as front() is reached only inside the loop.
void FuzzCsv(std::string_view input) {
    const CsvGrid grid = CSVReader::SplitCsvGrid(input);
    for (const auto& column : grid) {
        Promise(column.size() == grid.front().size(), "the columns differ in length");
    }
    CSVReader::SplitCsvLine(CSVReader::GetJsonStringWithCsvFormat(input));
}

void FuzzSettings(std::string_view input) {
    const QuietGame game;
    const ServiceSettings settings =
        ServiceSettings::Load(InputFile("settings.json", input).folder);
    // Whatever the file says, the key must have the length of the default one.
    Promise(settings.cipherKey.size() == ServiceSettings{}.cipherKey.size(), "a bad key got in");

    Services::current().remoteSettings = std::make_unique<LocalRemoteSettings>(
        LoadRemoteValues(InputFile("remote.json", input).folder));
    const auto& values = Services::current().remoteSettings->values();
    // What Vetted returns must pass Check entry by entry. The loop after that asks the getters for
    // all the raw keys, so they must cope with values that Check would refuse.
    const RSettings::Texts taken = RSettings::Vetted("remote.json", values);
    for (const auto& entry : taken) {
        Promise(RSettings::Check(entry.first, entry.second) == RSettings::Fit::Fits,
                "a value out of its range got in");
    }
    for (const auto& entry : values) {
        RSettings::GetInt(entry.first);
        Promise(std::isfinite(RSettings::GetFloat(entry.first)), "a number is not finite");
    }
}

/// A line is a key, a blank and a value. A key that starts with "*" is an enciphered one.
void FillPreferences(std::string_view lines) {
    for (const std::string& line : Split(lines, '\n')) {
        const std::string key = line.substr(0, line.find(' '));
        // 'coins 12' gives '12'. A line without a blank is all key, and the clamp then leaves the
        // value empty where substr would throw.
        const std::string value = line.substr(std::min(key.size() + 1, line.size()));
        if (key.starts_with('*')) {
            SecurePlayerPrefs::SetString(key.substr(1), value);
        } else if (const auto number = ParseNumber<int>(value)) {
            Preferences::SetInt(key, *number);
        } else {
            Preferences::SetString(key, value);
            // The plain text goes to the cipher as well, so Decrypt must also withstand text that
            // was never enciphered.
            SecurePlayerPrefs::Decrypt(value);
        }
    }
}

/// Reads and changes the save as a launch, a run and a visit to the hub would.
void FuzzSave(std::string_view input) {
    const QuietGame game;
    FillPreferences(input);
    TimeManager::Instance()->UpdateNow();

    for (const int stars : dm().stagesStars())
        Promise(stars >= 0 && stars <= 3, "impossible stars");
    dm().StageCompleted(dm().lastUnlockedStage(), 2);
    dm().SetStageSpinGained(0);
    dm().setAllScore(dm().allScore() + 1000);
    dm().NextLevelProgressOnLevel(dm().playerLevel(), dm().allScore());
    for (const MissionInfo& mission : dm().ActiveMissionsInfo()) {
        dm().IncrementMissionProgress(static_cast<MissionType>(mission.type), 1000);
    }
    dm().CompleteMissionWithIndex(0);

    // What these calls return is not checked; they are made to see that odd saved values do not
    // make them throw.
    dm().daysFromLastDailyReward();
    dm().DailyVideoViewsIncrease();
    dm().doAskNotification();
    dm().rouletteWinChances();
    dm().pwMagnetUpgradeCost();
    dm().setFreeSpins(dm().freeSpins() + 1);
    dm().TimeToString(dm().timeToNextSpin());
    dm().RescheduleNotifications();
    if (const auto offer = dm().RunningOffer()) dm().EndOffer(*offer);
    Promise(dm().coinsCount() >= 0 && dm().pwShieldsCount() >= 0, "a balance is negative");
    // The game can report a fault without throwing, so the console is asked as well.
    Promise(Console::TakeFaults().empty(), "the game reported a fault");
}

/// How many keys a damage box says were kept: "N keys were kept", "all its N keys" or "its one
/// key"; 0 when it counts none.
std::size_t KeptClaimed(std::string_view box) {
    for (const std::string_view words : {" keys were kept", " key was kept"}) {
        if (const std::size_t at = box.find(words); at != std::string_view::npos) {
            // Steps back over the digits before the match: in 'so 12 keys were kept' at is 5, the
            // blank is at 2 and the number starts at 3. If the box begins with the digits, npos +
            // 1 wraps to 0.
            const std::size_t digits = box.find_last_not_of("0123456789", at - 1) + 1;
            return ParseNumber<std::size_t>(box.substr(digits, at - digits)).value_or(0);
        }
    }
    if (const std::size_t at = box.find("with all its "); at != std::string_view::npos) {
        // 13 is the length of 'with all its ', so 'with all its 7 keys' leaves '7 keys', which is
        // read up to the blank.
        const std::string_view rest = box.substr(at + 13);
        return ParseNumber<std::size_t>(rest.substr(0, rest.find(' '))).value_or(0);
    }
    return box.find("with its one key") != std::string_view::npos ? 1 : 0;
}

/// Splits a preferences file from the journal that follows it.
constexpr std::string_view kJournalMark = "\n-wal-\n";

/// A preferences file, and after the mark its journal, as a launch reads them and the next
/// launch reads what the first made of them.
void FuzzPreferencesFile(std::string_view input) {
    Console::setSink([](LogLevel, std::string_view) {});
    const std::size_t mark = input.find(kJournalMark);
    const InputFile file("preferences.db", input.substr(0, mark));
    if (mark != std::string_view::npos) {
        const std::string_view journal = input.substr(mark + kJournalMark.size());
        // Laid beside the file before the store opens the folder, so that the first load finds
        // both.
        WriteBytes(file.folder / "preferences.db-wal", Bytes(journal.begin(), journal.end()));
    }
    PreferenceValues values;
    try {
        // Goes out of scope with the try block, so the second opening below starts from what this
        // one left on the disk. values is taken before the write.
        PreferencesFile store(file.folder);
        values = store.Load(SavedCheck());
        store.Write({"vorl.kcc"}, {{"vorl.kcc", std::int64_t{5}}});
    } catch (const std::runtime_error& error) {
        // Refused by name, which only a file that the disk or another program is at fault for is.
        Promise(std::string_view(error.what()).starts_with("cannot open"), "an unnamed failure");
        return;
    }
    for (const std::string& box : Console::TakeWarnings()) {
        Promise(KeptClaimed(box) <= values.size(), "the box claims more kept than the file yields");
    }
    for (const auto& [key, value] : values) {
        Promise(!CheckSaved(key, value), "a value that the game cannot use got in");
    }
    // Repeats the store's write in memory, so the second load can be compared whole with what the
    // first gave.
    values["vorl.kcc"] = std::int64_t{5};
    Promise(PreferencesFile(file.folder).Load(SavedCheck()) == values,
            "what was read did not last");
    Promise(Console::TakeWarnings().empty(), "the file made of a damaged one is damaged");
}

std::span<const std::uint8_t> AsBytes(std::string_view input) {
    return {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()};
}

/// What an encoder writes again from a decoded file is that file, or the part of it that was read.
void RequireRewritten(std::string_view input, const Bytes& again) {
    // A prefix is enough: 44 bytes written from an input of 50 pass if they match its first 44.
    Promise(input.starts_with(
                std::string_view(reinterpret_cast<const char*>(again.data()), again.size())),
            "what was read writes back as something else");
}

void FuzzWav(std::string_view input) {
    // Refusal is an empty result here, so an exception of any kind gets out.
    if (const auto clip = DecodeWav(AsBytes(input))) {
        Promise(clip->sampleRate > 0, "a clip without a rate");
        RequireRewritten(input, EncodeWav(*clip));
    }
}

void FuzzAtlas(std::string_view input) {
    Allowing<std::runtime_error>([&] {
        const BakedAtlas atlas = BakedAtlas::Decode(AsBytes(input));
        Promise(std::ssize(atlas.pixels) == std::int64_t{atlas.width} * atlas.height,
                "the picture lacks pixels");
        RequireRewritten(input, atlas.Encode());
    });
}

void FuzzTextTable(std::string_view input) {
    Allowing<std::runtime_error>(
        [&] { RequireRewritten(input, EncodeTextTable(DecodeTextTable(AsBytes(input)))); });
}

void FuzzTexture(std::string_view input) {
    const auto texture = Texture::Decode(AsBytes(input));
    if (!texture) return;
    Promise(texture->width() > 0 && texture->height() > 0, "a picture without pixels");
    Promise(std::ssize(texture->pixels()) == std::int64_t{texture->width()} * texture->height(),
            "the picture lacks pixels");
    // Pixels are compared and not bytes, since PNG can pack the same picture in many ways.
    const auto again = Texture::Decode(texture->EncodePng());
    Promise(again && std::ranges::equal(again->pixels(), texture->pixels()),
            "the picture does not survive a PNG file");
}

/// The text of a source that the baker reads, as a file of that extension.
std::vector<Source> AsSource(std::string_view input, std::string_view extension) {
    // The text is put in directly, so no file is needed; the path supplies the extension and a
    // name for errors.
    return {{.path = fmt::format("input{}", extension), .text = std::string(input)}};
}

void FuzzFont(std::string_view input) {
    Allowing<std::runtime_error>([&] {
        for (const auto& [code, glyph] : ReadFont(AsSource(input, ".font"), U"")) {
            const Picture& picture = glyph.picture;
            Promise(std::ssize(picture.pixels) == std::int64_t{picture.width} * picture.height,
                    "a glyph lacks pixels");
        }
    });
}

void FuzzSound(std::string_view input) {
    Allowing<std::runtime_error>([&] {
        for (const Score& score : ReadScores(AsSource(input, ".sound"))) {
            // Goes the whole way from recipe to WAV bytes and back, asking that they be readable
            // and not that the samples match.
            const AudioClip clip = Synthesise(score);
            Promise(DecodeWav(EncodeWav(clip)).has_value(), "a clip that cannot be read back");
        }
    });
}

void FuzzScreenSize(std::string_view input) {
    Allowing<std::invalid_argument>([&] {
        const Vec2 size = ParseScreenSize(input);
        // With x above 0 and y above x, both sides are positive: 1080 by 1920 passes and a square
        // does not.
        Promise(size.x > 0 && size.x < size.y, "a size that is not a portrait");
    });
}

}  // namespace

FuzzedReader FindReader(std::string_view name) {
    const std::map<std::string_view, FuzzedReader> readers{
        {"map_bytes", FuzzMapBytes},
        {"map_grid", FuzzMapGrid},
        {"map_document", FuzzMapDocument},
        {"json", FuzzJson},
        {"csv", FuzzCsv},
        {"settings", FuzzSettings},
        {"save", FuzzSave},
        {"preferences_file", FuzzPreferencesFile},
        {"wav", FuzzWav},
        {"atlas", FuzzAtlas},
        {"text_table", FuzzTextTable},
        {"texture", FuzzTexture},
        {"font", FuzzFont},
        {"sound", FuzzSound},
        {"screen_size", FuzzScreenSize}};
    // Checked first so that the message can name the reader, which the exception from at would not
    // do.
    if (!readers.contains(name))
        throw std::invalid_argument(fmt::format("there is no reader '{}'", name));
    return readers.at(name);
}

}  // namespace vorl
