#pragma once
// The new program file while it is written: a temporary file beside the running program, so
// that it can replace the program with one rename. Removed again unless it was installed.
#include <filesystem>
#include <string_view>

namespace vorna::services::updater {

class StagedProgram {
 public:
  // Creates the temporary file in the folder of `target`; throws CommandError when it cannot.
  explicit StagedProgram(std::filesystem::path target);
  ~StagedProgram();
  StagedProgram(const StagedProgram&) = delete;
  StagedProgram& operator=(const StagedProgram&) = delete;

  void write(std::string_view bytes);
  // Flushes the file to disk, makes it executable (keeping the program's permissions), renames
  // it over the target and flushes the folder, so a crash leaves the old or the new program.
  void install();

  const std::filesystem::path& path() const { return temp_; }

 private:
  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  bool installed_ = false;
};

}  // namespace vorna::services::updater
