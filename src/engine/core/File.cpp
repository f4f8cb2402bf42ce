/*
 * Reads whole files into memory and finds the program's folder through Linux's /proc.
 */
#include "engine/core/File.h"

#include <filesystem>
#include <fstream>

namespace Lumenfall {

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A read that ends short of the measured size fails the stream, so partial contents are not
  // returned.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace Lumenfall
