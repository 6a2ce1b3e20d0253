/*
 * Writes the worked steps of a section calculation into a resmat::Working as tables and lines.
 * Each shows a formula, the numbers put into it and the result already held in SectionResults and
 * SectionTrace; nothing is calculated anew except a few shown values such as centroids and angles.
 * Each row binds the symbols of its segment or node through Given, then adds cells whose formulas
 * are shared trees from Formulas. The numbers bound in the segment table are kept in numbers_ and
 * bound again by later tables. The centroidal sectorial coordinates kept in omegaG_ feed the
 * sectorial products and the warping tables. Build stops after the last group of results the
 * calculation completed.
 */
#include "thinwall/core/section_working.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "common/core/catalogue.h"
#include "common/core/numbers.h"
#include "thinwall/core/section_calc.h"

namespace thinwall {

namespace {

using resmat::Call;
using resmat::Expr;
using resmat::FormatResult;
using resmat::Function;
using resmat::Translate;

// Shorthand for a symbol with a base and an optional subscript, used for every name below.
Expr Sym(const char* base, const char* index = "") { return Expr::Symbol(base, index); }

// The symbols and the columns' formulas, made once: a row binds the symbols
// of its segment or node ("of segment k") and substitutes into the same
// trees, so a table of fifty rows makes no formula fifty times.
struct Formulas {
  // Integer literals of the formulas as expressions; pi carries the text "π" to show in place of
  // its digits.
  Expr two = Expr::Integer(2), three = Expr::Integer(3), four = Expr::Integer(4);
  Expr twelve = Expr::Integer(12), n180 = Expr::Integer(180), n360 = Expr::Integer(360);
  Expr pi = Expr::Number(std::numbers::pi, "π");

  // A segment's ends, an arc's centre, its thickness.
  Expr xi = Sym("x", "i"), yi = Sym("y", "i"), xf = Sym("x", "f"), yf = Sym("y", "f");
  Expr xo = Sym("x", "o"), yo = Sym("y", "o"), e = Sym("e", "k");
  // The segment table.
  Expr r = Sym("r", "k"), a = Sym("a", "k"), b = Sym("b", "k"), beta = Sym("β", "k");
  Expr L = Sym("L", "k"), A = Sym("A", "k"), xb = Sym("x̄", "k"), yb = Sym("ȳ", "k");
  Expr XG = Sym("X", "G"), YG = Sym("Y", "G"), area = Sym("A");
  Expr sumAx = Sym("ΣA·x̄"), sumAy = Sym("ΣA·ȳ");
  Expr Lstraight = Sqrt(Pow(xf - xi, two) + Pow(yf - yi, two));
  Expr rArc = Sqrt(Pow(xi - xo, two) + Pow(yi - yo, two));
  Expr aArc = Call(Function::Atan2, {yi - yo, xi - xo});
  Expr bArc = Call(Function::Atan2, {yf - yo, xf - xo});
  // β in radians from angles held in degrees: a = 90, b = 180 gives 90·π/180 = π/2.
  Expr betaArc = (b - a) * pi / n180;
  // Used when b < a: a = 170, b = −170 gives (−340 + 360)·π/180 = 20° in radians.
  Expr betaWrapped = (b - a + n360) * pi / n180;
  Expr Larc = r * beta;
  Expr Ak = L * e;
  Expr xbStraight = (xi + xf) / two, ybStraight = (yi + yf) / two;
  Expr sinDiff = Call(Function::Sin, {b}) - Call(Function::Sin, {a});
  Expr cosDiff = Call(Function::Cos, {b}) - Call(Function::Cos, {a});
  // Centroid of a circular arc with the point at (xo + r·cos θ, yo + r·sin θ) for θ from a to b.
  Expr xbArc = xo + r * sinDiff / beta, ybArc = yo - r * cosDiff / beta;
  Expr Ax = A * xb, Ay = A * yb;

  // The second moments about the centroid.
  Expr Iyk = Sym("I", "y,k"), Izk = Sym("I", "z,k"), Iyzk = Sym("I", "yz,k"), Itk = Sym("I", "t,k");
  Expr Iy = Sym("I", "y"), Iz = Sym("I", "z"), Iyz = Sym("I", "yz"), It = Sym("I", "t");
  Expr dyG = yb - YG, dxG = xb - XG, oyG = yo - YG, oxG = xo - XG;
  Expr IyStraight = A * Pow(yf - yi, two) / twelve + A * Pow(dyG, two);
  Expr IzStraight = A * Pow(xf - xi, two) / twelve + A * Pow(dxG, two);
  Expr IyzStraight = A * (xf - xi) * (yf - yi) / twelve + A * dxG * dyG;
  Expr sin2Diff = Call(Function::Sin, {two * b}) - Call(Function::Sin, {two * a});
  Expr cos2Diff = Call(Function::Cos, {two * b}) - Call(Function::Cos, {two * a});
  // Closed form of ∫(y − YG)²·e·r dθ with y = yo + r·sin θ; IzArc does the same with x, and IyzArc
  // with the product.
  Expr IyArc = e * r * beta * Pow(oyG, two) - two * e * Pow(r, two) * oyG * cosDiff +
               e * Pow(r, three) * (beta / two - sin2Diff / four);
  Expr IzArc = e * r * beta * Pow(oxG, two) + two * e * Pow(r, two) * oxG * sinDiff +
               e * Pow(r, three) * (beta / two + sin2Diff / four);
  Expr IyzArc = e * r * beta * oxG * oyG - e * Pow(r, two) * oxG * cosDiff +
                e * Pow(r, two) * oyG * sinDiff - e * Pow(r, three) * cos2Diff / four;
  Expr ItTerm = L * Pow(e, three) / three;
  Expr Imin = Sym("I", "mín"), imin = Sym("i", "mín"), I1 = Sym("I", "1"), I2 = Sym("I", "2");
  Expr alpha = Sym("α");
  // Centre and radius of Mohr's circle: the principal moments are half ± radius, and the minimum
  // is the lower one.
  Expr half = (Iy + Iz) / two;
  Expr radius = Sqrt(Pow((Iy - Iz) / two, two) + Pow(Iyz, two));

