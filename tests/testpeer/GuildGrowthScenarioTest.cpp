// The guild, equipment growth, stamp, offline hunting and mini-game messages
// sent from scenario data: one send line each, whose body has the length
// the message tables give.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/testpeer/lib/Scenario.h"
#include "tools/testpeer/lib/Values.h"

using namespace testpeer;

namespace {

// A guild record (332 bytes), a member (84), an applicant (51), an
// invitation (61), a guild in a list (368), a member of another guild (31),
// an occupation ranking row (55), a mini-game ranker (30).
const char* kGuild =
    R"(i64:9 zeros:12 i16:3 zeros:8 i8:1 i8:1 i64:500 zeros:1 i64:1000 zeros:1 i16:4 text37:"Cats" i16:2 text241:"hi")";
// GUILD stands for the guild record's fields.
const char* kScenario = R"(
listen game
on game
send 329 zeros:8
send 330 i16:720
send 331 GUILD
send 332 i8:1 i16:2 i64:5 i64:9 i8:1 i64:10 i64:4 zeros:16 u32:30 i8:1 i32:0 text26:"Tama" i64:6 i64:9 i8:6 i64:1 i64:0 zeros:16 u32:20 i8:0 i32:7 text26:"Mike"
send 334 i64:9 i8:2
send 335 i16:733
send 336 i16:1 i64:6 zeros:13 u32:12 text26:"Mike"
send 338 i64:6
send 339 i64:6
send 340 i16:744
send 342 i64:6
send 343 i64:6
send 344 i16:751
send 345 i16:1 zeros:8 i64:9 zeros:4 i16:3 zeros:2 text37:"Cats"
send 347
send 348 i16:999
send 350 i64:9
send 351 i16:1
send 353
send 354 i16:770
send 356
send 357 i16:782
send 359
send 360
send 361 i16:791
send 363
send 364 i16:802
send 366 i8:1
send 367 i16:814
send 369 i64:5 zeros:482
send 370 i16:820
send 372 i32:30 GUILD i16:12 i64:3400 i8:4 text25:"Tama" zeros:10672
send 373 i16:5
send 375 GUILD i16:12 i64:3400 i8:4 text25:"Tama"
send 376 i16:850
send 377 i64:900 i64:5 i64:40 i64:10
send 379 GUILD i16:12 i64:3400 i8:4 text25:"Tama" zeros:18032
send 380 i16:1
send 382
send 383 i32:2
send 385 i16:4 text37:"Cats" i32:40 i8:1 text26:"Tama" zeros:899
send 386 i32:840
send 388 i16:2003 i64:9 i16:2
send 389 i32:3
send 390 i16:2003 i16:14 i16:2 i64:9
send 392 i16:2003 i64:9 i64:120 zeros:2 text37:"Cats" zeros:495
send 393 i32:4
send 394 i16:2 i16:101 i16:1 i16:102 i16:3
send 396 i64:5 i64:6
send 397 i16:864
send 398 i16:2 i8:1 i16:1101 i8:0 i8:0 i8:1 i8:2 i16:1201 i8:1 i8:0 i8:0
send 400
send 401 i32:870
send 403
send 404 i32:881
send 406
send 407 i32:890
send 409 i16:2005
send 410 i32:3
send 411 i64:5000 i32:300 i16:601 i16:602 i16:0 i16:2 i16:1 i16:0 i16:0 i16:1 i16:0 i16:0 i16:0 u32:3600 i16:1
send 413 i16:3001 i8:4 i8:2 i32:120 i64:900 i16:601 i16:0 i16:0 i16:1 i16:0 i16:0 i8:1 i16:1102
send 414 i32:900
send 416 zeros:228 i32:1
send 417 i32:912
send 418 i16:2 i32:7
send 420 i8:3 i8:1 i8:0 i16:0 i64:150 zeros:228
send 421 i32:2
send 423 i8:1 i8:1 i8:0 i16:0 i64:150 zeros:228
send 424 i32:2
send 426 i8:2 i32:5
send 427 i32:2
send 429 i8:1 i8:4 text25:"Tama" i32:300 zeros:1470 i32:250 i64:4
send 430 i16:2
send 431 i16:1201 i16:1202 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i16:0 i8:1
send 433 i16:1201 i8:1
send 434 i16:2
send 447 i8:1
send 448 i16:2
send 522 i64:5 i64:6 i16:31
send 523 i16:1090
send 559 i64:5 i64:6 i16:1102 i8:3 i8:1
send 560 i16:1151
)";

