#pragma once

#include "tests/support/Subject.h"

namespace test {

/// Every class of the library that has a form.
Subjects const& AllSubjects();
/// Those of them that are lists which the library both stores and loads.
Subjects StoredLists();

}  // namespace test
