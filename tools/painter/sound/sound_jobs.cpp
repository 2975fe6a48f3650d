// The pack's sounds, as jobs for the painter.
#include "painter/sound/sound_jobs.h"

#include "painter/sound/ogg_encoder.h"
#include "painter/sound/synthesiser.h"

namespace painter {

// Makes a job of each recipe, with PAINTER_SOUND_HASH and the recipe's text as its input; the job
// keeps its own copy of the recipe, since the list is gone once this returns.
std::vector<Job> SoundJobs(const std::filesystem::path& content) {
  std::vector<Job> jobs;
  for (const sound::Recipe& recipe : sound::ReadRecipes(content / "sounds")) {
    jobs.push_back({.path = "snd/" + recipe.name + ".ogg", .input = PAINTER_SOUND_HASH + recipe.text, .make = [recipe] {
                      return sound::EncodeOgg(sound::Synthesise(recipe));
                    }});
  }
  return jobs;
}

}  // namespace painter
