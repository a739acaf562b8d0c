#!/usr/bin/env python3
"""Writes the seed result files of the result_search fuzz target: small files of each layout
whose data sets match the items of its fixed request table, and a few broken ones."""
import math
import os
import struct
import sys


def frame(body):
    return struct.pack('<i', len(body)) + body + struct.pack('<i', len(body))


def header(name, nc, dmp, dp):
    return name.encode() + struct.pack('<6i', *nc) + (struct.pack('<d', dmp) if dp else struct.pack('<f', dmp))


def size(n, dt, dp, long_form=False):
    if not dp:
        return struct.pack('<if4f', n, dt, 0, 0, 0, 0)
    if long_form:
        return struct.pack('<id4f3i', n, dt, 0, 0, 0, 0, 1, n, 1)
    return struct.pack('<id', n, dt)


def values(v):
    return struct.pack('<%df' % len(v), *v)


def data_set(name, nc, dp, arrays, dmp=0.0, long_form=False, dt=0.01):
    out = frame(header(name, nc, dmp, dp)) + frame(size(len(arrays[-1]), dt, dp, long_form and name == 'WAVE'))
    return out + b''.join(frame(values(a)) for a in arrays)


def result_file(dp, long_form=False, history=None, dt=0.01):
    w = [0.0, 1.5, -2.25, 0.5]
    f = [0.5, 1.0, 2.0, 4.0]
    h = history or w
    out = frame(b'MAXR' + bytes(28)) + frame(bytes(4))
    out += data_set('WAVE', (1, 1, 0, 1, 101, 0), dp, [h], long_form=long_form, dt=dt)
    out += data_set('WAVE', (1, 2, 0, 1, 102, 0), dp, [h[::-1]], long_form=long_form, dt=dt)
    out += data_set('SPEC', (11, 1, 0, 1, 101, 0), dp, [f, w], dmp=0.05)
    freq_first = [] if dp else [f]
    out += data_set('FOUR', (21, 1, 0, 1, 101, 0), dp, freq_first + [w, f])
    out += data_set('AMPL', (31, 1, 1, 1, 101, 0), dp, freq_first + [f, w])
    out += data_set('WAVE', (41, 1, 0, 1, 201, 0), dp, [w], long_form=long_form)
    out += data_set('WAVE', (48, 1, 1, 1, 201, 0), dp, [w], long_form=long_form)
    return out


def main(folder):
    os.makedirs(folder, exist_ok=True)
    dp_short = result_file(True)
    seeds = {
        'dp_short': dp_short,
        'dp_long': result_file(True, long_form=True),
        'sp': result_file(False),
        'cut_in_a_set': dp_short[:len(dp_short) * 2 // 3],
        # Opening length 8, closing length 9 in the first record.
        'lengths_differ': struct.pack('<i', 8) + b'WAVE' + bytes(4) + struct.pack('<i', 9) + dp_short,
        # A WAVE set whose size record announces far more values than follow.
        'huge_size': frame(header('WAVE', (1, 1, 0, 1, 101, 0), 0.0, True)) +
                     frame(size(0x7fffffff, 0.01, True)) + frame(values([1.0, 2.0])),
        'empty': b'',
        # Histories long enough for the two-thread paths (response spectra of the 20 periods, rows
        # of the table) and sampled finely enough that the 0.2 Hz smoothing band fits the spectrum.
        'long_history': result_file(True, history=[math.sin(0.05 * i) * math.exp(-i / 20000) for i in range(50001)],
                                    dt=0.002),
    }
    for name, data in seeds.items():
        with open(os.path.join(folder, name), 'wb') as out:
            out.write(data)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), 'result_search', 'corpus'))
