// Runs jobs through the content-addressed cache into the pack.
#include "painter/pack.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

namespace painter {
namespace fs = std::filesystem;
namespace {

// Another process sees an entry whole or not at all.
void Store(const fs::path& entry, std::string_view bytes) {
  // Static, so that the threads of this process share one counter. The process number in the
  // draft's name keeps other processes apart.
  static std::atomic<int> serial;
  const fs::path draft = fmt::format("{}.{}.{}", entry.string(), getpid(), serial++);
  WriteFile(draft, bytes);
  // The draft lies beside the entry and so on the same file system, where a rename replaces the
  // target in one step.
  fs::rename(draft, entry);
}

// A copy and not a link, so that art dropped into the pack cannot write through into the cache.
void Deliver(const fs::path& entry, const fs::path& file) {
  std::error_code absent;
  const auto painted_at = fs::last_write_time(entry);
  // Equal time and size count as the same file, so no contents are compared. For a missing file
  // the first call gives a time that does not match instead of throwing, and file_size, which
  // would throw, is not reached.
  if (fs::last_write_time(file, absent) == painted_at && fs::file_size(file) == fs::file_size(entry)) return;
  const fs::path draft = file.string() + ".new";
  fs::create_directories(file.parent_path());
  fs::copy_file(entry, draft, fs::copy_options::overwrite_existing);
  // Set before the rename, so the file appears with the entry's time and the next run can skip it.
  fs::last_write_time(draft, painted_at);
  fs::rename(draft, file);
}

// Collects first and removes afterwards, because the iterator should not walk folders that change
// under it. Directories stay, and so do files below saves/.
void RemoveStale(const fs::path& pack, const std::set<std::string>& wanted) {
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(pack)) {
    const std::string path = entry.path().lexically_relative(pack).generic_string();
    const bool savemakers = path.starts_with("saves/");
    if (!entry.is_directory() && !savemakers && !wanted.contains(path)) stale.push_back(entry.path());
  }
  for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace

Job FileJob(std::string path, std::string bytes) {
  // The digest has to be taken before the bytes move into the closure.
  std::string input = Digest(bytes);
  return {std::move(path), std::move(input), [bytes = std::move(bytes)] { return bytes; }};
}

// Takes one job per path, fills the cache where entries are lacking, copies entries into the pack
// and then clears out what no job names. When a path comes twice the first job wins and the second
// becomes an error.
PackResult WritePack(const std::vector<Job>& jobs, const fs::path& pack, const fs::path& cache) {
  PackResult result;
  std::set<std::string> paths;
  std::vector<const Job*> queue;
  for (const Job& job : jobs) {
    if (paths.insert(job.path).second) {
      queue.push_back(&job);
    } else {
      result.errors.push_back(job.path + " is described twice");
    }
  }
  // Clips take longest, so they must not come last.
  std::stable_partition(queue.begin(), queue.end(), [](const Job* job) { return job->path.starts_with("video/"); });

  fs::create_directories(pack);
  std::atomic<int> painted;
  const auto errors = RunInParallel(queue.size(), [&](size_t index) {
    const Job& job = *queue[index];
    // The path is part of the key, because one input may stand for several files, as with a clip
    // and its first frame.
    const std::string key = Digest(job.path + '\n' + job.input);
    // The key's first two digits name a subfolder, which spreads the entries: ab12... lies in ab/.
    const fs::path entry = cache / key.substr(0, 2) / key;
    try {
      // Two processes may both find the entry lacking and both paint it; the later rename then
      // replaces the earlier result.
      if (!fs::exists(entry)) {
        Store(entry, job.make());
        ++painted;
      }
      Deliver(entry, pack / job.path);
    } catch (const std::exception& error) {
      // RunInParallel keeps only the message, so the path has to be put into it here.
      throw std::runtime_error(job.path + ": " + error.what());
    }
  });
  // Must wait for the workers. `paths` also holds the jobs that failed, so an older copy of such a
  // file stays in the pack.
  RemoveStale(pack, paths);
  result.errors.insert(result.errors.end(), errors.begin(), errors.end());
  result.painted = painted;
  return result;
}

// The workers draw indices from one shared counter, so a long task does not hold up those behind
// it. Each task writes its message to its own slot, which keeps the order and needs no lock.
std::vector<std::string> RunInParallel(size_t count, const std::function<void(size_t)>& task) {
  std::vector<std::string> errors(count);
  std::atomic<size_t> next;
  // hardware_concurrency may answer 0, and then one worker still runs.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) {
        try {
          task(index);
        } catch (const std::exception& error) {
          errors[index] = error.what();
        }
      }
    });
  }
  // Destroying a jthread joins it, so after this line the tasks are done and `errors` may be read.
  workers.clear();
  // Tasks that did not throw left their slot empty.
  std::erase(errors, "");
  return errors;
}

// Answers the MD5 sum as 32 hexadecimal digits. GLib allocates the text, so it is copied and then
// given back with g_free.
std::string Digest(std::string_view bytes) {
  gchar* text =
      g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string digest = text;
  g_free(text);
  return digest;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(fs::file_size(path), '\0');
  file.read(bytes.data(), std::ssize(bytes));
  return bytes;
}

// Makes the parent folders too, which Store relies on for a new subfolder of the cache.
void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushed before the check, since a full disk may show only when the buffer is written out.
  if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace painter
