// The list of saved fields, and the saving, loading, checking and resetting that walk it.
#include "game/progress.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/random.h"
#include "game/lessons.h"
#include "save/player_prefs_x.h"
#include "world/closeups.h"

namespace game {
namespace {

using namespace world;
using save::PlayerPrefsX;

// The value of a field, or of each of its cells, counted row by row.
class Value {
 public:
  // Implicit on purpose, so that a rule can be given a plain number, a flag or a callable. A
  // number serves all cells alike: -1 for the inventory means -1 in each entry. A callable gets
  // the cell's index and works out the value for it.
  template <class T>
  Value(T source) {
    if constexpr (std::is_arithmetic_v<T>) {
      at_ = [source](int) { return source; };
    } else {
      at_ = source;
    }
  }
  double At(int cell) const { return at_(cell); }

 private:
  // A double holds bool, 32-bit int and float values exactly, so one type carries the defaults of
  // all fields until Cell::Take casts them back.
  std::function<double(int)> at_;
};

// The table is captured by reference and must outlive the Value. The field's cell index is used as
// the table's row, so the two must be in the same order. Without a column, the row itself is the
// value.
template <class Table, class Column = std::identity>
Value From(const Table& table, Column column = {}) {
  return [&table, column](int row) { return std::invoke(column, table[row]); };
}

// Splits the flat index by the grid's own width: with four columns, cell 6 is row 1, column 2. The
// field must have the same width, or its cells would take values from the wrong places.
template <class Grid>
Value FromGrid(const Grid& grid) {
  return [&grid](int cell) { return grid[cell / grid[0].size()][cell % grid[0].size()]; };
}

// Well within a 32-bit int, so a value that passes the range check can be held by an int field.
constexpr double kLargest = 1e9;

// Both ends are legal values.
struct Range {
  double min = -kLargest, max = kLargest;
};

constexpr Range kCount = {0, kLargest};
constexpr Range kFraction = {0, 1};
constexpr Range kSwitch = {0, 1};

// One of `count` things, numbered from 0.
constexpr Range OneOf(std::size_t count) { return {0, static_cast<double>(count) - 1}; }
// For 7 things this gives -1 to 6, where -1 stands for none.
constexpr Range NoneOrOneOf(std::size_t count) { return {-1, OneOf(count).max}; }

// Filled in with designated initializers, which have to follow the order of these members. Load
// and the constructor use the fallback and ignore `fresh`; Reset prefers `fresh` and skips what is
// kept.
struct Rule {
  Value fallback = 0;          // when the key is missing or its value unusable
  std::optional<Value> fresh;  // in a new game, if not the fallback
  Range range;
  bool kept = false;      // a new game leaves it alone
  bool important = true;  // a change is worth writing the file for
  bool read = true;       // false: worked out from other fields on loading
};

// A key that starts with "_" belongs to a slot. `P` is Progress, const or not.
template <class P, class Visit>
void VisitWorld(P& p, const Visit& visit) {
  // A negative location is let through: entering it repairs it according to the story so far.
  visit("_curloc", p.curloc, {.range = {-kLargest, LOC::NUMLOCS - 1}});
  // The fallback has to be -1, because 0 is a valid scene number.
  visit("_curhos", p.curhos, {.fallback = -1, .range = NoneOrOneOf(HOS::NUMHOS)});
  // Belongs together with `_Inv` and `_numinvobjs` below: a new game starts with item 0 found, in
  // the first entry, and a count of 1. Change the three together.
  visit("_objfound", p.objfound, {.fresh = [](int item) { return item == 0; }});
  visit("_hofound", p.hofound, {});
  // The draw is made afresh for each mystery object and starts at 1, so a new game does not pick
  // the plain name 0, although a save may hold it.
  visit("_mhovar", p.mhovar,
        {.fallback = 1,
         .fresh = [](int) { return engine::Random::Range(1, HOS::NUMMHOVARS); },
         .range = OneOf(HOS::NUMMHOVARS)});
  // There is no separate value for a new game in these six, so Reset also puts the world back to
  // what the tables say.
  visit("_limgshow", p.limgshow, {.fallback = From(LI::LOCIMGS, &LI::LocationImage::shown)});
  visit("_ldetshow", p.ldetshow, {.fallback = From(LD::LOCDETS, &LD::LocationDetail::shown)});
  visit("_lanimshow", p.lanimshow, {.fallback = From(ANIM::LOCANIMS, &ANIM::Animation::shown)});
  visit("_lvidshow", p.lvidshow, {.fallback = From(ANIM::LOCVIDS, &ANIM::Video::shown)});
  visit("_cimgshow", p.cimgshow, {.fallback = From(CI::CLUPIMGS, &CI::CloseupImage::shown)});
  visit("_cdetshow", p.cdetshow, {.fallback = From(CD::CLUPDETS, &CD::CloseupDetail::shown)});
  visit("_Inv", p.Inv,
        {.fallback = -1, .fresh = [](int entry) { return entry == 0 ? 0 : -1; }, .range = NoneOrOneOf(NUMINVITEMS)});
  // Written by Save, but Load leaves it at 0, so the bar starts again from the first entry.
  visit("_invidx", p.invidx, {.read = false});
  // Load gets the count from PackInventory, which keeps it in step with the entries actually taken
  // over.
  visit("_numinvobjs", p.numinvobjs, {.fresh = 1, .read = false});
  visit("_locaccesible", p.locaccessible, {.fallback = From(LOC::LOCACCESSIBLE)});  // spelled so in every save
  visit("_locvisited", p.locvisited, {});
}

template <class P, class Visit>
void VisitHelp(P& p, const Visit& visit) {
  visit("_difflevel", p.difflevel, {.range = OneOf(NUMDIFFLEVELS), .kept = true});
  visit("_showhosparticles", p.showhosparticles, {.fallback = true, .kept = true});
  visit("_hintmeter", p.hintmeter, {.fresh = 1, .range = kFraction, .important = false});
  visit("_hintfull", p.hintfull, {.fallback = true});
  // A new game takes the speed of the chosen difficulty, for instance 1/60 for difficulty 1. That
  // works because Reset keeps `difflevel`, whose range of 0 to 2 also keeps the index within the
  // table. The lower limit refuses a saved speed of zero or less, with which the meter would not
  // fill.
  visit("_hintfillspeed", p.hintfillspeed,
        {.fallback = HINTFILLSPEED[0], .fresh = [&p](int) { return HINTFILLSPEED[p.difflevel]; }, .range = {0.001, 1}});
  // Two steps are only needed after a detour, which marks them undone.
  visit("_actiondone", p.actiondone,
        {.fresh = [](int step) { return step == AC::AC_TAKE_051_2 || step == AC::AC_USE_047_137; }});
  visit("_helptimer", p.helptimer, {.kept = true, .important = false});
  visit("_loctimer", p.loctimer, {.range = kCount, .kept = true, .important = false});
  visit("_tutorialon", p.tutorialon, {.kept = true});
  visit("_tutphase", p.tutphase, {.fallback = -1, .range = NoneOrOneOf(kLessons), .kept = true});
  visit("_curtutmsg", p.curtutmsg, {.fallback = -1, .range = NoneOrOneOf(kLessons)});
  visit("_curclup", p.curclup, {.fallback = -1, .range = NoneOrOneOf(CLUP::NUMCLUPS)});
}

template <class P, class Visit>
void VisitStory(P& p, const Visit& visit) {
  constexpr int kSecretBookPages = 7;
  constexpr Range kPages = {0, kNewspaperPages};
  visit("_gamestart", p.gamestart, {.fallback = true});
  visit("_roomcomment", p.roomcomment, {});
  visit("_sms1shown", p.sms1shown, {});
  visit("_number7comment", p.number7comment, {});
  visit("_ombrel1played", p.ombrel1played, {});
  // Counts down from all 6 pages to 0, so the range includes both ends, unlike that of an index.
  visit("_newstocollect", p.newstocollect, {.fallback = kNewspaperPages, .range = kPages});
  visit("_newstoplace", p.newstoplace, {.fallback = kNewspaperPages, .range = kPages});
  visit("_numnewsinhand", p.numnewsinhand, {.range = kPages});
  visit("_passed_ride", p.passed_ride, {.range = kSwitch});
  visit("_amusement_park_attractions_done", p.amusement_park_attractions_done, {.range = kCount});
  visit("_num_hints_used", p.num_hints_used, {.range = kCount});
  visit("_num_hog_hints_used", p.num_hog_hints_used, {.range = kCount});
  visit("_num_minigames_skipped", p.num_minigames_skipped, {.range = kCount});
  visit("_newsinhand", p.newsinhand, {});
  visit("_seenrat", p.seenrat, {});
  visit("_seentutmsg10", p.seentutmsg10, {});
  visit("_seenraven", p.seenraven, {});
  visit("_secretbookpage", p.secretbookpage, {.fallback = -1, .range = NoneOrOneOf(kSecretBookPages)});
  visit("_divawelcomespoken", p.divawelcomespoken, {});
  visit("_divaneedscream", p.divaneedscream, {});
  visit("_seenfactory", p.seenfactory, {});
  visit("_moonsoundplayed", p.moonsoundplayed, {});
  visit("_ombrelpeaks0done", p.ombrelpeaks0done, {});
}

template <class P, class Visit>
void VisitMinigames(P& p, const Visit& visit) {
  visit("_mg_done", p.mg_done, {});
  visit("_mg_set", p.mg_set, {});
  visit("_mg_solvable", p.mg_solvable, {.fallback = From(MG::MG_SOLVABLE)});
  visit("_skipmeter", p.skipmeter, {.range = kFraction, .important = false});
  visit("_skipfull", p.skipfull, {});
  // The step at which such a sequence would go on is not saved, so it cannot be resumed.
  visit("_inminigame", p.inminigame, {.read = false});
  visit("_mg0_timesplayed", p.mg0_timesplayed, {.range = {0, MG::kMostRoundsCounted}});

  // A new game keeps the boards: with `mg_set` cleared, each is set up again on its first visit.
  const auto board = [&](std::string_view key, auto& field, Range range = kSwitch, const Value& fallback = 0) {
    visit(key, field, {.fallback = fallback, .range = range, .kept = true});
  };
  board("_mg2_mechon", p.mg2_mechon);
  board("_mg2_nummechson", p.mg2_nummechson, {0, MG::MG2_MECHCORS.size()});
  board("_mg2_goodsofar", p.mg2_goodsofar);
  board("_mg3_symbol", p.mg3_symbol, OneOf(MG::MG3_NUMSYMBOLS));
  // One more than the last level index is let through, which OneOf would refuse.
  board("_mg4_curlevel", p.mg4_curlevel, {0, MG::MG4_NUMLEVELS});
  // Matches the fallback of 0 for `mg4_curlevel`: level and tiles have to belong together. The
  // same goes for the two fields of `mg5`.
  board("_mg4_tiles", p.mg4_tiles, kSwitch, From(MG::MG4_LEVELS[0]));
  board("_mg5_curlevel", p.mg5_curlevel, {0, MG::MG5_NUMLEVELS});
  board("_mg5_tiles", p.mg5_tiles, kSwitch, FromGrid(MG::MG5_LEVELS[0]));
  board("_mg6_plates", p.mg6_plates, NoneOrOneOf(MG::MG6_NUMCOLORS));
  board("_mg6_marbles", p.mg6_marbles, OneOf(MG::MG6_NUMCOLORS));
  board("_mg7_timesplayed", p.mg7_timesplayed, {0, MG::kMostRoundsCounted});
  board("_mg8_active", p.mg8_active);
  board("_mg8_sugarchosen", p.mg8_sugarchosen, NoneOrOneOf(MG::MG8_SUGARCORS.size()));
  board("_mg8_milkchosen", p.mg8_milkchosen, NoneOrOneOf(MG::MG8_MILKCORS.size()));
  board("_mg8_coffeechosen", p.mg8_coffeechosen, NoneOrOneOf(MG::MG8_NUMCOFFEES));
  board("_mg9_drawerstate", p.mg9_drawerstate, OneOf(MG::MG9_NUMPOSITIONS));
  board("_mg10_buttons", p.mg10_buttons, kSwitch, FromGrid(MG::MG10_STARTPOS));
  board("_mg11_plateinmic", p.mg11_plateinmic, NoneOrOneOf(MG::MG11_PLATECORS.size()), -1);
  // Each cell defaults to its own index, so that each tile number occurs exactly once on the
  // board.
  board("_mg12_tiles", p.mg12_tiles, OneOf(MG::MG12_NUMROWS * MG::MG12_NUMCOLUMNS), [](int cell) { return cell; });
  // Allows -1 before the first index as well as one past the last.
  board("_mg13_curquestion", p.mg13_curquestion, {-1, MG::MG13_SOL.size()}, -1);
  board("_mg15_symbol", p.mg15_symbol, OneOf(MG::MG15_NUMSYMBOLS));
  board("_mg16_valves", p.mg16_valves);
  board("_mg18_nextchain", p.mg18_nextchain, {0, MG::MG18_NUMCHAINS});
  board("_mg19_curhorse", p.mg19_curhorse, OneOf(MG::MG19_NUMHORSES), MG::MG19_ORNAMENTHORSE);
  constexpr Range kMaze = OneOf(MG::MG21_LABWF);
  board("_mg21_balli", p.mg21_balli, kMaze, MG::MG21_STARTROW);
  board("_mg21_ballj", p.mg21_ballj, kMaze, MG::MG21_STARTCOLUMN);
  for (int ghost = 0; ghost < MG::MG21_MAXGHOSTS; ++ghost) {
    // Each element is visited as a single int with the index already in its key, as in
    // `_mg21_ghosti[1]`. Visited as an array, it would get the key `_mg21_ghosti1`, and values
    // saved under the bracketed form would not be found.
    board(fmt::format("_mg21_ghosti[{}]", ghost), p.mg21_ghosti[ghost], kMaze);
    // The ghosts' default columns are 5, 6 and 7, so they do not start on the same cell.
    board(fmt::format("_mg21_ghostj[{}]", ghost), p.mg21_ghostj[ghost], kMaze, ghost + 5);
  }
}

// One saved value: a field, or one cell of an array.
template <class T>
struct Cell {
  T& value;
  // A reference, like the field's name: a cell is valid during the visit and must not be stored.
  const Rule& rule;
  std::string_view field;
  int index = 0;       // row by row
  int dimensions = 0;  // of the field
  std::size_t columns = 1;

