/*
 * Fills a folder with baked files and carries a tab-separated record of paths and fingerprints
 * from one bake to the next. The constructor loads the last record into m_previous; Keep and Write
 * gather this bake's paths in m_current, and Finish compares the two. A caller asks Keep first and
 * calls Write when the answer is false. Finish has to come last, since an earlier bake's file that
 * is not in m_current by then is removed.
 */
#include "bake/output/OutputFolder.h"

#include <fmt/core.h>

#include <fstream>
#include <random>

#include "engine/core/File.h"
#include "engine/core/Strings.h"
#include "framework/data/DataTable.h"

namespace Lumenfall {
namespace {

constexpr std::string_view kRecordFile = "baked.txt";

}  // namespace

std::string FingerprintOf(std::string_view bytes) {
  // The size stands beside the hash, so texts of different lengths differ even if their hashes
  // collide; five bytes end in "-5".
  return fmt::format("{:016x}-{:x}", std::hash<std::string_view>{}(bytes), bytes.size());
}

void WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  // A name of its own, as two builds may be filling the same cache.
  const std::string partial = fmt::format("{}.{:x}.part", file.string(), std::random_device{}());
  std::ofstream stream(partial, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a full disk shows in the stream's state before the
  // rename replaces the old file.
  stream.close();
  if (!stream) {
    std::filesystem::remove(partial);
    throw std::runtime_error(file.string() + ": cannot be written");
  }
  std::filesystem::rename(partial, file);
}

OutputFolder::OutputFolder(std::filesystem::path root) : m_root(std::move(root)) {
  const std::string record = ReadFile(m_root / kRecordFile).value_or("");
  for (const TextLine& line : SplitDataLines(record)) {
    const auto cells = Split(line.text, '\t');
    m_previous.emplace(cells.front(), cells.back());
  }
}

bool OutputFolder::Keep(const std::string& path, const std::string& fingerprint) {
  const auto found = m_previous.find(path);
  if (found == m_previous.end() || found->second != fingerprint || !exists(m_root / path)) return false;
  m_current[path] = fingerprint;
  return true;
}

void OutputFolder::Write(const std::string& path, const std::string& fingerprint, std::string_view bytes) {
  // The record is false from here until Finish, so a bake that is cut short must not leave it behind.
  if (m_writtenCount++ == 0) remove(m_root / kRecordFile);
  WriteAtomically(m_root / path, bytes);
  m_current[path] = fingerprint;
}

void OutputFolder::Put(const std::string& path, std::string_view bytes) {
  const std::string fingerprint = FingerprintOf(bytes);
  if (!Keep(path, fingerprint)) Write(path, fingerprint, bytes);
}

void OutputFolder::Finish() {
  // Nothing was written and the same paths were kept, so the record on disk still holds. A dropped
  // path makes the maps differ even without a write.
  if (m_writtenCount == 0 && m_current == m_previous) return;
  for (const auto& [path, fingerprint] : m_previous) {
    if (!m_current.contains(path)) remove(m_root / path);
  }
  std::string record;
  for (const auto& [path, fingerprint] : m_current) record += fmt::format("{}\t{}\n", path, fingerprint);
  WriteAtomically(m_root / kRecordFile, record);
}

}  // namespace Lumenfall
