// Walking one design's content records in either key order, with other designs around it.
#include "designer/layout_record_walker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/design_database.h"
#include "tests/support/scratch_files.h"

namespace designer {
namespace {

// The design's content table and its two keys: R_Content, or the exchange file's E_Content.
struct ContentTableCase {
  const char* label;
  store::TypedTable<ContentRecord>& (*table)();
  store::Key bySequence;
  store::Key byKind;
};
const ContentTableCase kContentTables[] = {
    {"R_Content", []() -> store::TypedTable<ContentRecord>& { return R_Content.get(); }, R_C_DESIGNNUMBERSEQ,
     R_C_DESIGNNUMBERKEY},
    {"E_Content", []() -> store::TypedTable<ContentRecord>& { return E_Content.get(); }, E_C_DESIGNNUMBERSEQ,
     E_C_DESIGNNUMBERKEY},
};
void PrintTo(const ContentTableCase& c, std::ostream* out) {
  *out << c.label;
}

LayoutBand band(std::uint8_t type, std::uint8_t position) {
  LayoutBand b;
  b.BANDTYPE = type;
  b.bandPosition = position;
  b.BANDNAME.assign("Band" + std::to_string(position));
  return b;
}

LayoutControl control(std::uint8_t type, std::uint8_t position, std::int32_t x) {
  LayoutControl c;
  c.CONTROLTYPE = type;
  c.bandPosition = position;
  c.XPOS = x;
  return c;
}

class LayoutRecordWalkerTest : public ::testing::TestWithParam<ContentTableCase> {
 protected:
  void SetUp() override {
    dir_ = scratch_.path().string();
    Glo_RptDes1_Name = dir_ + "/main.db";
    Glo_Layoutfile_Name = dir_ + "/layout.db";
    SETRPTDESFILENAMES();
    Glo_E_Design_Name = dir_ + "/exchange.db\\!Layouts";
    Glo_E_Content_Name = dir_ + "/exchange.db\\!Contents";
    ASSERT_TRUE(content_.create()) << content_.errorCode();
    ASSERT_TRUE(content_.open()) << content_.errorCode();
  }
  void TearDown() override { content_.close(); }

  void add(std::int32_t design, std::int32_t sequence, const EncodedLayoutRecord& encoded) {
    content_.clear();
    content_.record().DESIGNNUMBER = design;
    content_.record().SEQUENCENUMBER = sequence;
    putLayoutRecord(content_.record(), encoded);
    ASSERT_TRUE(content_.add()) << content_.errorCode();
  }

  // A design written as the designer writes it: header, bands in band-list order, then the
  // controls band by band in their insertion order (not grouped by type).
  void addDesign(std::int32_t design) {
    LayoutHeader header;
    header.paper = {8500, 11700};
    header.FONTSIZE = static_cast<std::int16_t>(design);
    int seq = 0;
    add(design, ++seq, encodeLayoutHeader(header));
    add(design, ++seq, encodeLayoutBand(band(PageHeaderBand, 2)));
    add(design, ++seq, encodeLayoutBand(band(DetailBand, 4)));
    add(design, ++seq, encodeLayoutBand(band(PageFormBand, 1)));  // out of type order on purpose
    add(design, ++seq, encodeLayoutControl(control(TextFieldControl, 2, 10)));
    add(design, ++seq, encodeLayoutControl(control(ImageControl, 2, 20)));
    add(design, ++seq, encodeLayoutControl(control(FieldControl, 4, 30)));
    add(design, ++seq, encodeLayoutControl(control(ImageControl, 4, 40)));
  }

  // What a walk meets: "A", "B<type>@<position>", "C<type>@<x>", "?" for unknown, comma-separated.
  std::string walk(const store::Key& key, std::int32_t design, int* errorCode = nullptr,
                   std::vector<std::int32_t>* sequences = nullptr) {
    LayoutRecordWalker walker(content_, key, design);
    std::string seen;
    while (walker.next()) {
      if (!seen.empty()) seen += ",";
      if (sequences) sequences->push_back(walker.sequenceNumber());
      const LayoutRecord& r = walker.record();
      if (std::holds_alternative<LayoutHeader>(r)) seen += "A";
      if (const auto* b = std::get_if<LayoutBand>(&r))
        seen += "B" + std::to_string(b->BANDTYPE) + "@" + std::to_string(b->bandPosition);
      if (const auto* c = std::get_if<LayoutControl>(&r))
        seen += "C" + std::to_string(c->CONTROLTYPE) + "@" + std::to_string(c->XPOS);
      if (std::holds_alternative<UnknownLayoutRecord>(r)) seen += "?";
    }
    EXPECT_FALSE(walker.next());  // a finished walk stays finished
    if (errorCode) *errorCode = walker.errorCode();
    return seen;
  }

