/*
 * Builds a fixed grid of five dimension rows once, and ShowShape relabels, renames, shows or hides
 * those rows for whichever template is picked. What was typed is kept per template index in
 * typed_, saved just before the shown index changes, so returning to a shape brings its texts
 * back. The preview redraws from Shape() and Texts() on every keystroke. onFill turns those texts
 * into a table through BuildTemplate and hands it to fill_ only when no dimension was refused.
 */
#include "thinwall/ui/template_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/core/catalogue.h"
#include "common/core/faults.h"
#include "common/core/numbers.h"
#include "common/qt/fault_boundary.h"
#include "common/qt/form.h"
#include "common/qt/qt_canvas.h"
#include "thinwall/core/section_table.h"

namespace thinwall {

TemplateDialog::TemplateDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("templateDialog"));
  setWindowTitle(tr("Modelo de seção"));
  setFont(resmat::UiFont(8));
  resmat::SetBackground(this, resmat::colors::BtnFace);

  QLabel* shapeCaption = resmat::MakeLabel(this, "templateShapeLabel", tr("&Modelo"),
                                           resmat::Look{8, true, resmat::colors::ActiveCaption});
  shapes_ = new QComboBox(this);
  shapes_->setObjectName(QStringLiteral("templateShape"));
  for (const SectionTemplate& shape : SectionTemplates())
    shapes_->addItem(resmat::ToQ(resmat::Translate(shape.caption)));
  shapeCaption->setBuddy(shapes_);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  for (int i = 0; i < kMostDimensions; ++i) {
    Row& row = rows_[static_cast<std::size_t>(i)];
    // Names stay empty here; ShowShape names each row after the key it shows.
    row.key = resmat::MakeLabel(this, "", {}, resmat::Look{8, true, resmat::colors::ActiveCaption});
    row.box = resmat::MakeEdit(this, "", 8);
    row.caption = resmat::MakeLabel(this, "", {});
    row.key->setBuddy(row.box);
    grid->addWidget(row.key, i, 0, Qt::AlignRight);
    grid->addWidget(row.box, i, 1);
    grid->addWidget(row.caption, i, 2);
    // preview_ is created further down. This handler first runs when ShowShape sets the box texts
    // at the end of the constructor, and by then preview_ exists.
    connect(row.box, &QLineEdit::textChanged, this, [this] { preview_->update(); });
  }
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(kMostDimensions, 1);

  preview_ = new resmat::FigureBox(this, "templatePreview", resmat::colors::Aqua);
  // The size of the main window's still drawing: the section looks the same in both.
  preview_->setFixedSize(kStillArea.width, kStillArea.height);
  // Shape() indexes by shown_, which ShowShape sets in the constructor, before the dialog is
  // shown.
  preview_->SetDrawer([this](resmat::Canvas& c) {
    DrawTemplatePreview(c, Shape(), Texts(), {preview_->width(), preview_->height()});
  });

  const resmat::Look bold{8, true};
  fillButton_ = resmat::MakeButton(this, "fillButton", tr("&Preencher a tabela"),
                                   resmat::ButtonKind::Yes, bold);
  // As the default button, it is pressed by Enter in a dimension box.
  fillButton_->setDefault(true);
  cancelButton_ =
      resmat::MakeButton(this, "cancelButton", tr("Cancelar"), resmat::ButtonKind::Close, bold);
  connect(fillButton_, &QPushButton::clicked, this, [this] { onFill(); });
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* shapeRow = new QHBoxLayout;
  shapeRow->addWidget(shapeCaption);
  shapeRow->addWidget(shapes_);
  shapeRow->addStretch();
  auto* inputs = new QVBoxLayout;
  inputs->addLayout(shapeRow);
  inputs->addSpacing(8);
  inputs->addLayout(grid);
  auto* stage = new QHBoxLayout;
  stage->addLayout(inputs, 1);
  stage->addSpacing(8);
  stage->addWidget(preview_, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(fillButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(stage);
  layout->addSpacing(4);
  layout->addLayout(buttons);
  // The dialog takes its layout's size and follows it as rows are hidden or shown.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Tab runs through all five boxes; hidden boxes cannot take the focus and are passed over.
  QWidget* previous = shapes_;
  for (const Row& row : rows_) {
    setTabOrder(previous, row.box);
    previous = row.box;
  }
  setTabOrder(previous, fillButton_);
  setTabOrder(fillButton_, cancelButton_);

  connect(shapes_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // The index is -1 when the combo box has no current item.
    if (index >= 0) ShowShape(SectionTemplates()[static_cast<std::size_t>(index)].name);
  });
  ShowShape(SectionTemplates().front().name);
}