  // The sectorial walk about the centroid.
  Expr dOmega = Sym("Δω", "k"), omegaGm = Sym("ω", "G,m"), omegaGp = Sym("ω", "G,p");
  // Cross product of the start point's offset from G with the segment: from (1, 0) to (1, 2) about
  // G at the origin gives 1·2 − 0·0 = 2.
  Expr dOmegaStraight = (xi - XG) * (yf - yi) - (yi - YG) * (xf - xi);
  Expr dOmegaArc = Pow(r, two) * beta + r * oxG * sinDiff - r * oyG * cosDiff;
  // A segment walked from its start node adds its increment; walked from its end node, it
  // subtracts it.
  Expr omegaForward = omegaGp + dOmega, omegaBackward = omegaGp - dOmega;
  Expr omegaGi = Sym("ω", "G,i"), omegaGf = Sym("ω", "G,f");
  Expr Iwxk = Sym("I", "ωx,k"), Iwyk = Sym("I", "ωy,k"), Iwx = Sym("I", "ωx"), Iwy = Sym("I", "ωy");
  // Exact integral of a product of two linear functions over the segment, (fi·gi + ff·gf)/3 +
  // (fi·gf + ff·gi)/6, times the area.
  Expr IwxStraight = A * ((omegaGi * (xi - XG) + omegaGf * (xf - XG)) / three +
                          (omegaGi * (xf - XG) + omegaGf * (xi - XG)) / Expr::Integer(6));
  Expr IwyStraight = A * ((omegaGi * (yi - YG) + omegaGf * (yf - YG)) / three +
                          (omegaGi * (yf - YG) + omegaGf * (yi - YG)) / Expr::Integer(6));
  Expr delta = Sym("Δ"), ez = Sym("e", "z"), ey = Sym("e", "y"), xS = Sym("x", "S"),
       yS = Sym("y", "S");
  Expr Vy = Sym("V", "y"), Vx = Sym("V", "x"), yV = Sym("y", "V"), xV = Sym("x", "V");
  Expr Mt = Sym("M", "t");

  // The stresses at the nodes.
  Expr Qx = Sym("Q", "x"), Qy = Sym("Q", "y");
  Expr tauVy = Sym("τ", "Vy"), tauVz = Sym("τ", "Vz"), tauTor = Sym("τ", "tor");
  Expr tauVyFormula = Call(Function::Abs, {Vy * (Iy * Qx - Iyz * Qy)}) / (e * delta);
  Expr tauVzFormula = Call(Function::Abs, {Vx * (Iz * Qy - Iyz * Qx)}) / (e * delta);
  Expr tauTorFormula = Call(Function::Abs, {Mt}) * e / It;

  // Warping.
  Expr xm = Sym("x", "m"), ym = Sym("y", "m"), x0 = Sym("x", "0"), y0 = Sym("y", "0");
  Expr omegaSm = Sym("ω", "S,m"), omegaSi = Sym("ω", "S,i"), omegaSf = Sym("ω", "S,f");
  // Moves the pole from the centroid to the shear centre, measured from the walk's root (x0, y0).
  Expr omegaS = omegaGm + ez * (ym - y0) - ey * (xm - x0);
  Expr Swk = Sym("S", "ω,k"), Sw = Sym("S", "ω"), omegaMean = Sym("ω̄");
  Expr SwStraight = A * (omegaSi + omegaSf) / two;
  Expr omegaM = Sym("ω", "m"), omegaI = Sym("ω", "i"), omegaF = Sym("ω", "f");
  Expr omegaNormal = omegaSm - omegaMean;
  Expr Cwk = Sym("C", "w,k"), Cw = Sym("C", "w");
  // Integral of the square of a linear function: ωi = 1, ωf = −1 gives A·(1 − 1 + 1)/3 = A/3.
  Expr CwStraight = A * (Pow(omegaI, two) + omegaI * omegaF + Pow(omegaF, two)) / three;

  // The maxima along the segments.
  Expr aLoad = Sym("a"), bLoad = Sym("b"), x = Sym("x"), y = Sym("y");
};

// Built once, on the first call, as a function-local static; every Builder shares the same trees.
const Formulas& F() {
  static const Formulas formulas;
  return formulas;
}

// A segment's numbers, bound again by each table that takes its row.
struct SegmentNumbers {
  // The centre, radius and angles stay empty for straight segments, whose formulas do not name
  // them.
  std::optional<Expr> xi, yi, xf, yf, xo, yo, e, r, a, b, beta, L, A, xb, yb;
};

class Builder {
 public:
  // moments_ = Iy + Iz is the magnitude against which every second-moment-like result is
  // formatted.
  Builder(resmat::Working& w, const SectionModel& model, const SectionResults& r,
          const SectionTrace& trace)
      : w_(w), model_(model), r_(r), trace_(trace), scales_(ScalesOf(r)) {
    moments_ = r.Iy + r.Iz;
    numbers_.resize(model.segments.size());
  }

