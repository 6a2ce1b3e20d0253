/*
 * Builds the import text by concatenating strings. MoodleXml writes the category, then one cloze
 * question per variant: its text comes from QuestionHtml, and its general feedback is the answer
 * list followed by FeedbackHtml. User texts pass XmlEscaped before going into HTML, and Text
 * escapes that HTML once more as element content. Each question attaches its picture as a base64
 * file under kPictureName and refers to it through @@PLUGINFILE@@.
 */
#include "common/core/moodle_xml.h"

#include "common/core/catalogue.h"
#include "common/core/exercise_choices.h"
#include "common/core/formula_markup.h"

namespace resmat::exercises {

namespace {

constexpr const char* kPictureName = "element.png";

// A category path takes "/" as its separator; a title's own is doubled.
std::string CategoryName(const std::string& title) {
  std::string out;
  // "A/B" becomes "A//B", so the slash stays in the name instead of opening a subcategory.
  for (const char c : title) out += c == '/' ? std::string("//") : std::string(1, c);
  return out;
}

// Cloze reads "#", "~" and ":" inside an embedded answer only; the texts
// around the answers are plain HTML, but a brace there could open one.
std::string ClozeSafe(const std::string& html) {
  std::string out;
  for (const char c : html) {
    // Braces become numeric character references, which display the same but cannot start an
    // embedded answer.
    if (c == '{')
      out += "&#123;";
    else if (c == '}')
      out += "&#125;";
    else
      out += c;
  }
  return out;
}

std::string SymbolHtml(const Answer& answer) {
  return XmlEscaped(answer.base) +
         (answer.index.empty() ? "" : "<sub>" + XmlEscaped(answer.index) + "</sub>");
}

std::string Text(const std::string& html) { return "<text>" + XmlEscaped(html) + "</text>"; }

std::string QuestionHtml(const Variant& variant, const std::string& alt, bool picture, int width,
                         int height) {
  std::string html;
  if (picture)
    html += "<p><img src=\"@@PLUGINFILE@@/" + std::string(kPictureName) + "\" alt=\"" +
            XmlEscaped(alt) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
            std::to_string(height) + "\"/></p>";
  // ClozeSafe runs on the already escaped text, so the references it adds are not escaped again.
  html += "<p>" + ClozeSafe(XmlEscaped(variant.statement)) + "</p><ol type=\"a\">";
  // The numerical answer is appended outside ClozeSafe, because its braces must stay literal for
  // Moodle to read it as an embedded answer.
  for (const Answer& answer : variant.answers)
    html += "<li>" + ClozeSafe(XmlEscaped(answer.caption) + ": " + SymbolHtml(answer)) + " = " +
            ClozeNumerical(answer.value, answer.tolerance) +
            (answer.unit.empty() ? "" : " " + ClozeSafe(XmlEscaped(answer.unit))) + "</li>";
  return html;
}

}  // namespace

std::string ClozeNumerical(double value, double tolerance) {
  return "{1:NUMERICAL:=" + DecimalText(value) + ":" + DecimalText(tolerance) + "}";
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Each started group of three bytes gives four characters: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Whole groups only; the loop stops with zero, one or two bytes left over.
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  // A one-byte tail writes two characters and "=="; a two-byte tail writes three characters and
  // "=". For 4 bytes: one group, then a one-byte tail, 8 characters.
  if (i < bytes.size()) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string FeedbackHtml(const Report& report) {
  std::string html;
  for (const Step& step : report.working.Steps()) {
    if (!step.sentence.empty()) html += "<p>" + XmlEscaped(step.sentence) + "</p>";
    std::string tex;
    if (step.equation) {
      tex = Latex(step.formula) + " \\Rightarrow " + Latex(step.substituted);
    } else {
      // A part equal to the next says nothing new, as in the reports.
      const std::string formula = PlainText(step.formula);
      const std::string substituted = PlainText(step.substituted);
      tex = Latex(step.symbol);
      if (formula != step.shown) tex += " = " + Latex(step.formula);
      if (substituted != formula && substituted != step.shown)
        tex += " = " + Latex(step.substituted);
      // The value always closes the line, built from step.value with the text the step shows.
      tex += " = " + Latex(Expr::Number(step.value, step.shown));
    }
    // The whole TeX line is escaped for XML and set between the inline delimiters \( and \).
    html += "<p>\\(" + XmlEscaped(tex) + "\\)</p>";
  }
  if (!report.working.Fault().empty())
    html += "<p><strong>" + XmlEscaped(report.working.Fault()) + "</strong></p>";
  return html;
}

std::string MoodleXml(const ExerciseSet& set, const std::vector<QuizPicture>& pictures) {
  // With a single picture, its base64 text is computed once and reused by every variant.
  const std::string sharedPng =
      pictures.size() == 1 && !pictures[0].png.empty() ? Base64(pictures[0].png) : std::string();
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  out += "<question type=\"category\">\n<category>" +
         Text("$course$/top/" + CategoryName(set.title)) + "</category>\n</question>\n";
  for (std::size_t v = 0; v < set.variants.size(); ++v) {
    const Variant& variant = set.variants[v];
    // A single picture serves every variant; otherwise variant v takes picture v, and variants
    // past the list's end get none.
    const QuizPicture* shown = pictures.size() == 1  ? &pictures[0]
                               : v < pictures.size() ? &pictures[v]
                                                     : nullptr;
    const bool picture = shown && !shown->png.empty();
    // Width and height are read only when a picture is shown, else 0.
    const int width = picture ? shown->width : 0, height = picture ? shown->height : 0;
    out += "<question type=\"cloze\">\n<name>" +
           Text(set.title + " — " + VariantName(variant.number)) +
           "</name>\n<questiontext format=\"html\">\n" +
           Text(QuestionHtml(variant, PictureOf(set, variant).caption, picture, width, height)) +
           "\n";
    // The file is attached only when the image tag refers to it, under the same name.
    if (picture)
      out += "<file name=\"" + std::string(kPictureName) + "\" path=\"/\" encoding=\"base64\">" +
             (pictures.size() == 1 ? sharedPng : Base64(shown->png)) + "</file>\n";
    // The answers first, then how they are reached.
    std::string answers = "<p><strong>" + XmlEscaped(Translate("Respostas")) + "</strong></p><ul>";
    for (const Answer& answer : variant.answers)
      answers += "<li>" + SymbolHtml(answer) + " = " + XmlEscaped(answer.shown) +
                 (answer.unit.empty() ? "" : " " + XmlEscaped(answer.unit)) + "</li>";
    answers += "</ul><p><strong>" + XmlEscaped(Translate("Passo a passo")) + "</strong></p>";
    out += "</questiontext>\n<generalfeedback format=\"html\">\n" +
           Text(answers + FeedbackHtml(variant.report)) + "\n</generalfeedback>\n";
    // Each wrong try costs one third of the mark, and hidden 0 leaves the question visible.
    out += "<penalty>0.3333333</penalty>\n<hidden>0</hidden>\n</question>\n";
  }
  return out + "</quiz>\n";
}

}  // namespace resmat::exercises
