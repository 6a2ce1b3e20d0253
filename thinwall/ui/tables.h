#pragma once
// What the window's tables share: their look, their cells and headers, and
// their widths.
#include <QTableWidget>
#include <span>
#include <string>

namespace thinwall {

inline constexpr int kRowHeight = 18;
// The narrowest columns of the segment table and of the result tables; a
// column widens for its texts.
inline constexpr int kSegmentColumnWidth = 38;
inline constexpr int kResultColumnWidth = 40;

// The window's font, rows of one height, no row numbers, Tab from cell to
// cell; cells typed into new rows take the table's font.
void SetUpTable(QTableWidget* table, const char* name, int columnWidth);
QTableWidgetItem* NewCell(const QTableWidget* table, const std::string& text);
void SetHeader(QTableWidget* table, std::span<const std::string> captions);
// Captions of the core's tables, in the user's language.
void SetCaptionHeader(QTableWidget* table, std::span<const std::string> captions);
// Wide enough for its header and every cell, never narrower than `least`.
void FitColumn(QTableWidget* table, int column, int least);
// Every column in view without scrolling sideways: the table is as wide as
// its columns, its frame and its vertical scroll bar.
void ShowEveryColumn(QTableWidget* table);

}  // namespace thinwall
