// A fixture that starts and ends every test with Modules at its program-start values, so that
// no test sees another's changes.
#pragma once

#include <gtest/gtest.h>

#include "state/Modules.h"

class ModulesFixture : public testing::Test {
 protected:
  ModulesFixture() { Modules::ResetAllForTests(); }
  ~ModulesFixture() override { Modules::ResetAllForTests(); }
};
