/*
 * Builds a segment table for one of a fixed set of named shapes from key=value texts. CheckKeys
 * looks at which keys were typed, Dimensions reads and checks each value, and CheckFits compares
 * the values. Lay then places nodes and pieces on a TableBuilder whose Rows give one table row per
 * piece. BuildTemplate adds the count and the loads, placing an absent load coordinate at the
 * section's centroid. Every refusal is a PlacedFault at the box named by its key.
 * DrawTemplatePreview runs a whole build and calculation to draw either the section or the
 * refusal.
 */
#include "thinwall/core/section_templates.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/figure.h"
#include "common/core/numbers.h"
#include "thinwall/core/section_calc.h"
#include "thinwall/core/section_geometry.h"
#include "thinwall/core/section_properties.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

namespace {

// The captions the shapes share.
constexpr const char* kHeight = "distância entre as linhas médias das mesas";
constexpr const char* kFlange = "da linha média da alma à ponta da mesa";
constexpr const char* kWholeFlange = "largura total da mesa";
constexpr const char* kLip = "da linha média da mesa à ponta do enrijecedor";
constexpr const char* kThickness = "espessura";
constexpr const char* kRadius = "raio dos cantos na linha média (vazio ou 0: cantos vivos)";
constexpr const char* kDiameter = "diâmetro da linha média";

const std::vector<SectionTemplate> kTemplates = {
    {"i",
     "Perfil I (mesas iguais ou diferentes)",
     {{"h", kHeight},
      {"b", kWholeFlange},
      {"b1", "largura total da mesa inferior (no lugar de b)"},
      {"b2", "largura total da mesa superior (no lugar de b)"},
      {"t", kThickness}},
     {"200", "100", "", "", "8"},
     {"b", "b1", "b2"}},
    {"channel",
     "Perfil U",
     {{"h", kHeight}, {"b", kFlange}, {"t", kThickness}},
     {"200", "75", "6"},
     {}},
    {"lipped-channel",
     "Perfil U enrijecido",
     {{"h", kHeight}, {"b", kFlange}, {"c", kLip}, {"t", kThickness}, {"r", kRadius}},
     {"200", "75", "20", "2", "3"},
     {"r"}},
    {"z", "Perfil Z", {{"h", kHeight}, {"b", kFlange}, {"t", kThickness}}, {"200", "75", "6"}, {}},
    {"lipped-z",
     "Perfil Z enrijecido",
     {{"h", kHeight}, {"b", kFlange}, {"c", kLip}, {"t", kThickness}, {"r", kRadius}},
     {"200", "75", "20", "2", "3"},
     {"r"}},
    {"angle",
     "Cantoneira (abas iguais ou diferentes)",
     {{"h", "aba em X = 0, do canto à ponta"},
      {"b", "aba em Y = 0, do canto à ponta"},
      {"t", kThickness}},
     {"100", "75", "8"},
     {}},
    {"tee",
     "Perfil T",
     {{"h", "da ponta da alma à linha média da mesa"}, {"b", kWholeFlange}, {"t", kThickness}},
     {"150", "150", "10"},
     {}},
    {"hat",
     "Perfil cartola",
     {{"h", kHeight}, {"b", kFlange}, {"c", kLip}, {"t", kThickness}, {"r", kRadius}},
     {"100", "75", "25", "2", "3"},
     {"r"}},
    {"slit-tube", "Tubo circular aberto", {{"d", kDiameter}, {"t", kThickness}}, {"100", "2"}, {}},
    {"semicircle", "Semicírculo", {{"d", kDiameter}, {"t", kThickness}}, {"100", "2"}, {}},
};

// The keys as the list shows them: a dimension that may be left out in brackets.
const std::map<std::string_view, const char*> kKeysShown = {
    {"i", "h b t | h b1 b2 t"},
    {"channel", "h b t"},
    {"lipped-channel", "h b c t [r]"},
    {"z", "h b t"},
    {"lipped-z", "h b c t [r]"},
    {"angle", "h b t"},
    {"tee", "h b t"},
    {"hat", "h b c t [r]"},
    {"slit-tube", "d t"},
    {"semicircle", "d t"},
};

struct Pt {
  double x = 0, y = 0;
};

// A number as the table holds it: fifteen significant digits, which read back
// as the same text, in the user's decimal separator.
std::string CellNumber(double value) {
  // Zero, negative zero included, is written as "0". Otherwise %.15g writes a point, which is
  // swapped for the user's separator: 12.5 becomes "12,5" where the separator is a comma.
  if (value == 0) return "0";
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", value);
  std::string out = text;
  std::replace(out.begin(), out.end(), '.', resmat::DecimalSeparator());
  return out;
}

bool Given(const TemplateTexts& texts, const std::string& key) {
  const auto found = texts.find(key);
  // A text of only blanks and tabs counts as absent.
  return found != texts.end() && found->second.find_first_not_of(" \t") != std::string::npos;
}

bool IsOptional(const SectionTemplate& shape, std::string_view key) {
  return std::any_of(shape.optional.begin(), shape.optional.end(),
                     [&](const char* k) { return key == k; });
}

// What is wrong with which key, before any value is read.
enum class KeyProblem { None, Unknown, Missing, BothWidths };
struct KeyCheck {
  KeyProblem problem = KeyProblem::None;
  // The key the problem is about, which the refusal names and places at its box.
  std::string key;
};

KeyCheck CheckKeys(const SectionTemplate& shape, const TemplateTexts& texts) {
  for (const auto& given : texts) {
    const std::string& key = given.first;
    const bool dimension = std::any_of(shape.dimensions.begin(), shape.dimensions.end(),
                                       [&](const TemplateDimension& d) { return key == d.key; });
    const bool load = std::any_of(kTemplateLoadKeys.begin(), kTemplateLoadKeys.end(),
                                  [&](const char* k) { return key == k; });
    if (!dimension && !load) return {KeyProblem::Unknown, key};
  }
  if (std::string_view(shape.name) == "i") {
    // Either one width for both flanges or one for each.
    if (Given(texts, "b")) {
      for (const char* k : {"b1", "b2"})
        if (Given(texts, k)) return {KeyProblem::BothWidths, k};
    } else if (!Given(texts, "b1") && !Given(texts, "b2")) {
      return {KeyProblem::Missing, "b"};
    } else {
      for (const char* k : {"b1", "b2"})
        if (!Given(texts, k)) return {KeyProblem::Missing, k};
    }
  }
  for (const TemplateDimension& d : shape.dimensions)
    if (!IsOptional(shape, d.key) && !Given(texts, d.key)) return {KeyProblem::Missing, d.key};
  return {};
}

[[noreturn]] void Refuse(const std::string& key, const std::string& message) {
  throw PlacedFault(message, resmat::Place::Box(key));
}

// The dimensions read and checked, by key; absent ones are not in it.
class Dimensions {
 public:
  Dimensions(const SectionTemplate& shape, const TemplateTexts& texts) {
    const KeyCheck keys = CheckKeys(shape, texts);
    // Each refusing case throws, so none falls through into the next.
    switch (keys.problem) {
      case KeyProblem::None:
        break;
      case KeyProblem::Unknown:
        Refuse(keys.key, resmat::Translate("%1 não tem a medida '%2'; medidas: %3.",
                                           {shape.name, keys.key, kKeysShown.at(shape.name)}));
      case KeyProblem::Missing:
        Refuse(keys.key, resmat::Translate("%1: falta a medida.", {keys.key}));
      case KeyProblem::BothWidths:
        Refuse(keys.key, resmat::Translate(
                             "%1: dê b (mesas iguais) ou b1 e b2 (mesas diferentes), não ambos.",
                             {keys.key}));
    }
    // Only given dimensions are read and stored, so Has tells whether b or b1 and b2 were typed. A
    // radius may be zero and every other dimension must be positive: t = 0 is refused, while r = 0
    // means sharp corners.
    for (const TemplateDimension& d : shape.dimensions) {
      if (!Given(texts, d.key)) continue;
      const double value = Read(d.key, texts.at(d.key));
      const bool radius = std::string_view(d.key) == "r";
      if (radius ? value < 0 : value <= 0)
        Refuse(d.key,
               resmat::Translate(radius ? "%1: o raio deve ser zero ou positivo (recebido: %2)."
                                        : "%1: a medida deve ser positiva (recebido: %2).",
                                 {d.key, CellNumber(value)}));
      values_[d.key] = value;
    }
  }

