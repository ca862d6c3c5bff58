/*
 * Gathers the subjects of all folders into one list, built on the first call and shared from then
 * on, and picks the stored lists from a copy of it.
 */
#include "tests/library/AllSubjects.h"

#include "tests/components/Samples.h"
#include "tests/evaluation/Samples.h"
#include "tests/mappings/Samples.h"
#include "tests/panes/Samples.h"
#include "tests/products/Samples.h"
#include "tests/rules/Samples.h"
#include "tests/settings/Samples.h"
#include "tests/suppliers/Samples.h"
#include "tests/texts/Samples.h"

test::Subjects const& test::AllSubjects() {
  static Subjects const all = [] {
    Subjects subjects;
    for (auto const folder : {PriceSubjects, ProductSubjects, PaneSubjects, ComponentSubjects, RuleSubjects,
                              EvaluationSubjects, SupplierSubjects, MappingSubjects, TextSubjects, SettingSubjects}) {
      // The folder's list is a temporary, so its subjects can be moved.
      for (Subject& subject : folder()) subjects.push_back(std::move(subject));
    }
    return subjects;
  }();
  return all;
}

test::Subjects test::StoredLists() {
  Subjects lists = AllSubjects();
  std::erase_if(lists, [](Subject const& subject) {
    // The missing functions are ruled out first, before a blank object is made just to ask its
    // type.
    return !subject.size || !subject.load || dynamic_cast<Z_List const*>(subject.blank().get()) == nullptr;
  });
  return lists;
}