void TemplateDialog::ShowShape(const std::string& name) {
  const std::vector<SectionTemplate>& all = SectionTemplates();
  int index = 0;
  while (index < static_cast<int>(all.size()) && all[static_cast<std::size_t>(index)].name != name)
    ++index;
  if (index == static_cast<int>(all.size())) return;
  // The texts are saved before shown_ changes, since Texts() reads the boxes by the shape now on
  // view. On the first call shown_ is -1 and there is nothing to save.
  if (shown_ >= 0) typed_[shown_] = Texts();
  shown_ = index;
  const SectionTemplate& shape = all[static_cast<std::size_t>(index)];
  // A shape's first visit takes its example values, localized for the user's decimal separator.
  if (!typed_.count(index)) {
    TemplateTexts example;
    for (std::size_t i = 0; i < shape.dimensions.size(); ++i)
      example[shape.dimensions[i].key] = resmat::LocalizeDefault(shape.example[i]);
    typed_[index] = example;
  }
  const TemplateTexts& texts = typed_[index];
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    // A shape with three dimensions uses rows 0 to 2 and hides rows 3 and 4.
    const bool used = i < shape.dimensions.size();
    row.key->setVisible(used);
    row.box->setVisible(used);
    row.caption->setVisible(used);
    if (!used) continue;
    const TemplateDimension& d = shape.dimensions[i];
    const QString key = resmat::ToQ(d.key);
    row.key->setText(key);
    row.key->setObjectName(QStringLiteral("dimensionLabel_") + key);
    row.box->setObjectName(QStringLiteral("dimension_") + key);
    row.caption->setObjectName(QStringLiteral("dimensionCaption_") + key);
    const QString caption = resmat::ToQ(resmat::Translate(d.caption));
    row.caption->setText(caption);
    row.box->setToolTip(caption);
    row.box->setText(resmat::ToQ(texts.at(d.key)));
  }
  // A change of index emits currentIndexChanged, which runs ShowShape again for the same shape.
  // When ShowShape is called from that signal, the index already matches.
  if (shapes_->currentIndex() != index) shapes_->setCurrentIndex(index);
  preview_->update();
}

const SectionTemplate& TemplateDialog::Shape() const {
  return SectionTemplates()[static_cast<std::size_t>(shown_)];
}

QLineEdit* TemplateDialog::Box(const std::string& key) const {
  // Row i holds dimension i of the shape on view, so the matching index is also the row.
  const SectionTemplate& shape = Shape();
  for (std::size_t i = 0; i < shape.dimensions.size(); ++i)
    if (key == shape.dimensions[i].key) return rows_[i].box;
  return nullptr;
}

TemplateTexts TemplateDialog::Texts() const {
  TemplateTexts texts;
  const SectionTemplate& shape = Shape();
  for (std::size_t i = 0; i < shape.dimensions.size(); ++i)
    texts[shape.dimensions[i].key] = resmat::ToStd(rows_[i].box->text());
  return texts;
}

bool TemplateDialog::onFill() {
  SectionFile table;
  try {
    table = BuildTemplate(Shape(), Texts());
  } catch (const PlacedFault& fault) {
    resmat::ReportFault(this, resmat::ToQ(fault.what()));
    // When the key is not a box of this shape, only the message is shown.
    if (QLineEdit* box = Box(fault.Where().key)) {
      box->setFocus(Qt::OtherFocusReason);
      box->selectAll();
    }
    return false;
  }
  // The dialog is accepted only when Guarded returns true. With no fill_ set, nothing is handed
  // over.
  const bool filled = resmat::Guarded(this, [&] {
    if (fill_) fill_(table);
  });
  if (filled) accept();
  return filled;
}

}  // namespace thinwall