  double operator[](const std::string& key) const {
    const auto found = values_.find(key);
    // An absent dimension reads as 0. With no r the corners stay sharp, and CheckFits skips its
    // radius checks.
    return found == values_.end() ? 0 : found->second;
  }
  bool Has(const std::string& key) const { return values_.count(key) != 0; }

  // Converts under the key's name; a text that does not convert is refused at that key's box.
  // BuildTemplate also reads the loads with it, and no sign is checked for them.
  static double Read(const std::string& key, const std::string& text) {
    try {
      return resmat::ReadNumber(key, text);
    } catch (const resmat::ConversionFault& fault) {
      Refuse(key, fault.what());
    }
  }

 private:
  std::map<std::string, double> values_;
};

// `key` must stay under `limit`, which `limitName` names ("h/2").
void CheckBelow(const std::string& key, double value, const char* limitName, double limit) {
  // The limit itself is refused, so a lip or radius equal to it fails. Key r gets the radius
  // message; any other key gets the lip message.
  if (value < limit) return;
  if (key == "r")
    Refuse(key, resmat::Translate("r: o raio %1 não cabe nos cantos: deve ser menor que %2 = %3.",
                                  {CellNumber(value), limitName, CellNumber(limit)}));
  Refuse(key,
         resmat::Translate("%1: o enrijecedor (%2) é longo demais: deve ser menor que %3 = %4.",
                           {key, CellNumber(value), limitName, CellNumber(limit)}));
}

// The segments in the order they are added, numbered from 1, their nodes too.
class TableBuilder {
 public:
  // Collects numbered nodes and the pieces joining them. Model and Rows turn them into segments
  // numbered in the order the pieces were added, all with the given thickness.
  explicit TableBuilder(double thickness) : thickness_(thickness) {}

