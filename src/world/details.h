// The details: the clickable spots of the locations and the closeups.
#pragma once

#include <array>

#include "world/point.h"

namespace world {

// What a click on a detail does. An exit's value is also its arrow's direction and, plus 4, its cursor.
enum class DetailType {
  // None sits at -1 so that ExitAhead becomes 0 and the exits run from 0 to 4, which gives them
  // the cursors 4 to 8: ExitLeft, for example, is 3 and has cursor 7. The entries after it count
  // on up to Closeup at 10, so one added in the middle renumbers all that follow and, among the
  // exits, breaks the link to the arrows and cursors. No row of LOCDETS or CLUPDETS has the type
  // None.
  None = -1,
  ExitAhead,  // parameter: the location
  ExitAheadRight,
  ExitRight,
  ExitLeft,
  ExitAheadLeft,
  Scene,    // parameter: the hidden-object scene
  Talk,     // parameter: the person
  Look,     // parameter: the remark's key, as a rule the row's own number
  Target,   // only accepts items; parameter: the row's own number
  Take,     // parameter: the item
  Closeup,  // parameter: the closeup
};

// The test relies on the five exits standing next to each other in DetailType, with ExitAhead
// first and ExitAheadLeft last. Both ends count: 0 and 4 pass, while None at -1 and Scene at 5
// fail. A type added between the two is taken for an exit, and an exit added outside them is
// missed. A true result doesn't promise that the parameter is a location, since row 233 of LOCDETS
// is an exit with the parameter -524.
constexpr bool IsExit(DetailType type) { return type >= DetailType::ExitAhead && type <= DetailType::ExitAheadLeft; }

namespace LD {

// The rows run from 0 to 289. A row too many doesn't compile, but a row too few does: the gap at
// the end is filled with zeros and reads as a hidden ExitAhead from location 0 to location 0
// without points. New rows belong at the end, because Look and Target rows refer to row numbers.
// With a row inserted above row 11, that Look would sit at 12 and still carry 11.
inline constexpr int NUMLOCDETS = 290;
// The longest outline in LOCDETS has 18 points (row 106), so two are to spare. CD sizes its point
// arrays with the same number: raising it enlarges each row of CLUPDETS, and lowering it below 9
// stops that table from compiling. The counts in LOCDETS are plain numbers that the compiler
// doesn't hold against this limit.
inline constexpr int MAXPOLYPOINTS = 20;

// The outline belongs with the picture and comes from the content pack (world/outlines.h).
struct LocationDetail {
  // Otherwise an index into LOC::LOCS, from 0 to 103. Rows 206, 207, 276 and 277 have -1, so the
  // value has to be checked before it is used as an index. The rows of one location aren't kept
  // together: location 13 has rows 4, 19, 41 and 43, so collecting its details takes a pass over
  // the whole table.
  int location;  // -1: part of no location
  // The table is constant, so this is just the starting value and the current state has to be kept
  // elsewhere. Several rows can stand for stages of one spot: rows 167 and 168 both give item 52
  // in location 61, the first shown and the second hidden at the start. The flag is independent of
  // Location::accessible: row 0 is a shown exit to location 1, which isn't accessible at a new
  // game.
  bool shown;    // at a new game
  // Decides what the parameter counts, so the two have to be read together. The number 3 is a
  // location in row 2 (ExitAhead), an item in row 48 (Take) and a closeup in row 118 (Closeup).
  // For a Scene the number also indexes HOS::HOSOBJ: row 9 opens scene 0, which awards item 2.
  DetailType type;
  // The sign has to be tested before the type is used to interpret the number, as -501 in row 4 is
  // no item and -524 in row 233 no location. Zero is an ordinary number: row 39 opens closeup 0
  // and row 136 talks to person 0. Two Look rows share another row's key: row 104 uses 92, the key
  // of the Look in row 92, and row 105 uses 47, the number of the Talk row in the same location.
  int parameter;  // a negative one names the script that the click starts instead
  // Only the number of points is kept here, from 4 up to 18 in the present rows, and it may not
  // exceed MAXPOLYPOINTS. The rows are filled by position, and this member and the parameter are
  // both int, so swapping the two in a row or in the struct still compiles and silently turns a
  // target number into a point count.
  int point_count;
};

using enum DetailType;

// clang-format off
inline constexpr std::array<LocationDetail, NUMLOCDETS> LOCDETS = {{
    {  0,  true, ExitAheadLeft,     1,  4},  // 0
    {  0,  true, ExitAheadRight,    2,  4},  // 1
    {  0,  true, ExitAhead,         3,  4},  // 2
    {  1,  true, ExitAheadLeft,     7,  6},  // 3
    { 13,  true, Take,           -501,  7},  // 4
    {  2,  true, ExitAheadLeft,    14,  4},  // 5
    {  2, false, ExitAheadRight,   15,  4},  // 6
    {  3,  true, ExitAhead,         4,  4},  // 7
    {  3,  true, ExitAheadRight,    5,  7},  // 8
    {  7,  true, Scene,             0,  4},  // 9
    {  7,  true, ExitAhead,        10,  4},  // 10
    {  5,  true, Look,             11,  4},  // 11
    {  5, false, Closeup,          31,  4},  // 12
    {  5, false, ExitAhead,        13,  4},  // 13
    { 14,  true, ExitAhead,        16,  4},  // 14
    { 14,  true, ExitAhead,        17,  4},  // 15
    { 16,  true, ExitAheadLeft,    41,  6},  // 16
    { 15,  true, ExitAhead,        19,  4},  // 17
    { 25,  true, ExitAhead,        49,  4},  // 18
    { 13, false, Scene,             6,  4},  // 19
    { 15,  true, ExitAhead,        23,  4},  // 20
    { 24,  true, Look,             21,  5},  // 21
    { 24, false, Take,           -503,  4},  // 22
    { 15,  true, ExitRight,        25,  5},  // 23
    { 25,  true, ExitAheadRight,   26,  4},  // 24
    { 25, false, ExitAheadLeft,    12,  4},  // 25
    { 26,  true, Scene,             9,  4},  // 26
    {  1, false, Take,            106,  4},  // 27
    { 12,  true, ExitLeft,         22,  4},  // 28
    {  4, false, Take,             17,  5},  // 29
    { 40, false, ExitAhead,        42,  4},  // 30
    { 19,  true, Closeup,          14,  4},  // 31
    { 49,  true, Look,             32,  4},  // 32
    { 19, false, ExitAhead,        40,  4},  // 33
    { 12,  true, ExitRight,        30,  4},  // 34
    { 45, false, Take,            104,  4},  // 35
    { 40,  true, ExitAhead,        44,  4},  // 36
    { 44,  true, ExitAhead,        42,  4},  // 37
    { 42,  true, Scene,             2,  4},  // 38
    {  3,  true, Closeup,           0,  4},  // 39
    { 14,  true, Closeup,           6,  4},  // 40
    { 13,  true, Closeup,           7,  4},  // 41
    {  0,  true, Closeup,           4,  4},  // 42
    { 13,  true, ExitAhead,        24,  4},  // 43
    { 22,  true, ExitAhead,        29,  4},  // 44
    {  2,  true, ExitAhead,        39,  7},  // 45
    { 39,  true, Take,           -502,  4},  // 46
    { 17,  true, Talk,              6, 14},  // 47
    { 17, false, Take,              3,  6},  // 48
    { 17, false, Take,              4,  4},  // 49
    { 41,  true, Look,             50,  4},  // 50
    { 41, false, Take,              5,  4},  // 51
    { 30,  true, ExitLeft,         31,  4},  // 52
    { 16,  true, ExitAhead,        46,  5},  // 53
    { 31,  true, ExitAhead,        43,  4},  // 54
    { 16,  true, ExitAheadRight,   34,  6},  // 55
    { 31,  true, ExitRight,        33,  4},  // 56
    { 46,  true, Look,             57,  4},  // 57
    { 68,  true, ExitAheadLeft,    69,  4},  // 58
    { 38, false, Scene,             1,  8},  // 59
    { 33,  true, ExitAhead,        37,  4},  // 60
    { 34,  true, ExitAhead,        35,  4},  // 61
    { 35,  true, ExitAhead,        36,  4},  // 62
    { 36,  true, ExitAhead,        45,  4},  // 63
    { 45,  true, ExitAheadRight,   38,  5},  // 64
    { 43,  true, ExitLeft,         51,  4},  // 65
    { 38,  true, ExitAhead,        16,  7},  // 66
    { 35, false, Take,              7,  4},  // 67
    {  7,  true, Look,             68,  4},  // 68
    { 10,  true, Take,             10,  5},  // 69
    { 10, false, Closeup,          10,  6},  // 70
    { 19,  true, Closeup,          13,  4},  // 71
    { 68,  true, ExitAhead,        70,  7},  // 72
    { 42,  true, ExitRight,        48,  5},  // 73
    { 48, false, Closeup,          17,  4},  // 74
    { 48, false, ExitAhead,        50,  4},  // 75
    { 43,  true, ExitRight,        27,  4},  // 76
    { 23,  true, Look,             77,  4},  // 77
    { 68,  true, ExitAheadRight,  100,  7},  // 78
    { 51,  true, ExitAhead,        28,  5},  // 79
    { 23, false, Look,             80,  4},  // 80
    { 23, false, ExitAhead,        52,  4},  // 81
    { 52, false, Closeup,          18,  4},  // 82
    { 52,  true, Look,             83,  5},  // 83
    { 70,  true, ExitAhead,        89,  5},  // 84
    { 27, false, ExitAhead,        54,  4},  // 85
    { 27, false, ExitAhead,         6,  4},  // 86
    { 19,  true, Closeup,          15,  4},  // 87
    { 54,  true, Look,             88,  4},  // 88
    { 50,  true, Look,             89,  5},  // 89
    { 17, false, Take,             16,  5},  // 90
    { 26,  true, Talk,              7,  7},  // 91
    { 29,  true, Look,             92, 14},  // 92
    {  5,  true, Look,             93,  4},  // 93
    { 50, false, Take,            110,  7},  // 94
    {  5,  true, Look,             95,  4},  // 95
    { 19,  true, Scene,            10,  4},  // 96
    {  4,  true, Take,           -504,  6},  // 97
    { 40, false, Take,             20,  4},  // 98
    { 40,  true, Look,             99,  5},  // 99
    { 70,  true, ExitAhead,        96,  4},  // 100
    { 24, false, Look,            101,  4},  // 101
    { 24, false, Look,            102,  4},  // 102
    { 38,  true, Look,            103,  8},  // 103
    { 37,  true, Look,             92,  8},  // 104
    { 17, false, Look,             47, 14},  // 105
    {  4, false, Target,          106, 18},  // 106
    { 37, false, Take,             34,  4},  // 107
    { 54,  true, Take,             26,  4},  // 108
    {  3,  true, Closeup,           1,  4},  // 109
    { 70,  true, Look,            110,  4},  // 110
    { 70, false, ExitAheadLeft,    71,  4},  // 111
    { 38,  true, Take,             30,  4},  // 112
    { 70,  true, ExitRight,        95,  4},  // 113
    { 38,  true, Look,            114,  6},  // 114
    { 24, false, Look,            115,  4},  // 115
    { 27,  true, Look,            116,  4},  // 116
    { 44,  true, Look,            117,  4},  // 117
    { 15,  true, Closeup,           3,  4},  // 118
    { 89,  true, Scene,            15,  4},  // 119
    { 29, false, Take,             33,  4},  // 120
    { 28,  true, Look,            121,  8},  // 121
    { 28, false, Take,             35,  9},  // 122
    { 54, false, Take,             36, 16},  // 123
    {  6,  true, Closeup,          28,  4},  // 124
    {  6,  true, Scene,            11,  4},  // 125
    {  6,  true, Closeup,          29,  5},  // 126
    {  6, false, ExitAhead,        58,  5},  // 127
    {  6, false, Closeup,          30,  4},  // 128
    {  6,  true, ExitAheadRight,   67,  4},  // 129
    { 67,  true, ExitAheadLeft,    65,  6},  // 130
    { 67,  true, ExitAhead,        63,  4},  // 131
    { 67, false, ExitAhead,        68,  5},  // 132
    { 67,  true, Closeup,          32,  5},  // 133
    { 67, false, ExitAheadRight,   62,  4},  // 134
    { 67,  true, ExitAhead,        64,  6},  // 135
    { 63,  true, Talk,              0,  4},  // 136
    { 63, false, Look,            137,  4},  // 137
    { 64,  true, Talk,              1,  6},  // 138
    { 64, false, Look,            139,  6},  // 139
    {  6,  true, Look,            140,  4},  // 140
    { 97, false, ExitAhead,        92,  4},  // 141
    { 65, false, Scene,            14,  4},  // 142
    { 65,  true, Talk,              2,  7},  // 143
    { 65, false, ExitAhead,        66,  4},  // 144
    { 65,  true, Take,             41,  4},  // 145
    { 66,  true, Take,           -800,  4},  // 146
    { 72,  true, Take,             60,  5},  // 147
    { 62,  true, Look,            148,  4},  // 148
    { 62, false, Look,            149,  4},  // 149
    { 62,  true, Closeup,          33,  4},  // 150
    { 62,  true, Take,             37,  4},  // 151
    { 83,  true, Take,             75,  4},  // 152
    { 58, false, Scene,            12,  4},  // 153
    { 58,  true, ExitAhead,        60,  4},  // 154
    { 58,  true, Closeup,          35,  4},  // 155
    { 60,  true, Look,            156,  9},  // 156
    { 60, false, Take,           -513,  4},  // 157
    { 61,  true, Take,             47,  4},  // 158
    { 61,  true, Take,             48,  4},  // 159
    { 61,  true, Take,             50,  4},  // 160
    { 61,  true, Take,             51,  4},  // 161
    { 61,  true, Look,            162,  8},  // 162
    { 61,  true, Look,            163,  6},  // 163
    { 61,  true, Look,            164,  4},  // 164
    { 61,  true, Take,           -514,  7},  // 165
    { 61, false, Scene,            13,  4},  // 166
    { 61,  true, Take,             52,  6},  // 167
    { 61, false, Take,             52,  4},  // 168
    { 61, false, Look,            169,  4},  // 169
    { 61, false, Look,            170,  4},  // 170
    { 61, false, Look,            171,  4},  // 171
    { 61, false, ExitAhead,        58,  4},  // 172
    { 61, false, Take,             51,  4},  // 173
    { 61, false, Look,            174,  6},  // 174
    {  2,  true, Closeup,           5,  4},  // 175
    { 34,  true, Take,            105,  5},  // 176
    {  1,  true, Closeup,           9,  4},  // 177
    {  1,  true, Closeup,          11,  4},  // 178
    {  5,  true, Closeup,          12,  4},  // 179
    { 16,  true, ExitAhead,        18,  5},  // 180
    { 72,  true, Take,             67,  5},  // 181
    { 16,  true, Take,              8,  4},  // 182
    { 17,  true, Take,            103,  4},  // 183
    { 45,  true, Closeup,           8,  4},  // 184
    { 23,  true, Scene,             5,  4},  // 185
    { 42,  true, Closeup,          16,  4},  // 186
    { 38,  true, Take,             14,  4},  // 187
    { 40,  true, Closeup,          19,  4},  // 188
    { 25,  true, Closeup,          20,  4},  // 189
    { 89,  true, ExitAheadRight,   90,  7},  // 190
    { 89, false, ExitAheadRight,   94,  7},  // 191
    { 89,  true, ExitAhead,        97,  4},  // 192
    { 71,  true, ExitAhead,        72,  4},  // 193
    { 71,  true, ExitAhead,        74,  4},  // 194
    { 71,  true, Look,            195,  4},  // 195
    { 71, false, ExitAheadLeft,    76,  4},  // 196
    { 74, false, Take,           -517,  4},  // 197
    { 74, false, Take,             55,  4},  // 198
    { 71,  true, Closeup,          21,  5},  // 199
    { 76,  true, ExitAheadLeft,    79,  4},  // 200
    { 76,  true, ExitAhead,        80,  4},  // 201
    { 76,  true, Take,             64,  4},  // 202
    { 76,  true, ExitAhead,        78,  4},  // 203
    { 76,  true, ExitAheadRight,   77,  4},  // 204
    { 68,  true, Closeup,           2,  4},  // 205
    { -1,  true, Scene,            18,  4},  // 206
    { -1,  true, Scene,            19,  4},  // 207
    { 79,  true, Look,            208,  4},  // 208
    { 80,  true, Take,           -519,  4},  // 209
    { 80,  true, Take,           -520,  4},  // 210
    { 82,  true, Take,           -521,  4},  // 211
    { 84,  true, Take,           -522,  4},  // 212
    { 82,  true, ExitAhead,        85,  4},  // 213
    { 84,  true, ExitAhead,        83,  4},  // 214
    {100,  true, Take,             68,  4},  // 215
    { 85,  true, Look,            216,  4},  // 216
    { 85,  true, Look,            217,  5},  // 217
    { 85, false, ExitAhead,        86,  5},  // 218
    { 96,  true, Look,            219,  4},  // 219
    { 96,  true, Talk,              4,  6},  // 220
    { 96, false, Take,             63,  4},  // 221
    { 80,  true, ExitAhead,        76,  4},  // 222
    { 86,  true, ExitAhead,        87,  4},  // 223
    { 86, false, ExitAhead,        88,  5},  // 224
    { 86,  true, Take,             71,  4},  // 225
    { 88,  true, Take,             61,  6},  // 226
    { 97,  true, Take,             62,  5},  // 227
    { 97,  true, Look,            228,  4},  // 228
    { 97,  true, ExitAhead,       101,  7},  // 229
    { 97,  true, ExitRight,        98,  4},  // 230
    { 97,  true, Look,            231,  5},  // 231
    { 97, false, Look,            232,  5},  // 232
    { 95,  true, ExitAheadRight, -524,  5},  // 233
    { 95,  true, Look,            234,  7},  // 234
    { 78, false, Take,           -525,  4},  // 235
    { 78,  true, Look,            236,  4},  // 236
    { 78, false, Take,             58,  4},  // 237
    { 78, false, Take,             59,  4},  // 238
    { 95, false, Target,          239,  7},  // 239
    {101,  true, Take,           -526,  4},  // 240
    {101,  true, Look,            241,  6},  // 241
    { 62, false, Target,          242,  4},  // 242
    {101, false, Look,            243,  7},  // 243
    { 90,  true, ExitAheadLeft,    91,  4},  // 244
    { 69,  true, Look,            245,  4},  // 245
    { 69, false, Take,             54,  4},  // 246
    { 98,  true, Talk,              3,  6},  // 247
    { 98, false, Target,          248,  6},  // 248
    { 98, false, Scene,             4,  4},  // 249
    { 98,  true, Closeup,          22,  4},  // 250
    { 98,  true, Closeup,          23,  4},  // 251
    { 98,  true, Closeup,          24,  4},  // 252
    { 94,  true, Take,             65,  4},  // 253
    { 94,  true, Look,            254,  4},  // 254
    { 94,  true, Look,            255,  4},  // 255
    { 94,  true, Look,            256,  4},  // 256
    { 94,  true, Look,            257,  4},  // 257
    { 94,  true, Look,            258,  4},  // 258
    { 94,  true, Look,            259,  4},  // 259
    { 94,  true, ExitAhead,       103,  4},  // 260
    { 94, false, ExitAhead,        93,  4},  // 261
    {103,  true, Look,            262,  4},  // 262
    {103,  true, Look,            263,  8},  // 263
    {103, false, Take,             80,  7},  // 264
    {103, false, Take,             81,  4},  // 265
    { 74, false, Look,            266,  4},  // 266
    { 95, false, Scene,             3,  4},  // 267
    { 93, false, Take,             92,  4},  // 268
    {103, false, Take,           -528,  5},  // 269
    {103, false, Take,             56,  4},  // 270
    {103, false, Take,             93,  4},  // 271
    { 77, false, Look,            272,  7},  // 272
    { 78,  true, Take,             84,  4},  // 273
    { 83,  true, Target,          274,  7},  // 274
    { 85,  true, Closeup,          25,  5},  // 275
    { -1,  true, Scene,             4,  4},  // 276
    { -1,  true, ExitAhead,       100,  7},  // 277
    {100,  true, ExitAheadLeft,   102,  5},  // 278
    {100,  true, ExitAhead,        99,  4},  // 279
    { 99,  true, Scene,             8,  4},  // 280
    { 99,  true, Take,             72,  4},  // 281
    { 99, false, Look,            282,  5},  // 282
    { 99, false, Closeup,          26,  4},  // 283
    {102,  true, Take,             77,  4},  // 284
    {102,  true, Take,           -531,  4},  // 285
    {102, false, Look,            286,  4},  // 286
    {102, false, Look,            287,  4},  // 287
    { 92,  true, Scene,             7,  4},  // 288
    { 92,  true, Closeup,          34,  4},  // 289
}};
// clang-format on

}  // namespace LD

namespace CD {

// The rows run from 0 to 42. As with LOCDETS, the compiler rejects a surplus row but fills a
// missing one with zeros, which would read as a hidden ExitAhead in closeup 0. The Look and Target
// rows here carry their own row number without exception, so an insertion in the middle would put
// every such row below it out of step.
inline constexpr int NUMCLUPDETS = 43;
// Tied to the limit of the locations so that code for either kind of outline can work with one
// bound. Here it is also the real size of an array, of which the longest outline, in row 19, fills
// 9 places.
inline constexpr int MAXPOLYPOINTS = LD::MAXPOLYPOINTS;

// One clickable spot inside a closeup. A click on a location's Closeup row gives the closeup's
// number, and the rows here with that number are its spots: row 39 of LOCDETS opens closeup 0,
// which has rows 1, 2 and 3. A search can also find nothing, as closeups 11, 17, 22 and 23 are
// opened by LOCDETS rows 178, 74, 250 and 251 but have no row here. Unlike a LocationDetail, each
// row carries its own outline.
struct CloseupDetail {
  // Matches the parameter of a Closeup row in LOCDETS, not a location and not a row number. The
  // table isn't sorted by it: closeup 1 comes first, in row 0, and closeup 0 follows, so a search
  // can't stop at the first larger number.
  int closeup;
  // Spots of one closeup may overlap, and this flag settles which of them counts at first. Rows 15
  // and 16 have the same four points in closeup 12, with the first shown and the second hidden, so
  // changing the remark means hiding one and showing the other. With both shown, the result of a
  // click would hang on the order in which the rows are tested. Rows 30 and 31 form the same kind
  // of pair.
  bool shown;  // at a new game
  // The rows use just Take, Look and Target. There is no exit among them and no further closeup,
  // so a panel never leads straight on to another place through this table.
  DetailType type;
  // Read by type as in LOCDETS, including the negative script numbers: the Take in row 33 has
  // -510. Look and Target keys are counted per table, so the same number occurs in both. Row 11 of
  // either table is a Look with the key 11, which means that a key has to be looked up together
  // with the kind of detail it came from.
  int parameter;
  // Tells how many entries at the front of the points are real. Row 0 has 4, and its other 16
  // entries are filler that would distort the polygon if a hit test ran over the whole array. The
  // compiler doesn't compare the count with the points listed, so both have to be changed
  // together.
  int point_count;
  // The points follow the edge of the spot, so their order matters. Row 1 goes from the lower left
  // (137,270) to the upper left, the upper right and the lower right (227,273), with y growing
  // downwards. The first point isn't repeated at the end, so the closing side has to be added by
  // whoever walks the outline. To test a click, the panel's corner has to be subtracted from it
  // first.
  std::array<Point, MAXPOLYPOINTS> points;  // from the panel's upper-left corner
};

using enum DetailType;

// clang-format off
inline constexpr std::array<CloseupDetail, NUMCLUPDETS> CLUPDETS = {{
    { 1,  true, Take,     27, 4, {{{108,397},{50,204},{296,138},{370,317}}}},  // 0
    { 0,  true, Target,    1, 4, {{{137,270},{135,103},{228,103},{227,273}}}},  // 1
    { 0, false, Take,      0, 4, {{{136,170},{136,103},{227,103},{227,171}}}},  // 2
    { 0, false, Take,      1, 4, {{{97,366},{97,302},{383,302},{383,369}}}},  // 3
    {21,  true, Take,     73, 5, {{{238,352},{37,298},{41,256},{162,133},{335,161}}}},  // 4
    { 6,  true, Take,    100, 5, {{{223,410},{36,333},{36,272},{117,200},{375,412}}}},  // 5
    { 7,  true, Look,      6, 4, {{{215,348},{216,219},{390,222},{382,344}}}},  // 6
    { 7, false, Take,    101, 6, {{{350,410},{88,377},{89,317},{323,298},{471,315},{457,359}}}},  // 7
    { 4,  true, Look,      8, 4, {{{88,377},{78,104},{426,104},{415,382}}}},  // 8
    { 4, false, Look,      9, 4, {{{90,375},{78,103},{245,89},{238,379}}}},  // 9
    { 4, false, Take,    102, 5, {{{148,417},{114,374},{194,318},{237,323},{255,374}}}},  // 10
    { 5,  true, Look,     11, 8, {{{206,411},{125,345},{131,177},{189,120},{355,131},{412,198},{417,356},{355,410}}}},  // 11
    { 9,  true, Look,     12, 5, {{{114,327},{142,190},{300,146},{446,310},{383,371}}}},  // 12
    {10,  true, Take,    109, 5, {{{140,359},{119,277},{164,207},{262,177},{311,241}}}},  // 13
    {12,  true, Look,     14, 4, {{{256,221},{251,96},{323,100},{327,216}}}},  // 14
    {12,  true, Look,     15, 4, {{{64,405},{49,327},{428,264},{428,402}}}},  // 15
    {12, false, Look,     16, 4, {{{64,405},{49,327},{428,264},{428,402}}}},  // 16
    { 8,  true, Look,     17, 4, {{{198,221},{180,134},{417,152},{397,252}}}},  // 17
    {31,  true, Take,     12, 4, {{{352,423},{365,226},{410,230},{393,433}}}},  // 18
    { 3,  true, Look,     19, 9, {{{82,407},{37,105},{260,85},{428,105},{480,138},{479,160},{465,173},{436,377},{457,413}}}},  // 19
    { 3, false, Take,     29, 4, {{{160,383},{152,258},{407,214},{388,328}}}},  // 20
    {13,  true, Look,     21, 4, {{{269,258},{271,145},{358,148},{362,260}}}},  // 21
    {14,  true, Look,     22, 4, {{{66,403},{75,105},{432,105},{442,407}}}},  // 22
    {15,  true, Look,     23, 6, {{{77,343},{87,229},{128,201},{313,172},{359,214},{347,345}}}},  // 23
    {15, false, Take,     28, 5, {{{246,319},{246,261},{306,261},{341,292},{331,336}}}},  // 24
    {16,  true, Take,     31, 6, {{{186,301},{202,178},{253,134},{347,162},{340,330},{242,353}}}},  // 25
    {18,  true, Take,     15, 4, {{{232,361},{187,245},{253,225},{306,348}}}},  // 26
    {19,  true, Take,     19, 4, {{{380,355},{190,243},{237,196},{442,304}}}},  // 27
    {20,  true, Look,     28, 4, {{{36,308},{36,153},{480,154},{480,336}}}},  // 28
    {20, false, Take,     22, 6, {{{187,301},{161,238},{183,190},{264,164},{302,236},{274,309}}}},  // 29
    {25,  true, Look,     30, 4, {{{148,386},{121,144},{418,152},{394,385}}}},  // 30
    {25, false, Look,     31, 4, {{{148,386},{121,144},{418,152},{394,385}}}},  // 31
    {28,  true, Look,     32, 6, {{{56,414},{49,152},{378,160},{425,188},{479,287},{479,374}}}},  // 32
    {28, false, Take,   -510, 4, {{{188,357},{240,250},{323,250},{325,359}}}},  // 33
    {30,  true, Look,     34, 5, {{{134,322},{95,224},{120,138},{325,134},{309,328}}}},  // 34
    {32,  true, Look,     35, 5, {{{178,311},{94,236},{146,209},{363,225},{300,325}}}},  // 35
    {29,  true, Look,     36, 7, {{{236,365},{173,237},{200,152},{271,111},{339,148},{369,234},{320,370}}}},  // 36
    {33,  true, Look,     37, 4, {{{38,395},{37,108},{476,107},{480,401}}}},  // 37
    {34,  true, Take,     83, 5, {{{125,338},{125,289},{198,269},{238,308},{180,370}}}},  // 38
    {26,  true, Take,     82, 5, {{{227,324},{186,242},{232,214},{295,224},{328,304}}}},  // 39
    {35,  true, Look,     40, 4, {{{73,341},{118,286},{335,326},{295,385}}}},  // 40
    { 2,  true, Take,     66, 4, {{{198,210},{210,143},{361,153},{353,222}}}},  // 41
    {24,  true, Take,     79, 7, {{{313,420},{309,150},{283,88},{313,87},{402,270},{479,330},{478,410}}}},  // 42
}};
// clang-format on

}  // namespace CD
}  // namespace world