  void Build() {
    const Formulas& f = F();
    const LoadCase& loads = r_.loads;
    w_.Given(f.Vy, loads.Vy, Plain(loads.Vy));
    w_.Given(f.yV, loads.coordY, Plain(loads.coordY));
    w_.Given(f.Vx, loads.Vx, Plain(loads.Vx));
    w_.Given(f.xV, loads.coordX, Plain(loads.coordX));
    // The loads are always shown; the tables need the properties group and one geometry entry per
    // segment.
    if (r_.groupsDone < kGroupProperties || trace_.geometry.size() != model_.segments.size())
      return;
    SegmentTable();
    MomentTable();
    Minimum();
    if (r_.groupsDone >= kGroupWarping) PrincipalAxes();
    ZeroProduct();
    // Each stage returns once its group was not reached. Walk runs before SectorialProducts and
    // Warping because it fills omegaG_, and NumberSubtrees runs before Stresses because PieceOf
    // reads its places.
    if (r_.groupsDone < kGroupShearCentre) return;
    Walk();
    SectorialProducts();
    ShearCentre();
    if (r_.groupsDone < kGroupStresses) return;
    NumberSubtrees();
    Stresses();
    if (r_.groupsDone < kGroupWarping) return;
    Warping();
    Maxima();
  }

 private:
  // Each formatter pairs the value with a magnitude of the same kind: the value itself, the length
  // scale, 90 for angles, the area, Iy + Iz, and so on.
  std::string Plain(double v) const { return FormatResult(v, std::fabs(v)); }
  std::string Length(double v) const { return FormatResult(v, scales_.length); }
  std::string Angle(double v) const { return FormatResult(v, 90); }
  std::string Area(double v) const { return FormatResult(v, r_.area); }
  std::string FirstMoment(double v) const { return FormatResult(v, r_.area * scales_.length); }
  std::string Moment(double v) const { return FormatResult(v, moments_); }
  std::string Omega(double v) const { return FormatResult(v, scales_.omega); }
  std::string Sectorial(double v) const { return FormatResult(v, moments_ * scales_.length); }
  std::string SectorialArea(double v) const { return FormatResult(v, r_.area * scales_.omega); }
  std::string Warp(double v) const { return FormatResult(v, moments_ * scales_.omega); }
  std::string Stress(double v) const { return FormatResult(v, scales_.stress); }

  // The number the working holds for a symbol, to bind again in a later row.
  Expr Held(const Expr& symbol) const { return *w_.Numbers().Find(symbol); }

  // Binds the segment's numbers that the row's formulas name.
  void BindSegment(std::size_t k) {
    const Formulas& f = F();
    const SegmentNumbers& n = numbers_[k];
    // Empty optionals are skipped, so a straight segment binds only its ends, thickness, length,
    // area and centroid.
    const auto bind = [this](const Expr& symbol, const std::optional<Expr>& number) {
      if (number) w_.Given(symbol, *number);
    };
    bind(f.xi, n.xi), bind(f.yi, n.yi), bind(f.xf, n.xf), bind(f.yf, n.yf);
    bind(f.xo, n.xo), bind(f.yo, n.yo), bind(f.e, n.e), bind(f.r, n.r), bind(f.a, n.a);
    bind(f.b, n.b), bind(f.beta, n.beta), bind(f.L, n.L), bind(f.A, n.A);
    bind(f.xb, n.xb), bind(f.yb, n.yb);
  }

  std::string Kind(const Segment& s) const {
    return s.IsArc() ? Translate("arco") : Translate("reta");
  }

  void SegmentTable() {
    const Formulas& f = F();
    w_.BeginTable(
        "segments",
        Translate("Cada trecho: comprimento L, área A = L·e e centroide (x̄, ȳ). Nas retas, L é a "
                  "distância entre as pontas; nos arcos, r e os ângulos a (início) e b (fim) vêm "
                  "do centro, e β é o ângulo de a até b no sentido anti-horário (somando 360° "
                  "quando b < a). As somas dão o centroide da seção."),
        {Sym("k"), Sym(Translate("tipo")), f.e, f.r, f.a, f.b, f.beta, f.L, f.A, f.xb, f.yb, f.Ax,
         f.Ay},
        {Equation(f.L, f.Lstraight), Equation(f.xb, f.xbStraight), Equation(f.yb, f.ybStraight),
         Equation(f.r, f.rArc), Equation(f.a, f.aArc), Equation(f.b, f.bArc),
         Equation(f.beta, f.betaArc), Equation(f.L, f.Larc), Equation(f.xb, f.xbArc),
         Equation(f.yb, f.ybArc), Equation(f.A, f.Ak)},
        model_.segments.size());
    for (std::size_t k = 0; k < model_.segments.size(); ++k) {
      const Segment& s = model_.segments[k];
      const SegmentGeometry& g = trace_.geometry[k];
      SegmentNumbers& n = numbers_[k];
      w_.Row();
      w_.TextCell(0, std::to_string(k + 1));
      w_.TextCell(1, Kind(s));
      // Returns the bound number so it can be stored in numbers_ and bound again in later tables.
      const auto given = [this](const Expr& symbol, double value, std::string shown) {
        Expr number = Expr::Number(value, std::move(shown));
        w_.Given(symbol, number);
        return number;
      };
      n.xi = given(f.xi, s.Xi, Length(s.Xi));
      n.yi = given(f.yi, s.Yi, Length(s.Yi));
      n.xf = given(f.xf, s.Xf, Length(s.Xf));
      n.yf = given(f.yf, s.Yf, Length(s.Yf));
      w_.Given(f.e, s.e, Length(s.e));
      // The thickness is read back through Held so that numbers_ keeps the number exactly as the
      // Working holds it.
      n.e = Held(f.e);
      w_.TextCell(2, n.e->text());
      double xb = 0, yb = 0;
      if (s.IsArc()) {
        n.xo = given(f.xo, s.Xo, Length(s.Xo));
        n.yo = given(f.yo, s.Yo, Length(s.Yo));
        w_.Cell(3, f.r, f.rArc, g.radius, Length(g.radius));
        // Both angles are shown in degrees within (−180°, 180°]: a comes from the stored start
        // angle, b from the stored sine and cosine.
        const double a = g.startAngle * 180 / std::numbers::pi;
        const double b = std::atan2(g.sinB, g.cosB) * 180 / std::numbers::pi;
        w_.Cell(4, f.a, f.aArc, a, Angle(a));
        w_.Cell(5, f.b, f.bArc, b, Angle(b));
        // The wrapped formula is chosen only when b < a: a = 90, b = −90 shows β = (−90 − 90 +
        // 360)·π/180 = π.
        w_.Cell(6, f.beta, b >= a ? f.betaArc : f.betaWrapped, g.span, FormatResult(g.span, 1));
        w_.Cell(7, f.L, f.Larc, g.length, Length(g.length));
        n.r = Held(f.r), n.a = Held(f.a), n.b = Held(f.b), n.beta = Held(f.beta);
        // The span is in radians: a quarter arc of radius 1 about the origin from 0° to 90° gives
        // x̄ = 1·(1 − 0)/(π/2) ≈ 0.637.
        xb = s.Xo + g.radius * (g.sinB - g.sinA) / g.span;
        yb = s.Yo - g.radius * (g.cosB - g.cosA) / g.span;
      } else {
        w_.Cell(7, f.L, f.Lstraight, g.length, Length(g.length));
        xb = (s.Xi + s.Xf) / 2;
        yb = (s.Yi + s.Yf) / 2;
      }
      n.L = Held(f.L);
      const double A = s.e * g.length;
      w_.Cell(8, f.A, f.Ak, A, Area(A));
      w_.Cell(9, f.xb, s.IsArc() ? f.xbArc : f.xbStraight, xb, Length(xb));
      w_.Cell(10, f.yb, s.IsArc() ? f.ybArc : f.ybStraight, yb, Length(yb));
      n.A = Held(f.A), n.xb = Held(f.xb), n.yb = Held(f.yb);
      w_.Cell(11, f.Ax, f.Ax, A * xb, FirstMoment(A * xb));
      w_.Cell(12, f.Ay, f.Ay, A * yb, FirstMoment(A * yb));
    }
    // The area cell shows the result's total; the first-moment sums are taken from the rows just
    // written.
    w_.SumCell(8, "area", f.area, r_.area, Area(r_.area));
    const double sumAx = w_.ColumnSum(11), sumAy = w_.ColumnSum(12);
    w_.SumCell(11, "sumAx", f.sumAx, sumAx, FirstMoment(sumAx));
    w_.SumCell(12, "sumAy", f.sumAy, sumAy, FirstMoment(sumAy));
    // XG and YG are shown with the formula ΣA·x̄ / A, but the value is the one the calculation
    // found.
    w_.Add("XG", f.XG, f.sumAx / f.area, r_.XG, Length(r_.XG));
    w_.Add("YG", f.YG, f.sumAy / f.area, r_.YG, Length(r_.YG));
  }

