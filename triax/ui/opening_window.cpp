#include "triax/ui/opening_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <functional>

#include "common/core/figure.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "triax/core/opening_pictures.h"
#include "triax/ui/calculator_window.h"
#include "triax/ui/control_look.h"

namespace triax {

namespace colors = resmat::colors;

namespace {

constexpr int kTitlePoints = 25;  // 33 px
const char* const kCredit = QT_TRANSLATE_NOOP("triax::OpeningWindow", "Equipe ResMat");

// A picture drawn by code into a fixed area; `origin` is where the drawing's
// own (0, 0) falls, so an area narrower than the drawing shows its middle.
class OpeningPicture : public QWidget {
 public:
  OpeningPicture(QWidget* parent, QSize area, QPoint origin,
                 std::function<void(resmat::Canvas&)> draw)
      : QWidget(parent), origin_(origin), draw_(std::move(draw)) {
    setObjectName("picture");
    setFixedSize(area);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), resmat::ToQColor(colors::White));
    painter.translate(origin_);
    resmat::QtCanvas canvas(painter);
    resmat::DrawGuarded(canvas, draw_);
  }

 private:
  QPoint origin_;
  std::function<void(resmat::Canvas&)> draw_;
};

// The strain window's title and credit: pure red reads at 3.7:1 on the
// title's yellow and 2.9:1 on the credit's lime.
constexpr resmat::Color kDarkRed{176, 0, 0};

struct OpeningLook {
  const char* title;
  const char* windowTitle;
  QSize windowSize;
  resmat::Color background, titleText, titleBackground, creditBackground;
  QSize titleSize;
  QSize pictureArea;  // the white panel's inside
  QPoint pictureOrigin;
  int pictureMargin;  // the panel's frame showing around the picture
  void (*draw)(resmat::Canvas&);
};

// Titles in Portuguese, shown through OpeningWindow::tr().
const OpeningLook kStressLook{
    QT_TRANSLATE_NOOP("triax::OpeningWindow", "Estado Triplo de Tensão"),
    QT_TRANSLATE_NOOP("triax::OpeningWindow", "Estado triplo de tensão: abertura"),
    {536, 341},
    colors::Silver,
    colors::Blue,
    colors::Silver,
    colors::Silver,
    {374, 37},
    {277, 249},
    {-15, 0},
    0,
    DrawStressElementPicture};
const OpeningLook kStrainLook{
    QT_TRANSLATE_NOOP("triax::OpeningWindow", "Estado Triplo de Deformação"),
    QT_TRANSLATE_NOOP("triax::OpeningWindow", "Estado triplo de deformação: abertura"),
    {544, 369},
    colors::Background,
    kDarkRed,
    colors::Yellow,
    colors::Lime,
    {446, 37},
    {kStrainPictureWidth, kStrainPictureHeight},
    {0, 0},
    1,
    DrawStrainCubePicture};

}  // namespace

OpeningWindow::OpeningWindow(Program program) : QWidget(nullptr) {
  const bool stress = program == Program::Stress;
  const OpeningLook& look = stress ? kStressLook : kStrainLook;
  setObjectName("openingWindow");
  setWindowTitle(tr(look.windowTitle));

  panel_ = resmat::MakePanel(this, "panel", look.background);
  // Today's size at the least; a larger font makes it larger.
  panel_->setMinimumSize(look.windowSize);
  titleLabel_ = resmat::MakeLabel(panel_, "titleLabel", tr(look.title),
                                  LookOf(kTitlePoints, true, look.titleText, look.titleBackground));
  titleLabel_->setAlignment(Qt::AlignCenter);
  titleLabel_->setFixedSize(look.titleSize);
  // The title fills its band; a wider font than the original's, or a title
  // that needs no narrower font but its lines are taller than the band (a
  // shorter translation), gets a smaller size so that the whole title shows.
  QFont titleFont = titleLabel_->font();
  const auto tooLarge = [&](const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(titleLabel_->text()) > look.titleSize.width() - 4 ||
           metrics.height() > look.titleSize.height();
  };
  while (titleFont.pixelSize() > 10 && tooLarge(titleFont))
    titleFont.setPixelSize(titleFont.pixelSize() - 1);
  titleLabel_->setFont(titleFont);

  startButton_ = resmat::MakeButton(panel_, "startButton", tr("&Iniciar"), resmat::ButtonKind::Yes,
                                    LookOf(8, true));
  startButton_->setMinimumSize(75, 25);
  picturePanel_ = resmat::MakePanel(panel_, "picturePanel", colors::White);
  picture_ = new OpeningPicture(picturePanel_, look.pictureArea, look.pictureOrigin, look.draw);
  auto* inPicturePanel = new QVBoxLayout(picturePanel_);
  const int m = look.pictureMargin;
  inPicturePanel->setContentsMargins(m, m, m, m);
  inPicturePanel->addWidget(picture_);
  creditLabel_ = resmat::MakeLabel(panel_, "creditLabel", tr(kCredit),
                                   LookOf(8, true, look.titleText, look.creditBackground));

  // The title across the top, the picture in the middle with "&Iniciar" at
  // its lower left, the credit under the picture's right part.
  auto* grid = new QGridLayout(panel_);
  grid->setContentsMargins(24, stress ? 14 : 22, 24, 2);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(stress ? 6 : 14);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  grid->addWidget(titleLabel_, 0, 0, 1, 3, Qt::AlignHCenter);
  grid->addWidget(picturePanel_, 1, 1, Qt::AlignHCenter | Qt::AlignTop);
  if (stress) {
    grid->addWidget(startButton_, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
  } else {
    grid->addWidget(startButton_, 2, 0, Qt::AlignLeft | Qt::AlignTop);
  }
  grid->addWidget(creditLabel_, 2, 1, Qt::AlignRight | Qt::AlignBottom);
  // What the window has beyond its contents goes below them.
  grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  outer->addWidget(panel_);

  // The calculator exists from the start and lives as long as this window.
  calculator_ = new CalculatorWindow(program, this);

  connect(startButton_, &QPushButton::clicked, this, [this] { onStart(); });
}

void OpeningWindow::onStart() {
  resmat::Guarded(this, [this] {
    calculator_->Reset();
    calculator_->setWindowModality(Qt::ApplicationModal);
    calculator_->show();
    calculator_->raise();
    calculator_->activateWindow();
  });
}

}  // namespace triax
