#pragma once
// The Mohr window both programs share: Mohr's three circles of the state of
// the calculator's last finished calculation.
#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "common/core/canvas.h"
#include "common/qt/figure_box.h"
#include "common/qt/figure_saver.h"
#include "triax/core/mohr_three_circles.h"

namespace triax {

// What the figure area says while there is no finished calculation to draw
// (shown through MohrWindow::tr()).
inline constexpr const char* kNothingToDraw =
    QT_TRANSLATE_NOOP("triax::MohrWindow", "Nenhum cálculo concluído: clique em \"Calcular\".");

// The circles of `state` in an area of the given size, or with none the
// sentence above, centred.
void DrawMohrFigure(resmat::Canvas& canvas, const std::optional<TriaxialStateData>& state,
                    resmat::Size area = {kMohrWidth, kMohrHeight});

class MohrWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(triax::MohrWindow)

 public:
  explicit MohrWindow(QWidget* parent);

  void SetState(const std::optional<TriaxialStateData>& state);
  const std::optional<TriaxialStateData>& state() const { return state_; }
  resmat::FigureBox* figure() const { return figure_; }
  resmat::FigureSaver* figureSaver() const { return saver_; }

  void onReturn();  // "&Retornar"

 private:
  resmat::FigureBox* figure_ = nullptr;
  QPushButton* returnButton_ = nullptr;
  resmat::FigureSaver* saver_ = nullptr;
  std::optional<TriaxialStateData> state_;
};

}  // namespace triax