  void MomentTable() {
    const Formulas& f = F();
    w_.BeginTable(
        "moments",
        Translate("Os momentos de inércia de cada trecho em relação aos eixos pelo centroide: nas "
                  "retas, o termo próprio mais o de eixos paralelos (Steiner); nos arcos, a forma "
                  "fechada da integral ao longo do arco. A constante de torção soma L·e³/3."),
        {Sym("k"), f.Iyk, f.Izk, f.Iyzk, f.Itk},
        {Equation(f.Iyk, f.IyStraight), Equation(f.Izk, f.IzStraight),
         Equation(f.Iyzk, f.IyzStraight), Equation(f.Iyk, f.IyArc), Equation(f.Izk, f.IzArc),
         Equation(f.Iyzk, f.IyzArc), Equation(f.Itk, f.ItTerm)},
        model_.segments.size());
    const std::vector<SegmentMoments>& terms = trace_.properties.segments;
    // Stops at the shorter of the segment list and the trace's terms.
    for (std::size_t k = 0; k < model_.segments.size() && k < terms.size(); ++k) {
      const bool arc = model_.segments[k].IsArc();
      // Rebinds this segment's numbers from the segment table before the row's formulas read them.
      BindSegment(k);
      w_.Row();
      w_.TextCell(0, std::to_string(k + 1));
      w_.Cell(1, f.Iyk, arc ? f.IyArc : f.IyStraight, terms[k].Iy, Moment(terms[k].Iy));
      w_.Cell(2, f.Izk, arc ? f.IzArc : f.IzStraight, terms[k].Iz, Moment(terms[k].Iz));
      w_.Cell(3, f.Iyzk, arc ? f.IyzArc : f.IyzStraight, terms[k].Iyz, Moment(terms[k].Iyz));
      w_.Cell(4, f.Itk, f.ItTerm, terms[k].It, FormatResult(terms[k].It, r_.It));
    }
    w_.SumCell(1, "Iy", f.Iy, r_.Iy, Moment(r_.Iy));
    w_.SumCell(2, "Iz", f.Iz, r_.Iz, Moment(r_.Iz));
    // When Iyz was zeroed, the summed cell takes the key "sumIyz", leaving "Iyz" for the zero that
    // ZeroProduct states.
    w_.SumCell(3, Zeroed() ? "sumIyz" : "Iyz", f.Iyz, r_.IyzUnzeroed, Moment(r_.IyzUnzeroed));
    w_.SumCell(4, "It", f.It, r_.It, FormatResult(r_.It, r_.It));
  }

  // The results keep the summed product apart from the one used later; the two differ only when it
  // was set to zero as rounding noise.
  bool Zeroed() const { return r_.Iyz != r_.IyzUnzeroed; }

  void Minimum() {
    const Formulas& f = F();
    const double Imin = trace_.properties.Imin;
    w_.Add("Imin", f.Imin, f.half - f.radius, Imin, Moment(Imin),
           Translate("O menor momento de inércia pelo centroide e o raio de giração mínimo:"));
    w_.Add("imin", f.imin, Sqrt(f.Imin / f.area), r_.imin, Length(r_.imin));
  }

