// Lays out the pack.
#include "painter/jobs.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "painter/draw/expander.h"
#include "painter/figures.h"

namespace painter {
namespace fs = std::filesystem;
namespace {

// Sets, because several uses may name one texture or clip for a scene. They also sort the names,
// which keeps the scene's text, and with it its cache key, the same from run to run.
struct SceneLists {
  std::set<std::string> textures, videos;
};

// A name such as loc/LBG012 at scale 2 becomes gfx/loc/LBG012.hd with the picture's extension; at
// another scale the .hd is left out.
Job PictureJob(const PlannedPicture& planned) {
  const Picture& picture = planned.picture;
  const std::string& name = planned.use.name;
  const std::string stem = name.starts_with("xsell") ? name : "gfx/" + name;  // the catalogue has its own folders
  // The key is computed here, while Encode waits until WritePack finds no cache entry. The closure
  // holds a reference into the plan and not a copy of the picture.
  return {fmt::format("{}{}.{}", stem, picture.scale == 2 ? ".hd" : "", picture.Extension()), picture.Key(),
          [&picture] { return picture.Encode(); }};
}

// Both jobs have the clip's key as input. They still get separate cache entries, since WritePack
// digests the path along with the input.
void AddClipJobs(const PlannedClip& planned, std::vector<Job>& jobs) {
  const Clip& clip = planned.clip;
  const std::string key = clip.Key();
  jobs.push_back({fmt::format("video/{}.webm", planned.use.name), key, [&clip] { return clip.Encode(); }});
  jobs.push_back({fmt::format("gfx/VideoFF/{}.{}", planned.use.name, clip.FirstFrameExtension()), key,
                  [&clip] { return clip.EncodeFirstFrame(); }});
}

// Builds the scene's XML in memory and hands it to FileJob, so the text is its own input: a
// changed list or override changes the cache key.
Job SceneJob(const Plan& plan, const SceneLists& lists) {
  std::string overrides;
  for (const char* field : {"MaxAspectRatioOverride", "AspectRatioPivotOverride", "SceneBackButtonLeftFactor",
                            "SceneBackButtonRightFactor"}) {
    // An override that the work does not set is left out of the element. The value passes through
    // a number, so 1.50 is written as 1.5.
    if (const auto value = plan.work.attribute(field))
      overrides += fmt::format(R"( {}="{}")", field, value.as_double());
  }
  return FileJob(
      fmt::format("scenes/{}.xml", plan.scene),
      fmt::format("<Scene>\n  <Object name=\"{}\">\n    <OrvaneTextureWrapper Textures=\"{}\"/>\n"
                  "    <OrvaneVideoWrapper Videos=\"{}\"/>\n    <SceneAspectOverrides{}/>\n  </Object>\n</Scene>\n",
                  plan.scene, fmt::join(lists.textures, " "), fmt::join(lists.videos, " "), overrides));
}

// Works in two passes, because a picture or clip of one plan may name the scenes of another. The
// lists must be complete before the first scene is written.
void AddSceneJobs(const std::vector<Plan>& plans, std::vector<Job>& jobs) {
  std::map<std::string, SceneLists> scenes;
  for (const Plan& plan : plans) {
    for (const auto& [use, picture] : plan.pictures) {
      for (const std::string& scene : use.scenes) scenes[scene].textures.insert("gfx/" + use.name);
    }
    for (const auto& [use, clip] : plan.clips) {
      for (const std::string& scene : use.scenes) scenes[scene].videos.insert("video/" + use.name);
    }
    // Adds the name to the scene's list and no job; the clip's files come from the plan that
    // describes it.
    for (const std::string& clip : plan.borrowed_clips) scenes[plan.scene].videos.insert("video/" + clip);
  }
  for (const Plan& plan : plans) {
    // A plan without a scene still feeds the lists above but gets no file. Two plans with one
    // scene name would give two jobs for one path, and WritePack reports the second.
    if (!plan.scene.empty()) jobs.push_back(SceneJob(plan, scenes[plan.scene]));
  }
}

// Gathers outlines, pieces and texts over the plans. The two world lists are written even when
// they have no entries, a text file only for a language that has some.
void AddListJobs(const std::vector<Plan>& plans, std::vector<Job>& jobs) {
  std::string outlines, pieces;
  std::map<std::string, std::string> texts;
  for (const Plan& plan : plans) {
    for (const auto& [row, outline] : plan.outlines) {
      std::vector<int> numbers;
      // Flattens the points, so (10, 20) and (30, 20) are written as "10 20 30 20".
      for (const world::Point point : outline) numbers.insert(numbers.end(), {point.x, point.y});
      outlines += fmt::format("  <Detail row=\"{}\" points=\"{}\"/>\n", row, fmt::join(numbers, " "));
    }
    // The number starts at 0 for each plan and is the box's place in `pieces`, the same number
    // Planner::AddFind puts into picture names and text keys.
    for (int object = 0; const Box& box : plan.pieces) {
      // One box serves as both `found` and `hidden`, with the size first: 40 by 50 at (5, 6) gives
      // "40 50 5 6".
      pieces += fmt::format("  <Piece scene=\"{0}\" object=\"{1}\" found=\"{2}\" hidden=\"{2}\"/>\n",
                            plan.work.attribute("n").as_int(), object++,
                            fmt::format("{} {} {} {}", box.w, box.h, box.x, box.y));
    }
    for (const auto& [language, entries] : plan.texts) {
      for (const auto& [key, text] : entries)
        texts[language] += fmt::format("  <Text key=\"{}\">{}</Text>\n", key, Escaped(text));
    }
  }
  jobs.push_back(FileJob("world/outlines.xml", "<Outlines>\n" + outlines + "</Outlines>\n"));
  jobs.push_back(FileJob("world/pieces.xml", "<Pieces>\n" + pieces + "</Pieces>\n"));
  for (const auto& [language, entries] : texts) {
    jobs.push_back(FileJob(fmt::format("texts/{}/hidden_objects.xml", language), "<Texts>\n" + entries + "</Texts>\n"));
  }
}

}  // namespace

// Makes picture and clip jobs on all cores, then adds the scenes and lists. Each task fills its
// own slot of `by_plan`, so no lock is needed, and joining the slots in plan order keeps the
// result independent of the threads' timing.
std::vector<Job> ArtJobs(const std::vector<Plan>& plans) {
  // The keys are digests of every frame's SVG, which is too much for one core.
  std::vector<std::vector<Job>> by_plan(plans.size());
  const auto errors = RunInParallel(plans.size(), [&](size_t i) {
    for (const PlannedPicture& picture : plans[i].pictures) by_plan[i].push_back(PictureJob(picture));
    for (const PlannedClip& clip : plans[i].clips) AddClipJobs(clip, by_plan[i]);
  });
  // A key that cannot be computed leaves a job without a cache entry to look up, so the first such
  // message ends the run.
  if (!errors.empty()) throw std::runtime_error(errors.front());
  std::vector<Job> jobs;
  for (std::vector<Job>& some : by_plan) std::ranges::move(some, std::back_inserter(jobs));
  AddSceneJobs(plans, jobs);
  AddListJobs(plans, jobs);
  return jobs;
}

// Paths in the pack are those below `content`, except that "files" is stripped: scenes/a.xml stays
// as it is, and files/b/c.txt becomes b/c.txt. A folder that does not exist is skipped.
std::vector<Job> CopyJobs(const fs::path& content) {
  std::vector<Job> jobs;
  for (const std::string folder : {"scenes", "templates", "animators", "texts", "files"}) {
    if (!fs::exists(content / folder)) continue;
    const fs::path base = folder == "files" ? content / folder : content;
    for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
      if (!entry.is_regular_file()) continue;
      // The file is read at once, since FileJob digests its bytes. The generic form has forward
      // slashes, as RemoveStale expects when it compares paths.
      jobs.push_back(FileJob(entry.path().lexically_relative(base).generic_string(), ReadFile(entry.path())));
    }
  }
  if (fs::exists(content / "settings.xml")) jobs.push_back(FileJob("settings.xml", ReadFile(content / "settings.xml")));
  return jobs;
}

// The new character maps are made on every call and not inside the job, because the input is the
// digest of the finished bytes. The fallback font goes in unchanged.
std::vector<Job> FontJobs(const fs::path& vollkorn, const fs::path& dejavu) {
  return {FileJob("fonts/regular.ttf", WithLiningFigures(ReadFile(vollkorn / "Vollkorn-Regular.ttf"))),
          FileJob("fonts/bold.ttf", WithLiningFigures(ReadFile(vollkorn / "Vollkorn-Bold.ttf"))),
          FileJob("fonts/italic.ttf", WithLiningFigures(ReadFile(vollkorn / "Vollkorn-Italic.ttf"))),
          FileJob("fonts/fallback.ttf", ReadFile(dejavu / "DejaVuSans.ttf"))};
}

}  // namespace painter
