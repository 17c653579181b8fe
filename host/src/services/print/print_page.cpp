/*
 * Turns the page-setup arguments into a sheet with a paper name, sizes in millimetres and a
 * landscape flag. The paper text picks the branch: a named sheet has fixed sizes, and any other
 * text must parse as a roll's width. Both branches fill in the upright sizes, and a single swap at
 * the end lays the sheet on its side.
 */
#include "services/print/print_page.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "bridge/message.h"

namespace vorna::services::print {
namespace {

// Both ends of these ranges are allowed. The error texts below spell out 20, 300 and 5000
// themselves, so they must change along with the constants.
constexpr double kMinRollMm = 20;
constexpr double kMaxRollMm = 300;
constexpr double kMaxHeightMm = 5000;
constexpr double kDefaultRollHeightMm = 297;

// "72mm" or "79.5mm": the width of a roll, nullopt for anything else.
std::optional<double> roll_width(std::string_view paper) {
  if (!paper.ends_with("mm")) return std::nullopt;
  paper.remove_suffix(2);
  if (paper.empty() || paper.front() == '+' || paper.front() == '-') return std::nullopt;
  double width = 0;
  auto [end, ec] =
      std::from_chars(paper.data(), paper.data() + paper.size(), width, std::chars_format::fixed);
  // The whole text must be consumed: in "1e2mm" the fixed format stops at the "e", so it is no
  // width.
  if (ec != std::errc() || end != paper.data() + paper.size()) return std::nullopt;
  // from_chars also reads "nan", which would slip through both range comparisons.
  if (!std::isfinite(width) || width < kMinRollMm || width > kMaxRollMm) return std::nullopt;
  return width;
}

}  // namespace

platform::PrintPage read_print_page(const bridge::Args& args) {
  const std::string paper = args.str("paper");
  const std::optional<std::string> orientation = args.opt_str("orientation");
  if (orientation && *orientation != "portrait" && *orientation != "landscape")
    args.fail("orientation", "must be \"portrait\" or \"landscape\"");
  bool landscape = orientation && *orientation == "landscape";

  platform::PrintPage page;
  if (paper == "A4" || paper == "A5" || paper == "A5L") {
    if (paper == "A5L") {
      if (orientation && !landscape) args.fail("orientation", "A5L is a landscape paper");
      landscape = true;
    }
    page.paper = paper == "A4" ? "A4" : "A5";
    page.width_mm = paper == "A4" ? 210 : 148;
    page.height_mm = paper == "A4" ? 297 : 210;
    if (args.has("heightMm")) args.fail("heightMm", "is given only with a roll's width");
  } else if (const std::optional<double> width = roll_width(paper)) {
    if (landscape) args.fail("orientation", "a roll prints portrait only");
    page.paper = paper;
    page.width_mm = *width;
    page.height_mm = kDefaultRollHeightMm;
    if (args.has("heightMm")) {
      const double height = args.number("heightMm");
      if (!std::isfinite(height) || height < 1 || height > kMaxHeightMm)
        args.fail("heightMm", "must be a height from 1 to 5000 millimetres");
      page.height_mm = height;
    }
  } else {
    args.fail("paper", "must be \"A4\", \"A5\", \"A5L\" or a roll's width from 20mm to 300mm");
  }
  // A5L comes here as 148 by 210 and leaves as 210 by 148. Rolls never swap, since landscape was
  // refused for them.
  if (landscape) std::swap(page.width_mm, page.height_mm);
  page.landscape = landscape;
  return page;
}

}  // namespace vorna::services::print
