// Reads the recipes in content/sounds.
#include "painter/sound/recipe.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace painter::sound {
namespace {

// Turns the recipe texts of a folder into Recipe trees in two passes. The first reads the files in
// sorted order, cuts their lines into statements and stores these under their headings in one
// Book. The second starts from each sound and writes out the parts and phrases it names, so these
// may be defined further down or in another file. Reading a word or setting takes it out of its
// Statement, so whatever is left over at the end is a mistake to report.
constexpr int kDeepestNesting = 12;

// Drops pieces that are empty or only spaces, so a trailing separator or a doubled space adds
// nothing. The pieces that stay are not trimmed.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    if (piece.find_first_not_of(' ') != std::string::npos) pieces.push_back(piece);
  }
  return pieces;
}

// One statement: bare words and key=value settings, where a value in quotes may hold spaces.
class Statement {
 public:
  Statement(std::string text, std::string place) : text_(std::move(text)), place_(std::move(place)) {
    bool quoted = false;
    std::string word;
    // The added space ends the last word. Quotes are dropped and only decide whether a space ends
    // a word, so over="A2m F2" becomes the key over with the value A2m F2.
    for (const char c : text_ + ' ') {
      if (c == '"') {
        quoted = !quoted;
      } else if (c != ' ' || quoted) {
        word += c;
      } else if (!word.empty()) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
          words_.push_back(word);
        } else {
          settings_[word.substr(0, equals)] = word.substr(equals + 1);
        }
        word.clear();
      }
    }
  }

  const std::string& text() const { return text_; }

  std::string TakeWord() {
    if (words_.empty()) Fail("a name is missing");
    std::string word = words_.front();
    words_.erase(words_.begin());
    return word;
  }

  bool TakeFlag(const std::string& flag) { return std::erase(words_, flag) > 0; }

  std::optional<std::string> TakeText(const std::string& key) {
    auto node = settings_.extract(key);
    return node ? std::optional(node.mapped()) : std::nullopt;
  }

  // Leaves the value as it was when the key is absent, which keeps the defaults of the structs.
  // Note names work here too, so f=A4 gives 440, and an int such as times loses any fraction.
  template <class T>
  void Take(const std::string& key, T& value) {
    if (const auto text = TakeText(key)) value = Checked([&] { return ParseNumber(*text); });
  }

  // Adds the statement's place to a std::invalid_argument from the parser. The std::runtime_error
  // that Fail throws is not derived from it, so an error that already has its place passes through
  // unchanged.
  template <class Parse>
  std::invoke_result_t<Parse> Checked(Parse parse) const {
    try {
      return parse();
    } catch (const std::invalid_argument& error) {
      Fail(error.what());
    }
  }

  void ExpectAllTaken() const {
    if (!words_.empty()) Fail(fmt::format("'{}' means nothing here", words_.front()));
    if (!settings_.empty()) Fail(fmt::format("'{}' is no setting here", settings_.begin()->first));
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("{}: {}", place_, reason));
  }

 private:
  std::string text_;
  std::string place_;
  std::vector<std::string> words_;
  std::map<std::string, std::string> settings_;
};

// A heading and the statements under it.
struct Block {
  Statement heading;
  std::vector<Statement> body;
};

struct Book {
  std::map<std::string, Block> sounds;
  std::map<std::string, Block> parts;
  std::map<std::string, Block> phrases;
};

// Kind and name are taken before the heading is stored, so Build finds just what follows them. The
// returned reference stays valid while more blocks are added, because std::map does not move its
// elements.
Block& AddBlock(Book& book, Statement heading) {
  const std::string kind = heading.TakeWord();
  const std::string name = heading.TakeWord();
  auto* blocks = kind == "sound"    ? &book.sounds
                 : kind == "part"   ? &book.parts
                 : kind == "phrase" ? &book.phrases
                                    : nullptr;
  if (!blocks) heading.Fail("a heading starts with sound, part or phrase");
  const auto [block, added] = blocks->try_emplace(name, Block{heading, {}});
  if (!added) heading.Fail(fmt::format("there is already a {} '{}'", kind, name));
  return block->second;
}

