// Writes the fuzzers' first inputs, from the tests' filled samples, into a folder with one subfolder for each fuzzer.
#include <filesystem>
#include <fstream>

#include "fuzz/Fuzzing.h"
#include "tests/products/Samples.h"
#include "tests/rules/Samples.h"

using namespace test;

int main(int argc, char** argv) {
  fuzz::Require(argc == 2, "one argument names the folder");
  // Shared by all subfolders, so the numbers within one folder can have gaps.
  int count = 0;
  auto const write = [&](char const* fuzzer, Bytes const& bytes) {
    std::filesystem::path const folder = std::filesystem::path(argv[1]) / fuzzer;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / std::to_string(count++), std::ios::binary)
        .write(reinterpret_cast<char const*>(bytes.data()), std::ssize(bytes));
  };

  for (std::size_t index = 0; index < AllSubjects().size(); ++index) {
    Subject const& subject = AllSubjects()[index];
    // Both rounds store the same filled sample. Only the prefix differs, and with it the object
    // that the reader starts from.
    for (bool const filled : {false, true}) {
      Bytes const prefix = fuzz::Choice::Prefix(index, filled);
      // Needs both functions, since an archive that cannot be loaded is of no use to a reader.
      if (Z_Archive archive; subject.store && subject.load) {
        subject.store(*subject.filled(), archive);
        write("archive", Pack(prefix, Bytes(archive.Bytes().begin(), archive.Bytes().end())));
      }
      if (Item const item = MakeItem(0);
          subject.read && subject.write && subject.write(*subject.filled(), item.get())) {
        // Subjects with a page reader get their item wrapped by Page, so the seed has the shape
        // which that reader takes.
        write("item", Pack(prefix, fuzz::Encode(subject.readPage ? *Page(*item, 2, 9) : *item)));
      }
    }
  }

  Bytes const condition = Pack(*Filled<Z_CheckupObject>());
  // Each seed is a pattern, a newline and a text. Another newline and the packed object follow,
  // with no Choice prefix in front.
  for (std::string_view const seed : {"^(esg|vsg) \\d+$\nVSG 8", "(a+)+b\naaaaaaaa",
                                      "[^a-z\\s]{2,3}?(?:x|\\x41)*\nAb12xA", "4?-*\n44-16", "Float 4;ESG 6\nesg 6"}) {
    auto const bytes = std::as_bytes(std::span(seed));
    write("condition", Pack(Bytes(bytes.begin(), bytes.end()), V('\n'), condition));
  }
}