  void PrincipalAxes() {
    const Formulas& f = F();
    w_.Add("I1", f.I1, f.half + f.radius, r_.I1, Moment(r_.I1),
           Translate("Os eixos principais de inércia:"));
    w_.Add("I2", f.I2, f.half - f.radius, r_.I2, Moment(r_.I2));
    // Principal moments equal to within 1e-9 of their sum leave no axis to pick.
    if (r_.I1 - r_.I2 <= 1e-9 * (r_.I1 + r_.I2)) {
      w_.State("alfa", f.alpha, r_.alpha, Angle(r_.alpha),
               Translate("I1 = I2: todo eixo pelo centroide é principal; por convenção, α = 0."));
      return;
    }
    const double differ = r_.Iy - r_.Iz;
    // tan 2α would divide by zero when Iy = Iz; the angle itself uses atan2, which needs no such
    // case.
    if (differ != 0) {
      const Expr tan2 = Expr::Symbol(resmat::FunctionName(Function::Tan) + " 2α");
      const double value = -2 * r_.IyzUnzeroed / differ;
      w_.Add("tan2alfa", tan2, -(f.two * f.Iyz) / (f.Iy - f.Iz), value, Plain(value));
    }
    const Expr angle = Call(Function::Atan2, {-(f.two * f.Iyz), f.Iy - f.Iz}) / f.two;
    // atan2 gives (−180°, 180°]: an axis at or below −90° is the same axis
    // turned half a turn.
    const bool turned = std::atan2(-2.0 * r_.IyzUnzeroed, differ) * 90 / std::numbers::pi <= -90;
    w_.Add("alfa", f.alpha, turned ? angle + f.n180 : angle, r_.alpha, Angle(r_.alpha),
           Translate("O ângulo do eixo de I1 a partir de X, no sentido anti-horário:"));
  }

  // States Iyz = 0 only when the results zeroed it.
  void ZeroProduct() {
    if (!Zeroed()) return;
    w_.State("Iyz", F().Iyz, 0, Moment(0),
             Translate("|Iyz| ≤ 10⁻¹⁰·(Iy + Iz) é ruído de arredondamento: Iyz = 0 daqui em "
                       "diante."));
  }

  // Segment k (from 0) walked from node `from`.
  bool Forward(std::size_t k, int from) const { return model_.segments[k].startNode == from; }

  void Walk() {
    const Formulas& f = F();
    const SectionTree& tree = trace_.tree;
    w_.BeginTable(
        "walk",
        Translate("A coordenada setorial ω em relação ao centroide, percorrendo a seção a partir "
                  "do nó %1 (ω = 0): cada trecho soma dω = (x − XG)·dy − (y − YG)·dx de seu nó "
                  "inicial ao final, e se subtrai quando percorrido do fim para o início.",
                  {std::to_string(tree.root)}),
        {Sym("m"), Sym("k"), Sym("p"), f.dOmega, f.omegaGm},
        {Equation(f.dOmega, f.dOmegaStraight), Equation(f.dOmega, f.dOmegaArc),
         Equation(f.omegaGm, f.omegaForward), Equation(f.omegaGm, f.omegaBackward)},
        tree.order.size());
    // Indexed by node number and filled in walk order, so a parent's ω is held before any child's
    // row reads it.
    omegaG_.assign(kMaxNode + 1, std::nullopt);
    for (const int node : tree.order) {
      w_.Row();
      w_.TextCell(0, std::to_string(node));
      const double omega = static_cast<double>(trace_.omegaAboutCentroid[node]);
      if (node == tree.root) {
        w_.TextCell(1, "—");
        w_.TextCell(2, "—");
        // The root's ω is stated as 0, since the walk starts there.
        w_.StatedCell(4, f.omegaGm, 0, Omega(0));
      } else {
        const auto k = static_cast<std::size_t>(tree.viaSegment[node]);
        const int from = tree.parent[node];
        const Segment& s = model_.segments[k];
        BindSegment(k);
        // Binds the parent's ω as ω_G,p so the child's formula adds or subtracts the increment
        // from it.
        w_.Given(f.omegaGp, *omegaG_[from]);
        w_.TextCell(1, std::to_string(k + 1));
        w_.TextCell(2, std::to_string(from));
        // The increment about the centroid, with no pole offset, as the calculation's walk uses.
        const double step = static_cast<double>(
            SectorialIncrement(s, trace_.geometry[k], r_.XG, r_.YG, PoleOffset{}));
        w_.Cell(3, f.dOmega, s.IsArc() ? f.dOmegaArc : f.dOmegaStraight, step, Omega(step));
        w_.Cell(4, f.omegaGm, Forward(k, from) ? f.omegaForward : f.omegaBackward, omega,
                Omega(omega));
      }
      omegaG_[node] = Held(f.omegaGm);
    }
  }

  void SectorialProducts() {
    const Formulas& f = F();
    w_.BeginTable("sectorial",
                  Translate("Os produtos setoriais de cada trecho: nas retas, ω e as distâncias "
                            "ao centroide variam linearmente e a integral é exata; nos arcos, a "
                            "integral em forma fechada de ω·(x − XG) e ω·(y − YG) ao longo do "
                            "arco."),
                  {Sym("k"), f.Iwxk, f.Iwyk},
                  {Equation(f.Iwxk, f.IwxStraight), Equation(f.Iwyk, f.IwyStraight)},
                  model_.segments.size());
    for (std::size_t k = 0; k < model_.segments.size() && k < trace_.Iwx.size(); ++k) {
      const Segment& s = model_.segments[k];
      w_.Row();
      w_.TextCell(0, std::to_string(k + 1));
      // Arcs get their products as stated values without a formula; straight segments bind ω at
      // both ends first.
      if (s.IsArc()) {
        w_.StatedCell(1, f.Iwxk, trace_.Iwx[k], Sectorial(trace_.Iwx[k]));
        w_.StatedCell(2, f.Iwyk, trace_.Iwy[k], Sectorial(trace_.Iwy[k]));
        continue;
      }
      BindSegment(k);
      w_.Given(f.omegaGi, *omegaG_[s.startNode]);
      w_.Given(f.omegaGf, *omegaG_[s.endNode]);
      w_.Cell(1, f.Iwxk, f.IwxStraight, trace_.Iwx[k], Sectorial(trace_.Iwx[k]));
      w_.Cell(2, f.Iwyk, f.IwyStraight, trace_.Iwy[k], Sectorial(trace_.Iwy[k]));
    }
    w_.SumCell(1, "Iwx", f.Iwx, trace_.IwxSum, Sectorial(trace_.IwxSum));
    w_.SumCell(2, "Iwy", f.Iwy, trace_.IwySum, Sectorial(trace_.IwySum));
  }