void ReadFile(const std::filesystem::path& file, Book& book) {
  std::ifstream stream(file);
  Block* block = nullptr;
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    const std::string place = fmt::format("{}:{}", file.string(), ++number);
    line = line.substr(0, line.find("//"));
    // A heading starts in the first column and its statements are indented by a space. Without a
    // colon the whole line is the heading; with one, the rest of the line is read as statements.
    if (!line.empty() && line.front() != ' ') {
      const size_t colon = std::min(line.find(':'), line.size());
      block = &AddBlock(book, Statement(line.substr(0, colon), place));
      line.erase(0, colon + 1);
    }
    for (std::string& text : Split(line, ';')) {
      Statement statement(std::move(text), place);
      if (!block) statement.Fail("a heading must come first");
      block->body.push_back(std::move(statement));
    }
  }
}

// Takes len as well, so for a tone or a noise it sets the contour's length and TakePlacing, which
// runs later, no longer finds it. For a part it is still there and sets the placing's length.
Contour TakeContour(Statement& statement) {
  Contour contour;
  statement.Take("f", contour.frequency);
  statement.Take("to", contour.glide_to);
  statement.Take("len", contour.length);
  statement.Take("attack", contour.attack);
  statement.Take("decay", contour.decay);
  statement.Take("release", contour.release);
  statement.Take("vibrato", contour.vibrato);
  statement.Take("vrate", contour.vibrato_rate);
  statement.Take("tremolo", contour.tremolo);
  statement.Take("trate", contour.tremolo_rate);
  statement.Take("rough", contour.rough);
  statement.Take("rrate", contour.rough_rate);
  contour.bed = statement.TakeFlag("bed");
  return contour;
}

Tone TakeTone(Statement& statement) {
  Tone tone{.contour = TakeContour(statement)};
  if (statement.TakeFlag("triangle")) tone.wave = Tone::Wave::Triangle;
  if (statement.TakeFlag("square")) tone.wave = Tone::Wave::Square;
  if (statement.TakeFlag("saw")) tone.wave = Tone::Wave::Saw;
  statement.Take("bright", tone.bright);
  statement.Take("damp", tone.damp);
  // The list replaces the default partial: partials=1*1,2*0.5 gives the ratios 1 and 2 with the
  // gains 1 and 0.5.
  if (const auto list = statement.TakeText("partials")) {
    tone.partials.clear();
    for (const std::string& partial : Split(*list, ',')) {
      const std::vector<std::string> pair = Split(partial, '*');
      if (pair.size() != 2) statement.Fail("a partial is written ratio*gain");
      tone.partials.push_back(statement.Checked([&] { return Partial{ParseNumber(pair[0]), ParseNumber(pair[1])}; }));
    }
  }
  return tone;
}

Noise TakeNoise(Statement& statement) {
  Noise noise{.contour = TakeContour(statement)};
  if (statement.TakeFlag("low")) noise.filter = Noise::Filter::Low;
  if (statement.TakeFlag("high")) noise.filter = Noise::Filter::High;
  statement.Take("q", noise.q);
  return noise;
}

// Makes one recipe, writing out the parts and phrases that it names.
class RecipeBuilder {
 public:
  explicit RecipeBuilder(const Book& book) : book_(book) {}

  // Meant for a temporary, because text_ grows with each statement and has to start empty for each
  // sound. The layers must be built before the text is put together, or it would lack their lines.
  Recipe Build(const std::string& name, const Block& block) && {
    Recipe recipe{.name = name};
    Statement heading = block.heading;
    heading.Take("loop", recipe.loop);
    heading.Take("level", recipe.level);
    heading.Take("room", recipe.room);
    heading.Take("echo", recipe.echo);
    heading.ExpectAllTaken();
    recipe.layers = BuildLayers(block, 0);
    recipe.text = heading.text() + text_;
    return recipe;
  }

