// Index: the rows' figures; making the page; filling it; fields.
#include "core/report_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/gym_report.h"
#include "core/ui_button.h"
#include "core/ui_rows.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_layout.h"

namespace ih {

namespace {

// ---- The rows' figures -----------------------------------------------------------------------

// Money that went out is shown as the amount spent.
int SpentOn(const DayFigures& figures, CashKind kind) {
  // Spending is summed as negative changes, so a total of -250 is shown as 250.
  return -figures.Of(kind);
}

// One line of the report: the translation term of its label and how to read its figure. The same
// function serves both columns, called once with today's figures and once with the all-time ones.
struct RowOf {
  const char* term;
  int (*figure)(const DayFigures&);
};

// The order here is the order on the page. MakeRows and FillRows both go by index into this table,
// so a new line needs only a new entry, and RowCount follows by itself.
const std::array kRows = {
    RowOf{"Report plan basic", [](const DayFigures& f) { return f.plans[0]; }},
    RowOf{"Report plan plus", [](const DayFigures& f) { return f.plans[1]; }},
    RowOf{"Report plan premium", [](const DayFigures& f) { return f.plans[2]; }},
    RowOf{"Report turned away", [](const DayFigures& f) { return f.turnedAway; }},
    RowOf{"Report protein sales", [](const DayFigures& f) { return f.proteinSales; }},
    RowOf{"Report earned memberships", [](const DayFigures& f) { return f.Of(CashKind::Membership); }},
    RowOf{"Report earned protein", [](const DayFigures& f) { return f.Of(CashKind::ProteinSale); }},
    RowOf{"Report earned videos", [](const DayFigures& f) { return f.Of(CashKind::Reward); }},
    RowOf{"Report spent machines", [](const DayFigures& f) { return SpentOn(f, CashKind::Machines); }},
    RowOf{"Report spent decoration", [](const DayFigures& f) { return SpentOn(f, CashKind::Decoration); }},
    RowOf{"Report spent staff", [](const DayFigures& f) { return SpentOn(f, CashKind::Staff); }},
    RowOf{"Report spent boxes", [](const DayFigures& f) { return SpentOn(f, CashKind::Boxes); }},
    RowOf{"Report lost repairs", [](const DayFigures& f) { return SpentOn(f, CashKind::TurnedAway); }},
    RowOf{"Report spent other",
          [](const DayFigures& f) {
            // Each total may be near the limit of an int on its own, so the two are added with
            // saturation and cannot wrap round to a negative amount.
            return SaturatingAdd(SpentOn(f, CashKind::Billboard), SpentOn(f, CashKind::Expansion));
          }},
};

// Null when the row has too few children or the child has no such component; callers test the
// result before using it.
template <class T>
T* ChildWidget(Object& row, std::size_t index) {
  const std::vector<Object*> children = row.Children();
  return index < children.size() ? children[index]->Get<T>() : nullptr;
}

// An object without a RectLayout is left where it is.
void Place(Object& object, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  if (auto* layout = object.Get<RectLayout>()) {
    layout->anchor = anchor;
    layout->offset = offset;
    layout->size = size;
  }
}

}  // namespace

int ReportPage::RowCount() {
  return static_cast<int>(kRows.size());
}

// ---- Making the page -------------------------------------------------------------------------

// Made with the scene, so the rows count among what the scene holds from its start.
void ReportPage::OnCreate() {
  MakeRows();
  MakePlot();
}

void ReportPage::MakeRows() {
  // With either missing, no rows are made and FillRows has nothing to do; the clock and the plot
  // still work.
  if (!rowTemplate || !rows) return;
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    Object& row = SpawnRow(GetWorld(), *rowTemplate, *rows, static_cast<int>(i), rowSpacing, "ReportRow",
                           {"ReportLabel", "ReportToday", "ReportAll"});
    // Children are taken by position, in the order of the names given above: label, today, all
    // time. A change of order in the template has to be matched here.
    Row made{ChildWidget<LocalizedText>(row, 0), ChildWidget<Text>(row, 1), ChildWidget<Text>(row, 2)};
    // The label is set once, as its term does not change; only the two figures are written again
    // each frame.
    if (made.label) made.label->SetTerm(kRows[i].term);
    // Added even when some widgets are missing, so that rows_[i] keeps matching kRows[i].
    rows_.push_back(made);
  }
}

// Makes one bar and one dot for each sample the report can hold, once. FillPlot then only shows,
// hides and moves them, so nothing is spawned while the game runs.
void ReportPage::MakePlot() {
  if (!plot || !barTemplate || !dotTemplate) return;
  for (int i = 0; i < GymReport::kSamples; ++i) {
    Object& bar =
        GetWorld().Spawn(*barTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), plot.Get());
    bar.name = "ReportBar" + std::to_string(i);
    bars_.push_back(&bar);
    Object& dot =
        GetWorld().Spawn(*dotTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), plot.Get());
    dot.name = "ReportDot" + std::to_string(i);
    dots_.push_back(&dot);
  }
}

