#include "spectra/resp_spectrum.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>

#include "run/thread_budget.h"
#include "spectra/oscillator.h"

namespace {

// Periods integrated together: enough independent chains to keep the divider busy.
constexpr int block_lanes = 16;

// Below this many period-steps a second thread costs more than it saves.
constexpr long long thread_work = 1 << 19;

struct block {
    double wd[block_lanes], c[block_lanes], s[block_lanes], p[block_lanes], q[block_lanes], r[block_lanes],
        vb[block_lanes], va[block_lanes], h2w[block_lanes], ww[block_lanes];
    resp_peaks peak[block_lanes];
};

// Vectors of N doubles, and of their bits.
template <int N>
struct lanes;
template <>
struct lanes<2> {
    typedef double v __attribute__((vector_size(16)));
    typedef long long m __attribute__((vector_size(16)));
};
template <>
struct lanes<4> {
    typedef double v __attribute__((vector_size(32)));
    typedef long long m __attribute__((vector_size(32)));
};

// The steps of resp, operation for operation, on vectors of N periods.
template <int N>
[[gnu::always_inline]] inline void integrate(block& bk, double dt, int kug, const double* ug) {
    using V = typename lanes<N>::v;
    using M = typename lanes<N>::m;
    constexpr int K = block_lanes / N;
    V wd[K], c[K], s[K], p[K], q[K], r[K], vb[K], va[K], h2w[K], ww[K];
    V x[K], v[K], mx[K], mv[K], ma[K];
    for (int k = 0; k < K; ++k) {
        std::memcpy(&wd[k], bk.wd + k * N, sizeof(V));
        std::memcpy(&c[k], bk.c + k * N, sizeof(V));
        std::memcpy(&s[k], bk.s + k * N, sizeof(V));
        std::memcpy(&p[k], bk.p + k * N, sizeof(V));
        std::memcpy(&q[k], bk.q + k * N, sizeof(V));
        std::memcpy(&r[k], bk.r + k * N, sizeof(V));
        std::memcpy(&vb[k], bk.vb + k * N, sizeof(V));
        std::memcpy(&va[k], bk.va + k * N, sizeof(V));
        std::memcpy(&h2w[k], bk.h2w + k * N, sizeof(V));
        std::memcpy(&ww[k], bk.ww + k * N, sizeof(V));
        x[k] = v[k] = mx[k] = mv[k] = ma[k] = V{};
    }
    M magnitude;
    for (int l = 0; l < N; ++l) magnitude[l] = 0x7fffffffffffffffLL;
    for (int i = 0; i < kug; ++i) {
        const double u0 = ug[i];
        const double dl = ug[i + 1] - u0;
#pragma GCC unroll 16
        for (int k = 0; k < K; ++k) {
            const V a = x[k] + p[k] * u0 - q[k] * dl;
            const V b = (v[k] + p[k] * dl / dt) / wd[k] + r[k] * a;
            x[k] = c[k] * a + s[k] * b + q[k] * dl - p[k] * dl - p[k] * u0;
            v[k] = b * vb[k] - a * va[k] - p[k] * dl / dt;
            const V acc = -(h2w[k] * v[k] + ww[k] * x[k]);
            // fabs, and the scalar's strict "greater" (a NaN never becomes the peak).
            const V ax = (V)((M)x[k] & magnitude);
            const V av = (V)((M)v[k] & magnitude);
            const V aa = (V)((M)acc & magnitude);
            mx[k] = ax > mx[k] ? ax : mx[k];
            mv[k] = av > mv[k] ? av : mv[k];
            ma[k] = aa > ma[k] ? aa : ma[k];
        }
    }
    for (int k = 0; k < K; ++k)
        for (int l = 0; l < N; ++l) bk.peak[k * N + l] = {ma[k][l], mv[k][l], mx[k][l]};
}

#if defined(__x86_64__)
// The loop waits on the divider, which gives 256-bit vectors the same per-lane rate as 512-bit
// ones (measured a little slower, at the lower clock they bring), so AVX is the widest unit used.
__attribute__((target("avx"))) void integrate_avx(block& bk, double dt, int kug, const double* ug) {
    integrate<4>(bk, dt, kug, ug);
}
#endif
// SSE2 on every x86-64 processor; generic vectors elsewhere.
void integrate_sse2(block& bk, double dt, int kug, const double* ug) { integrate<2>(bk, dt, kug, ug); }

using integrator = void (*)(block&, double, int, const double*);

integrator integrator_for(vector_unit unit) {
#if defined(__x86_64__)
    if (unit == vector_unit::avx) return integrate_avx;
#endif
    (void)unit;
    return integrate_sse2;
}

// Takes blocks of periods from `next` until none is left; the lanes past the last period repeat it.
void run_blocks(integrator f, double d, double dt, const std::vector<double>& w, int kug, const double* ug,
                std::atomic<std::size_t>& next, std::vector<resp_peaks>& out) {
    block bk;
    for (std::size_t k0; (k0 = next.fetch_add(block_lanes)) < w.size();) {
        const std::size_t n = std::min<std::size_t>(block_lanes, w.size() - k0);
        for (std::size_t l = 0; l < block_lanes; ++l) {
            const oscillator o = oscillator_of(d, dt, w[k0 + std::min(l, n - 1)]);
            bk.wd[l] = o.wd;
            bk.c[l] = o.c;
            bk.s[l] = o.s;
            bk.p[l] = o.p;
            bk.q[l] = o.q;
            bk.r[l] = o.r;
            bk.vb[l] = o.vb;
            bk.va[l] = o.va;
            bk.h2w[l] = o.h2w;
            bk.ww[l] = o.ww;
        }
        f(bk, dt, kug, ug);
        std::copy_n(bk.peak, n, out.begin() + static_cast<std::ptrdiff_t>(k0));
    }
}

}  // namespace

vector_unit widest_vector_unit() {
#if defined(__x86_64__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx")) return vector_unit::avx;
#endif
    return vector_unit::sse2;
}

std::vector<resp_peaks> resp_spectrum(double d, double dt, const std::vector<double>& w, int kug, const double* ug,
                                      vector_unit unit) {
    std::vector<resp_peaks> out(w.size());
    const integrator f = integrator_for(unit);
    // Both threads take blocks from one counter, so a core the system keeps busy just takes fewer.
    std::atomic<std::size_t> next{0};
    std::thread second;
    if (w.size() > block_lanes && static_cast<long long>(w.size()) * kug >= thread_work && thread_budget() >= 2) {
        try {
            second = std::thread(run_blocks, f, d, dt, std::cref(w), kug, ug, std::ref(next), std::ref(out));
        } catch (const std::system_error&) {
            // No second thread to be had: this one does all the blocks.
        }
    }
    run_blocks(f, d, dt, w, kug, ug, next, out);
    if (second.joinable()) second.join();
    return out;
}

std::vector<resp_peaks> resp_spectrum_one_thread(double d, double dt, const std::vector<double>& w, int kug,
                                                 const double* ug) {
    std::vector<resp_peaks> out(w.size());
    std::atomic<std::size_t> next{0};
    run_blocks(integrator_for(widest_vector_unit()), d, dt, w, kug, ug, next, out);
    return out;
}
