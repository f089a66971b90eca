/*
 * Checks that reading JSON through a view yields harmless defaults for wrong types, that parsing
 * accepts one whole value only, and that writing reshapes a value as needed.
 */
#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <climits>

namespace qen {

TEST(JsonView, ReadsTheWrongTypeAsNothing)
{
    const Json::Value json = *parseJson(R"({"text": "7", "number": 7, "object": {"a": 1}})");
    const JsonView view = json;

    EXPECT_EQ(view["text"].asInt(), 0);
    EXPECT_EQ(view["number"].asString(), "");
    // Each step into something that is not a container gives another null view, so chains need no
    // checks between them.
    EXPECT_TRUE(view["number"]["deeper"][3].isNull());
    for (JsonView element : view["object"])
        ADD_FAILURE() << "an object has no elements, yet gave " << element.asInt();
}

TEST(JsonView, KeepsEveryBitOfAnIdAndClampsTheRest)
{
    // The second number is 2^53 + 1, which a double cannot hold, so it shows whether ids pass
    // through one. As int, the first is clamped to INT_MAX and 2.9 loses its fraction.
    const Json::Value json = *parseJson("[18446744073709551615, 9007199254740993, -1e300, 2.9]");
    const JsonView view = json;

    EXPECT_EQ(view[0].asUInt64(), 18446744073709551615U);
    EXPECT_EQ(view[1].asUInt64(), 9007199254740993U);
    EXPECT_EQ(view[0].asInt(), INT_MAX);
    EXPECT_EQ(view[2].asInt(), INT_MIN);
    EXPECT_EQ(view[3].asInt(), 2);
}

TEST(Json, RefusesWhatIsNotOneWholeValue)
{
    // The long run of brackets tests the nesting depth as well as the missing end.
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("{\"rc\": 0"),
                                    std::string("{} and more"), std::string(5000, '[')})
        EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
}

TEST(Json, WritingTurnsAnythingIntoTheContainerItNeeds)
{
    Json::Value value = 5;
    // The 5 turns into an object to take "bag", and the string "none" into an array to take the 1.
    appendTo(memberOf(memberOf(value, "bag"), "items") = "none", 1);
    EXPECT_EQ(toJsonText(value), R"({"bag":{"items":[1]}})");
}

} // namespace qen
