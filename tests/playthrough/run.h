// One whole playthrough: from the first logo to the main menu after the credits, over as many starts as it takes.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playthrough/dice.h"
#include "playthrough/options.h"
#include "playthrough/photographer.h"
#include "playthrough/player.h"
#include "playthrough/witness.h"
#include "support/app.h"
#include "support/temp_folder.h"

namespace playthrough {

class Run {
 public:
  explicit Run(Options options);

  // Prints what happened, ending with "finished: ..." or "stuck: ...", and answers whether it was the former.
  bool Play();

 private:
  // Thrown out of the frame in which the application ends.
  struct Ended {
    bool in_good_order;
  };

  void Start();
  void PlayUntilEnded();
  bool IsOver() const;
  void SeeTheCredits();
  void NoteProgress();
  void Wander(int inputs);
  void CheckResult() const;

  void AfterFrame();
  void ReadLog();
  void CountDownToKill();
  void Report() const;
  std::string Tally() const;

  Options options_;
  Dice dice_;
  support::TempFolder data_;
  Witness witness_;
  Photographer photographer_;
  std::optional<support::App> app_;
  std::optional<Player> player_;

  std::vector<int> kills_;  // each is due some frames after that many steps are done; the next one is last
  int frames_to_kill_ = -1;

  int best_ = -1;  // the most steps that have been done in any start
  int best_of_start_ = -1;
  double seconds_without_progress_ = 0;
  int inputs_owed_ = 0;  // of the wandering between two steps, the part that waits for the next step's place
  int errands_in_ten_;   // how often a step is taken out of turn

  bool saw_tutorial_ = false, saw_ending_ = false, saw_credits_ = false, earned_ultimate_ = false;
  long frames_ = 0;
  double seconds_ = 0;
  int starts_ = 0;
  std::map<std::string, int> warnings_;
  std::deque<std::string> last_lines_;  // of the log
};

}  // namespace playthrough
