// The jobs that make the pack's pictures, clips and lists, and those that copy files as they stand.
#pragma once

#include <filesystem>
#include <vector>

#include "painter/pack.h"
#include "painter/plan/plan.h"

namespace painter {

// The jobs refer to the plans, which must outlive them.
std::vector<Job> ArtJobs(const std::vector<Plan>& plans);
std::vector<Job> CopyJobs(const std::filesystem::path& content);
std::vector<Job> FontJobs(const std::filesystem::path& vollkorn, const std::filesystem::path& dejavu);

}  // namespace painter
