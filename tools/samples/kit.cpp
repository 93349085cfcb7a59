// The theme and the widget kit on one sheet, and a popup and a page as screens are made from them.
#include "foundation/ui/kit.h"

#include "foundation/ui/form_base.h"
#include "foundation/ui/kit/paints.h"

namespace brawlora::samples {
namespace {

constexpr Vec2 kSampleButton{140, 44};
constexpr float kSheetGap = 8;
constexpr float kSwatchWidth = 130;
/// The smallest text that the game shows.
constexpr theme::Type kLegend = theme::kNote.Sized(14).Wrapped(false);

/// The heights of the sheet's four bands, which fill 720 with the margins and gaps; the second takes what is left.
constexpr float kHeaderHeight = 70;
constexpr float kLowerHeight = 104;
constexpr float kBottomHeight = 190;

struct Swatch {
  const char* name;
  Color color;
};

/// The theme's colours, named by what they are for.
constexpr Swatch kSwatches[] = {
    {"Ink", theme::kInk},       {"Night", theme::kNight},  {"Panel", theme::kPanel},    {"Edge", theme::kEdge},
    {"Muted", theme::kMuted},   {"Primary", theme::kGold}, {"Secondary", theme::kBlue}, {"Purchase", theme::kGreen},
    {"Video", theme::kViolet},  {"Danger", theme::kRed},   {"Disabled", theme::kGrey},  {"Ki", theme::kKi},
    {"Health", theme::kHealth}, {"Ember", theme::kEmber},  {"Dusk", theme::kDusk},      {"Sun", theme::kSun},
};

// Every group is a titled inset that fills the height of its band, so that neighbours end on one
// line whatever they hold.
View Group(const char* title, const Views& content) {
  return kit::Inset({kit::Text(title, theme::kOverline.Left()).FillWidth(), Column(8, content).Grow().FillWidth()}, 6)
      .Padding(8)
      .FillHeight();
}

View Labelled(View shown, const char* legend) { return Column(2, {shown, kit::Text(legend, kLegend)}); }

// Sixteen swatches in 8 columns make two rows: 2 * 34 + 2 = 70, the header's height. Across, 8 *
// 130 + 7 * 6 = 1082, with the logo's 170 and a gap of 8, fills the 1260 inside the sheet's
// margins. A further row of swatches needs a taller header.
View Header() {
  Views swatches;
  for (const auto& [name, color] : kSwatches) {
    // The hex code is read from the colour itself, so it can't drift from the swatch when the
    // theme changes.
    swatches.push_back(Row(6, {View().Size(30, 30).With<kit::Face>(kit::paints::Well, color),
                               Column(0, {kit::Text(name, kLegend.Colored(kWhite).Left()).FillWidth(),
                                          kit::Text(color.ToHex(), kLegend.Left()).FillWidth()})
                                   .Grow()})
                           .Width(kSwatchWidth));
  }
  const View logo = ui::Image(Picture("logo")).Size(166, 46);
  return Row(kSheetGap,
             {Column(0, {logo, kit::Text("Style sheet", theme::kOverline.Colored(theme::kMuted))}).Width(170),
              Grid(8, {kSwatchWidth, 34}, {6, 2}, swatches)});
}

// Shows the style on a sample and its size as a whole number at the right; the sample grows to
// fill what the number leaves.
View TypeSample(const char* text, const theme::Type& type) {
  return Row(6, {kit::Text(text, type.Left()).Grow(),
                 kit::Text(std::to_string(static_cast<int>(type.size)), kLegend.Right()).Width(26)})
      .FillWidth();
}

View TypeGroup() {
  return Group("Type: M PLUS 1 Black",
               {Column(0, {TypeSample("K.O.", theme::kDisplay), TypeSample("Title", theme::kTitle),
                           TypeSample("Heading", theme::kHeading), TypeSample("Value 4.800", theme::kValue),
                           TypeSample("Body, tiếng Việt", theme::kBody), TypeSample("Note, 日本語", theme::kNote),
                           TypeSample("Legend, smallest", kLegend)})
                    .FillWidth()});
}

View ButtonGroup() {
  // A plain primary button, switched off through its component once built, so that it shows what
  // `interactable` does to the look.
  const View disabled = kit::Button(Tone::Primary, Caption{"common.claim"}, {}, kSampleButton);
  disabled.Object().Get<Button>()->interactable = false;
  // A grid cell is 20 taller than its button, to hold the gap and the legend under it, and two
  // columns take 2 * 140 + 18 = 298.
  return Group("Buttons",
               {Grid(2, {kSampleButton.x, kSampleButton.y + 20}, {18, 4},
                     {Labelled(kit::Button(Tone::Primary, Key::Play, {}, kSampleButton), "Primary"),
                      Labelled(kit::Button(Tone::Secondary, Key::Hero, {}, kSampleButton).Children({kit::Badge("2")}),
                               "Secondary"),
                      Labelled(kit::Button(Tone::Purchase, "coin", "4.800", {}, kSampleButton), "Purchase"),
                      Labelled(kit::Button(Tone::Video, "video", Key::Free, {}, kSampleButton), "Video"),
                      Labelled(disabled, "Disabled"),
                      Labelled(kit::Button(Tone::Danger, Key::Cancel, {}, kSampleButton), "Danger")}),
                kit::PriceButton(Tone::Primary, Key::Upgrade, "coin", "4.800", {}, {290, 50})});
}

// The frame sits in the group as an ordinary view, without the mounting that `SamplePopup` does,
// so it can be judged beside the other widgets.
View PopupGroup() {
  const Vec2 size{116, 40};
  return Group(
      "Popup",
      {kit::PopupFrame(
          {.title = "Victory", .onClose = Handler{}, .width = 312},
          {kit::Stars(3, 3, 24),
           kit::RewardRow({{"coin", "850"}, {"soul_6", "×2", theme::kViolet}, {"pvp_coin", "40", theme::kGreen}}, 52),
           Row(14, {kit::Button(Tone::Secondary, Key::Get, {}, size),
                    kit::Button(Tone::Video, "video", "×2", {}, size)})})});
}

// The state is set on the widget behind the view. The returned view still stands for the same
// tile, so a caller can go on to add children, as the ready tile does with its badge.
View TileIn(kit::TileWidget::State state, const char* icon, const char* amount, Color color) {
  const View tile = kit::Tile(icon, amount, color, 60);
  tile.Object().Get<kit::TileWidget>()->SetState(state);
  return tile;
}

View TabsGroup() {
  using State = kit::TileWidget::State;
  // Filled by `Bind` while the views below are made, so they can be used only after that.
  Ref<kit::BarWidget> health, ki;
  // The gold bar's text and fill are given separately and have to agree: 13 / 20 is 0.65.
  const View group = Group(
      "Tabs, toggle, badge, bar, tiles",
      {kit::Tabs({{"Daily", {}}, {"Weekly", {}}, {"Event", {}}}, {104, 40}).Children({kit::Badge("", theme::kRed, 14)}),
       Row(8, {kit::Toggle({}, true), kit::Toggle({}), kit::Pill("3"), kit::Pill("NEW")}),
       Row(8, {kit::Bar(theme::kGold, {266, 24}, 0.65f, "13 / 20"), kit::Icon("chest", 40)}),
       Column(6,
              {kit::Bar(theme::kHealth, {300, 20}, 0.5f).Bind(health), kit::Bar(theme::kKi, {300, 12}, 0.4f).Bind(ki)}),
       Row(10, {TileIn(State::Normal, "coin", "500", theme::kBlue),
                TileIn(State::Ready, "gift", "×1", theme::kGold).Children({kit::Badge()}),
                TileIn(State::Claimed, "coins_3", "200", theme::kBlue),
                TileIn(State::Locked, "chest", "", theme::kViolet)})});
  // A trail of 0.7 reaches past the fill of 0.5, so that the part between them shows.
  health->trail = 0.7f;
  ki->segments = 10;
  return group;
}

View CurrencyGroup() {
  const auto currency = [](const char* icon, const char* name) { return Labelled(kit::Icon(icon, 40), name); };
  return Group("Currency", {Row(8, {currency("coin", "Coin"), currency("pvp_coin", "PvP coin"), currency("gem", "Gem"),
                                    currency("ticket", "Ticket")})});
}

View SoulGroup() {
  Views tiers;
  // The icon's name is built from the tier, so there has to be a picture for every number from 1
  // to 10.
  for (int tier = 1; tier <= 10; ++tier) {
    tiers.push_back(
        Labelled(kit::Icon("soul_" + std::to_string(tier), 40), ("Tier " + std::to_string(tier)).c_str()).Grow());
  }
  return Group("Souls", {Row(4, tiers).FillWidth()});
}

// The texts in the middle grow, which pushes the action to the right edge.
View SkillRow(const char* icon, Color color, Key name, const char* note, View action) {
  return Row(12, {kit::Medallion(icon, color, 46),
                  Column(0, {kit::Text(name, theme::kValue.Sized(18).Left()).FillWidth(),
                             kit::Text(note, kLegend.Left()).FillWidth()})
                      .Grow(),
                  action})
      .FillWidth();
}

View PanelGroup() {
  return Group("Panel", {kit::Panel({SkillRow("power1_0", theme::kKi, Key::EnergyWave, "A beam across the arena",
                                              kit::IconButton(Tone::Purchase, "up", {}, 40))})
                             .Padding({12, 4})
                             .FillWidth()});
}

View InputGroup() {
  return Group("Inputs", {kit::Dropdown({"English", "Español"}, {}, {230, 46}),
                          kit::TextInput("name", Key::EnterName, {230, 46})});
}

View StandingGroup() {
  // As in `TabsGroup`, the labels can be reached only once `Bind` has run, so the amounts are set
  // after the group is made.
  Ref<Label> coins, pvpCoins;
  const View group = Group(
      "Wallets and ranks",
      {Row(16, {kit::Wallet("coin", Handler{}, 190).Bind(coins), kit::Wallet("pvp_coin", {}, 140).Bind(pvpCoins)}),
       Row(4, {kit::RankBadge("C", 54), kit::RankBadge("B", 54), kit::RankBadge("A", 54), kit::RankBadge("S", 54),
               kit::RankBadge("SS", 54), kit::RankBadge("SSL", 54)})});
  coins->SetText("128.450");
  pvpCoins->SetText("2.360");
  return group;
}

View IconGroup() {
  return Group("Icon buttons",
               {Row(14, {kit::BackButton({}), kit::IconButton(Tone::Dark, "gear", {}, 52), kit::CloseButton({}, 46),
                         kit::Spinner(40)}),
                Row(14, {kit::ShortcutButton("shop", Key::Shop, {}, 56), kit::LinkButton(Key::NoThank, {})})
                    .AlignItems(Align::Start)});
}

// The card holds the same kind of row as `PanelGroup`, so that the two surfaces can be compared
// with like content.
View SurfaceGroup() {
  return Group("Cards and notices",
               {kit::Card(theme::kEdge, {SkillRow("power2_0", theme::kViolet, Key::Ultimate, "From level 5",
                                                  kit::Button(Tone::Purchase, "coin", "950", {}, {112, 42}))})
                    .Padding({12, 4})
                    .FillWidth(),
                Row(16, {kit::Notice(Key::NotEnoughKI), kit::PriceLabel("gem", "120", 20)})});
}

// Closes from the frame or from the first button, both through `Close`. The video button has an
// empty handler and is there for its look and pulse.
class SamplePopup : public FormBase {
  void Build() override {
    MountPopup(kit::PopupFrame(
        {.title = Key::Reward, .onClose = HANDLER(Close)},
        {kit::Text(Key::Wanttogetbonusreward), Stack({kit::Rays(300), kit::Tile("coin", "850", theme::kBlue, 120)}),
         Row(theme::kGapLarge, {kit::Button(Tone::Secondary, Key::Get, HANDLER(Close)),
                                kit::Button(Tone::Video, "video", "×2", {}).With<kit::Pulse>()})}));
  }
};

class SamplePage : public FormBase {
  // Static, so that it can be passed to `Repeat` as a plain function. The index picks the tile's
  // colour, so `kSoulTiers` needs an entry for each of the eight rows.
  static View OfferRow(int index) {
    return kit::Card(theme::kEdge,
                     {Row(theme::kGap, {kit::Tile("chest", "×1", theme::kSoulTiers[index], 72),
                                        kit::Text(Key::SpecialPack, theme::kValue.Left()).Grow(),
                                        kit::Button(Tone::Purchase, "coin", "4.800", {}, theme::kSmallButton)})
                          .FillWidth()})
        .FillWidth();
  }

