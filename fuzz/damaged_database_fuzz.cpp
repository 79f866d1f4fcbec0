// Fuzz target: a design database damaged anywhere, opened and walked through the store. Every one
// of the eight design tables is opened and walked in storage order and in the order of each of its
// keys, forwards and backwards. Whatever the damage, every operation must answer (an error code is
// fine), no walk may give a record twice, and every walk must end: one that runs past a step cap
// far beyond the file's records counts as a hang.
//
// Input: edits to a valid database holding all eight tables with a few records each. Each edit is
// a 4-byte offset (taken modulo the file's size), a length byte and that many bytes; when the
// input's first byte is odd, the file is also cut at the offset its next two bytes give.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "frame/design_database.h"
#include "fuzz/damaged_file.h"
#include "platform/store/table.h"

namespace {

constexpr int StepCap = 100000;  // a sound database of this size gives a few dozen records

const store::TableDeclaration* const Declarations[] = {
    &R_Types_Declaration,    &R_Fields_Declaration, &R_FonT_Declaration,    &R_BonTypes_Declaration,
    &R_Pformats_Declaration, &R_Design_Declaration, &R_Content_Declaration, &R_StdDes_Declaration};

std::string folder;
std::string image;  // the sound database file

std::string databasePath() {
  return folder + "/design.db";
}

store::NameVariable nameOf(const store::TableDeclaration& declaration) {
  return store::NameVariable(databasePath() + "\\!" + declaration.defaultName);
}

// A table instance over a buffer of its own.
struct AnyTable {
  AnyTable(store::Session& session, const store::TableDeclaration& declaration)
      : name(nameOf(declaration)),
        buffer(declaration.recordSize),
        table(session, declaration, &name, buffer.data()) {}
  store::NameVariable name;
  std::vector<unsigned char> buffer;
  store::Table table;
};

// Fills every byte of a record with a value that depends on the record's number, so that keys differ.
void fillRecord(std::vector<unsigned char>& record, int n) {
  for (std::size_t i = 0; i < record.size(); ++i)
    record[i] = static_cast<unsigned char>('A' + (n * 7 + i) % 26);
  std::memcpy(record.data(), &n, sizeof n);
}

bool makeSoundDatabase() {
  store::Session session;
  for (const store::TableDeclaration* declaration : Declarations) {
    AnyTable t(session, *declaration);
    if (!t.table.create() || !t.table.open()) return false;
    for (int n = 1; n <= 6; ++n) {
      fillRecord(t.buffer, n);
      t.table.add();  // a record that would duplicate a unique key is left out
    }
  }
  image = fuzzing::ReadWholeFile(databasePath());
  return !image.empty();
}

// Walks from the start of an order to its end; traps on a record given twice or a walk without end.
void walk(store::Table& table, const store::Key* key, bool forward) {
  if (key ? !table.set(*key) : !table.set()) return;
  std::set<std::string> seen;
  for (int steps = 0; forward ? table.next() : table.previous(); ++steps) {
    if (steps == StepCap) __builtin_trap();
    if (!seen.insert(std::string(table.position().view())).second) __builtin_trap();
    if (key) table.get(*key);  // the record just read is found again by its key, or the error says why
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = fuzzing::MakeScratchFolder();
  if (!makeSoundDatabase()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::WriteDatabaseFile(databasePath(), fuzzing::Damaged(image, data, size));
  store::Session session;
  for (const store::TableDeclaration* declaration : Declarations) {
    AnyTable t(session, *declaration);
    if (!t.table.open()) continue;
    t.table.records();
    for (bool forward : {true, false}) {
      walk(t.table, nullptr, forward);
      for (std::size_t k = 0; k < declaration->keys.size(); ++k) {
        const store::Key key{declaration, static_cast<int>(k)};
        walk(t.table, &key, forward);
      }
    }
  }
  return 0;
}
