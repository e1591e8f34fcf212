#pragma once
// The report page on the office computer: today's and all-time figures of the report of the
// day, row by row, and a plot of the cash (bars) and the points (dots) over the last game hours.
// Rows, bars and dots are copies of the scene's templates, made once and filled while the page
// is shown.

#include <vector>

#include "platform/core/object.h"
#include "platform/ui/text.h"

namespace ih {

class GymReport;

namespace terms {
inline constexpr const char* ReportPlotEmpty = "Report plot empty";
}  // namespace terms

class ReportPage : public ComponentOf<ReportPage> {
 public:
  static constexpr const char* kTypeName = "ReportPage";

  Ref<Object> panel;            // the page: filled only while it is shown
  Ref<Text> clockText;          // the game time now
  Ref<Object> rowTemplate;      // a row: a label, today's figure and the all-time figure
  Ref<Object> rows;             // where the rows go, the first at the top
  float rowSpacing = 44.0f;     // reference pixels from one row to the next
  Ref<Object> plot;             // the plot's area; bars and dots stand on its bottom edge
  Ref<Object> barTemplate;      // the cash of one game hour
  Ref<Object> dotTemplate;      // the points of one game hour
  Ref<Text> plotTop;            // the cash at the top of the plot
  Ref<LocalizedText> plotNote;  // says there is nothing to plot yet

  // How many rows the page shows.
  static int RowCount();

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void MakeRows();
  void MakePlot();
  void FillRows(const GymReport& report);
  void FillPlot(const GymReport& report);

  struct Row {
    Ref<LocalizedText> label;
    Ref<Text> today;
    Ref<Text> all;
  };
  std::vector<Row> rows_;
  std::vector<Ref<Object>> bars_;
  std::vector<Ref<Object>> dots_;
};

}  // namespace ih
