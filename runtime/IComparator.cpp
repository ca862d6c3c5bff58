/*
 * Holds the interface's only implemented function, its out-of-line virtual destructor.
 */
#include "runtime/IComparator.h"

IComparator::~IComparator() = default;
