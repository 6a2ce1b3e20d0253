/*
 * The opening window shows three framed pictures with captions and a start button under each. It
 * creates one MohrWindow and gives it to all three calculator windows, which are created once and
 * kept. Each start handler calls the calculator's ShowDefaults and then shows it modally. Start
 * maps a Calculator value to the same handlers and returns the window it showed.
 */
#include "planestate/ui/opening_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "common/qt/form.h"
#include "planestate/core/opening_pictures.h"
#include "planestate/ui/gauge_window.h"
#include "planestate/ui/mohr_window.h"
#include "planestate/ui/plane_state_window.h"
#include "planestate/ui/rosette_window.h"
#include "planestate/ui/window_parts.h"

namespace planestate {

namespace colors = resmat::colors;

namespace {

// Every picture is drawn at this fixed size, and the panels fit themselves around it.
constexpr int kPictureWidth = 199, kPictureHeight = 175;
// The window's blue, a shade darker than the classic desktop's, on which the
// aqua title and captions read at 4.9:1 (4.2:1 on the desktop's own).
constexpr resmat::Color kGround{50, 100, 155};

// A picture of its own size on a framed panel.
QFrame* PicturePanel(QWidget* parent, const char* panelName, const char* pictureName,
                     resmat::Color background, void (*draw)(resmat::Canvas&, int, int),
                     resmat::FigureBox*& picture) {
  // The panel and picture share one background colour. The picture is handed back through the
  // reference argument so the caller keeps it as a member.
  QFrame* panel = resmat::MakePanel(parent, panelName, background);
  picture = new resmat::FigureBox(panel, pictureName, background);
  picture->setFixedSize(kPictureWidth, kPictureHeight);
  // The lambda captures the function pointer by value and always passes the fixed picture size,
  // not the widget's current size.
  picture->SetDrawer([draw](resmat::Canvas& c) { draw(c, kPictureWidth, kPictureHeight); });
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(picture);
  return panel;
}

}  // namespace

OpeningWindow::OpeningWindow() {
  setObjectName(QStringLiteral("openingWindow"));
  setWindowTitle(tr("Estado plano de tensão e deformação"));
  setFont(resmat::UiFont(8));
  // Title and credit labels carry kGround as their own background, so they match the window.
  resmat::SetBackground(this, kGround);
  move(207, 167);

  auto* title = resmat::MakeLabel(this, "titleLabel", tr("Estado Plano de Tensão e Deformação"),
                                  {18, true, colors::Aqua, kGround});
  QFrame* planeStatePanel =
      PicturePanel(this, "planeStatePanel", "planeStatePicture", colors::White,
                   DrawPlaneElementPicture, planeStatePicture_);
  QFrame* rosettePanel = PicturePanel(this, "rosettePanel", "rosettePicture", colors::HighlightText,
                                      DrawRosettePicture, rosettePicture_);
  QFrame* gaugesPanel = PicturePanel(this, "gaugesPanel", "gaugesPicture", colors::White,
                                     DrawGaugeRosettePicture, gaugesPicture_);
  auto* planeStateCaption = resmat::MakeLabel(this, "planeStateCaption", tr("Estado Plano Usual"),
                                              Bold(10, colors::Aqua));
  auto* rosetteCaption =
      resmat::MakeLabel(this, "rosetteCaption", tr("Roseta de Tensões"), Bold(10, colors::Aqua));
  auto* gaugesCaption = resmat::MakeLabel(this, "gaugesCaption", tr("Roseta de Extensômetros"),
                                          Bold(10, colors::Aqua));
  // The buttons all read "Iniciar"; each takes its own letter.
  startPlaneStateButton_ = resmat::MakeButton(this, "startPlaneStateButton", tr("&Iniciar"),
                                              resmat::ButtonKind::Yes, Bold(8));
  startRosetteButton_ = resmat::MakeButton(this, "startRosetteButton", tr("I&niciar"),
                                           resmat::ButtonKind::Yes, Bold(8));
  startGaugesButton_ = resmat::MakeButton(this, "startGaugesButton", tr("Ini&ciar"),
                                          resmat::ButtonKind::Yes, Bold(8));
  auto* credit = resmat::MakeLabel(this, "creditLabel", QStringLiteral("ResMat"),
                                   {8, true, colors::Aqua, kGround});

  // Panels sit in columns 0, 2 and 4, with columns 1 and 3 kept at least 40 wide as gaps. Row 3 is
  // an empty 8-high spacer above the credit, which spans all five columns.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(0);
  grid->setColumnMinimumWidth(1, 40);
  grid->setColumnMinimumWidth(3, 40);
  grid->addWidget(planeStatePanel, 0, 0);
  grid->addWidget(rosettePanel, 0, 2);
  grid->addWidget(gaugesPanel, 0, 4);
  grid->addWidget(planeStateCaption, 1, 0, Qt::AlignHCenter);
  grid->addWidget(rosetteCaption, 1, 2, Qt::AlignHCenter);
  grid->addWidget(gaugesCaption, 1, 4, Qt::AlignHCenter);
  grid->addWidget(startPlaneStateButton_, 2, 0, Qt::AlignHCenter);
  grid->addWidget(startRosetteButton_, 2, 2, Qt::AlignHCenter);
  grid->addWidget(startGaugesButton_, 2, 4, Qt::AlignHCenter);
  grid->setRowMinimumHeight(3, 8);
  grid->addWidget(credit, 4, 0, 1, 5, Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 16, 24, 12);
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addSpacing(30);
  layout->addLayout(grid);
  // The window takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(startPlaneStateButton_, startRosetteButton_);
  setTabOrder(startRosetteButton_, startGaugesButton_);

  // The single MohrWindow is created before the calculators, because each calculator's constructor
  // receives it.
  mohr_ = new MohrWindow(this);
  planeState_ = new PlaneStateWindow(this, mohr_);
  rosette_ = new RosetteWindow(this, mohr_);
  gauges_ = new GaugeWindow(this, mohr_);

  connect(startPlaneStateButton_, &QPushButton::clicked, this, [this] { onStartPlaneState(); });
  connect(startRosetteButton_, &QPushButton::clicked, this, [this] { onStartRosette(); });
  connect(startGaugesButton_, &QPushButton::clicked, this, [this] { onStartGauges(); });
}

void OpeningWindow::onStartPlaneState() {
  // ShowDefaults runs on every start, before the modal show.
  planeState_->ShowDefaults();
  ShowModally(planeState_);
}

void OpeningWindow::onStartRosette() {
  rosette_->ShowDefaults();
  ShowModally(rosette_);
}

void OpeningWindow::onStartGauges() {
  gauges_->ShowDefaults();
  ShowModally(gauges_);
}

// Start returns the window it just showed. It returns nullptr only for a value outside the three
// enumerators, and in that case shows no window.
CalculatorWindow* OpeningWindow::Start(Calculator calculator) {
  switch (calculator) {
    case Calculator::PlaneState:
      onStartPlaneState();
      return planeState_;
    case Calculator::Rosette:
      onStartRosette();
      return rosette_;
    case Calculator::Gauges:
      onStartGauges();
      return gauges_;
  }
  return nullptr;
}

}  // namespace planestate
