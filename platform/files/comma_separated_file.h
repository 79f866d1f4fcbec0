// Comma-separated files read one record per line, each record a fixed list of text fields: the
// variable records at the head of the report-structure files. Layer: platform/files; plain file
// access through TextLineFile, no Qt and no knowledge of what the fields mean.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/text_line_file.h"

namespace files {

// A comma-separated file opened for reading only (others may read it too, none may write it).
//
// Each line is one record. Its fields are separated by commas. A field whose first character
// (after any blanks) is a double quote is quoted: it runs to the next lone double quote, a doubled
// one ("") standing for one quote character, and commas inside it belong to the text; anything
// between the closing quote and the next comma is kept after the text. A quote that is never
// closed runs to the end of the line. An unquoted field is taken as it stands, blanks included.
// Every field is cut to its width; fields missing from a line are empty, fields beyond the
// record's last one are ignored. An empty line is a record of empty fields. Bytes pass unchanged
// (Latin-1 text).
class CommaSeparatedFile {
 public:
  // One width per field of the record, in characters.
  explicit CommaSeparatedFile(std::vector<std::size_t> fieldWidths);

  void setName(std::string name) { lines_.setName(std::move(name)); }
  const std::string& name() const { return lines_.name(); }

  // Opens the existing file for reading; false (with errorCode()) when it is missing, a folder or
  // refused. Reading starts at the first record.
  bool open();
  void close() { lines_.close(); }
  bool isOpen() const { return lines_.isOpen(); }

  // Reads the next record; false at the end of the file or on a read error (errorCode() tells
  // which: 0 at the end).
  bool next();

  // The fields of the last record read, one per width given, each cut to its width.
  const std::vector<std::string>& fields() const { return fields_; }
  std::string_view field(std::size_t index) const { return fields_.at(index); }
  // The line the last record was read from, as it stands (at most kMaxLineLength bytes).
  std::string_view line() const { return line_; }

  // The error of the last operation (TextLineFile's codes), and its text.
  std::int32_t errorCode() const { return lines_.errorCode(); }
  const std::string& errorText() const { return lines_.errorText(); }

  // A line is read up to this length; the rest of a longer line is skipped. No record of the
  // system comes near it, so only damaged files lose anything here.
  static constexpr std::size_t kMaxLineLength = 1 << 20;

 private:
  void splitLine();

  TextLineFile lines_;
  std::vector<std::size_t> widths_;
  std::vector<std::string> fields_;
  std::string line_;
};

}  // namespace files
