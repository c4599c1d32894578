// The fixture of the in-process tests: every case starts on a machine as a
// program finds it at start, whatever the case before it left behind (keys,
// mouse clicks, graphics mode, pages, palette, viewport, text screen).
// Header-only, so that the tests of the platform layer can use it.
#pragma once
#include <gtest/gtest.h>

#include "platform/graph.h"
#include "platform/machine.h"

namespace zvtest {

// Graphics mode 1 (640 x 350, two blank pages) as the views set it up, with
// the graphics result read back to grOk.
inline void start_graphics() {
    int driver = gr::DETECT, mode = 0;
    gr::initgraph(driver, mode, "");
    gr::setgraphmode(gr::VGAMED);
    gr::graphresult();
}

class MachineTest : public ::testing::Test {
   protected:
    void SetUp() override { pc::reset_machine(); }
};

}  // namespace zvtest