  void ShearCentre() {
    const Formulas& f = F();
    // The determinant of the second-moment matrix, formatted against (Iy + Iz)².
    w_.Add("delta", f.delta, f.Iy * f.Iz - Pow(f.Iyz, f.two), trace_.delta,
           FormatResult(trace_.delta, moments_ * moments_),
           Translate("O centro de cisalhamento S, dos produtos setoriais:"));
    w_.Add("ez", f.ez, -(f.Iz * f.Iwy - f.Iyz * f.Iwx) / f.delta, r_.ez, Length(r_.ez));
    w_.Add("ey", f.ey, -(f.Iyz * f.Iwy - f.Iy * f.Iwx) / f.delta, r_.ey, Length(r_.ey));
    w_.Add("xS", f.xS, f.XG - f.ez, r_.xS, Length(r_.xS));
    w_.Add("yS", f.yS, f.YG - f.ey, r_.yS, Length(r_.yS));
    // The absolute value of the loads' moment about S, with Vx acting on the line x = xV and Vy on
    // the line y = yV.
    w_.Add("Mt", f.Mt, Call(Function::Abs, {(f.xV - f.xS) * f.Vx - (f.yV - f.yS) * f.Vy}), r_.Mt,
           FormatResult(r_.Mt, TorqueScale(r_, scales_)),
           Translate("O momento de torção das cargas em relação a S (Vx na linha x = xV, Vy na "
                     "linha y = yV):"));
  }

  // Each node's place in a depth-first walk of the section's tree, and the
  // end of its subtree's places: taking a segment away leaves the subtree of
  // the node below it on one side and everything else on the other.
  void NumberSubtrees() {
    const SectionTree& tree = trace_.tree;
    const auto nodes = static_cast<std::size_t>(kMaxNode + 1);
    first_.assign(nodes, 0);
    end_.assign(nodes, 0);
    std::vector<std::vector<int>> children(nodes);
    // Builds child lists from the parent links; walk order makes each list follow breadth-first
    // order.
    for (const int node : tree.order)
      if (node != tree.root) children[static_cast<std::size_t>(tree.parent[node])].push_back(node);
    int clock = 0;
    // An explicit stack of (node, next child index) replaces recursion. first_ is a node's entry
    // time and end_ the clock after all its descendants. For a root 1 with child 2 and grandchild
    // 3, the entry times are 0, 1, 2 and every end is 3.
    std::vector<std::pair<int, std::size_t>> stack = {{tree.root, 0}};
    first_[static_cast<std::size_t>(tree.root)] = clock++;
    while (!stack.empty()) {
      const int node = stack.back().first;
      const std::size_t next = stack.back().second++;
      const std::vector<int>& below = children[static_cast<std::size_t>(node)];
      if (next < below.size()) {
        first_[static_cast<std::size_t>(below[next])] = clock++;
        stack.emplace_back(below[next], 0);
      } else {
        end_[static_cast<std::size_t>(node)] = clock;
        stack.pop_back();
      }
    }
    lower_.resize(model_.segments.size());
    for (std::size_t k = 0; k < model_.segments.size(); ++k) {
      const Segment& s = model_.segments[k];
      // Each segment's lower node is the one the walk reached through it, farther from the root.
      lower_[k] = tree.viaSegment[s.endNode] == static_cast<int>(k) ? s.endNode : s.startNode;
    }
  }

  // The segments of the piece that holds `node` once segment `cut` (from 0)
  // is taken away, as "1–3, 7"; "—" for none (a free edge).
  std::string PieceOf(int node, std::size_t cut) const {
    // The node is at one end of the cut segment: the piece is the cut's subtree when the node is
    // its lower node, else everything outside that subtree.
    const auto at = [](int n) { return static_cast<std::size_t>(n); };
    const int child = lower_[cut];
    const bool belowCut = node == child;
    std::vector<char>& taken = taken_;
    taken.assign(model_.segments.size(), 0);
    for (std::size_t k = 0; k < taken.size(); ++k) {
      if (k == cut) continue;
      const int place = first_[at(lower_[k])];
      // The test is strict at first_[child] because the only segment whose lower node is child is
      // the cut itself.
      const bool inSubtree = first_[at(child)] < place && place < end_[at(child)];
      taken[k] = inSubtree == belowCut ? 1 : 0;
    }
    std::string out;
    // Runs of taken segments are compressed: 1, 2, 3 and 7 give "1–3, 7", and a run of two gives
    // "4, 5".
    for (std::size_t k = 0; k < taken.size();) {
      if (!taken[k]) {
        ++k;
        continue;
      }
      std::size_t last = k;
      while (last + 1 < taken.size() && taken[last + 1]) ++last;
      if (!out.empty()) out += ", ";
      out += std::to_string(k + 1);
      if (last > k) out += (last == k + 1 ? ", " : "–") + std::to_string(last + 1);
      k = last + 1;
    }
    return out.empty() ? "—" : out;
  }

