// The walkthrough: every step of the story in an order that finishes it. Hints and the auto-solver follow it.
#pragma once

#include <array>

namespace world::AC {

// USE names the item and the detail, TAKE the item, CLICK the detail, ENTER the location, HOS the scene and MG the
// minigame; a last digit tells repeated steps apart. The values index ACTION and the saved flags `actiondone`.
enum ACT : int {
  AC_CLICK_097,
  AC_USE_000_106,
  AC_USE_000_001_1,
  AC_TAKE_000_1,
  AC_TAKE_001_1,
  AC_USE_001_106,
  AC_TAKE_017,
  AC_USE_017_095,
  AC_ENTER_013,
  AC_CLICK_004,
  AC_HOS_006,
  AC_USE_013_021,
  AC_CLICK_022,
  AC_ENTER_000,
  AC_CLICK_046_1,
  AC_TAKE_100,
  AC_USE_100_006,
  AC_TAKE_101,
  AC_USE_101_008,
  AC_USE_100_009,
  AC_TAKE_102,
  AC_USE_102_011,
  AC_CLICK_047,
  AC_USE_000_001_2,
  AC_TAKE_000_2,
  AC_TAKE_001_2,
  AC_USE_001_047,
  AC_TAKE_003,
  AC_TAKE_004,
  AC_TAKE_105,
  AC_USE_105_012,
  AC_TAKE_106,
  AC_USE_106_016,
  AC_USE_108_011,
  AC_MG_019,
  AC_USE_107_011,
  AC_TAKE_008,
  AC_USE_008_068,
  AC_CLICK_069,
  AC_TAKE_109,
  AC_USE_109_011,
  AC_TAKE_103,
  AC_USE_103_017,
  AC_MG_018,
  AC_TAKE_104,
  AC_USE_104_011,
  AC_HOS_000,
  AC_MG_000,
  AC_TAKE_005,
  AC_USE_005_047,
  AC_TAKE_016,
  AC_USE_002_022,
  AC_USE_016_117,
  AC_HOS_002,
  AC_USE_009_011,
  AC_USE_021_093,
  AC_TAKE_012,
  AC_USE_012_103,
  AC_HOS_001,
  AC_TAKE_014,
  AC_USE_011_077,
  AC_USE_014_080,
  AC_TAKE_007,
  AC_USE_007_083,
  AC_TAKE_015,
  AC_USE_010_021,
  AC_MG_002,
  AC_USE_015_089,
  AC_TAKE_110,
  AC_USE_110_032,
  AC_MG_021,
  AC_HOS_005,
  AC_USE_018_028,
  AC_TAKE_022,
  AC_USE_022_092,
  AC_MG_004,
  AC_TAKE_033,
  AC_USE_033_104,
  AC_MG_005,
  AC_TAKE_034,
  AC_USE_034_121,
  AC_MG_006,
  AC_TAKE_035,
  AC_USE_035_116,
  AC_TAKE_026,
  AC_TAKE_036,
  AC_CLICK_046_2,
  AC_USE_006_088,
  AC_TAKE_031,
  AC_USE_004_118,
  AC_TAKE_029,
  AC_MG_001,
  AC_USE_032_023,
  AC_TAKE_028,
  AC_HOS_010,
  AC_USE_023_114,
  AC_TAKE_030,
  AC_TAKE_027,
  AC_USE_018_099,
  AC_TAKE_020,
  AC_USE_020_101,
  AC_USE_026_102,
  AC_USE_027_102,
  AC_USE_028_102,
  AC_USE_029_102,
  AC_USE_030_102,
  AC_USE_031_102,
  AC_TAKE_019,
  AC_USE_019_115,
  AC_HOS_009,
  AC_USE_024_115,
  AC_MG_003,
  AC_ENTER_006,
  AC_CLICK_136,
  AC_CLICK_138,
  AC_CLICK_143,
  AC_MG_007,
  AC_HOS_011,
  AC_USE_043_035,
  AC_USE_039_032,
  AC_CLICK_033,
  AC_HOS_014,
  AC_USE_042_034,
  AC_USE_044_139,
  AC_TAKE_037,
  AC_USE_037_148,
  AC_TAKE_041,
  AC_USE_041_149,
  AC_USE_038_036,
  AC_USE_045_037,
  AC_USE_046_036,
  AC_HOS_012,
  AC_USE_040_156,
  AC_CLICK_157,
  AC_TAKE_052_1,
  AC_USE_052_162,
  AC_TAKE_048,
  AC_USE_048_163,
  AC_CLICK_165,
  AC_TAKE_052_2,
  AC_USE_052_170,
  AC_TAKE_050,
  AC_USE_050_164,
  AC_USE_053_174,
  AC_HOS_013,
  AC_TAKE_051_2,
  AC_USE_049_169,
  AC_TAKE_051_1,
  AC_USE_051_171,
  AC_TAKE_047,
  AC_CLICK_172,
  AC_USE_047_136,
  AC_USE_047_137,
  AC_TAKE_066,
  AC_USE_066_110,
  AC_MG_009,
  AC_CLICK_233,
  AC_HOS_003,
  AC_USE_089_266,
  AC_MG_010,
  AC_CLICK_197,
  AC_TAKE_055,
  AC_USE_055_195,
  AC_TAKE_060,
  AC_USE_060_208,
  AC_MG_012,
  AC_TAKE_068,
  AC_USE_068_219,
  AC_USE_069_217,
  AC_MG_013,
  AC_TAKE_061,
  AC_HOS_015,
  AC_USE_074_231,
  AC_TAKE_075,
  AC_USE_075_232,
  AC_USE_070_220,
  AC_TAKE_063,
  AC_TAKE_073,
  AC_TAKE_064,
  AC_TAKE_062,
  AC_TAKE_067,
  AC_MG_014,
  AC_TAKE_065,
  AC_USE_061_254,
  AC_USE_063_255,
  AC_USE_065_256,
  AC_USE_064_257,
  AC_USE_073_258,
  AC_USE_062_259,
  AC_MG_015,
  AC_TAKE_092,
  AC_USE_092_262,
  AC_CLICK_269_1,
  AC_CLICK_269_2,
  AC_CLICK_269_3,
  AC_TAKE_056,
  AC_CLICK_269_4,
  AC_CLICK_269_5,
  AC_TAKE_093,
  AC_USE_093_274,
  AC_TAKE_079,
  AC_USE_094_030,
  AC_USE_079_031,
  AC_TAKE_071,
  AC_USE_071_234,
  AC_USE_057_236,
  AC_CLICK_235,
  AC_TAKE_058,
  AC_TAKE_059,
  AC_TAKE_084,
  AC_USE_058_241,
  AC_USE_059_241,
  AC_CLICK_240,
  AC_USE_071_243,
  AC_USE_076_263,
  AC_TAKE_080,
  AC_TAKE_081,
  AC_ENTER_099,
  AC_CLICK_285,
  AC_TAKE_072,
  AC_USE_072_216,
  AC_USE_095_286,
  AC_TAKE_077,
  AC_USE_077_242,
  AC_USE_078_287,
  AC_MG_016,
  AC_HOS_008,
  AC_MG_011,
  AC_MG_008,
  AC_TAKE_054,
  AC_USE_054_247,
  AC_USE_054_248,
  AC_HOS_004,
  AC_USE_087_272,
  AC_USE_090_228,
  AC_HOS_007,
  AC_TAKE_083,
  AC_USE_085_282,
  AC_TAKE_082,
  AC_USE_080_040,
  AC_USE_082_040,
  AC_USE_083_040,
  AC_USE_084_040,
  NUMACTIONS
};

enum class StepKind { Use, Take, Click, Minigame, Enter };

// -1 means none in every column.
struct WalkthroughStep {
  int location;
  StepKind kind;
  int item;
  int detail;   // of the closeup, if there is one; a minigame that needs no item has its own number here
  int closeup;  // must be open
};

using enum StepKind;

// clang-format off
inline constexpr std::array<WalkthroughStep, NUMACTIONS> ACTION = {{
    {  4, Click,     -1,  97, -1},  //   0 AC_CLICK_097
    {  4, Use,        0, 106, -1},  //   1 AC_USE_000_106
    {  3, Use,        0,   1,  0},  //   2 AC_USE_000_001_1
    {  3, Take,      -1,   2,  0},  //   3 AC_TAKE_000_1
    {  3, Take,      -1,   3,  0},  //   4 AC_TAKE_001_1
    {  4, Use,        1, 106, -1},  //   5 AC_USE_001_106
    {  4, Take,      -1,  29, -1},  //   6 AC_TAKE_017
    {  5, Use,       17,  95, -1},  //   7 AC_USE_017_095
    { 13, Click,     -1,  -1, -1},  //   8 AC_ENTER_013
    { 13, Click,     -1,   4, -1},  //   9 AC_CLICK_004
    { 13, Click,     -1,  19, -1},  //  10 AC_HOS_006
    { 24, Use,       13,  21, -1},  //  11 AC_USE_013_021
    { 24, Click,     -1,  22, -1},  //  12 AC_CLICK_022
    {  0, Click,     -1,  -1, -1},  //  13 AC_ENTER_000
    { 39, Click,     -1,  46, -1},  //  14 AC_CLICK_046_1
    { 14, Take,      -1,   5,  6},  //  15 AC_TAKE_100
    { 13, Use,      100,   6,  7},  //  16 AC_USE_100_006
    { 13, Take,      -1,   7,  7},  //  17 AC_TAKE_101
    {  0, Use,      101,   8,  4},  //  18 AC_USE_101_008
    {  0, Use,      100,   9,  4},  //  19 AC_USE_100_009
    {  0, Take,      -1,  10,  4},  //  20 AC_TAKE_102
    {  2, Use,      102,  11,  5},  //  21 AC_USE_102_011
    { 17, Click,     -1,  47, -1},  //  22 AC_CLICK_047
    {  3, Use,        0,   1,  0},  //  23 AC_USE_000_001_2
    {  3, Take,      -1,   2,  0},  //  24 AC_TAKE_000_2
    {  3, Take,      -1,   3,  0},  //  25 AC_TAKE_001_2
    { 17, Use,        1,  47, -1},  //  26 AC_USE_001_047
    { 17, Take,      -1,  48, -1},  //  27 AC_TAKE_003
    { 17, Take,      -1,  49, -1},  //  28 AC_TAKE_004
    { 34, Take,      -1, 176, -1},  //  29 AC_TAKE_105
    {  1, Use,      105,  12,  9},  //  30 AC_USE_105_012
    {  1, Take,      -1,  27, -1},  //  31 AC_TAKE_106
    {  5, Use,      106,  16, 12},  //  32 AC_USE_106_016
    {  2, Use,      108,  11,  5},  //  33 AC_USE_108_011
    { 18, Minigame,  -1,  -1, -1},  //  34 AC_MG_019
    {  2, Use,      107,  11,  5},  //  35 AC_USE_107_011
    { 16, Take,      -1, 182, -1},  //  36 AC_TAKE_008
    {  7, Use,        8,  68, -1},  //  37 AC_USE_008_068
    { 10, Click,     -1,  69, -1},  //  38 AC_CLICK_069
    { 10, Take,      -1,  13, 10},  //  39 AC_TAKE_109
    {  2, Use,      109,  11,  5},  //  40 AC_USE_109_011
    { 17, Take,      -1, 183, -1},  //  41 AC_TAKE_103
    { 45, Use,      103,  17,  8},  //  42 AC_USE_103_017
    { 45, Minigame,  -1,  -1, -1},  //  43 AC_MG_018
    { 45, Take,      -1,  35, -1},  //  44 AC_TAKE_104
    {  2, Use,      104,  11,  5},  //  45 AC_USE_104_011
    {  7, Click,     -1,   9, -1},  //  46 AC_HOS_000
    { 41, Minigame,   4,  50, -1},  //  47 AC_MG_000
    { 41, Take,      -1,  51, -1},  //  48 AC_TAKE_005
    { 17, Use,        5,  47, -1},  //  49 AC_USE_005_047
    { 17, Take,      -1,  90, -1},  //  50 AC_TAKE_016
    { 19, Use,        2,  22, 14},  //  51 AC_USE_002_022
    { 44, Use,       16, 117, -1},  //  52 AC_USE_016_117
    { 42, Click,     -1,  38, -1},  //  53 AC_HOS_002
    {  5, Use,        9,  11, -1},  //  54 AC_USE_009_011
    {  5, Use,       21,  93, -1},  //  55 AC_USE_021_093
    {  5, Click,     -1,  18, 31},  //  56 AC_TAKE_012
    { 38, Use,       12, 103, -1},  //  57 AC_USE_012_103
    { 38, Click,     -1,  59, -1},  //  58 AC_HOS_001
    { 38, Take,      -1, 187, -1},  //  59 AC_TAKE_014
    { 23, Use,       11,  77, -1},  //  60 AC_USE_011_077
    { 23, Use,       14,  80, -1},  //  61 AC_USE_014_080
    { 35, Take,      -1,  67, -1},  //  62 AC_TAKE_007
    { 52, Use,        7,  83, -1},  //  63 AC_USE_007_083
    { 52, Take,      -1,  26, 18},  //  64 AC_TAKE_015
    { 19, Use,       10,  21, 13},  //  65 AC_USE_010_021
    { 48, Minigame,  -1,  -1, -1},  //  66 AC_MG_002
    { 50, Use,       15,  89, -1},  //  67 AC_USE_015_089
    { 50, Take,      -1,  94, -1},  //  68 AC_TAKE_110
    { 49, Use,      110,  32, -1},  //  69 AC_USE_110_032
    { 49, Minigame,  -1,  -1, -1},  //  70 AC_MG_021
    { 23, Click,     -1, 185, -1},  //  71 AC_HOS_005
    { 25, Use,       18,  28, 20},  //  72 AC_USE_018_028
    { 25, Take,      -1,  29, 20},  //  73 AC_TAKE_022
    { 29, Use,       22,  92, -1},  //  74 AC_USE_022_092
    { 29, Minigame,  -1,   4, -1},  //  75 AC_MG_004
    { 29, Take,      -1, 120, -1},  //  76 AC_TAKE_033
    { 37, Use,       33, 104, -1},  //  77 AC_USE_033_104
    { 37, Minigame,  -1,   5, -1},  //  78 AC_MG_005
    { 37, Take,      -1, 107, -1},  //  79 AC_TAKE_034
    { 28, Use,       34, 121, -1},  //  80 AC_USE_034_121
    { 28, Minigame,  -1,   6, -1},  //  81 AC_MG_006
    { 28, Take,      -1, 122, -1},  //  82 AC_TAKE_035
    { 27, Use,       35, 116, -1},  //  83 AC_USE_035_116
    { 54, Take,      -1, 108, -1},  //  84 AC_TAKE_026
    { 54, Take,      -1, 123, -1},  //  85 AC_TAKE_036
    { 39, Click,     -1,  46, -1},  //  86 AC_CLICK_046_2
    { 54, Use,        6,  88, -1},  //  87 AC_USE_006_088
    { 42, Take,      -1,  25, 16},  //  88 AC_TAKE_031
    { 15, Use,        4,  19,  3},  //  89 AC_USE_004_118
    { 15, Take,      -1,  20,  3},  //  90 AC_TAKE_029
    { 46, Minigame,   4,  57, -1},  //  91 AC_MG_001
    { 19, Use,       32,  23, 15},  //  92 AC_USE_032_023
    { 19, Take,      -1,  24, 15},  //  93 AC_TAKE_028
    { 19, Click,     -1,  96, -1},  //  94 AC_HOS_010
    { 38, Use,       23, 114, -1},  //  95 AC_USE_023_114
    { 38, Take,      -1, 112, -1},  //  96 AC_TAKE_030
    {  3, Take,      -1,   0,  1},  //  97 AC_TAKE_027
    { 40, Use,       18,  99, -1},  //  98 AC_USE_018_099
    { 40, Take,      -1,  98, -1},  //  99 AC_TAKE_020
    { 24, Use,       20, 101, -1},  // 100 AC_USE_020_101
    { 24, Use,       26, 102, -1},  // 101 AC_USE_026_102
    { 24, Use,       27, 102, -1},  // 102 AC_USE_027_102
    { 24, Use,       28, 102, -1},  // 103 AC_USE_028_102
    { 24, Use,       29, 102, -1},  // 104 AC_USE_029_102
    { 24, Use,       30, 102, -1},  // 105 AC_USE_030_102
    { 24, Use,       31, 102, -1},  // 106 AC_USE_031_102
    { 40, Take,      -1,  27, 19},  // 107 AC_TAKE_019
    { 24, Use,       19, 115, -1},  // 108 AC_USE_019_115
    { 26, Click,     -1,  26, -1},  // 109 AC_HOS_009
    { 24, Use,       24, 115, -1},  // 110 AC_USE_024_115
    { 54, Minigame,  -1,   3, -1},  // 111 AC_MG_003
    {  6, Enter,     -1,  -1, -1},  // 112 AC_ENTER_006
    { 63, Click,     -1, 136, -1},  // 113 AC_CLICK_136
    { 64, Click,     -1, 138, -1},  // 114 AC_CLICK_138
    { 65, Click,     -1, 143, -1},  // 115 AC_CLICK_143
    { 66, Minigame,  -1,   7, -1},  // 116 AC_MG_007
    {  6, Click,     -1, 125, -1},  // 117 AC_HOS_011
    { 67, Use,       43,  35, 32},  // 118 AC_USE_043_035
    {  6, Use,       39,  32, 28},  // 119 AC_USE_039_032
    {  6, Click,     -1,  33, 28},  // 120 AC_CLICK_033
    { 65, Click,     -1, 142, -1},  // 121 AC_HOS_014
    {  6, Use,       42,  34, 30},  // 122 AC_USE_042_034
    { 64, Use,       44, 139, -1},  // 123 AC_USE_044_139
    { 62, Take,      -1, 151, -1},  // 124 AC_TAKE_037
    { 62, Use,       37, 148, -1},  // 125 AC_USE_037_148
    { 65, Take,      -1, 145, -1},  // 126 AC_TAKE_041
    { 62, Use,       41, 149, -1},  // 127 AC_USE_041_149
    {  6, Use,       38,  36, 29},  // 128 AC_USE_038_036
    { 62, Use,       45,  37, 33},  // 129 AC_USE_045_037
    {  6, Use,       46,  36, 29},  // 130 AC_USE_046_036
    { 58, Click,     -1, 153, -1},  // 131 AC_HOS_012
    { 60, Use,       40, 156, -1},  // 132 AC_USE_040_156
    { 60, Click,     -1, 157, -1},  // 133 AC_CLICK_157
    { 61, Take,      -1, 167, -1},  // 134 AC_TAKE_052_1
    { 61, Use,       52, 162, -1},  // 135 AC_USE_052_162
    { 61, Take,      -1, 159, -1},  // 136 AC_TAKE_048
    { 61, Use,       48, 163, -1},  // 137 AC_USE_048_163
    { 61, Click,     -1, 165, -1},  // 138 AC_CLICK_165
    { 61, Take,      -1, 168, -1},  // 139 AC_TAKE_052_2
    { 61, Use,       52, 170, -1},  // 140 AC_USE_052_170
    { 61, Take,      -1, 160, -1},  // 141 AC_TAKE_050
    { 61, Use,       50, 164, -1},  // 142 AC_USE_050_164
    { 61, Use,       53, 174, -1},  // 143 AC_USE_053_174
    { 61, Click,     -1, 166, -1},  // 144 AC_HOS_013
    { 61, Take,      -1, 173, -1},  // 145 AC_TAKE_051_2
    { 61, Use,       49, 169, -1},  // 146 AC_USE_049_169
    { 61, Take,      -1, 161, -1},  // 147 AC_TAKE_051_1
    { 61, Use,       51, 171, -1},  // 148 AC_USE_051_171
    { 61, Take,      -1, 158, -1},  // 149 AC_TAKE_047
    { 61, Click,     -1, 172, -1},  // 150 AC_CLICK_172
    { 63, Use,       47, 136, -1},  // 151 AC_USE_047_136
    { 63, Use,       47, 137, -1},  // 152 AC_USE_047_137
    { 68, Click,     -1,  41,  2},  // 153 AC_TAKE_066
    { 70, Use,       66, 110, -1},  // 154 AC_USE_066_110
    { 72, Minigame,  -1,   9, -1},  // 155 AC_MG_009
    { 95, Click,     -1, 233, -1},  // 156 AC_CLICK_233
    { 95, Click,     -1, 267, -1},  // 157 AC_HOS_003
    { 74, Use,       89, 266, -1},  // 158 AC_USE_089_266
    { 74, Minigame,  -1,  10, -1},  // 159 AC_MG_010
    { 74, Click,     -1, 197, -1},  // 160 AC_CLICK_197
    { 74, Take,      -1, 198, -1},  // 161 AC_TAKE_055
    { 71, Use,       55, 195, -1},  // 162 AC_USE_055_195
    { 72, Click,     -1, 147, -1},  // 163 AC_TAKE_060
    { 79, Use,       60, 208, -1},  // 164 AC_USE_060_208
    { 79, Minigame,  -1,  12, -1},  // 165 AC_MG_012
    {100, Take,      -1, 215, -1},  // 166 AC_TAKE_068
    { 96, Use,       68, 219, -1},  // 167 AC_USE_068_219
    { 85, Use,       69, 217, -1},  // 168 AC_USE_069_217
    { 87, Minigame,  -1,  13, -1},  // 169 AC_MG_013
    { 88, Take,      -1, 226, -1},  // 170 AC_TAKE_061
    { 89, Click,     -1, 119, -1},  // 171 AC_HOS_015
    { 97, Use,       74, 231, -1},  // 172 AC_USE_074_231
    { 83, Click,     -1, 152, -1},  // 173 AC_TAKE_075
    { 97, Use,       75, 232, -1},  // 174 AC_USE_075_232
    { 96, Use,       70, 220, -1},  // 175 AC_USE_070_220
    { 96, Take,      -1, 221, -1},  // 176 AC_TAKE_063
    { 71, Take,      -1,   4, 21},  // 177 AC_TAKE_073
    { 76, Take,      -1, 202, -1},  // 178 AC_TAKE_064
    { 97, Take,      -1, 227, -1},  // 179 AC_TAKE_062
    { 72, Take,      -1, 181, -1},  // 180 AC_TAKE_067
    { 91, Minigame,  -1,  14, -1},  // 181 AC_MG_014
    { 94, Take,      -1, 253, -1},  // 182 AC_TAKE_065
    { 94, Use,       61, 254, -1},  // 183 AC_USE_061_254
    { 94, Use,       63, 255, -1},  // 184 AC_USE_063_255
    { 94, Use,       65, 256, -1},  // 185 AC_USE_065_256
    { 94, Use,       64, 257, -1},  // 186 AC_USE_064_257
    { 94, Use,       73, 258, -1},  // 187 AC_USE_073_258
    { 94, Use,       62, 259, -1},  // 188 AC_USE_062_259
    { 93, Minigame,  -1,  15, -1},  // 189 AC_MG_015
    { 93, Take,      -1, 268, -1},  // 190 AC_TAKE_092
    {103, Use,       92, 262, -1},  // 191 AC_USE_092_262
    {103, Click,     -1, 269, -1},  // 192 AC_CLICK_269_1
    {103, Click,     -1, 269, -1},  // 193 AC_CLICK_269_2
    {103, Click,     -1, 269, -1},  // 194 AC_CLICK_269_3
    {103, Take,      -1, 270, -1},  // 195 AC_TAKE_056
    {103, Click,     -1, 269, -1},  // 196 AC_CLICK_269_4
    {103, Click,     -1, 269, -1},  // 197 AC_CLICK_269_5
    {103, Take,      -1, 271, -1},  // 198 AC_TAKE_093
    { 83, Use,       93, 274, -1},  // 199 AC_USE_093_274
    { 98, Click,     -1,  42, 24},  // 200 AC_TAKE_079
    { 85, Use,       94,  30, 25},  // 201 AC_USE_094_030
    { 85, Use,       79,  31, 25},  // 202 AC_USE_079_031
    { 86, Take,      -1, 225, -1},  // 203 AC_TAKE_071
    { 95, Use,       71, 234, -1},  // 204 AC_USE_071_234
    { 78, Use,       57, 236, -1},  // 205 AC_USE_057_236
    { 78, Click,     -1, 235, -1},  // 206 AC_CLICK_235
    { 78, Take,      -1, 237, -1},  // 207 AC_TAKE_058
    { 78, Take,      -1, 238, -1},  // 208 AC_TAKE_059
    { 78, Take,      -1, 273, -1},  // 209 AC_TAKE_084
    {101, Use,       58, 241, -1},  // 210 AC_USE_058_241
    {101, Use,       59, 241, -1},  // 211 AC_USE_059_241
    {101, Click,     -1, 240, -1},  // 212 AC_CLICK_240
    {101, Use,       71, 243, -1},  // 213 AC_USE_071_243
    {103, Use,       76, 263, -1},  // 214 AC_USE_076_263
    {103, Take,      -1, 264, -1},  // 215 AC_TAKE_080
    {103, Take,      -1, 265, -1},  // 216 AC_TAKE_081
    { 99, Click,     -1,  -1, -1},  // 217 AC_ENTER_099
    {102, Click,     -1, 285, -1},  // 218 AC_CLICK_285
    { 99, Take,      -1, 281, -1},  // 219 AC_TAKE_072
    { 85, Use,       72, 216, -1},  // 220 AC_USE_072_216
    {102, Use,       95, 286, -1},  // 221 AC_USE_095_286
    {102, Take,      -1, 284, -1},  // 222 AC_TAKE_077
    { 62, Use,       77, 242, -1},  // 223 AC_USE_077_242
    {102, Use,       78, 287, -1},  // 224 AC_USE_078_287
    {102, Minigame,  -1,  16, -1},  // 225 AC_MG_016
    { 99, Click,     -1, 280, -1},  // 226 AC_HOS_008
    { 77, Minigame,  -1,  11, -1},  // 227 AC_MG_011
    { 69, Minigame,   4, 245, -1},  // 228 AC_MG_008
    { 69, Take,      -1, 246, -1},  // 229 AC_TAKE_054
    { 98, Use,       54, 247, -1},  // 230 AC_USE_054_247
    { 98, Use,       54, 248, -1},  // 231 AC_USE_054_248
    { 98, Click,     -1, 249, -1},  // 232 AC_HOS_004
    { 77, Use,       87, 272, -1},  // 233 AC_USE_087_272
    { 97, Use,       90, 228, -1},  // 234 AC_USE_090_228
    { 92, Click,     -1, 288, -1},  // 235 AC_HOS_007
    { 92, Take,      -1,  38, 34},  // 236 AC_TAKE_083
    { 99, Use,       85, 282, -1},  // 237 AC_USE_085_282
    { 99, Take,      -1,  39, 26},  // 238 AC_TAKE_082
    { 58, Use,       80,  40, 35},  // 239 AC_USE_080_040
    { 58, Use,       82,  40, 35},  // 240 AC_USE_082_040
    { 58, Use,       83,  40, 35},  // 241 AC_USE_083_040
    { 58, Use,       84,  40, 35},  // 242 AC_USE_084_040
}};
// clang-format on

// The step that each hidden-object scene completes.
inline constexpr std::array kSceneSteps = {AC_HOS_000, AC_HOS_001, AC_HOS_002, AC_HOS_003, AC_HOS_004, AC_HOS_005,
                                           AC_HOS_006, AC_HOS_007, AC_HOS_008, AC_HOS_009, AC_HOS_010, AC_HOS_011,
                                           AC_HOS_012, AC_HOS_013, AC_HOS_014, AC_HOS_015};

}  // namespace world::AC