  void Build() override {
    // The heading and the divider stay put; only the text under them scrolls, however long it is.
    const View rules = kit::Panel({kit::Text(Key::RulesHowPlay, theme::kHeading), kit::Divider(),
                                   kit::ScrollArea(kVertical, kit::Text(Key::Rules, theme::kBody.Left()))});
    // The rules keep a fixed width of 360 and the full height; the offers scroll on their own
    // beside them.
    MountPage(kit::Page(
        {.title = Key::Shop, .onBack = HANDLER(Close), .corner = {kit::Wallet("coin", Handler{})}},
        {Row(theme::kGapLarge, {rules.Width(360).FillHeight(), kit::ScrollList(kVertical, 12, Repeat(8, OfferRow))})
             .Fill()}));
  }
};

}  // namespace

void BuildKit() {
  // One growing group in each band takes what the fixed widths leave. Here that is 1260 - 230 -
  // 318 - 330 - 3 * 8 = 358 for the tabs, which has to hold bars 300 wide inside the group's
  // padding.
  const View middle =
      Row(kSheetGap, {TypeGroup().Width(230), ButtonGroup().Width(318), PopupGroup().Width(330), TabsGroup().Grow()});
  const View lower = Row(kSheetGap, {CurrencyGroup().Width(230), SoulGroup().Grow(), PanelGroup().Width(352)});
  const View bottom = Row(
      kSheetGap, {InputGroup().Width(248), StandingGroup().Width(362), IconGroup().Width(280), SurfaceGroup().Grow()});
  // The margins of 10 and three gaps of 8 leave the middle band 720 - 20 - 24 - 70 - 104 - 190 =
  // 312. Raising the height of another band takes it from there.
  Stack({kit::Backdrop(),
         Column(kSheetGap, {Header().Height(kHeaderHeight), middle.FillWidth().Grow(),
                            lower.FillWidth().Height(kLowerHeight), bottom.FillWidth().Height(kBottomHeight)})
             .Fill(10)})
      .Fill()
      .AttachTo(Canvas::Create().Owner());
}

void BuildPage() { CreateForm<SamplePage>(Canvas::Create().Owner()).Open(); }

// The page opens first, so that the popup is seen over a full screen. Each form gets a canvas of
// its own.
void BuildPopup() {
  BuildPage();
  CreateForm<SamplePopup>(Canvas::Create().Owner()).Open();
}

}  // namespace brawlora::samples
