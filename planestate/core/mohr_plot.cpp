#include "planestate/core/mohr_plot.h"

#include <algorithm>
#include <cmath>

#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/core/numbers.h"

namespace planestate {
namespace {

using L = long double;
using resmat::Canvas;
using resmat::Round;
namespace colors = resmat::colors;

constexpr int kOriginY = 200;

// The rosette's figure stands 100 pixels to the left of the usual one.
int OriginXFor(Calculator calculator) { return calculator == Calculator::PlaneState ? 240 : 140; }

// The stress points stand inside the axes at one pixel per unit; anchors of
// arrows keep their arrows' reach (up to 90 pixels with labels) inside the
// drawing. A scaled figure keeps every point inside the anchors' frame.
constexpr int kAxesLeft = 50, kAxesRight = 470, kAxesTop = 50, kAxesBottom = 350;
constexpr int kReach = 90;
constexpr int kFrameLeft = kReach, kFrameRight = kPlotWidth - kReach, kFrameTop = kReach,
              kFrameBottom = kPlotClearHeight - kReach;

bool Inside(long long x, long long y, int left, int right, int top, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// Canvas position of a stress at the given scale.
long long Px(L scale, double v) { return Round(scale * v); }

bool FitsAtOnePixelPerUnit(const MohrNumbers& n, int ox) {
  const long long r = Round((static_cast<L>(n.sigma1) - n.sigma2) / 2);
  if (std::fabs((static_cast<L>(n.sigma1) - n.sigma2) / 2) < 30) return false;
  const long long c = Round((static_cast<L>(n.sigma1) + n.sigma2) / 2) + ox;
  const long long xP = ox + Round(n.sigmaPlane), yP = kOriginY - Round(n.tauPlane);
  const long long xQ = ox + Round(n.sigmaRef), yQ = kOriginY + Round(n.tauRef);
  const auto inAxes = [](long long x, long long y) {
    return Inside(x, y, kAxesLeft, kAxesRight, kAxesTop, kAxesBottom);
  };
  const auto inFrame = [](long long x, long long y) {
    return Inside(x, y, kFrameLeft, kFrameRight, kFrameTop, kFrameBottom);
  };
  const long long r1 = std::abs(r);
  if (!inAxes(c - r1, kOriginY - r1) || !inAxes(c + r1, kOriginY + r1)) return false;
  if (!inAxes(ox + Round(n.sigma1), kOriginY) || !inAxes(ox + Round(n.sigma2), kOriginY))
    return false;
  if (!inAxes(xP, yP) || !inAxes(xQ, yQ)) return false;
  // Arrow anchors: the midpoint of P and the pole, and of the pole and each
  // principal point.
  if (!inFrame((xP + xQ) / 2, (yP + yQ) / 2)) return false;
  for (double s : {n.sigma1, n.sigma2})
    if (!inFrame((ox + Round(s) + xQ) / 2, (kOriginY + yQ) / 2)) return false;
  return true;
}

double ToNumber(const std::string& text) { return resmat::StrToFloat(text); }

// The number of a text for the scale only: one that does not convert takes
// no part (the figure stops at it anyway).
double NumberOr(const std::string& text, double fallback) {
  try {
    return resmat::StrToFloat(text);
  } catch (const resmat::ConversionFault&) {
    return fallback;
  }
}

void Label(Canvas& canvas, const char* font, int size, long long x, long long y,
           const std::string& text) {
  canvas.SetFont(font, size);
  canvas.TextOut(x, y, text);
}

resmat::Point Pt(long long x, long long y) { return {Canvas::Clamp(x), Canvas::Clamp(y)}; }

// Round(K·sin G) and Round(K·cos G).
struct Trig {
  double g;
  long long S(int k) const { return Round(k * std::sin(static_cast<L>(g))); }
  long long C(int k) const { return Round(k * std::cos(static_cast<L>(g))); }
};

}  // namespace

double MohrScale(const MohrNumbers& n, int ox) {
  if (FitsAtOnePixelPerUnit(n, ox)) return 1;
  const L half = std::fabs((static_cast<L>(n.sigma1) - n.sigma2) / 2);
  const auto pos = [](L v) { return static_cast<double>(std::max<L>(0, v)); };
  resmat::PlotReach extent;
  extent.right = pos(std::max({static_cast<L>(n.sigma1), static_cast<L>(n.sigma2),
                               static_cast<L>(n.sigmaPlane), static_cast<L>(n.sigmaRef)}));
  extent.left = pos(-std::min({static_cast<L>(n.sigma1), static_cast<L>(n.sigma2),
                               static_cast<L>(n.sigmaPlane), static_cast<L>(n.sigmaRef)}));
  // The circle reaches its radius above and below the centre on the σ axis.
  extent.up = pos(std::max({half, static_cast<L>(n.tauPlane), -static_cast<L>(n.tauRef)}));
  extent.down = pos(std::max({half, -static_cast<L>(n.tauPlane), static_cast<L>(n.tauRef)}));
  resmat::PlotReach room;
  room.left = ox - kFrameLeft;
  room.right = kFrameRight - ox;
  room.up = kOriginY - kFrameTop;
  room.down = kFrameBottom - kOriginY;
  // Headroom for rounding to whole pixels.
  const double scale = resmat::FitScale(extent, room, static_cast<double>(half));
  return scale == 1 ? 1 : scale * 0.999;
}

void DrawMohrCircle(Canvas& canvas, const PlaneStateData& data) {
  const int ox = OriginXFor(data.calculator);

  canvas.SetPenColor(colors::Black);
  canvas.SetPenWidth(1);
  canvas.SetPenStyle(resmat::PenStyle::Solid);
  canvas.MoveTo(ox, 200);
  canvas.LineTo(500, 200);
  canvas.Polyline({{500, 205}, {500, 195}, {508, 200}, {500, 205}});
  canvas.MoveTo(50, 200);
  canvas.LineTo(ox, 200);
  canvas.LineTo(ox, 50);
  canvas.Polyline({{ox - 5, 50}, {ox, 42}, {ox + 5, 50}, {ox - 5, 50}});
  canvas.MoveTo(ox, 200);
  canvas.LineTo(ox, 350);
  canvas.SetFont("greekc", 15);
  canvas.SetBrushColor(colors::Red);
  canvas.SetBrushStyle(resmat::BrushStyle::Clear);
  if (ox == 240) {
    canvas.TextOut(508, 200, "s");
    canvas.TextOut(220, 35, "t");
  } else {
    canvas.TextOut(515, 185, "s");
    canvas.TextOut(150, 35, "t");
  }

  MohrNumbers n;
  n.sigma1 = ToNumber(data.sigma1);
  n.sigma2 = ToNumber(data.sigma2);
  n.sigmaRef = ToNumber(data.sigmaRef);
  n.tauRef = ToNumber(data.tauRef);
  n.sigmaPlane = ToNumber(data.sigmaPlane);
  n.tauPlane = ToNumber(data.tauPlane);
  const L k = MohrScale(n, ox);

  const long long r = Round(k * ((static_cast<L>(n.sigma1) - n.sigma2) / 2));
  const long long c = Round(k * ((static_cast<L>(n.sigma1) + n.sigma2) / 2)) + ox;
  const long long pxN = Px(k, n.sigmaPlane), pyN = Px(k, n.tauPlane);
  const long long pxR = Px(k, n.sigmaRef), pyR = Px(k, n.tauRef);
  const long long xP = ox + pxN, yP = 200 - pyN;
  const long long xQ = ox + pxR, yQ = 200 + pyR;

  canvas.SetPenColor(colors::Yellow);
  canvas.Ellipse(c - r, 200 - r, c + r, 200 + r);

  const auto principalMark = [&](long long x, const char* index, const std::string& value) {
    canvas.SetPenColor(colors::Lime);
    canvas.Ellipse(x - 3, 197, x + 3, 203);
    Label(canvas, "greekc", 15, x, 200, "s");
    Label(canvas, "arial", 8, x + 13, 212, index);
    canvas.TextOut(x + 20, 208, "=");
    canvas.TextOut(x + 30, 208, value);
  };
  principalMark(c + r, "1", data.sigma1);
  principalMark(c - r, "2", data.sigma2);

  canvas.SetPenColor(colors::Fuchsia);
  canvas.Ellipse(xP - 3, yP - 3, xP + 3, yP + 3);
  Label(canvas, "arial", 10, xP, yP - 20, "P");

  canvas.SetPenStyle(resmat::PenStyle::Dot);
  canvas.SetPenColor(colors::Black);
  canvas.MoveTo(xP, yP);
  canvas.LineTo(ox, yP);
  canvas.SetFontSize(8);
  canvas.TextOut(ox - 40, yP - 10, data.sigmaPlane);
  canvas.MoveTo(xP, yP);
  canvas.LineTo(xP, 200);
  canvas.TextOut(xP - 10, 185, data.tauPlane);

  canvas.SetPenStyle(resmat::PenStyle::Solid);
  canvas.SetPenColor(colors::Red);
  canvas.MoveTo(xP, yP);
  canvas.LineTo(xQ, yQ);

  // The arrows stand at the midpoint of P and the pole, oriented by that line.
  const Trig t{static_cast<double>(std::atan(resmat::Divide(
      static_cast<L>(n.sigmaRef) - n.sigmaPlane, static_cast<L>(n.tauPlane) + n.tauRef)))};
  const long long a = t.C(50), b = t.S(50);
  const long long xM = ox + Round(static_cast<L>(pxN + pxR) / 2);
  const long long yM = 200 - Round(static_cast<L>(pyN - pyR) / 2);

  const long long xA = xM + Round(static_cast<L>(a) / 3), yA = yM - Round(static_cast<L>(b) / 3);
  const long long xB = xM + a, yB = yM - b;
  canvas.SetPenColor(colors::ActiveCaption);
  canvas.MoveTo(xA, yA);
  canvas.LineTo(xB, yB);
  if (n.sigmaPlane > 0) {
    canvas.MoveTo(xB, yB);
    canvas.LineTo(xB - t.S(5), yB - t.C(5));
    canvas.Polyline({Pt(xB - t.S(5), yB - t.C(5)), Pt(xB + t.C(8), yB - t.S(8)),
                     Pt(xB + t.S(5), yB + t.C(5)), Pt(xB, yB)});
  } else {
    canvas.Polyline({Pt(xA - t.S(5), yA - t.C(5)), Pt(xA - t.C(8), yA + t.S(8)),
                     Pt(xA + t.S(5), yA + t.C(5)), Pt(xA, yA)});
  }
  Label(canvas, "greekc", 12, xB - 10, yB - 30, "s");
  Label(canvas, "arial", 8, xB, yB - 20, "P");

  const long long xC = xM + t.S(15) + t.C(10), yC = yM + t.C(15) - t.S(10);
  const long long xD = xC - t.S(30), yD = yC - t.C(30);
  if (n.tauPlane > 0) {
    canvas.SetPenColor(colors::ActiveCaption);
    canvas.MoveTo(xC, yC);
    canvas.LineTo(xD, yD);
    canvas.MoveTo(xC, yC);
    canvas.LineTo(xC - t.C(5), yC + t.S(5));
    canvas.Polyline({Pt(xC - t.C(5), yC + t.S(5)), Pt(xC + t.S(8), yC + t.C(8)),
                     Pt(xC + t.C(5), yC - t.S(5)), Pt(xC, yC)});
    Label(canvas, "greekc", 12, xD + 5, yD - 15, "t");
    Label(canvas, "arial", 8, xD + 12, yD - 5, "P");
  } else {
    const long long xT = xD - t.S(8), yT = yD - t.C(8);
    canvas.Polyline(
        {Pt(xD - t.C(5), yD + t.S(5)), Pt(xT, yT), Pt(xD + t.C(5), yD - t.S(5)), Pt(xD, yD)});
    Label(canvas, "greekc", 12, xT - 5, yT + 5, "t");
    Label(canvas, "arial", 8, xT + 10, yT + 12, "P");
  }

  canvas.SetPenStyle(resmat::PenStyle::Solid);
  canvas.SetPenColor(colors::Red);
  canvas.Ellipse(xQ - 3, yQ - 3, xQ + 3, yQ + 3);
  Label(canvas, "arial", 10, xQ + 10, yQ - 5, "Polo");
}

void DrawPrincipalStresses(Canvas& canvas, const PlaneStateData& data) {
  const int ox = OriginXFor(data.calculator);
  MohrNumbers n;
  n.sigmaRef = ToNumber(data.sigmaRef);
  n.tauRef = ToNumber(data.tauRef);
  n.sigma1 = ToNumber(data.sigma1);
  n.sigma2 = ToNumber(data.sigma2);
  // The same scale as the figure underneath.
  n.sigmaPlane = NumberOr(data.sigmaPlane, n.sigmaRef);
  n.tauPlane = NumberOr(data.tauPlane, -n.tauRef);
  const L k = MohrScale(n, ox);

  const long long k1 = Px(k, n.sigma1), k2 = Px(k, n.sigma2);
  const long long xQ = ox + Px(k, n.sigmaRef), yQ = 200 + Px(k, n.tauRef);
  canvas.SetPenColor(colors::Fuchsia);
  canvas.MoveTo(xQ, yQ);
  canvas.LineTo(ox + k1, 200);
  canvas.MoveTo(xQ, yQ);
  canvas.LineTo(ox + k2, 200);

  const long long midY = 200 + Round(k * (static_cast<L>(n.tauRef) / 2));

  // σ1: the arrow runs perpendicular to the line from the pole to σ1.
  const Trig t1{static_cast<double>(
      -std::atan(resmat::Divide(static_cast<L>(n.sigma1) - n.sigmaRef, n.tauRef)))};
  const long long a1 = t1.C(50), b1 = t1.S(50);
  const long long xA1 =
      ox + Round(k * ((static_cast<L>(n.sigma1) + n.sigmaRef) / 2)) + Round(static_cast<L>(a1) / 3);
  const long long yA1 = midY - Round(static_cast<L>(b1) / 3);
  const long long xB1 = xA1 + a1, yB1 = yA1 - b1;
  canvas.SetPenColor(colors::ActiveCaption);
  canvas.MoveTo(xA1, yA1);
  canvas.LineTo(xB1, yB1);
  if (k1 > 0) {
    canvas.MoveTo(xB1, yB1);
    canvas.LineTo(xB1 - t1.S(5), yB1 - t1.C(5));
    canvas.Polyline({Pt(xB1 - t1.S(5), yB1 - t1.C(5)), Pt(xB1 + t1.C(8), yB1 - t1.S(8)),
                     Pt(xB1 + t1.S(5), yB1 + t1.C(5)), Pt(xB1, yB1)});
    Label(canvas, "greekc", 12, xB1 + t1.C(8) + 5, yB1 - t1.S(8) - 5, "s");
    Label(canvas, "arial", 8, xB1 + t1.C(8) + 15, yB1 - t1.S(8) + 7, "1");
  } else {
    canvas.Polyline({Pt(xA1 - t1.S(5), yA1 - t1.C(5)), Pt(xA1 - t1.C(8), yA1 + t1.S(8)),
                     Pt(xA1 + t1.S(5), yA1 + t1.C(5)), Pt(xA1, yA1)});
    Label(canvas, "greekc", 12, xA1 - t1.C(8) - 5, yA1 + t1.S(8) + 5, "s");
    Label(canvas, "arial", 8, xA1 - t1.C(8) + 10, yA1 + t1.S(8) + 12, "1");
  }

  // σ2: the same offset from the midpoint, the shaft the other way.
  const Trig t2{static_cast<double>(
      std::atan(resmat::Divide(static_cast<L>(n.sigma2) - n.sigmaRef, n.tauRef)))};
  const long long a2 = t2.C(50), b2 = t2.S(50);
  const long long xA2 =
      ox + Round(k * ((static_cast<L>(n.sigma2) + n.sigmaRef) / 2)) + Round(static_cast<L>(a2) / 3);
  const long long yA2 = midY - Round(static_cast<L>(b2) / 3);
  const long long xB2 = xA2 - a2, yB2 = yA2 - b2;
  canvas.SetPenColor(colors::ActiveCaption);
  canvas.MoveTo(xA2, yA2);
  canvas.LineTo(xB2, yB2);
  if (k2 > 0) {
    canvas.MoveTo(xB2, yB2);
    canvas.LineTo(xB2 - t2.S(5), yB2 + t2.C(5));
    canvas.Polyline({Pt(xB2 - t2.S(5), yB2 + t2.C(5)), Pt(xB2 - t2.C(8), yB2 - t2.S(8)),
                     Pt(xB2 + t2.S(5), yB2 - t2.C(5)), Pt(xB2, yB2)});
    Label(canvas, "greekc", 12, xB2 - 10, yB2, "s");
    Label(canvas, "arial", 8, xB2, yB2 + 10, "2");
  } else {
    canvas.MoveTo(xA2, yA2);
    canvas.LineTo(xA2 - t2.S(5), yA2 + t2.C(5));
    canvas.Polyline({Pt(xA2 - t2.S(5), yA2 + t2.C(5)), Pt(xA2 + t2.C(8), yA2 + t2.S(8)),
                     Pt(xA2 + t2.S(5), yA2 - t2.C(5)), Pt(xA2, yA2)});
    Label(canvas, "greekc", 12, xB2 - 20, yB2, "s");
    Label(canvas, "arial", 8, xB2 - 10, yB2 + 10, "2");
  }
}

void DrawMohrFigure(Canvas& canvas, const PlaneStateData& data, bool principal,
                    std::string* principalFault) {
  const auto drawPrincipal = [&] {
    if (!principal) return;
    try {
      DrawPrincipalStresses(canvas, data);
    } catch (const resmat::Fault& f) {
      if (principalFault) *principalFault = f.what();
    }
  };
  try {
    DrawMohrCircle(canvas, data);
  } catch (const resmat::Fault&) {
    drawPrincipal();
    throw;
  }
  drawPrincipal();
}

}  // namespace planestate
