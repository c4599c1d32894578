// The fixture of the in-process tests of the graphic screens: a reset
// machine (MachineTest), ZUSTAND with its start values, and none of the
// start-up images (buttons, plates, pointers) drawn yet.
#pragma once
#include "output/startbilder.h"
#include "state/zustand.h"
#include "support/machine.h"

namespace zvtest {

class ViewTest : public MachineTest {
   protected:
    void SetUp() override {
        MachineTest::SetUp();
        ZUSTAND = Zustand{};
        STARTBILDER = Startbilder{};
    }
};

}  // namespace zvtest
