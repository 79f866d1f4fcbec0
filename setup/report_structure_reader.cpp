// Reading a report-structure file: the detail-number list (first pass), then the structure lines
// (second pass) joined, parsed and classified. Layer: setup/; file access through platform/files,
// the nesting message through platform/ui.
//
// File format, as read here (Windows-1252 text, one statement per line):
//   "...",...             variable records (comma-separated, first field quoted): skipped here
//   ReportType: name      the report type's name (prefix case must match)
//   LayoutName: name      the layout's name
//   label WORD,attrs      a statement with a label in column 1 (REPORT, bands with labels)
//     WORD(text),attrs    a statement without a label: controls, END, bands without labels
//   ...,attrs |           a line ending in "|" continues on the next line
//   DETAILS AND NUMBERS   (any case) ends the structure; each later line is "nnn ?UseName":
//                         columns 1-3 the detail number, column 4 unused, 5 on the band's USE
// Blank lines are ignored outside the variable records.
#include "setup/report_structure_reader.h"

#include <algorithm>
#include <functional>
#include <set>

#include "designer/layout_record.h"
#include "platform/base/latin1_case.h"
#include "platform/files/text_line_file.h"
#include "platform/ui/message.h"
#include "setup/structure_attributes.h"
#include "setup/structure_line_parser.h"

