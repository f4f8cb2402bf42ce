/*
 * Turns a content folder into asset files in three steps: read, check, write. One Problems list is
 * passed to parsing, checking and picture writing, so the result carries what any of them
 * reported. The table, text, copy and picture writers share one OutputFolder, whose count is read
 * after Finish.
 */
#include "bake/Bake.h"

#include <fmt/core.h>

#include "bake/check/CheckContent.h"
#include "bake/output/PictureOutput.h"
#include "bake/output/TableWriter.h"
#include "bake/source/Content.h"

namespace Lumenfall {
namespace {

void WriteTables(const Content& content, OutputFolder& output) {
  for (const SourceTable& table : content.tables.sound) {
    // The form table is passed on as its source text; the others become their encoded rows, joined
    // in order with nothing added between them.
    if (table.type->name == kFormTable) {
      output.Put(fmt::format("DataTables/{}.txt", table.name), content.files.at(table.file));
      continue;
    }
    std::string bytes;
    for (const SourceRow& row : table.rows) bytes += EncodeRow(*row.record);
    output.Put(fmt::format("DataTables/{}.bytes", table.name), bytes);
  }
}

void WriteTexts(const Texts& texts, OutputFolder& output) {
  for (std::size_t language = 0; language < kLanguages.size(); ++language) {
    std::string lines;
    for (const auto& [key, text] : texts) lines += fmt::format("{}\t{}\n", key, text.translations[language]);
    output.Put(fmt::format("Localization/{}.txt", kLanguages[language]), lines);
  }
}

void WriteCopies(const Content& content, OutputFolder& output) {
  for (const SourceFile& file : FilesIn(content.files, "audio/", ".mp3")) {
    output.Put(fmt::format("Audio/{}.mp3", file.name), file.bytes);
  }
  for (const SourceFile& file : FilesIn(content.files, "templates/", ".xml")) {
    output.Put(fmt::format("UI/UIPrefabs/{}.prefab", file.name), file.bytes);
  }
  output.Put("Fonts/body.ttf", content.fonts.body);
  output.Put("Fonts/title.ttf", content.fonts.title);
  output.Put("Fonts/cjk.ttf", content.fonts.cjk);
}

}  // namespace

BakeResult Bake(const BakeOptions& options) {
  Problems problems(options.contentFolder);
  const Content content(ReadSourceFiles(options.contentFolder), problems);
  CheckContent(content, problems);
  // This return comes before the OutputFolder is constructed, which is why failed content changes
  // no asset. With keepGoing the problems are still returned, next to a real file count.
  if (!problems.Lines().empty() && !options.keepGoing) return {problems.Lines(), 0};

  OutputFolder output(std::filesystem::path(options.assetFolder) / "Assets/Project");
  WriteTables(content, output);
  WriteTexts(content.texts, output);
  WriteCopies(content, output);
  WritePictures(content.pictures, PictureCache(options.pictureCache), output, problems);
  output.Finish();
  return {problems.Lines(), output.WrittenCount()};
}

}  // namespace Lumenfall
