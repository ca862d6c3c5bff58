/*
 * Takes the enclosing pair of slashes off a thickness text.
 */
#include "Vitrea/framework/Thicknesses.h"

namespace vitrea {

Z_LStringW WithoutOuterSlashes(Z_LStringW const& text) {
  bool const enclosed = text.View().starts_with(u'/') && text.View().ends_with(u'/');
  // For "/4/6/8/", seven characters long, this is Mid(1, 5).
  return enclosed ? text.Mid(1, text.GetLength() - 2) : text;
}

}  // namespace vitrea