namespace setup {

namespace {

// A physical line is read up to this length, and a logical line joined up to it; nothing an
// exporter writes comes near it, and it bounds what a damaged file can make the reader hold.
constexpr std::size_t kMaxLineLength = 1 << 20;

using NextLine = std::function<bool(std::string&)>;

std::string_view clipped(std::string_view line) {
  return store::clip(line);
}

bool isDetailListStart(std::string_view line) {
  return store::upperLatin1(clipped(line)) == "DETAILS AND NUMBERS";
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

void readDetailList(const NextLine& next, std::vector<DetailNumberEntry>& details) {
  std::string line;
  bool listing = false;
  while (next(line)) {
    if (!listing) {
      listing = isDetailListStart(line);
      continue;
    }
    if (clipped(line).empty()) continue;
    DetailNumberEntry entry;
    entry.LOC_DQDETAILNR = StructureNumber(std::string_view(line).substr(0, 3));
    if (line.size() > 4) entry.LOC_DQUSEVAR = clipped(std::string_view(line).substr(4));
    details.push_back(entry);
  }
  std::stable_sort(details.begin(), details.end(),
                   [](const DetailNumberEntry& a, const DetailNumberEntry& b) {
                     return a.LOC_DQUSEVAR.view() < b.LOC_DQUSEVAR.view();
                   });
}

// The second pass: joins continued lines, parses each logical line and classifies it.
class StructureReader {
 public:
  StructureReader(ParsedReportStructure& parse, const ImportPaperQueue& papers)
      : parse_(parse), papers_(papers) {}

  void read(const NextLine& next) {
    std::string line;
    std::string logical;
    bool joining = false;
    while (next(line)) {
      const std::string_view text = clipped(line);
      if (text.empty() || line.front() == '"') continue;
      if (isDetailListStart(line)) break;
      if (joining)
        join(logical, text);
      else
        logical.assign(text);
      joining = text.back() == '|';
      if (joining) continue;
      addLine(logical);
    }
    // A last line still waiting for its continuation is read as it stands, its "|" dropped.
    if (joining) {
      join(logical, "");
      addLine(logical);
    }
    parse_.nestingLevel = level_;
    parse_.structureError = level_ != 0;
  }

 private:
  // Continues logical (which ends in "|") with the next physical line: the "|" and the blanks around
  // the join go, so an attribute at the start of the continuation keeps the comma before it.
  static void join(std::string& logical, std::string_view continuation) {
    logical.pop_back();
    while (!logical.empty() && logical.back() == ' ')
      logical.pop_back();
    while (!continuation.empty() && continuation.front() == ' ')
      continuation.remove_prefix(1);
    logical.append(continuation.substr(0, kMaxLineLength - std::min(kMaxLineLength, logical.size())));
  }

  void addLine(std::string_view logical) {
    if (startsWith(logical, "ReportType:")) {
      parse_.LOC_REPORTTYPE = TrimBlanks(logical.substr(11));
      return;
    }
    if (startsWith(logical, "LayoutName:")) {
      parse_.LOC_REPORTNAME = TrimBlanks(logical.substr(11));
      return;
    }
    ReportStructureEntry entry;
    const StatementParts parts = SplitStatement(logical);
    if (IsStructureWord(parts.word))
      ParseStructureLine(logical, entry, parse_, papers_);
    else
      ParseControlLine(logical, entry);
    classify(entry, parts.tail);
    entry.LOC_RQLINENR = ++lineCounter_;
    parse_.ReportStructureQueue.push_back(entry);
  }

  // Nesting level, kind code, structure flag and band number of a parsed line.
  void classify(ReportStructureEntry& entry, std::string_view tail) {
    const std::string word = store::upperLatin1(entry.LOC_RQCONTROLTYPE.clipped());
    if (word == "REPORT" || word == "DETAIL" || word == "BREAK" || word == "HEADER" || word == "FORM" ||
        word == "FOOTER" || word == "GROUP" || word == "OPTION")
      ++level_;
    else if (word == "END")
      --level_;
    entry.LOC_RQNESTLEVEL = level_;
    entry.LOC_RQSTRUCTURE = IsStructureWord(word);

    std::int32_t kind = kNoKind;
    bool inBand = true;  // the line belongs to the current band
    if (word == "REPORT" || word == "BREAK") {
      kind = word == "REPORT" ? kReportKind : kNoKind;
      inBand = false;
    } else if (word == "FORM") {
      kind = kFormKind;
      band_ = kFormBand;
    } else if (word == "HEADER") {
      kind = level_ <= 2 ? kPageHeaderKind : kBreakHeaderKind;
      if (level_ <= 2)
        band_ = kPageHeaderBand;
      else
        lookUpBand(entry, tail);
    } else if (word == "FOOTER") {
      kind = level_ <= 2 ? kPageFooterKind : kNoKind;
      if (level_ <= 2)
        band_ = kPageFooterBand;
      else
        lookUpBand(entry, tail);
    } else if (word == "DETAIL") {
      kind = kDetailKind;
      lookUpBand(entry, tail);
    } else if (word == "IMAGE") {
      kind = designer::ImageControl;
    } else if (word == "BOX") {
      kind = designer::BoxControl;
    } else if (word == "LINE") {
      kind = designer::LineControl;
    } else if (word == "GROUP") {
      kind = designer::GroupControl;
    } else if (word == "STRING") {
      const bool variable = !entry.LOC_RQUSEVAR.isBlank() && entry.LOC_RQUSEVAR.view().front() != '?';
      kind = variable ? designer::FieldControl : designer::StringControl;
    } else if (word == "FIELD") {
      kind = designer::FieldControl;
    } else if (word == "CHECK") {
      kind = designer::CheckBoxControl;
    } else if (word == "TEXT") {
      kind = designer::TextFieldControl;
    } else {
      inBand = false;
    }
    entry.LOC_RQRPTDESCONTROLTYPE = kind;
    entry.LOC_RQBANDNR = inBand ? band_ : kNoBand;
  }

  // A detail band or a break's header or footer: always a band of its own, never one before it. A
  // "?" USE the detail list names gives its band, 3 + the listed number, unless an earlier band took
  // that number (a list giving two names one number). A band no list can name (no
  // "?" USE), and the report's first detail band whatever its USE, takes the lowest detail number
  // that neither the list nor an earlier band holds. A later "?" USE the list does not name (or whose
  // number no band position holds) belongs to no band: its controls cannot be placed, and the import
  // names them in its log.
  void lookUpBand(ReportStructureEntry& entry, std::string_view tail) {
    entry.LOC_RQUSEVAR = StripBrackets(GetAttributeValue(tail, ",USE"));
    const bool first = !detailBandSeen_;
    detailBandSeen_ = true;
    const bool equate = !entry.LOC_RQUSEVAR.isBlank() && entry.LOC_RQUSEVAR.view().front() == '?';
    if (equate) {
      const std::vector<DetailNumberEntry>& details = parse_.DetailNumberQueue;
      const auto found = std::lower_bound(details.begin(), details.end(), entry.LOC_RQUSEVAR.view(),
                                          [](const DetailNumberEntry& detail, std::string_view use) {
                                            return detail.LOC_DQUSEVAR.view() < use;
                                          });
      if (found != details.end() && found->LOC_DQUSEVAR == entry.LOC_RQUSEVAR) {
        band_ = designer::detailBandPosition(found->LOC_DQDETAILNR);
        // A list that gives one number to two bands gives it to the first: the later one is a
        // band of its own, as one the list does not name, never merged into the first.
        if (band_ == kNoBand || listedTaken_.insert(band_).second) return;
        band_ = nextUnlistedBand();
        return;
      }
      if (!first) {
        band_ = kNoBand;
        return;
      }
    }
    band_ = nextUnlistedBand();
  }

  // The band of the lowest detail number that the list does not hold and no earlier unlisted band
  // took; none when every number a band position can hold is taken.
  std::uint8_t nextUnlistedBand() {
    for (std::int32_t number = 1;; ++number) {
      const std::uint8_t position = designer::detailBandPosition(number);
      if (position == 0) return kNoBand;
      const auto& details = parse_.DetailNumberQueue;
      const bool listed =
          std::any_of(details.begin(), details.end(),
                      [number](const DetailNumberEntry& detail) { return detail.LOC_DQDETAILNR == number; });
      if (listed || unlistedTaken_.count(number)) continue;
      unlistedTaken_.insert(number);
      return position;
    }
  }

  ParsedReportStructure& parse_;
  const ImportPaperQueue& papers_;
  std::int32_t level_ = 0;
  std::int32_t lineCounter_ = 0;
  std::uint8_t band_ = kNoBand;
  bool detailBandSeen_ = false;           // a DETAIL or a break's HEADER or FOOTER came before
  std::set<std::int32_t> unlistedTaken_;  // detail numbers given to bands the list does not name
  std::set<std::uint8_t> listedTaken_;    // band positions the list gave to earlier bands
};

void parseWith(const NextLine& firstPass, const NextLine& secondPass, const ImportPaperQueue& papers,
               ParsedReportStructure& parse) {
  readDetailList(firstPass, parse.DetailNumberQueue);
  StructureReader(parse, papers).read(secondPass);
}

// Each pass reads the file from its first line.
class FilePass {
 public:
  explicit FilePass(const std::string& path) { file_.setName(path); }
  bool open() { return file_.open(files::TextLineFile::OpenMode::ReadOnly); }
  bool next(std::string& line) { return file_.nextLine(line, kMaxLineLength); }
  std::int32_t errorCode() const { return file_.errorCode(); }
  const std::string& errorText() const { return file_.errorText(); }

 private:
  files::TextLineFile file_;
};

}  // namespace

StructureReadResult ReadReportStructureQuietly(const std::string& path, const ImportPaperQueue& papers,
                                               ParsedReportStructure& parse,
                                               const std::function<void()>& eachLine) {
  parse.clear();
  StructureReadResult result;
  FilePass first(path);
  FilePass second(path);
  if (!first.open() || !second.open()) {
    result.errorCode = first.errorCode() != 0 ? first.errorCode() : second.errorCode();
    result.errorText = first.errorCode() != 0 ? first.errorText() : second.errorText();
    return result;
  }
  auto reading = [&eachLine](FilePass& pass) {
    return [&eachLine, &pass](std::string& line) {
      if (eachLine) eachLine();
      return pass.next(line);
    };
  };
  parseWith(reading(first), reading(second), papers, parse);
  // A read error ends a pass early: what was read is not the file, so none of it is kept.
  for (const FilePass* pass : {&first, &second}) {
    if (pass->errorCode() != 0) {
      parse.clear();
      result.errorCode = pass->errorCode();
      result.errorText = pass->errorText();
      return result;
    }
  }
  result.read = true;
  result.nestingError = parse.structureError != 0;
  return result;
}

StructureReadResult ReadReportStructure(const std::string& path, std::string_view listedName,
                                        const ImportPaperQueue& papers, ParsedReportStructure& parse,
                                        const std::function<void()>& eachLine) {
  StructureReadResult result = ReadReportStructureQuietly(path, papers, parse, eachLine);
  if (result.nestingError)
    ui::message(NestingErrorText(parse.nestingLevel, listedName),
                "Error in Report Structure - can not process!", ui::Icon::Stop, ui::Button::Ok);
  return result;
}

void ParseReportStructureText(std::string_view text, const ImportPaperQueue& papers,
                              ParsedReportStructure& parse) {
  parse.clear();
  auto linesOf = [text](std::size_t& at) {
    return [text, &at](std::string& line) {
      if (at >= text.size()) return false;
      const std::size_t end = std::min(text.find('\n', at), text.size());
      line.assign(text.substr(at, std::min(end - at, kMaxLineLength + 1)));
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
      at = end + 1;
      return true;
    };
  };
  std::size_t first = 0;
  std::size_t second = 0;
  parseWith(linesOf(first), linesOf(second), papers, parse);
}

std::string NestingErrorText(std::int32_t level, std::string_view listedName) {
  return "Error in report structure.  Structure nesting level ends with " + std::to_string(level) +
         " in the " + std::string(listedName) +
         " file.  The nesting level must end with 0 (zero).  This error should never occur in exported "
         "report structures.";
}

}  // namespace setup
