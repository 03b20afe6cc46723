// Writes JSON text (RFC 8259) into a string: objects, arrays, strings, numbers and null, with
// the commas and colons placed by the writer.
#pragma once

#include <string>
#include <string_view>

#include "json_string.h"

namespace torvex::cli {

// Appends the shortest number that reads back as exactly value ("0.1", "5e-324"); -0 is
// written "-0.0", since readers take "-0" for the integer 0. Infinities and NaN, which JSON
// cannot hold, become null.
void AppendJsonNumber(std::string& out, double value);

// A key or a fixed text that a writer writes over and over (a column's name, a unit): quoted
// and escaped once, then copied.
class JsonConstant {
 public:
  explicit JsonConstant(std::string_view text) {
    AppendJsonString(asKey_, text);
    asKey_ += ':';
  }
  std::string_view Quoted() const { return std::string_view(asKey_).substr(0, asKey_.size() - 1); }
  std::string_view QuotedKey() const { return asKey_; }  // with the colon after it

 private:
  std::string asKey_;
};

class JsonWriter;

// A run of keys and values that never changes (a result's name, its unit), written once by a
// JsonWriter of its own and then copied by JsonWriter::Play wherever a key or value may stand.
class JsonRecording {
 public:
  template <typename WriteRun>
  explicit JsonRecording(WriteRun writeRun);

 private:
  friend class JsonWriter;
  std::string text_;
  bool endsWithValue_ = false;
};

// The writer keeps no stack: the caller nests Begin/End and puts a Key before each value
// inside an object. Misuse gives invalid JSON, never undefined behaviour.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);
  void Key(const JsonConstant& name);
  void String(std::string_view bytes);
  void String(const JsonConstant& text);
  void Number(double value);
  void Null();
  // As if the recorded run were written here.
  void Play(const JsonRecording& recording);

 private:
  friend class JsonRecording;
  void BeforeValue();

  std::string& out_;
  bool needsComma_ = false;
};

template <typename WriteRun>
JsonRecording::JsonRecording(WriteRun writeRun) {
  JsonWriter json(text_);
  writeRun(json);
  endsWithValue_ = json.needsComma_;
}

}  // namespace torvex::cli