  // Every call adds a new node, even at a point already used, and returns its number counting from
  // 1.
  int Node(Pt p) {
    points_.push_back(p);
    return static_cast<int>(points_.size());
  }
  void Line(int from, int to) { pieces_.push_back({from, to, false, {}}); }
  // Counterclockwise from `from` to `to` about `centre`.
  void Arc(int from, int to, Pt centre) { pieces_.push_back({from, to, true, centre}); }

  // A chain through the points, each inner corner (a right angle) rounded to
  // a circular arc of radius `radius` when it is positive.
  void Chain(const std::vector<Pt>& points, double radius) {
    // The first and last points are free ends and each inner point is a corner, so at least two
    // points are needed. With two points the loop does not run and the chain is one line.
    int previous = Node(points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      const Pt corner = points[i];
      const Pt in = Direction(points[i - 1], corner), out = Direction(corner, points[i + 1]);
      if (radius <= 0) {
        const int node = Node(corner);
        Line(previous, node);
        previous = node;
        continue;
      }
      // The walls are axis-aligned, so every point below is one subtraction
      // or addition of the typed numbers.
      const Pt arrive{corner.x - radius * in.x, corner.y - radius * in.y};
      const Pt leave{corner.x + radius * out.x, corner.y + radius * out.y};
      const Pt centre{arrive.x + radius * out.x, arrive.y + radius * out.y};
      const int a = Node(arrive);
      Line(previous, a);
      const int b = Node(leave);
      // An arc runs counterclockwise: a right turn is entered from its far end.
      if (in.x * out.y - in.y * out.x > 0) {
        Arc(a, b, centre);
      } else {
        Arc(b, a, centre);
      }
      previous = b;
    }
    Line(previous, Node(points.back()));
  }

