// The painter: makes the content pack from the text sources in content/, or previews some of them.
#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "painter/draw/scope.h"
#include "painter/figures.h"
#include "painter/jobs.h"
#include "painter/preview.h"
#include "painter/sound/sound_jobs.h"

namespace painter {
namespace {
namespace fs = std::filesystem;

constexpr const char* kUsage = R"(Run from the project's root:
  painter --pack FOLDER --cache FOLDER
  painter --preview WHAT... [--out FOLDER]   WHAT: a location (12), a hidden-object scene (h3) or a source file
)";
// This path and the icon set's are relative, so they are found only when the working directory is
// the project's root.
constexpr const char* kContent = "content";
constexpr const char* kIconSet = "node_modules/@iconify-json/game-icons/icons.json";

// Prints the messages and answers whether there were none.
template <class Messages>
bool Report(const Messages& messages) {
  for (const std::string& message : messages) fmt::print(stderr, "{}\n", message);
  return messages.empty();
}

// Plans the works in parallel, with plans[i] belonging to works[i]. A work whose planning throws
// leaves an empty plan in its slot, and callers must cope with that.
std::vector<Plan> PlanAll(const Library& library, const std::vector<Node>& works, bool& sound) {
  std::vector<Plan> plans(works.size());
  // &= evaluates its right side even when `sound` is already false, so the messages are printed in
  // any case. It can turn `sound` false but not true again.
  sound &= Report(RunInParallel(works.size(), [&](size_t i) { plans[i] = PlanWork(library, works[i]); }));
  for (const Plan& plan : plans) sound &= Report(plan.errors);
  return plans;
}

// A faulty source fails the run, but everything else is still painted.
bool Paint(const Library& library, const fs::path& pack, const fs::path& cache) {
  bool sound = true;
  // Must stay alive and unmoved until WritePack returns, because the art jobs hold references into
  // it.
  const std::vector<Plan> plans = PlanAll(library, library.works(), sound);
  std::vector<Job> jobs = ArtJobs(plans);
  std::ranges::move(SoundJobs(kContent), std::back_inserter(jobs));
  std::ranges::move(CopyJobs(kContent), std::back_inserter(jobs));
  std::ranges::move(FontJobs(PAINTER_VOLLKORN, PAINTER_DEJAVU), std::back_inserter(jobs));
  const PackResult result = WritePack(jobs, pack, cache);
  if (result.painted > 0) fmt::print("Painted {} of {} files\n", result.painted, jobs.size());
  // Report stands first so that the pack's errors are printed even when planning has already
  // failed.
  return Report(result.errors) && sound;
}

// Places are previewed one by one, and other works file by file.
std::string PreviewName(const Library& library, Node work) {
  // Location 7 gives "007" and hidden scene 3 gives "h03". Works of one source file get the same
  // name and so share a sheet.
  if (Is(work, "location")) return fmt::format("{:03}", work.attribute("n").as_int());
  if (Is(work, "hidden")) return fmt::format("h{:02}", work.attribute("n").as_int());
  return library.FileOf(work).stem().string();
}

// Turns the wanted names into works, plans those, groups the plans by name and writes one sheet
// per name in parallel.
bool Preview(const Library& library, const std::vector<std::string>& wanted, const fs::path& folder) {
  std::vector<Node> works;
  for (const std::string& what : wanted) {
    // The order matters: 12 is a location and h3 a hidden scene, while a file such as hall.xml
    // begins with h but has no number after it and so reaches the last branch.
    if (IsNumber(what)) {
      works.push_back(library.Numbered("location", std::stoi(what)));
    } else if (what.starts_with('h') && IsNumber(what.substr(1))) {
      works.push_back(library.Numbered("hidden", std::stoi(what.substr(1))));
    } else {
      // Takes each work of that source file. fs::equivalent compares the files and not their
      // spelling, so ./content/art/a.xml and content/art/a.xml are the same.
      std::ranges::copy_if(library.works(), std::back_inserter(works),
                           [&](Node work) { return fs::equivalent(library.FileOf(work), what); });
    }
  }
  bool sound = true;
  const std::vector<Plan> plans = PlanAll(library, works, sound);
  // Holds pointers into `plans`, which must not change until the sheets are written.
  std::map<std::string, std::vector<const Plan*>> by_name;
  for (const Plan& plan : plans) {
    // Warnings are printed, but the answer is dropped, so they do not fail the run.
    Report(plan.warnings);
    by_name[PreviewName(library, plan.work)].push_back(&plan);
  }
  // A map has no access by index, which the parallel tasks need.
  const std::vector sheets(by_name.begin(), by_name.end());
  return Report(RunInParallel(sheets.size(),
                              [&](size_t i) { WritePreview(sheets[i].second, folder, sheets[i].first); })) &&
         sound;
}

// Sorts the arguments by the option before them, then paints or previews. The exit code is 2 for
// wrong usage, 1 when something failed and 0 otherwise.
int Run(const std::vector<std::string>& arguments) {
  std::map<std::string, std::vector<std::string>> options;
  std::string option;
  for (const std::string& argument : arguments) {
    if (argument.starts_with("--")) {
      option = argument;
    } else {
      options[option].push_back(argument);
    }
  }
  // An option enters the map with its first value, so a bare --pack counts as missing. That is why
  // front() below finds a value.
  const bool previews = options.contains("--preview");
  if (!previews && !(options.contains("--pack") && options.contains("--cache"))) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Appended behind a folder the user gave, so front() is that folder if there is one and
  // build/preview if not.
  options["--out"].emplace_back("build/preview");
  DeclareLiningFamily();
  const Library library(fs::path(kContent) / "art", kIconSet);
  const bool loaded = Report(library.errors());
  // With --preview given, --pack and --cache are ignored.
  const bool done = previews ? Preview(library, options["--preview"], options["--out"].front())
                             : Paint(library, options["--pack"].front(), options["--cache"].front());
  // Errors from loading the library do not stop the work, but they still make the run fail.
  return loaded && done ? 0 : 1;
}

}  // namespace
}  // namespace painter

int main(int argc, char** argv) {
  // Takes what is thrown outside the parallel tasks, such as a font that ReadFile cannot open.
  try {
    return painter::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "painter: {}\n", error.what());
    return 1;
  }
}
