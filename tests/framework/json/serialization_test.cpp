/*
 * Checks how values travel through stored text: parameters of a fixed kind, values saved together
 * with their type name, field diffs between objects, and a dictionary stored as pairs. Creature
 * and Flyer list their members with attributes, and these decide which fields a diff or a search
 * takes in. Held values come back as std::any, so the checks cast to the expected type, and a
 * wrong type shows up as a failed cast.
 */
#include "framework/core/editor_markers.h"
#include "framework/json/serializable_dictionary.h"
#include "framework/json/serialize_utility.h"
#include "framework/json/serialized_value.h"
#include "support/engine_fixture.h"

namespace vorl {
namespace {

using testing::ElementsAre;
using SerializationTest = EngineTest;

struct Creature {
    int health = 1;
    int cache = 0;

    static constexpr auto Fields() {
        // health is marked for diffs yet NonPublic, so a diff finds it while a search limited to
        // public fields does not.
        return std::tuple{Field<OverrideAttribute, NonPublic>("health", &Creature::health),
                          Field<NotSerialized>("cache", &Creature::cache)};
    }
};

struct Flyer : Creature {
    std::string name;
    float speed = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Field<OverrideAttribute>("name", &Flyer::name),
                                         Field("speed", &Flyer::speed)},
                              Creature::Fields());
    }
};

JSONSerializedValue SavedAndLoaded(const JSONSerializedValue& value) {
    return Json::Deserialize<JSONSerializedValue>(Json::Serialize(value)).value();
}

TEST_F(SerializationTest, AParameterTakesTheKindOfItsValueAndRefusesOthers) {
    SerializedValue parameter(Vec2(1, 2), "offset");
    EXPECT_EQ(parameter.parameterType, SerializedType::Vector2);
    EXPECT_EQ(std::any_cast<Vec2>(parameter.value()), Vec2(1, 2));
    EXPECT_THROW(parameter.setValue(5), std::bad_any_cast);
    EXPECT_THROW(SerializedValue(SerializedType::Rect, "kind"), std::invalid_argument);

    // Changing the kind does not convert the vector; the parameter then has nothing to give for a
    // gradient.
    parameter.parameterType = SerializedType::Gradient;
    EXPECT_FALSE(parameter.value().has_value());
}

TEST_F(SerializationTest, AJsonValueLoadsAsTheTypeItWasSavedWithAndMayBeCleared) {
    JSONSerializedValue held;
    held.setValue(5);
    EXPECT_EQ(std::any_cast<int>(SavedAndLoaded(held).value()), 5);

    held.setValue(Flyer());
    // The cast yields a reference into the held value, so the save has to pick up a change made
    // after setValue.
    std::any_cast<Flyer&>(held.value()).speed = 2;
    EXPECT_EQ(std::any_cast<Flyer>(SavedAndLoaded(held).value()).speed, 2);

    held.setValue(nullptr);
    EXPECT_FALSE(SavedAndLoaded(held).value().has_value());
}

TEST_F(SerializationTest, AJsonValueOfAnUnknownTypeSurvivesALoadAndASave) {
    // The payload is JSON text inside a string; with no type to build, it is held as a JsonValue,
    // and the type name is kept for saving.
    const std::string text = R"({"json":"[1,2]","type":"Stranger"})";
    const auto held = Json::Deserialize<JSONSerializedValue>(text).value();
    EXPECT_TRUE(std::any_cast<JsonValue>(held.value()).As<JsonArray>());
    EXPECT_EQ(Json::Serialize(held), text);
}

TEST_F(SerializationTest, ApplyingADiffCopiesTheMarkedFieldsOnly) {
    Flyer original;
    // All four fields differ from the original, but name and health alone are marked. Own fields
    // come before the base's, hence the order of the diff.
    const Flyer changed{{7, 1}, "Bat", 3};
    const auto diff = SerializeUtility::DiffFields<OverrideAttribute>(original, changed);
    EXPECT_THAT(diff,
                ElementsAre(SerializedField{"name", "\"Bat\""}, SerializedField{"health", "7"}));
    EXPECT_EQ(SerializeUtility::DiffFields<OverrideAttribute>(Creature(), changed).size(), 1);

    for (const SerializedField& field : diff) field.ApplyValue(&original);
    // A value of the wrong type and a name that does not exist are passed over, so health stays 7.
    SerializedField{"health", "\"text\""}.ApplyValue(&original);
    SerializedField{"wings", "2"}.ApplyValue(&original);
    EXPECT_EQ(std::tie(original.health, original.name, original.speed), std::tuple(7, "Bat", 0));

    EXPECT_EQ(SerializeUtility::GetDeepFields<Flyer>().size(), 3);
    EXPECT_FALSE(SerializeUtility::GetDeepField<Flyer>("health", BindingFlags::Public));
}

TEST_F(SerializationTest, TheLaterOfTwoPairsWithOneKeyCounts) {
    using Dictionary = SerializableDictionary<SerializablePair<std::string, int>, std::string, int>;
    // The three pairs stay in the list, which gives a count of 3, while A resolves to the later
    // one at index 2.
    const auto loaded = Json::Deserialize<Dictionary>(R"({"pairData":[{"pairKey":"A","pairValue":1},
        {"pairKey":"B","pairValue":2}, {"pairKey":"A","pairValue":3}]})");
    EXPECT_EQ(loaded->TryGetValue("A"), 3);
    EXPECT_EQ(loaded->TryGetIndexOfKey("A"), 2);
    EXPECT_EQ(loaded->TryGetValue("C"), std::nullopt);
    EXPECT_EQ(loaded->count(), 3);
    EXPECT_THAT(loaded->keys(), ElementsAre("A", "B"));
}

}  // namespace
}  // namespace vorl