// ---- Filling it ------------------------------------------------------------------------------

void ReportPage::OnFrame() {
  const GymReport* report = GymReport::Report.Get();
  // The page is rebuilt from the report each frame, but only while its panel is visible; nothing
  // needs to tell it that a figure changed.
  if (!report || !panel || !panel->ActiveInScene()) return;
  if (clockText) clockText->SetText(report->TimeText(report->Clock()));
  FillRows(*report);
  FillPlot(*report);
}

void ReportPage::FillRows(const GymReport& report) {
  for (std::size_t i = 0; i < rows_.size() && i < kRows.size(); ++i) {
    if (Text* today = rows_[i].today.Get()) today->SetText(std::to_string(kRows[i].figure(report.Today())));
    if (Text* all = rows_[i].all.Get()) all->SetText(std::to_string(kRows[i].figure(report.AllTime())));
  }
}

// Works in two passes: the first finds the highest cash and the range of the points, the second
// places the bars and dots against them. The scale therefore follows the samples held now and
// shifts as old ones drop out.
void ReportPage::FillPlot(const GymReport& report) {
  const std::vector<GymReport::Sample>& samples = report.Samples();
  const RectLayout* area = plot ? plot->Get<RectLayout>() : nullptr;
  // The size used when the plot has no layout to measure.
  const glm::vec2 size = area ? area->size : glm::vec2(560.0f, 400.0f);
  // Starts at 1 because it divides the bar heights below: with no samples, or with cash at 0 or
  // less throughout, there is still no division by zero.
  int topCash = 1;
  // Both ends start from the first sample and not from 0, or a game with thousands of points would
  // have its whole rise squeezed into the top of the plot.
  int lowPoints = samples.empty() ? 0 : samples.front().points, highPoints = lowPoints;
  for (const GymReport::Sample& sample : samples) {
    topCash = std::max(topCash, sample.cash);
    lowPoints = std::min(lowPoints, sample.points);
    highPoints = std::max(highPoints, sample.points);
  }
  if (plotTop) plotTop->SetText(std::to_string(topCash));
  // The note stands in while there are fewer than two samples, too few to show any change.
  if (plotNote) SetShown(Ref<Object>(&plotNote->GetObject()), samples.size() < 2);
  // Divided by the full number of samples, not by how many there are, so bars keep their width and
  // the plot fills from the left: 560 across 12 samples gives about 46.7 each.
  const float step = size.x / static_cast<float>(GymReport::kSamples);
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    // Samples are held oldest first, so the oldest is on the left and unused places on the right
    // are hidden.
    const bool has = i < samples.size();
    SetShown(bars_[i], has);
    SetShown(dots_[i], has);
    if (!has) continue;
    // The middle of the sample's slot: with slots of 46.7, the first is at about 23.3 and the
    // second at 70. The bar and its dot share it.
    const float x = step * (static_cast<float>(i) + 0.5f);
    // Cash below 0 stands as a sliver on the bottom edge.
    const float cashHeight =
        std::max(4.0f, size.y * static_cast<float>(std::max(samples[i].cash, 0)) / topCash);
    // Raised by half its height so that the bar stands on the bottom edge. Cash of 500 against a
    // top of 1000, in a plot 400 high, gives a height of 200 and an offset of 100.
    Place(*bars_[i], {0.0f, 0.0f}, {x, cashHeight * 0.5f}, {step * 0.7f, cashHeight});
    // The points are drawn over their own range, so their rise shows even when it is small.
    const float share = highPoints > lowPoints ? static_cast<float>(samples[i].points - lowPoints) /
                                                     static_cast<float>(highPoints - lowPoints)
                                               : 0.5f;
    // Keeps a tenth of the height free above and below, so dots stay off the edges: at a height of
    // 400 the lowest sits at 40 and the highest at 360. When all samples have equal points the
    // share is 0.5 and the dots lie at 200, the middle.
    const float pointsAt = size.y * (0.1f + 0.8f * share);
    Place(*dots_[i], {0.0f, 0.0f}, {x, pointsAt}, {20.0f, 20.0f});
  }
}

// ---- Fields ----------------------------------------------------------------------------------

void ReportPage::Fields(FieldVisitor& v) {
  v.Visit("panel", panel);
  v.Visit("clockText", clockText);
  v.Visit("rowTemplate", rowTemplate);
  v.Visit("rows", rows);
  v.Visit("rowSpacing", rowSpacing);
  // Rows are set apart by this distance, so at 0 they would all lie on top of each other.
  v.Rule(rules::Above(0.0f));
  v.Visit("plot", plot);
  v.Visit("barTemplate", barTemplate);
  v.Visit("dotTemplate", dotTemplate);
  v.Visit("plotTop", plotTop);
  v.Visit("plotNote", plotNote);
}

}  // namespace ih
