// Linked into each engine test binary: every test starts on fresh engine globals.
#include "tests/support/FreshGlobals.h"

namespace {

const bool installed = testsupport::FreshGlobals::Install();

}  // namespace
