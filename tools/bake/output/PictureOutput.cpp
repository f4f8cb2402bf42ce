/*
 * Brings the pictures into the output folder as PNG files and adds one text list per atlas.
 * Pictures whose files are all unchanged are kept, and the others become jobs. Worker threads fill
 * the jobs from the cache or the renderer, after which the calling thread writes the results and
 * reports failures. The output folder and the problems are used only before and after the threads
 * run, so they need no lock here.
 */
#include "bake/output/PictureOutput.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/Strings.h"

namespace Lumenfall {
namespace {

// `picture` points into the Pictures given to WritePictures, which must outlive the job. A worker
// changes only the job it has drawn.
struct Job {
  std::string PathOf(std::size_t density) const { return stem + std::string(kDensityEndings[density]); }

  const Picture* picture;
  std::string stem;
  std::string fingerprint;
  PngFiles files;
  std::string failure;
};

void AddUnlessUnchanged(const Picture& picture, std::string stem, OutputFolder& output, std::vector<Job>& jobs) {
  Job job{&picture, std::move(stem), fmt::format("{}-{}", kRendererVersion, FingerprintOf(picture.svg)), {}, {}};
  for (std::size_t density = 0; density < kDensityEndings.size(); ++density) {
    // One stale or missing density sends the whole picture to be made again; those already kept
    // are then written over.
    if (!output.Keep(job.PathOf(density), job.fingerprint)) return jobs.push_back(std::move(job));
  }
}

void Run(Job& job, const PictureCache& cache) {
  // An exception that left a thread's function would end the program, so it travels back as text.
  try {
    if (auto cached = cache.Find(job.fingerprint)) {
      job.files = std::move(*cached);
    } else {
      job.files = RenderPicture(*job.picture);
      cache.Store(job.fingerprint, job.files);
    }
  } catch (const std::exception& error) {
    job.failure = error.what();
  }
}

void RunAll(std::vector<Job>& jobs, const PictureCache& cache) {
  // Largest first, so that no thread is left alone with a backdrop at the end.
  std::ranges::sort(jobs, std::greater{}, [](const Job& job) { return job.picture->width * job.picture->height; });
  std::atomic<std::size_t> next = 0;
  // The core count may be reported as 0, hence at least one worker. The threads join when this
  // vector is destroyed, so all jobs are finished when RunAll returns.
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // Each fetch of `next` hands an index to one thread only. With three jobs, a worker that
      // draws 3 or more stops.
      for (std::size_t i = next++; i < jobs.size(); i = next++) Run(jobs[i], cache);
    });
  }
}

void WriteAtlasLists(const Pictures& pictures, OutputFolder& output) {
  std::map<std::string_view, std::string> lists;
  for (const auto& [name, sprite] : pictures.sprites) {
    const auto parts = Split(name, '/');
    // A borderless 32 by 32 sprite "hud/coin" adds "coin 32 32 0 0 0 0" to the list of "hud".
    lists[parts[0]] +=
        fmt::format("{} {} {} {}\n", parts[1], sprite.width, sprite.height, fmt::join(sprite.border, " "));
  }
  for (const auto& [atlas, list] : lists) output.Put(fmt::format("UI/Atlas/{}.spriteatlas", atlas), list);
}

}  // namespace

void WritePictures(const Pictures& pictures, const PictureCache& cache, OutputFolder& output, Problems& problems) {
  std::vector<Job> jobs;
  for (const auto& [name, picture] : pictures.sprites) AddUnlessUnchanged(picture, "UI/Atlas/" + name, output, jobs);
  for (const auto& [name, picture] : pictures.textures)
    AddUnlessUnchanged(picture, "UI/Textures/" + name, output, jobs);

  if (!jobs.empty()) {
    cache.RemoveOldEntries();
    RunAll(jobs, cache);
  }
  for (const Job& job : jobs) {
    if (!job.failure.empty()) {
      problems.Add({job.picture->file}, job.failure);
      continue;
    }
    for (std::size_t density = 0; density < job.files.size(); ++density) {
      output.Write(job.PathOf(density), job.fingerprint, job.files[density]);
    }
  }
  WriteAtlasLists(pictures, output);
}

}  // namespace Lumenfall
