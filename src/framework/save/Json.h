#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace Lumenfall {

// Text that is not JSON, or a value of the wrong kind. The message begins with the members that lead to it.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A place in a document being written, which is null until it is set. It is valid until its parent gains another.
class JsonWriter {
 public:
  static std::string Document(const std::function<void(JsonWriter)>& write);

  void Set(bool value);
  void Set(std::int64_t value);
  void Set(float value);
  void Set(double value);
  void Set(const std::string& value);
  void Set(DateTime value);

  void MakeList();
  JsonWriter AddElement();
  void MakeObject();
  JsonWriter AddMember(std::string_view name);

 private:
  explicit JsonWriter(void* value) : m_value(value) {}

  void* m_value;
};

// A value in a document being read. Asking for the wrong kind throws JsonError.
class JsonReader {
 public:
  using Visit = std::function<void(JsonReader)>;

  static void Document(std::string_view text, const Visit& read);

  bool IsNull() const;
  void Get(bool& value) const;
  void Get(float& value) const;
  void Get(double& value) const;
  void Get(std::string& value) const;
  void Get(DateTime& value) const;
  std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;

  void ForEachElement(const Visit& read) const;
  void ForEachMember(const std::function<void(const std::string& name, JsonReader)>& read) const;
  // Does nothing when the object has no such member.
  void Member(std::string_view name, const Visit& read) const;

 private:
  explicit JsonReader(const void* value) : m_value(value) {}

  const void* m_value;
};

}  // namespace Lumenfall
