// Routes log lines, and reports exceptions that left a callback.
#include "engine/log.h"

#include <cstdio>

#include "engine/application.h"
#include "engine/guard.h"
#include "engine/object.h"

namespace engine {

// Sends each line to the running application's platform, or to stderr while no application exists,
// and words caught exceptions as error lines.
void log::Write(Level level, std::string_view line) {
  if (Application::Exists()) {
    Application::Current().platform().Log(level, line);
  } else {
    fmt::print(stderr, "{}\n", line);
  }
}

// A null `from` leaves out the place, and the bare message is logged.
void ReportException(const std::exception& error, const Component* from) {
  if (from) {
    log::Error("{} (in {} of '{}')", error.what(), from->typeName().empty() ? "a component" : from->typeName(),
               from->object().path());
  } else {
    log::Error("{}", error.what());
  }
}

}  // namespace engine