  // Coordinates are looked up by node number, so every piece's nodes must come from Node. A line
  // keeps the default centre (0, 0).
  SectionModel Model() const {
    SectionModel model;
    model.segmentCount = static_cast<int>(pieces_.size());
    for (const Piece& piece : pieces_) {
      Segment s;
      s.startNode = piece.from;
      s.endNode = piece.to;
      const Pt start = points_[static_cast<std::size_t>(piece.from - 1)];
      const Pt end = points_[static_cast<std::size_t>(piece.to - 1)];
      s.Xi = start.x, s.Yi = start.y, s.Xf = end.x, s.Yf = end.y;
      s.Xo = piece.centre.x, s.Yo = piece.centre.y;
      s.arc = piece.arc;
      s.e = thickness_;
      // 's' for a piece whose start node no other piece touches, 'n' otherwise.
      s.pos.assign(1, FreeStart(piece) ? 's' : 'n');
      model.segments.push_back(s);
    }
    return model;
  }

  std::vector<SegmentRow> Rows() const {
    std::vector<SegmentRow> rows;
    const SectionModel model = Model();
    for (std::size_t k = 0; k < model.segments.size(); ++k) {
      const Segment& s = model.segments[k];
      rows.push_back(
          SegmentRow{{resmat::IntToStr(static_cast<long long>(k) + 1),
                      resmat::IntToStr(s.startNode), resmat::IntToStr(s.endNode), CellNumber(s.Xi),
                      CellNumber(s.Yi), CellNumber(s.Xf), CellNumber(s.Yf), s.pos, CellNumber(s.Xo),
                      CellNumber(s.Yo), s.arc ? "c" : "r", CellNumber(s.e)}});
    }
    return rows;
  }

 private:
  struct Piece {
    int from = 0, to = 0;
    bool arc = false;
    Pt centre;
  };

  static Pt Direction(Pt from, Pt to) {
    // Each coordinate becomes −1, 0 or 1, so an axis-aligned wall gets a unit vector.
    const auto sign = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
    return {sign(to.x - from.x), sign(to.y - from.y)};
  }

  // A segment starting at a free edge: no other segment meets its start node.
  bool FreeStart(const Piece& piece) const {
    return std::none_of(pieces_.begin(), pieces_.end(), [&](const Piece& other) {
      return &other != &piece && (other.from == piece.from || other.to == piece.from);
    });
  }