  void Stresses() {
    const Formulas& f = F();
    w_.BeginTable(
        "stresses",
        Translate("As tensões nos nós: em cada ponta de um trecho, tirado o trecho, a parte que "
                  "fica com o nó (seus trechos) tem os momentos estáticos Qx = ∫(x − XG) dA e "
                  "Qy = ∫(y − YG) dA (zero numa borda livre); Vy é a carga horizontal, Vx a "
                  "vertical."),
        {Sym("n"), Sym("m"), Sym("k"), Sym(Translate("parte")), f.Qx, f.Qy, f.tauVy, f.tauVz,
         f.tauTor},
        {Equation(f.tauVy, f.tauVyFormula), Equation(f.tauVz, f.tauVzFormula),
         Equation(f.tauTor, f.tauTorFormula)},
        r_.rows.size());
    // Rows come two per segment, start then end, except the last segment, which has only its start
    // row: n segments give 2n − 1 rows.
    const int n = model_.segmentCount;
    std::size_t row = 0;
    for (int k = 1; k <= n; ++k) {
      const auto index = static_cast<std::size_t>(k - 1);
      const Segment& s = model_.segments[index];
      for (const bool end : {false, true}) {
        if (end && k == n) break;
        // Stops quietly if the results or the trace hold fewer rows than this count.
        if (row >= r_.rows.size() || index >= trace_.atStart.size()) return;
        const StressRow& stress = r_.rows[row++];
        const FirstMoments q = end ? trace_.atEnd[index] : trace_.atStart[index];
        const std::string key = "row" + std::to_string(row);
        w_.Row();
        w_.TextCell(0, std::to_string(row));
        w_.TextCell(1, std::to_string(stress.node));
        w_.TextCell(2, std::to_string(k));
        w_.TextCell(3, PieceOf(stress.node, index));
        // Rebinds the thickness of this row's segment, since the stress formulas divide by e.
        w_.Given(f.e, *numbers_[index].e);
        w_.StatedCell(4, f.Qx, q.Qx, FirstMoment(q.Qx));
        w_.StatedCell(5, f.Qy, q.Qy, FirstMoment(q.Qy));
        w_.Cell(6, f.tauVy, f.tauVyFormula, stress.tauVy, Stress(stress.tauVy), key + ".Vy");
        w_.Cell(7, f.tauVz, f.tauVzFormula, stress.tauVz, Stress(stress.tauVz), key + ".Vz");
        w_.Cell(8, f.tauTor, f.tauTorFormula, stress.tauTorsion, Stress(stress.tauTorsion),
                key + ".tor");
        (void)s;
      }
    }
  }

  // A node's place, from the segment the walk reached it through.
  std::pair<double, double> NodeAt(int node) const {
    // The root is the first segment's start node, as WalkSection chooses it.
    const SectionTree& tree = trace_.tree;
    const Segment& first = model_.segments[0];
    if (node == tree.root) return {first.Xi, first.Yi};
    const Segment& s = model_.segments[static_cast<std::size_t>(tree.viaSegment[node])];
    return s.endNode == node ? std::pair{s.Xf, s.Yf} : std::pair{s.Xi, s.Yi};
  }

