#pragma once
// A log of strain-gauge readings reduced row by row (`planestate --gauges`):
// rows of three readings, or of a time and three readings, in; the plane
// state of each row out, as CSV. Streams both ways: memory stays flat for any
// length of log.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "planestate/core/gauge_rosette.h"

namespace planestate {

// The columns after the readings, in order; each a member of GaugeResult.
inline constexpr const char* kGaugeLogKeys[] = {
    "epsx",   "epsz",  "gamaxz", "eps1",   "eps2",     "tetap",  "gamamax", "sigmax",
    "sigmaz", "tauxz", "sigma1", "sigma2", "vonmises", "tresca", "tauabs"};

// Reduces the rows of `in` to `out`, naming each skipped row on `err`; the
// exit status: 0, or 1 when a row was skipped or a stream failed. Rows are
// solved on `threads` workers (0: one a processor) and written in order.
int ReduceGaugeLog(const GaugeRosette& rosette, double e, double nu, std::istream& in,
                   std::ostream& out, std::ostream& err, unsigned threads = 0);

// The whole run of `--gauges THA THB THC E NU [--micro]`: the constants read as
// the boxes read them, then the log. A bad command line is told on `err` with
// the usage (exit 2).
int RunGaugeLog(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace planestate
