// Keeps an exception that leaves a callback from ending the frame.
#pragma once

#include <exception>

namespace engine {

class Component;

// Logs the error, naming the component that it came from, if any.
void ReportException(const std::exception& error, const Component* from);

template <class Callback>
void Guarded(const Component* from, const Callback& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportException(error, from);
  }
}

}  // namespace engine
