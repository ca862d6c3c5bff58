#include "tests/library/AllSubjects.h"

#include "tests/products/Samples.h"

test::Subjects const& test::AllSubjects() {
  static Subjects const all = [] {
    Subjects subjects;
    for (auto const folder : {PriceSubjects, ProductSubjects}) {
      for (Subject& subject : folder()) subjects.push_back(std::move(subject));
    }
    return subjects;
  }();
  return all;
}
