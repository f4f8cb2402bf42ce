#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumenfall {

struct Place {
  std::string file;  // Relative to the content folder.
  int line = 0;      // 0 for the file as a whole.
};

// What is wrong with the content, each as a line such as "content/tables/Stage.txt:14: Boss: no Enmey row 2041".
class Problems {
 public:
  explicit Problems(std::string contentFolder = "content") : m_contentFolder(std::move(contentFolder)) {}

  void Add(const Place& place, std::string_view message);
  void Add(const Place& place, std::string_view column, std::string_view message);

  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  std::string m_contentFolder;
  std::vector<std::string> m_lines;
};

}  // namespace Lumenfall
