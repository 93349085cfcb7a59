/*
 * Builds the shared pieces of the result screens as views, without deciding what they show.
 * Callers pass in their refs, which are bound to the parts that change, such as lit stars, mission
 * texts and figures. Lit stars start hidden, so a screen shows no success until its form switches
 * them on.
 */
#include "modes/results/result_layout.h"

#include "foundation/ui/kit.h"

namespace brawlora::results {
namespace {

constexpr float kTopStar = 62;
constexpr float kMissionStar = 34;
constexpr float kMissionWidth = 520;

/// A dim star with a lit one over it, which is the bound mark.
View Star(float size, Ref<GameObject>& lit) {
  // The dim star stays under the lit one and the stack has a fixed size, so lighting a star does
  // not shift its neighbours.
  return Stack({kit::Icon("star_empty", size), kit::Icon("star", size).Bind(lit).Hidden()}).Size(size);
}

}  // namespace

View Headline(const kit::Words& words, bool won) {
  const theme::Type type = won ? theme::kDisplay : theme::kDisplay.Colored(theme::Lighter(theme::kGrey, 0.5f));
  return Stack({kit::Glow(520, (won ? theme::kGold : theme::kEdge).WithAlpha(0.55f)), kit::Text(words, type)})
      .With<kit::PopIn>(0.1f);
}

View TopStars(Ref<GameObject>& grid, std::array<Ref<GameObject>, 3>& lit) {
  // The middle star is larger, 62 * 1.2 = 74.4, and is set off by 10 from the row.
  return Row(theme::kGapSmall,
             {Star(kTopStar, lit[0]), Star(kTopStar * 1.2f, lit[1]).Offset({0, 10}), Star(kTopStar, lit[2])})
      .Bind(grid);
}

View MissionList(Ref<GameObject>& grid, std::array<Ref<GameObject>, 3>& marks, std::array<Ref<Label>, 3>& texts) {
  return kit::Inset(Repeat(3,
                           [&](int i) {
                             // The index ties a row's star to its text, so both arrays must list
                             // the missions in the same order.
                             const auto at = static_cast<std::size_t>(i);
                             return Row(theme::kGap, {Star(kMissionStar, marks[at]),
                                                      kit::Text("", theme::kBody.Sized(18).Left())
                                                          .Bind(texts[at])
                                                          .Width(kMissionWidth - kMissionStar - theme::kGap)});
                           }),
                    theme::kGapSmall)
      .Width(kMissionWidth + 2 * theme::kGap)
      .Bind(grid);
}

View Figure(const kit::Words& caption, const kit::Art& icon, Ref<Label>& value, const Views& extras) {
  Views content{kit::Text(caption, theme::kOverline),
                Row(theme::kGapSmall, {kit::Icon(icon, 44), kit::Text("0", theme::kDisplay.Sized(40)).Bind(value)})};
  // Extras go below the number in the same column, in the order given; without them the figure is
  // just caption and value.
  content.insert(content.end(), extras.begin(), extras.end());
  return kit::Inset(content, theme::kGapSmall).Width(300);
}

}  // namespace brawlora::results
