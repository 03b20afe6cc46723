#include "text/json_writer.h"

#include <cmath>

#include "text/round_trip_number.h"

namespace torvex::cli {

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0 && std::signbit(value)) {
    out += "-0.0";
    return;
  }
  char buffer[kRoundTripTextSize];
  out.append(buffer, WriteRoundTripText(value, buffer));
}

void JsonWriter::BeforeValue() {
  if (needsComma_) out_ += ',';
  needsComma_ = true;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  needsComma_ = false;
}

void JsonWriter::EndObject() {
  out_ += '}';
  needsComma_ = true;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  needsComma_ = false;
}

void JsonWriter::EndArray() {
  out_ += ']';
  needsComma_ = true;
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  AppendJsonString(out_, name);
  out_ += ':';
  needsComma_ = false;
}

void JsonWriter::Key(const JsonConstant& name) {
  BeforeValue();
  out_ += name.QuotedKey();
  needsComma_ = false;
}

void JsonWriter::String(const JsonConstant& text) {
  BeforeValue();
  out_ += text.Quoted();
}

void JsonWriter::String(std::string_view bytes) {
  BeforeValue();
  AppendJsonString(out_, bytes);
}

void JsonWriter::Number(double value) {
  BeforeValue();
  AppendJsonNumber(out_, value);
}

void JsonWriter::Play(const JsonRecording& recording) {
  BeforeValue();
  out_ += recording.text_;
  needsComma_ = recording.endsWithValue_;
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

}  // namespace torvex::cli
