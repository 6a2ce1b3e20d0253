/*
 * Builds the program's labels, edits, buttons and panels in one look: a Look gives each its font,
 * text colour and optional background, and each widget gets an object name to be found by. Edit
 * widths come from EditWidthFor, which measures a text plus the style's frame and margins.
 * MakeEdit fixes a minimum from a count of zeros, while ResultBox grows with its text.
 * WriteResults fills result boxes by key.
 */
#include "common/qt/form.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>

#include "common/qt/qt_canvas.h"

namespace resmat {

namespace {

// A button as wide as its caption, with a fixed horizontal policy so layouts do not stretch it.
class CompactButton : public QPushButton {
 public:
  CompactButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
  }
  QSize sizeHint() const override {
    // The style's own size for the caption, before it widens a short one.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize full = style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this);
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) +
                             style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this));
    // The smaller of the two widths keeps a short caption such as "…" from being widened to the
    // style's least button width. The height stays the style's.
    return {std::min(full.width(), caption.width() + margins), full.height()};
  }
  // A minimum equal to the hint keeps layouts from squeezing the caption.
  QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

QFont UiFont(int points, bool bold) { return MapFont("MS Sans Serif", points, bold); }

void SetBackground(QWidget* widget, Color color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

namespace {

void StyleText(QWidget* widget, const Look& look, QPalette::ColorRole role) {
  widget->setFont(UiFont(look.points, look.bold));
  // The palette is only touched for a colour other than the default text, so default widgets keep
  // the style's palette.
  if (look.text != colors::WindowText) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(look.text));
    widget->setPalette(palette);
  }
  if (look.background) SetBackground(widget, *look.background);
}

// A string of zeros: 5 gives "00000"; a zero or negative count still measures one digit.
QString Digits(int chars) { return QString(std::max(chars, 1), QLatin1Char('0')); }

}  // namespace

int EditWidthFor(const QLineEdit* edit, const QString& text) {
  // What QLineEdit itself adds around its text: the frame, the text margins
  // and its fixed inner margin of 2 pixels a side.
  QStyleOptionFrame option;
  option.initFrom(edit);
  // A made-up 100×30 frame only serves to measure what the style takes away; the width minus the
  // contents' width is the frame's share, whatever the size.
  option.rect = QRect(0, 0, 100, 30);
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  const int around = option.rect.width() - contents.width() + margins.left() + margins.right() + 4;
  return edit->fontMetrics().horizontalAdvance(text) + around + 1;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const Look& look) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  StyleText(label, look, QPalette::WindowText);
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int chars, const Look& look) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  StyleText(edit, look, QPalette::Text);
  edit->setMinimumWidth(EditWidthFor(edit, Digits(chars)));
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, ButtonKind kind,
                        const Look& look) {
  // Only Compact uses the narrow subclass; the other kinds differ by icon only.
  auto* button = kind == ButtonKind::Compact ? new CompactButton(caption, parent)
                                             : new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  StyleText(button, look, QPalette::ButtonText);
  QStyle* style = QApplication::style();
  switch (kind) {
    case ButtonKind::Yes:
      button->setIcon(style->standardIcon(QStyle::SP_DialogYesButton));
      break;
    case ButtonKind::Retry:
      button->setIcon(style->standardIcon(QStyle::SP_BrowserReload));
      break;
    case ButtonKind::Close:
      button->setIcon(style->standardIcon(QStyle::SP_DialogCloseButton));
      break;
    case ButtonKind::Plain:
    case ButtonKind::Compact:
      break;
  }
  // Not auto-default, so taking focus in a dialog does not make it the button that Enter presses.
  button->setAutoDefault(false);
  return button;
}

QFrame* MakePanel(QWidget* parent, const char* name, std::optional<Color> background) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  if (background) SetBackground(panel, *background);
  return panel;
}

ResultBox::ResultBox(QWidget* parent, const char* name, int chars, const Look& look)
    : QLineEdit(parent), minimumChars_(chars) {
  setObjectName(QLatin1String(name));
  StyleText(this, look, QPalette::Text);
  // A changed text makes the layout ask minimumSizeHint again, so the box widens for a longer
  // result.
  connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
}

QSize ResultBox::minimumSizeHint() const {
  const QSize base = QLineEdit::minimumSizeHint();
  // The wider of the reserved digits and the current text wins: with 6 chars, "123.4567" sets the
  // width.
  const int width = std::max(EditWidthFor(this, Digits(minimumChars_)), EditWidthFor(this, text()));
  return {std::max(base.width(), width), base.height()};
}

QSize ResultBox::sizeHint() const {
  // The width is the minimum's, so the box never asks for more room than its text needs; the
  // height is QLineEdit's own.
  return {minimumSizeHint().width(), QLineEdit::sizeHint().height()};
}

void WriteResults(const ResultTexts& texts, const ResultBoxes& boxes) {
  // Each box gets the text of the first result with its key. A box whose key is missing is
  // cleared, not left with an old value.
  for (const auto& [key, box] : boxes) {
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [&key](const ResultText& r) { return r.key == key; });
    box->setText(found == texts.end() ? QString() : ToQ(found->text));
  }
}

}  // namespace resmat