  // For slot 2 this gives `p2_curloc` for a single value, `p2_Inv5` for an array's entry and
  // `p2_mg5_tiles[1][2]` for index 6 of a grid with four columns. A name without the leading
  // underscore gets no slot, so all slots share it. If the form changes, existing saves fall back
  // to the defaults.
  std::string Key(int slot) const {
    std::string key = field.starts_with('_') ? fmt::format("p{}{}", slot, field) : std::string(field);
    if (dimensions == 1) key += std::to_string(index);
    if (dimensions == 2) key += fmt::format("[{}][{}]", index / columns, index % columns);
    return key;
  }
  void Take(const Value& source) const { value = static_cast<T>(source.At(index)); }
};

// Sorts fields by type at compile time into single values, arrays and arrays of arrays. Save
// passes const fields, so the cells are const there and can only be read.
template <class T, class Work>
void ForEachCellOf(std::string_view key, T& field, const Rule& rule, const Work& work) {
  if constexpr (std::is_arithmetic_v<T>) {
    work(Cell<T>{field, rule, key});
  } else {
    int index = 0;
    for (auto& row : field) {
      using Row = std::remove_reference_t<decltype(row)>;
      if constexpr (std::is_arithmetic_v<Row>) {
        work(Cell<Row>{row, rule, key, index++, 1});
      } else {
        // The index runs on across the rows instead of starting again, which is the numbering that
        // Value and Key expect.
        for (auto& value : row) {
          work(Cell<std::remove_reference_t<decltype(value)>>{value, rule, key, index++, 2, row.size()});
        }
      }
    }
  }
}

// The one walk behind the constructor, Load, Save and Reset. Progress has no member initializers,
// so a new field that is not visited here would be left uninitialized as well as unsaved.
template <class P, class Work>
void ForEachCell(P& p, const Work& work) {
  const auto visit = [&](std::string_view key, auto& field, const Rule& rule) {
    ForEachCellOf(key, field, rule, work);
  };
  VisitWorld(p, visit);
  VisitHelp(p, visit);
  VisitStory(p, visit);
  VisitMinigames(p, visit);
  // Falls back to false, so a slot without this key loads as holding no game. Reset clears it too.
  visit("_valid", p.valid, {});
  // These three have no underscore: the counts are shared by all slots and go on across new games.
  visit("nRemainingElevatorAnimations", p.nRemainingElevatorAnimations, {.fallback = 2, .kept = true});
  visit("nRemainingTeleport1Animations", p.nRemainingTeleport1Animations, {.fallback = 2, .kept = true});
  visit("nRemainingTeleport2Animations", p.nRemainingTeleport2Animations, {.fallback = 2, .kept = true});
}

// The overload is picked by the field's type, so a value is read back as the type it was written
// as.
bool Read(const std::string& key, bool fallback) { return PlayerPrefsX::GetBool(key, fallback); }
int Read(const std::string& key, int fallback) { return PlayerPrefsX::GetInt(key, fallback); }
float Read(const std::string& key, float fallback) { return PlayerPrefsX::GetFloat(key, fallback); }

void Write(const std::string& key, bool value, const Rule&) { PlayerPrefsX::SetBool(key, value); }
void Write(const std::string& key, int value, const Rule&) { PlayerPrefsX::SetInt(key, value); }
// Only floats pass on whether the change is important; for a bool or an int that part of the rule
// has no effect.
void Write(const std::string& key, float value, const Rule& rule) {
  PlayerPrefsX::SetFloat(key, value, !rule.important);
}

// Closes the gaps and drops what is there twice.
void PackInventory(Progress& p) {
  // Works from a copy because the list is refilled in place. Entries 4, -1, 4, 9 become 4, 9, -1,
  // -1 with a count of 2, so the order of first appearance is kept.
  const auto saved = p.Inv;
  p.Inv.fill(-1);
  p.numinvobjs = 0;
  for (const int item : saved) {
    if (item < 0) continue;
    if (std::ranges::count(p.Inv, item) > 0) {
      engine::log::Warning("Duplicate inventory item found while loading save: {}", item);
    } else {
      p.Inv[p.numinvobjs++] = item;
    }
  }
}

}  // namespace

Progress::Progress() {
  ForEachCell(*this, [](const auto& cell) { cell.Take(cell.rule.fallback); });
}

void Progress::Load(int slot) {
  ForEachCell(*this, [slot](const auto& cell) {
    // Set first, so that each way out below, whether the key is missing, not to be read or out of
    // range, leaves a usable value behind.
    cell.Take(cell.rule.fallback);
    const std::string key = cell.Key(slot);
    if (!cell.rule.read || !PlayerPrefsX::HasKey(key)) return;
    const auto stored = Read(key, cell.value);
    const double number = stored;
    // A NaN fails both comparisons and is refused as well. A saved difficulty of 3 lies outside 0
    // to 2 and becomes 0.
    if (number >= cell.rule.range.min && number <= cell.rule.range.max) {
      cell.value = stored;
    } else {
      engine::log::Warning("Saved value {} of '{}' is out of range, using {}", stored, key, cell.value);
    }
  });
  // Has to follow the walk, which fills the entries and leaves the count at its fallback.
  PackInventory(*this);
}

void Progress::Save(int slot) const {
  // Also writes the fields that Load does not read back.
  ForEachCell(*this, [slot](const auto& cell) { Write(cell.Key(slot), cell.value, cell.rule); });
}

void Progress::Reset() {
  ForEachCell(*this, [](const auto& cell) {
    // The callables run now, not when the rule is made for another purpose, so the random names
    // are drawn only by a reset.
    if (!cell.rule.kept) cell.Take(cell.rule.fresh ? *cell.rule.fresh : cell.rule.fallback);
  });
}

// Steps done out of order do not count past a gap: with steps 0, 1 and 3 done, the result is 2.
int Progress::NextStep() const { return static_cast<int>(std::ranges::find(actiondone, false) - actiondone.begin()); }

}  // namespace game