  double thickness_;
  std::vector<Pt> points_;
  std::vector<Piece> pieces_;
};

TableBuilder Lay(const SectionTemplate& shape, const Dimensions& d) {
  const std::string_view name = shape.name;
  const double h = d["h"], b = d["b"], c = d["c"], r = d["r"], t = d["t"];
  TableBuilder table(t);
  if (name == "i") {
    // A given b sets both flanges; otherwise b1 is the lower flange and b2 the upper. Each flange
    // is split at the web's node, so the web meets it there.
    const double b1 = d.Has("b") ? b : d["b1"], b2 = d.Has("b") ? b : d["b2"];
    const int topLeft = table.Node({-b2 / 2, h}), top = table.Node({0, h});
    const int topRight = table.Node({b2 / 2, h}), bottom = table.Node({0, 0});
    const int bottomLeft = table.Node({-b1 / 2, 0}), bottomRight = table.Node({b1 / 2, 0});
    table.Line(topLeft, top);
    table.Line(top, topRight);
    table.Line(top, bottom);
    table.Line(bottomLeft, bottom);
    table.Line(bottom, bottomRight);
  } else if (name == "tee") {
    const int left = table.Node({-b / 2, h}), top = table.Node({0, h});
    const int right = table.Node({b / 2, h}), foot = table.Node({0, 0});
    table.Line(left, top);
    table.Line(top, right);
    table.Line(top, foot);
  } else if (name == "channel") {
    table.Chain({{b, h}, {0, h}, {0, 0}, {b, 0}}, 0);
  } else if (name == "z") {
    table.Chain({{b, h}, {0, h}, {0, 0}, {-b, 0}}, 0);
  } else if (name == "angle") {
    table.Chain({{0, h}, {0, 0}, {b, 0}}, 0);
  } else if (name == "lipped-channel") {
    // The chain starts at the upper lip's tip and ends at the lower one's. In the channel and z
    // shapes the lips point toward the other flange; in the hat they point away, above h and below
    // 0.
    table.Chain({{b, h - c}, {b, h}, {0, h}, {0, 0}, {b, 0}, {b, c}}, r);
  } else if (name == "lipped-z") {
    table.Chain({{b, h - c}, {b, h}, {0, h}, {0, 0}, {-b, 0}, {-b, c}}, r);
  } else if (name == "hat") {
    table.Chain({{b, h + c}, {b, h}, {0, h}, {0, 0}, {b, 0}, {b, -c}}, r);
  } else {
    // The circle touches X = 0 and Y = 0; its open side faces +X.
    const double radius = d["d"] / 2;
    const Pt centre{radius, radius};
    if (name == "slit-tube") {
      // Four quarters from the slit round to the slit, which has two nodes at
      // one point: the section stays open.
      const int n1 = table.Node({2 * radius, radius}), n2 = table.Node({radius, 2 * radius});
      const int n3 = table.Node({0, radius}), n4 = table.Node({radius, 0});
      const int n5 = table.Node({2 * radius, radius});
      table.Arc(n1, n2, centre);
      table.Arc(n2, n3, centre);
      table.Arc(n3, n4, centre);
      table.Arc(n4, n5, centre);
    } else {
      // Top (d/2, d) to back (0, d/2) to bottom (d/2, 0): two counterclockwise quarters, the half
      // circle on the side X ≤ d/2.
      const int top = table.Node({radius, 2 * radius}), back = table.Node({0, radius});
      const int bottom = table.Node({radius, 0});
      table.Arc(top, back, centre);
      table.Arc(back, bottom, centre);
    }
  }
  return table;
}

// The checks between dimensions: lips that would reach the other flange, a
// radius larger than the walls its corners sit between.
void CheckFits(const SectionTemplate& shape, const Dimensions& d) {
  const std::string_view name = shape.name;
  // The lipped channel's lips, coming from both flanges, must stay under h/2. The z's lips sit at
  // opposite tips, so they need only stay under h.
  if (name == "lipped-channel") CheckBelow("c", d["c"], "h/2", d["h"] / 2);
  if (name == "lipped-z") CheckBelow("c", d["c"], "h", d["h"]);
  // Runs only when r > 0. With the defaults r = 3, c = 20, b = 75 and h = 200, r stays below 20,
  // 37.5 and 100. Every shape that has r also has c, so the c limit always applies.
  if (d["r"] > 0) {
    CheckBelow("r", d["r"], "c", d["c"]);
    CheckBelow("r", d["r"], "b/2", d["b"] / 2);
    CheckBelow("r", d["r"], "h/2", d["h"] / 2);
  }
}

}  // namespace

const std::vector<SectionTemplate>& SectionTemplates() { return kTemplates; }

const SectionTemplate* FindTemplate(std::string_view name) {
  for (const SectionTemplate& shape : kTemplates)
    if (name == shape.name) return &shape;
  // nullptr for a name that no template has.
  return nullptr;
}

std::string TemplateKeysProblem(const SectionTemplate& shape, const TemplateTexts& texts) {
  // Runs the same key checks as Dimensions but returns the message, naming the shape, instead of
  // throwing; empty when the keys pass.
  const KeyCheck keys = CheckKeys(shape, texts);
  switch (keys.problem) {
    case KeyProblem::None:
      return "";
    case KeyProblem::Unknown:
      return resmat::Translate("%1 não tem a medida '%2'; medidas: %3.",
                               {shape.name, keys.key, kKeysShown.at(shape.name)});
    case KeyProblem::Missing:
      return resmat::Translate("%1: falta a medida %2.", {shape.name, keys.key});
    case KeyProblem::BothWidths:
      return resmat::Translate("%1: dê b ou b1 e b2, não ambos.", {shape.name});
  }
  return "";
}

