/*
 * Converts records with declared fields to compact JSON text and back, and pins what happens to a
 * field when the text does not suit it. ENGINE_JSON_RECORD makes a struct usable with ToJson and
 * FromJson, and records nest as fields or list elements. FromJson fills an existing record: a
 * member that is missing or of the wrong type leaves the field as it was, while text that is not
 * one JSON object gives false and changes nothing.
 */
#include "engine/content/json_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Written as its number, so Angry appears as 3 in the text.
enum class Mood : int32_t { Calm = 0, Angry = 3 };

// The defaults differ from zero and empty, so a field left alone can be told from one that was
// cleared.
struct Part {
    int32_t id = 7;
    std::string label = "x";
};
ENGINE_JSON_RECORD(Part, id, label)

struct Profile {
    int32_t count = 1;
    float speed = 1.0f;
    double ratio = 0.5;
    std::string name = "tank \"A\"\n";
    bool on = true;
    std::vector<int32_t> unlocked{0};
    Part part;
    std::vector<Part> parts;
    Mood mood = Mood::Angry;
    // 2^40 = 1099511627776 needs more than 32 bits, so a cut to int32 would show.
    int64_t big = int64_t{1} << 40;
};
ENGINE_JSON_RECORD(Profile, count, speed, ratio, name, on, unlocked, part, parts, mood, big)

struct Number {
    float value = 0.0f;
};
ENGINE_JSON_RECORD(Number, value)

TEST(JsonRecordTest, WritesFieldsInDeclarationOrderInCompactForm) {
    Profile profile;
    profile.parts.push_back(Part{2, "b"});

    EXPECT_EQ(ToJson(profile),
              R"({"count":1,"speed":1.0,"ratio":0.5,"name":"tank \"A\"\n","on":true,"unlocked":[0],)"
              R"("part":{"id":7,"label":"x"},"parts":[{"id":2,"label":"b"}],"mood":3,"big":1099511627776})");
}

TEST(JsonRecordTest, FloatsUseTheirShortestFormAndAlwaysShowTheyAreFloats) {
    struct Case {
        float value;
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {1.0f, R"({"value":1.0})", "a whole number gets a decimal point"},
        {0.1f, R"({"value":0.1})", "the float's own shortest digits, not the double's"},
        {-2.5f, R"({"value":-2.5})", "negative"},
        {16777216.0f, R"({"value":16777216.0})", "large whole number stays in fixed form"},
        {1e20f, R"({"value":1e+20})", "an exponent already marks a float"},
        {std::numeric_limits<float>::quiet_NaN(), R"({"value":null})", "JSON has no NaN"},
        {std::numeric_limits<float>::infinity(), R"({"value":null})", "JSON has no infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ToJson(Number{c.value}), c.text);
        // 123 is none of the cases' values, so a finite result must have come from the text.
        Number back{123.0f};
        ASSERT_TRUE(FromJson(c.text, back));
        if (std::isfinite(c.value)) {
            EXPECT_EQ(back.value, c.value);
        } else {
            EXPECT_EQ(back.value, 123.0f);  // null is the wrong type for a float
        }
    }
}

TEST(JsonRecordTest, ReadingRoundTripsEveryFieldType) {
    Profile written;
    written.count = -42;
    written.speed = 0.25f;
    written.ratio = 1e-9;
    written.name = "unicode \xc3\xa9 and \t tab";
    written.on = false;
    written.unlocked = {3, 1, 2};
    written.part = Part{9, "nine"};
    written.parts = {Part{1, "a"}, Part{2, "b"}};
    written.mood = Mood::Calm;
    written.big = -(int64_t{1} << 50);

    Profile read;
    ASSERT_TRUE(FromJson(ToJson(written), read));

    // Comparing the two texts covers the fields in one go; since the written values differ from
    // the defaults, a field that was not read back would show.
    EXPECT_EQ(ToJson(read), ToJson(written));
}

TEST(JsonRecordTest, MissingUnknownAndWrongTypeMembersKeepTheFieldsAsTheyWere) {
    Profile profile;
    ASSERT_TRUE(FromJson(R"({"count":5,"speed":"fast","unknown":[1,2],"part":{"label":"y"},"on":1,"mood":1,)"
                         R"("name":null})",
                         profile));

    EXPECT_EQ(profile.count, 5);
    EXPECT_EQ(profile.speed, 1.0f);
    // A nested record is merged in the same way: label is read, and id, absent from the text,
    // keeps its 7.
    EXPECT_EQ(profile.part.id, 7);
    EXPECT_EQ(profile.part.label, "y");
    EXPECT_TRUE(profile.on);
    EXPECT_EQ(profile.mood, static_cast<Mood>(1));  // any integer, as the enum's value
    EXPECT_EQ(profile.name, "tank \"A\"\n");
    EXPECT_EQ(profile.unlocked, std::vector<int32_t>{0});
    EXPECT_EQ(profile.big, int64_t{1} << 40);
}

TEST(JsonRecordTest, ListMembers) {
    struct Case {
        const char* text;
        std::vector<int32_t> unlocked;
        const char* why;
    };
    // A list in the text replaces the default as a whole, and an element that cannot be read still
    // keeps its place: 4, "five", 6.0, 6.5 becomes 4, 0, 6, 0.
    const Case cases[] = {
        {R"({})", {0}, "missing: the default stays"},
        {R"({"unlocked":null})", {0}, "null: the default stays"},
        {R"({"unlocked":"0,1"})", {0}, "not a list: the default stays"},
        {R"({"unlocked":[4,"five",6.0,6.5]})", {4, 0, 6, 0}, "elements of the wrong type read as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Profile profile;
        ASSERT_TRUE(FromJson(c.text, profile));
        EXPECT_EQ(profile.unlocked, c.unlocked);
    }
}

TEST(JsonRecordTest, IntegersOutOfRangeOrWithAFractionKeepTheField) {
    struct Case {
        const char* text;
        int32_t count;
        const char* why;
    };
    // The field starts at 1, so a 1 afterwards means it was kept. The smallest int32 is spelled as
    // a subtraction because 2147483648 by itself does not fit an int32.
    const Case cases[] = {
        {R"({"count":2147483647})", 2147483647, "the largest int32"},
        {R"({"count":-2147483648})", -2147483647 - 1, "the smallest int32"},
        {R"({"count":2147483648})", 1, "one past the largest"},
        {R"({"count":18446744073709551615})", 1, "an unsigned 64-bit number"},
        {R"({"count":3.0})", 3, "a whole number written as a float"},
        {R"({"count":3.5})", 1, "a fraction"},
        {R"({"count":true})", 1, "a bool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Profile profile;
        ASSERT_TRUE(FromJson(c.text, profile));
        EXPECT_EQ(profile.count, c.count);
    }
}

TEST(JsonRecordTest, TextThatIsNotAJsonObjectReturnsFalseAndLeavesTheRecord) {
    // The last text starts with a complete object; count must still be 9 and not 2, so nothing is
    // applied before the whole text has been accepted.
    const char* texts[] = {"", "{", "not json", R"({"count":})", "[1,2]", "5", R"({"count":2} trailing)"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Profile profile;
        profile.count = 9;
        profile.unlocked = {1, 2};
        const std::string before = ToJson(profile);

        EXPECT_FALSE(FromJson(text, profile));

        EXPECT_EQ(ToJson(profile), before);
    }
}

}  // namespace
