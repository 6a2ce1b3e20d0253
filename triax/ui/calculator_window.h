#pragma once
// The calculator window of either program: the input boxes, "Calcular", the
// result boxes, and the way to the graphics window.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "common/core/headless.h"
#include "triax/core/mohr_three_circles.h"
#include "triax/core/program.h"

namespace triax {

class TForm2;

class TForm1 : public QWidget {
 public:
  TForm1(Program program, QWidget* parent);
  void SetGraphicsWindow(TForm2* graphics) { graphics_ = graphics; }

  // Writes the default inputs; the opening window calls it when it shows the
  // calculator (returning from the graphics window keeps what the user typed).
  void FormActivate();
  void Button1Click();  // "Calcular"
  void Button2Click();  // "Gráficos"
  void BitBtn1Click();  // "&Retornar"
  void BitBtn2Click();  // "&Fechar"

  // What the three circles are drawn from: the boxes' texts as they stand.
  TriaxialStateData StateData() const;
  Program program() const { return program_; }

  QFrame* Panel1 = nullptr;
  std::array<QLineEdit*, 38> Edit{};  // Edit[1] .. Edit[37]; unused numbers stay null
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 private:
  void WriteResults(const resmat::ResultTexts& results);

  Program program_;
  TForm2* graphics_ = nullptr;
};

}  // namespace triax