SectionFile BuildTemplate(const SectionTemplate& shape, const TemplateTexts& texts) {
  // Keys and values are checked first, then the fits, then the loads, so a bad dimension is
  // refused before a bad load.
  const Dimensions dimensions(shape, texts);
  CheckFits(shape, dimensions);
  // Slot i becomes LoadTexts' i-th text below: vy, coordY, vx, coordX.
  std::array<std::optional<double>, 4> loads;
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (Given(texts, kTemplateLoadKeys[i]))
      loads[i] = Dimensions::Read(kTemplateLoadKeys[i], texts.at(kTemplateLoadKeys[i]));

  const TableBuilder table = Lay(shape, dimensions);
  SectionFile file;
  file.rows = table.Rows();
  file.countText = resmat::IntToStr(static_cast<long long>(file.rows.size()));
  // The loads' line runs through the centroid unless it is given.
  double XG = 0, YG = 0;
  // The properties are computed only when a coordinate is missing. A given coordinate keeps its
  // value, a missing one takes the centroid's, and each missing force defaults to 1.
  if (!loads[1] || !loads[3]) {
    const SectionModel model = table.Model();
    SectionResults properties;
    ComputeProperties(model, GeometryOf(model), properties);
    XG = properties.XG;
    YG = properties.YG;
  }
  file.loads = {CellNumber(loads[0].value_or(1)), CellNumber(loads[1].value_or(YG)),
                CellNumber(loads[2].value_or(1)), CellNumber(loads[3].value_or(XG))};
  return file;
}

std::string TemplateList() {
  std::string list = resmat::Translate("Modelos de seção (thinwall --template NOME chave=valor…):");
  list += '\n';
  for (const SectionTemplate& shape : kTemplates) {
    std::string line = "  ";
    line += shape.name;
    // Pads the name to column 18 and the keys to column 38; resize would cut a longer text.
    line.resize(18, ' ');
    line += kKeysShown.at(shape.name);
    line.resize(38, ' ');
    line += resmat::Translate(shape.caption);
    list += line + '\n';
  }
  list += resmat::Translate(
      "Medidas da linha média: h entre as linhas médias das mesas (a alma em X = 0, de Y = 0 a "
      "Y = h; a mesa inferior em Y = 0); b da linha média da alma à ponta da mesa (a largura "
      "total da mesa em i e tee; b1 a mesa inferior, b2 a superior); c da linha média da mesa à "
      "ponta do enrijecedor; d o diâmetro; t a espessura; r o raio de cada canto (0 ou ausente: "
      "cantos vivos).\n"
      "Cargas: Vy coordY Vx coordX (sem elas: 1 e 1, pelo centróide).\n");
  return list;
}

void DrawTemplatePreview(resmat::Canvas& canvas, const SectionTemplate& shape,
                         const TemplateTexts& texts, resmat::Size area) {
  // Any refusal, whether from the build's checks or from a calculation that did not finish, ends
  // as text drawn in place of the section.
  std::string refusal;
  try {
    const SectionFile file = BuildTemplate(shape, texts);
    const SectionCalculation calculation =
        Calculate(file.loads, file.rows, CountValue(file.countText));
    if (calculation.Finished()) {
      DrawSection(canvas, calculation.model, calculation.section, area);
      return;
    }
    refusal = calculation.fault;
  } catch (const resmat::Fault& fault) {
    refusal = fault.what();
  }
  // What is wrong, in as many lines as the width needs: the user is typing.
  canvas.SetFont("arial", 9);
  canvas.SetFontColor(resmat::kFaultTextColor);
  canvas.SetBrushStyle(resmat::BrushStyle::Clear);
  constexpr int kMargin = 8;
  // Each line is the height of "Mg" plus 2 pixels.
  const int lineHeight = canvas.TextSize("Mg").height + 2;
  int y = kMargin;
  std::string line;
  const auto flush = [&] {
    canvas.TextOut(kMargin, y, line);
    y += lineHeight;
    line.clear();
  };
  std::size_t at = 0;
  // Words split at each space are added while the line fits the width less both margins. A word
  // wider than that on its own stays uncut on its own line, since a line breaks only when it
  // already holds a word.
  while (at < refusal.size()) {
    std::size_t end = refusal.find(' ', at);
    if (end == std::string::npos) end = refusal.size();
    const std::string word = refusal.substr(at, end - at);
    const std::string longer = line.empty() ? word : line + ' ' + word;
    if (!line.empty() && canvas.TextSize(longer).width > area.width - 2 * kMargin) {
      flush();
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  if (!line.empty()) flush();
}

}  // namespace thinwall