  testsupport::ScratchDir scratch_;
  std::string dir_;
  store::TypedTable<ContentRecord>& content_ = GetParam().table();
  const store::Key kBySequence = GetParam().bySequence;
  const store::Key kByKind = GetParam().byKind;
};

TEST_P(LayoutRecordWalkerTest, SequenceOrderGivesTheRecordsAsWritten) {
  addDesign(1);
  addDesign(2);
  addDesign(3);
  int error = -1;
  std::vector<std::int32_t> sequences;
  EXPECT_EQ(walk(kBySequence, 2, &error, &sequences), "A,B5@2,B7@4,B4@1,C8@10,C1@20,C6@30,C1@40");
  EXPECT_EQ(sequences, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(error, 0);  // ended by the first record of design 3
}

TEST_P(LayoutRecordWalkerTest, KeyOrderGroupsHeaderBandsAndControlsByType) {
  addDesign(1);
  addDesign(2);
  addDesign(3);
  int error = -1;
  // Equal keys (the two images) keep the order they were added in.
  EXPECT_EQ(walk(kByKind, 2, &error), "A,B4@1,B5@2,B7@4,C1@20,C1@40,C6@30,C8@10");
  EXPECT_EQ(error, 0);
}

TEST_P(LayoutRecordWalkerTest, LastDesignEndsAtTheEndOfTheTable) {
  addDesign(1);
  addDesign(2);
  for (const store::Key& key : {kBySequence, kByKind}) {
    int error = -1;
    EXPECT_EQ(walk(key, 2, &error).substr(0, 1), "A");
    EXPECT_EQ(error, store::RecordNotAvailable);
  }
}

TEST_P(LayoutRecordWalkerTest, HeaderOnlyDesign) {
  addDesign(1);
  add(2, 1, encodeLayoutHeader({}));
  addDesign(3);
  for (const store::Key& key : {kBySequence, kByKind})
    EXPECT_EQ(walk(key, 2), "A");
}

TEST_P(LayoutRecordWalkerTest, DesignWithoutRecordsMeetsNothing) {
  addDesign(1);
  addDesign(3);
  int error = -1;
  EXPECT_EQ(walk(kByKind, 2, &error), "");
  EXPECT_EQ(error, 0);  // the next record belongs to design 3
  EXPECT_EQ(walk(kBySequence, 4, &error), "");
  EXPECT_EQ(error, store::RecordNotAvailable);
}

// A record of an unknown type is met as such, and the walk goes on past it.
TEST_P(LayoutRecordWalkerTest, UnknownRecordTypesAreReported) {
  add(2, 1, encodeLayoutHeader({}));
  add(2, 2, EncodedLayoutRecord{'X', 3, {}});
  add(2, 3, encodeLayoutControl(control(StringControl, 1, 5)));
  EXPECT_EQ(walk(kBySequence, 2), "A,?,C5@5");
  EXPECT_EQ(walk(kByKind, 2), "A,C5@5,?");
}

// A writer may rewrite or delete the record a walk has just read, then read on.
TEST_P(LayoutRecordWalkerTest, CurrentRecordCanBeRewrittenOrDeleted) {
  addDesign(2);
  addDesign(3);
  LayoutRecordWalker walker(content_, kBySequence, 2);
  while (walker.next()) {
    if (walker.sequenceNumber() == 2) {
      putLayoutRecord(content_.record(), encodeLayoutControl(control(LineControl, 2, 99)));
      ASSERT_TRUE(content_.put()) << content_.errorCode();
    } else if (walker.sequenceNumber() > 2) {
      ASSERT_TRUE(content_.erase()) << content_.errorCode();
    }
  }
  EXPECT_EQ(walker.errorCode(), 0);
  EXPECT_EQ(walk(kBySequence, 2), "A,C3@99");
  EXPECT_EQ(walk(kBySequence, 3), "A,B5@2,B7@4,B4@1,C8@10,C1@20,C6@30,C1@40");
}

TEST_P(LayoutRecordWalkerTest, ClosedTableEndsTheWalkWithTheStoreError) {
  addDesign(2);
  content_.close();
  int error = 0;
  EXPECT_EQ(walk(kByKind, 2, &error), "");
  EXPECT_NE(error, 0);
}

INSTANTIATE_TEST_SUITE_P(ContentTables, LayoutRecordWalkerTest, ::testing::ValuesIn(kContentTables),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace designer