// The body lengths of the message tables (a counted list's for the count
// sent above).
const std::map<int, size_t> kSizes = {
    {329, 8},    {330, 2},   {331, 332},  {332, 3 + 2 * 84}, {334, 9},   {335, 2},    {336, 2 + 51}, {338, 8},
    {339, 8},    {340, 2},   {342, 8},    {343, 8},          {344, 2},   {345, 2 + 61}, {347, 0},   {348, 2},
    {350, 8},    {351, 2},   {353, 0},    {354, 2},          {356, 0},   {357, 2},    {359, 0},      {360, 0},
    {361, 2},    {363, 0},   {364, 2},    {366, 1},          {367, 2},   {369, 490},  {370, 2},      {372, 11044},
    {373, 2},    {375, 368}, {376, 2},    {377, 32},         {379, 18400}, {380, 2},  {382, 0},      {383, 4},
    {385, 969},  {386, 4},   {388, 12},   {389, 4},          {390, 14},  {392, 552},  {393, 4},      {394, 2 + 2 * 4},
    {396, 16},   {397, 2},   {398, 2 + 2 * 6}, {400, 0},     {401, 4},   {403, 0},    {404, 4},      {406, 0},
    {407, 4},    {409, 2},   {410, 4},    {411, 40},         {413, 31},  {414, 4},    {416, 232},    {417, 4},
    {418, 6},    {420, 241}, {421, 4},    {423, 241},        {424, 4},   {426, 5},    {427, 4},      {429, 1513},
    {430, 2},    {431, 41},  {433, 3},    {434, 2},          {447, 1},   {448, 2},    {522, 18},     {523, 2},
    {559, 20},   {560, 2},
};

// No socket is opened here. The scenario is parsed and each send line is encoded in memory, so the
// test covers field widths and counts, not delivery. Two swapped fields would keep the length and
// go unnoticed.
TEST(PeerScenario, EveryGuildAndGrowthMessageIsSentFromData) {
    std::string text = kScenario;
    // The search restarts from the beginning after each replacement, and 5 is the length of the
    // word GUILD. The loop ends because kGuild does not contain that word itself; a guild name or
    // notice with GUILD in it would make it run forever.
    for (size_t at; (at = text.find("GUILD")) != std::string::npos;) text.replace(at, 5, kGuild);
    Scenario s;
    std::string err;
    // A syntax error in the scenario text stops the test here, with the parser's message and its
    // line number as the explanation.
    ASSERT_TRUE(parseScenario(text, s, err)) << err;
    std::map<int, size_t> sent;
    for (const Step& step : s.steps) {
        // The listen and on lines make no steps, so the present text yields sends alone. The check
        // keeps the size map right if accept or expect lines are added.
        if (step.kind != Step::Kind::Send) continue;
        // A new vector for each step keeps the bytes of one message out of the size of the next.
        std::vector<uint8_t> body;
        // A field that cannot be encoded ends the test at once, since the comparison of sizes
        // would mean little without that message. The step's line number leads back to the
        // scenario.
        ASSERT_TRUE(encode(step.fields, s.vars, body, err)) << "line " << step.line << ": " << err;
        // Sizes are kept by message id, so a second send with the same id would replace the first.
        // Example: message 332 has 3 bytes of head and two members of 84 bytes each, 171 in all.
        sent[step.id] = body.size();
    }
    // Comparing whole maps works in both directions: a size that differs, a message missing from
    // the scenario and a message absent from kSizes each fail. A new send line therefore needs an
    // entry there too.
    EXPECT_EQ(sent, kSizes);
}

}  // namespace