  void Warping() {
    const Formulas& f = F();
    const SectionTree& tree = trace_.tree;
    const WarpingTerms& terms = trace_.warping;
    if (terms.aboutShearCentre.empty()) return;
    // Nodes are listed by number here rather than in walk order.
    std::vector<int> nodes(tree.order.begin(), tree.order.end());
    std::sort(nodes.begin(), nodes.end());
    const Segment& first = model_.segments[0];
    // (x0, y0) is the root's point, the origin of the walk's ω.
    w_.Given(f.x0, first.Xi, Length(first.Xi));
    w_.Given(f.y0, first.Yi, Length(first.Yi));
    w_.BeginTable(
        "omegaS",
        Translate("ω em relação ao centro de cisalhamento: a de cada nó em relação ao centroide "
                  "mais ez·(y − y0) − ey·(x − x0), (x0, y0) o nó %1 de onde a caminhada partiu.",
                  {std::to_string(tree.root)}),
        {Sym("m"), f.xm, f.ym, f.omegaGm, f.omegaSm}, {Equation(f.omegaSm, f.omegaS)});
    std::vector<std::optional<Expr>> omegaS(kMaxNode + 1);
    for (const int node : nodes) {
      const auto [x, y] = NodeAt(node);
      w_.Row();
      w_.TextCell(0, std::to_string(node));
      w_.Given(f.xm, x, Length(x));
      w_.Given(f.ym, y, Length(y));
      w_.TextCell(1, Held(f.xm).text());
      w_.TextCell(2, Held(f.ym).text());
      // The centroidal ω held from Walk is bound again for the shift to the shear centre.
      w_.Given(f.omegaGm, *omegaG_[node]);
      w_.TextCell(3, omegaG_[node]->text());
      const double value = static_cast<double>(terms.aboutShearCentre[node]);
      w_.Cell(4, f.omegaSm, f.omegaS, value, Omega(value));
      omegaS[node] = Held(f.omegaSm);
    }

    w_.BeginTable("omegaMean",
                  Translate("A média de ω sobre a área, que se tira de cada nó: nas retas ω varia "
                            "linearmente; nos arcos, a integral em forma fechada."),
                  {Sym("k"), f.Swk}, {Equation(f.Swk, f.SwStraight)});
    for (std::size_t k = 0; k < model_.segments.size() && k < terms.integral.size(); ++k) {
      const Segment& s = model_.segments[k];
      w_.Row();
      w_.TextCell(0, std::to_string(k + 1));
      if (s.IsArc()) {
        w_.StatedCell(1, f.Swk, terms.integral[k], SectorialArea(terms.integral[k]));
        continue;
      }
      // Binds the segment's area from the segment table, and the shear-centre ω of its ends from
      // the table above.
      w_.Given(f.A, *numbers_[k].A);
      w_.Given(f.omegaSi, *omegaS[s.startNode]);
      w_.Given(f.omegaSf, *omegaS[s.endNode]);
      w_.Cell(1, f.Swk, f.SwStraight, terms.integral[k], SectorialArea(terms.integral[k]));
    }
    // Sw is the column's sum, and ω̄ = Sw/A shows the calculation's mean.
    const double sum = w_.ColumnSum(1);
    w_.SumCell(1, "Sw", f.Sw, sum, SectorialArea(sum));
    w_.Add("omegaMean", f.omegaMean, f.Sw / f.area, terms.mean, Omega(terms.mean));

    w_.BeginTable("omega",
                  Translate("ω em relação ao centro de cisalhamento, com média nula, em cada nó:"),
                  {Sym("m"), f.omegaM}, {Equation(f.omegaM, f.omegaNormal)});
    std::vector<std::optional<Expr>> omega(kMaxNode + 1);
    // Each listed node must already hold its ω_S from the first table, since it is dereferenced.
    for (const NodeOmega& w : r_.omega) {
      w_.Row();
      w_.TextCell(0, std::to_string(w.node));
      w_.Given(f.omegaSm, *omegaS[w.node]);
      w_.Cell(1, f.omegaM, f.omegaNormal, w.omega, Omega(w.omega),
              "omega." + std::to_string(w.node));
      omega[w.node] = Held(f.omegaM);
    }

    w_.BeginTable("cw",
                  Translate("A constante de empenamento Cw = ∫ω² dA, trecho a trecho: nas retas, "
                            "a integral do quadrado de uma função linear; nos arcos, a forma "
                            "fechada."),
                  {Sym("k"), f.Cwk}, {Equation(f.Cwk, f.CwStraight)});
    for (std::size_t k = 0; k < model_.segments.size() && k < terms.cw.size(); ++k) {
      const Segment& s = model_.segments[k];
      w_.Row();
      w_.TextCell(0, std::to_string(k + 1));
      if (s.IsArc()) {
        w_.StatedCell(1, f.Cwk, terms.cw[k], Warp(terms.cw[k]));
        continue;
      }
      // Binds the normalised ω of the segment's ends from the table above.
      w_.Given(f.A, *numbers_[k].A);
      w_.Given(f.omegaI, *omega[s.startNode]);
      w_.Given(f.omegaF, *omega[s.endNode]);
      w_.Cell(1, f.Cwk, f.CwStraight, terms.cw[k], Warp(terms.cw[k]));
    }
    w_.SumCell(1, "Cw", f.Cw, r_.Cw, Warp(r_.Cw));
  }

  void Maxima() {
    const Formulas& f = F();
    const Expr sVy = Sym("s", "Vy"), sVz = Sym("s", "Vz"), s = Sym("s");
    const Expr tauVyMax = Sym("τ", "Vy,máx"), tauVzMax = Sym("τ", "Vz,máx"),
               tauMax = Sym("τ", "máx");
    w_.BeginTable(
        "maxima",
        Translate("A maior tensão de cada trecho e onde ocorre (s: a distância do nó inicial "
                  "ao longo da linha média): o fluxo é máximo numa ponta ou onde sua derivada se "
                  "anula, a·(x − XG) + b·(y − YG) = 0, com a e b das cargas (Vx = 0 para τVy, "
                  "Vy = 0 para τVz, as duas cargas para τmáx)."),
        {Sym("k"), tauVyMax, sVy, tauVzMax, sVz, tauMax, s},
        {Equation(f.aLoad, f.Vy * f.Iy - f.Vx * f.Iyz),
         Equation(f.bLoad, f.Vx * f.Iz - f.Vy * f.Iyz),
         Equation(f.aLoad * (f.x - f.XG) + f.bLoad * (f.y - f.YG), Expr::Integer(0))});
    // The maxima have no formula per cell: each value is stated, with a key per segment and
    // quantity.
    for (std::size_t k = 0; k < r_.maxima.size(); ++k) {
      const SegmentMaximum& m = r_.maxima[k];
      const std::string key = "max" + std::to_string(k + 1);
      w_.Row();
      w_.TextCell(0, std::to_string(k + 1));
      w_.StatedCell(1, tauVyMax, m.tauVy, Stress(m.tauVy), key + ".Vy");
      w_.StatedCell(2, sVy, m.posVy, Length(m.posVy), key + ".posVy");
      w_.StatedCell(3, tauVzMax, m.tauVz, Stress(m.tauVz), key + ".Vz");
      w_.StatedCell(4, sVz, m.posVz, Length(m.posVz), key + ".posVz");
      w_.StatedCell(5, tauMax, m.tau, Stress(m.tau), key + ".tau");
      w_.StatedCell(6, s, m.pos, Length(m.pos), key + ".pos");
    }
  }

  // References to the caller's objects: a Builder must not outlive the arguments it was made with.
  resmat::Working& w_;
  const SectionModel& model_;
  const SectionResults& r_;
  const SectionTrace& trace_;
  ShownScales scales_;
  double moments_ = 0;
  std::vector<SegmentNumbers> numbers_;
  std::vector<std::optional<Expr>> omegaG_;
  // The tree's depth-first places (NumberSubtrees), each segment's lower node,
  // and PieceOf's room, made once.
  std::vector<int> first_, end_, lower_;
  // mutable so that the const PieceOf can reuse one buffer instead of allocating per row.
  mutable std::vector<char> taken_;
};

}  // namespace

void AddSectionSteps(resmat::Working& working, const SectionModel& model,
                     const SectionResults& results, const SectionTrace& trace) {
  // A temporary Builder lives only for this call, which matches its held references.
  Builder(working, model, results, trace).Build();
}

}  // namespace thinwall
