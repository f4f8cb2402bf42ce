#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Lumenfall {

// A short text that changes whenever the bytes do.
std::string FingerprintOf(std::string_view bytes);

// A reader sees the old file or the new one, never a part. Makes the folders on the way; throws std::runtime_error.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

// The baked files, with a record of what each was made from, so that the next bake can leave it alone.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root);

  // Keeps the file, and says so, if it is there and was made from the same source.
  bool Keep(const std::string& path, const std::string& fingerprint);
  void Write(const std::string& path, const std::string& fingerprint, std::string_view bytes);
  // For a file that is its own source: writes it unless it is unchanged.
  void Put(const std::string& path, std::string_view bytes);

  // Removes what an earlier bake wrote and this one neither kept nor wrote, and saves the record.
  void Finish();

  int WrittenCount() const { return m_writtenCount; }

 private:
  std::filesystem::path m_root;
  // Fingerprints by path.
  std::map<std::string, std::string> m_previous;
  std::map<std::string, std::string> m_current;
  int m_writtenCount = 0;
};

}  // namespace Lumenfall