 private:
  std::vector<Layer> BuildLayers(const Block& block, int depth) {
    // This is what ends a part that names itself. The sound's own layers are at depth 0, so parts
    // may nest 12 deep and the thirteenth fails.
    if (depth > kDeepestNesting) block.heading.Fail("this part holds itself");
    if (block.body.empty()) block.heading.Fail("it has no layers");
    std::vector<Layer> layers;
    layers.reserve(block.body.size());
    for (const Statement& statement : block.body) layers.push_back(BuildLayer(statement, depth));
    return layers;
  }

  // Works on a copy, since taking empties a statement and a part in the book may be written out
  // many times. The names tone and noise are tried before the book's parts.
  Layer BuildLayer(Statement statement, int depth) {
    text_ += '\n' + statement.text();
    const std::string name = statement.TakeWord();
    Layer layer;
    if (name == "tone") {
      layer.source = TakeTone(statement);
    } else if (name == "noise") {
      layer.source = TakeNoise(statement);
    } else if (const auto part = book_.parts.find(name); part != book_.parts.end()) {
      layer.source = BuildLayers(part->second, depth + 1);
    } else {
      statement.Fail(fmt::format("there is no part '{}'", name));
    }
    layer.placing = TakePlacing(statement);
    statement.ExpectAllTaken();
    return layer;
  }

  Placing TakePlacing(Statement& statement) {
    Placing placing;
    statement.Take("at", placing.at);
    statement.Take("gain", placing.gain);
    statement.Take("pitch", placing.pitch);
    statement.Take("pan", placing.pan);
    statement.Take("len", placing.length);
    statement.Take("times", placing.times);
    statement.Take("every", placing.every);
    statement.Take("scatter", placing.scatter);
    statement.Take("vary", placing.vary);
    statement.Take("fade", placing.fade);
    statement.Take("rise", placing.rise);
    statement.Take("beat", placing.beat);
    if (placing.at < 0 || placing.every < 0 || placing.scatter < 0) statement.Fail("a time cannot be negative");
    // Without notes, over is not taken, and ExpectAllTaken then rejects it. WriteOut runs inside
    // Checked so that its errors get this statement's place.
    if (const auto notes = statement.TakeText("notes")) {
      const std::string chords = statement.TakeText("over").value_or("");
      placing.notes = statement.Checked([&] { return ParseScore(WriteOut(*notes, 0), WriteOut(chords, 0)); });
    }
    return placing;
  }

  // Puts a phrase's words in place of its name, phrases within it included, and passes other words
  // on for ParseScore to judge. The lines used join text_, so a change to a phrase also changes
  // the text of the sounds that play it.
  std::vector<std::string> WriteOut(const std::string& text, int depth) {
    if (depth > kDeepestNesting) throw std::invalid_argument("a phrase holds itself");
    std::vector<std::string> words;
    for (const std::string& word : Split(text, ' ')) {
      const auto phrase = book_.phrases.find(word);
      if (phrase == book_.phrases.end()) {
        words.push_back(word);
        continue;
      }
      for (const Statement& line : phrase->second.body) {
        text_ += '\n' + line.text();
        std::ranges::move(WriteOut(line.text(), depth + 1), std::back_inserter(words));
      }
    }
    return words;
  }

  const Book& book_;
  std::string text_;
};

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& folder) {
  // A directory is listed in no fixed order; the sorted set settles which of two blocks with the
  // same name is reported.
  std::set<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.insert(entry.path());
  }
  Book book;
  for (const auto& file : files) ReadFile(file, book);

  std::vector<Recipe> recipes;
  recipes.reserve(book.sounds.size());
  for (const auto& [name, block] : book.sounds) recipes.push_back(RecipeBuilder(book).Build(name, block));
  return recipes;
}

}  // namespace painter::sound
