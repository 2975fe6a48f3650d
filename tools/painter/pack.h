// Jobs, and the cache through which their results reach the pack.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace painter {

// One file of the pack.
struct Job {
  std::string path;                   // within the pack
  std::string input;                  // everything that the bytes depend on, or a digest of it
  std::function<std::string()> make;  // the file's bytes; runs on any thread, and only when the cache lacks them
};

struct PackResult {
  int painted = 0;
  std::vector<std::string> errors;
};

Job FileJob(std::string path, std::string bytes);

// Makes `pack` hold the jobs' files and nothing else. Several processes may use one `cache` at once.
PackResult WritePack(const std::vector<Job>& jobs, const std::filesystem::path& pack,
                     const std::filesystem::path& cache);

// Runs the tasks 0 to count - 1 on all cores and answers the messages of those that threw, in task order.
std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& task);

std::string Digest(std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace painter
