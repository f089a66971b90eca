/*
 * Runs a table of client and server JSON pairs through differences and expects either one exact
 * line of drift or none.
 */
#include "tools/drive/StateComparison.h"

#include <gmock/gmock.h>

namespace qen::drive {
namespace {

TEST(StateComparison, ReportsDriftAndNothingElse)
{
    // List items are paired by id or code, not by position: reordered ids agree, while code 7 is
    // found on both sides though only the client gives it an id. A second item with the same id 1
    // has no partner and is reported.
    const struct {
        const char* client;
        const char* server;
        const char* difference;
    } cases[] = {
        {R"({"code": 7, "newGoods": true})", R"({"code": "7", "suit": 0, "slot": []})", nullptr},
        {R"([{"id": 2}, {"id": 1}])", R"([{"id": 1}, {"id": 2}])", nullptr},
        {R"([{"id": 9, "code": 7, "amount": 2}])", R"([{"code": 7, "amount": 3}])",
         "s.code=7.amount: client 2, server 3"},
        {R"([{"id": 1}, {"id": 1}])", R"([{"id": 1}])", R"(s.id=1: client {"id":1}, server nothing)"},
        {"[]", R"([{"id": 1}])", R"(s.id=1: client null, server {"id":1})"},
        {R"({"wears": [1, 0]})", R"({"wears": [1, 5]})", "s.wears.1: client 0, server 5"},
        {R"({"done": true})", R"({"done": false})", "s.done: client true, server false"},
    };
    for (const auto& [client, server, difference] : cases) {
        // A null difference stands for an empty list, so a surplus line fails a case too.
        const auto expected = difference ? std::vector<std::string>{difference} : std::vector<std::string>{};
        EXPECT_EQ(differences(*parseJson(client), *parseJson(server), "s"), expected) << client;
    }
}

} // namespace
} // namespace qen::drive
