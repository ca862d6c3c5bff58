#pragma once

#include "Vitrea/rules/ZGlasProduktRegel.h"
#include "Vitrea/rules/ZGlasSondererlaubnis.h"
#include "tests/support/Subject.h"

/// All six values, of which the text is current.
void Fill(Z_CheckupItem& value);
void Fill(Z_CheckupObjectEntry& entry);
void Fill(Z_CheckupObjectEntryFieldToField& entry);
void Fill(Z_CheckupObjectTerm& term);
/// With an entry of each kind.
void Fill(Z_CheckupObject& condition);
void Fill(Z_GlasLimitationResult& result);
void Fill(Z_GlasProduktLimitation& limitation);
void Fill(Z_GlasProduktValidator& validator);
void Fill(Z_GlasProduktRegel& rule);
void Fill(Z_GlasSondererlaubnis& permission);

namespace test {

/// A value of the type that suits the argument.
Z_CheckupItem Named(Z_LStringW const& path, bool value);
Z_CheckupItem Named(Z_LStringW const& path, int value);
Z_CheckupItem Named(Z_LStringW const& path, double value);
Z_CheckupItem Named(Z_LStringW const& path, wchar_t const* value);
Z_CheckupItem Named(Z_LStringW const& path, Z_Date value);
Z_CheckupItem Named(Z_LStringW const& path, Z_Currency value);

/// A new entry that compares with the constant, for a term to take over.
Z_CheckupObjectEntry* NewEntry(Z_Checkup::AT_CompareOperation operation, Z_CheckupItem const& constant,
                               Z_Checkup::AT_ExpressionCombination combination = Z_Checkup::EC_None);

Subjects RuleSubjects();

}  // namespace test
