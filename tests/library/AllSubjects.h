#pragma once

#include "tests/support/Subject.h"

namespace test {

/// Every class of the library that has a form.
Subjects const& AllSubjects();

}  // namespace test
