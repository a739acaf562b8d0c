/*
 * Checks that csv_conv_main still sets flush-to-zero when empty console input makes it return 1
 * without NORMAL END; the test clears that MXCSR bit first and restores the saved value at the
 * end.
 */
#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <sstream>

#include "convert/csv_conv_main.h"

namespace {

TEST(RunMain, DenormalsFlushedEvenWhenTheRunStopsEarly) {
    const unsigned saved = _mm_getcsr();
    _mm_setcsr(saved & ~static_cast<unsigned>(_MM_FLUSH_ZERO_ON));

    com_val_csv com;
    std::istringstream in;  // no answers at all
    std::ostringstream out;
    com.con_in = &in;
    com.con_out = &out;
    EXPECT_EQ(csv_conv_main(com), 1);
    EXPECT_EQ(out.str().find("NORMAL END"), std::string::npos);

    volatile float tiny = 1e-38f;
    // volatile keeps the multiply at run time; the product, about 1e-41, is subnormal, so it reads
    // as zero only if flush-to-zero is on.
    volatile float r = tiny * 1e-3f;
    EXPECT_EQ(r, 0.0f);
    _mm_setcsr(saved);
}

}  // namespace
