// The widget kit on one sheet, and a popup and a page as screens are made from it.
#include "foundation/ui/kit.h"

#include "foundation/ui/form_base.h"

namespace brawlora::samples {
namespace {

constexpr Vec2 kSampleButton{146, 50};

View Group(const char* title, const Views& content) {
  return kit::Inset({kit::Text(title, theme::kOverline.Left()).FillWidth(), Column(12, content).Grow().FillWidth()}, 4)
      .Padding(12)
      .FillHeight();
}

View TypeGroup() {
  return Group("Type", {Column(0, {kit::Text("K.O.", theme::kDisplay), kit::Text("Title", theme::kTitle),
                                   kit::Text("Heading", theme::kHeading), kit::Text("Value 4.800", theme::kValue),
                                   kit::Text("Body, tiếng Việt"), kit::Text("Note, 日本語", theme::kNote)})
                            .AlignItems(Align::Start)});
}

View ButtonGroup() {
  const View disabled = kit::Button(Tone::Primary, Caption{"common.claim"}, {}, kSampleButton);
  disabled.Object().Get<Button>()->interactable = false;
  return Group("Buttons", {Grid(2, kSampleButton, {18, 18},
                                {kit::Button(Tone::Primary, Key::Play, {}, kSampleButton),
                                 kit::Button(Tone::Secondary, Key::Hero, {}, kSampleButton).Children({kit::Badge("2")}),
                                 kit::Button(Tone::Purchase, "coin", "4.800", {}, kSampleButton),
                                 kit::Button(Tone::Video, "video", Key::Free, {}, kSampleButton), disabled,
                                 kit::Button(Tone::Danger, Key::Cancel, {}, kSampleButton)}),
                           kit::PriceButton(Tone::Primary, Key::Upgrade, "coin", "4.800", {}, {310, 66})});
}

View PopupGroup() {
  const Vec2 size{124, 46};
  return Group(
      "Popup",
      {kit::PopupFrame(
          {.title = "Victory", .onClose = Handler{}, .width = 330},
          {kit::RewardRow({{"coin", "850"}, {"soul_6", "×2", theme::kViolet}, {"pvp_coin", "40", theme::kGreen}}, 70),
           Row(16, {kit::Button(Tone::Secondary, Key::Get, {}, size),
                    kit::Button(Tone::Video, "video", "×2", {}, size)})})});
}

View InputGroup() {
  return Group("Inputs", {kit::Tabs({{"Daily", {}}, {"Weekly", {}}}, {130, 44}),
                          Row(16, {kit::Toggle({}, true), kit::Toggle({})}), kit::Dropdown({"English", "Español"}, {}),
                          kit::TextInput("name", Key::EnterName, {260, 54})});
}

View TileIn(kit::TileWidget::State state, const char* icon, Color color) {
  const View tile = kit::Tile(icon, "500", color, 84);
  tile.Object().Get<kit::TileWidget>()->SetState(state);
  return tile;
}

View DisplayGroup() {
  using State = kit::TileWidget::State;
  Ref<kit::BarWidget> health, level;
  const View group = Group(
      "Tiles and bars",
      {Row(18, {TileIn(State::Normal, "coin", theme::kBlue),
                TileIn(State::Ready, "gift", theme::kGold).Children({kit::Badge()}),
                TileIn(State::Claimed, "coins_3", theme::kBlue), TileIn(State::Locked, "chest", theme::kViolet)}),
       View().Height(4), kit::Bar(theme::kGold, {390, 24}, 0.65f, "13 / 20"),
       kit::Bar(theme::kHealth, {390, 28}, 0.5f).Bind(health), kit::Bar(theme::kKi, {390, 12}, 0.4f).Bind(level),
       Row(16, {kit::Stars(2, 3), kit::Pill("NEW"), kit::Pill("-70%", theme::kGreen), kit::PriceLabel("gem", "120")})});
  health->trail = 0.7f;
  level->segments = 10;
  return group;
}

View StandingGroup() {
  return Group("Wallets and ranks", {Row(32, {kit::Wallet("coin", Handler{}), kit::Wallet("pvp_coin", {}, 140)}),
                                     Row(4, {kit::RankBadge("C"), kit::RankBadge("A"), kit::RankBadge("S"),
                                             kit::RankBadge("SS"), kit::RankBadge("SSL")}),
                                     Row(24, {kit::BackButton({}), kit::IconButton(Tone::Dark, "gear", {}),
                                              kit::ShortcutButton("wheel", Key::LuckyWheel, {}), kit::Spinner()}),
                                     View().Height(14)});
}

View SkillGroup() {
  const auto skill = [](const char* icon, Color color, Key name) {
    return Row(12, {kit::Medallion(icon, color, 60), kit::Text(name, theme::kValue.Left()).Grow(),
                    kit::IconButton(Tone::Purchase, "up", {}, 52)})
        .FillWidth();
  };
  return Group("Surfaces", {kit::Panel({skill("power1_0", theme::kKi, Key::EnergyWave)}).FillWidth(),
                            kit::Card(theme::kEdge, {skill("power2_0", theme::kViolet, Key::Ultimate)}).FillWidth(),
                            kit::Notice(Key::NotEnoughKI)});
}

class SamplePopup : public FormBase {
  void Build() override {
    MountPopup(kit::PopupFrame(
        {.title = Key::Reward, .onClose = HANDLER(Close)},
        {kit::Text(Key::TipsMerge), Stack({kit::Rays(300), kit::Tile("coin", "850", theme::kBlue, 120)}),
         Row(theme::kGapLarge, {kit::Button(Tone::Secondary, Key::Get, HANDLER(Close)),
                                kit::Button(Tone::Video, "video", "×2", {}).With<kit::Pulse>()})}));
  }
};

class SamplePage : public FormBase {
  static View OfferRow(int index) {
    return kit::Card(theme::kEdge,
                     {Row(theme::kGap, {kit::Tile("chest", "×1", theme::kSoulTiers[index], 72),
                                        kit::Text(Key::SpecialPack, theme::kValue.Left()).Grow(),
                                        kit::Button(Tone::Purchase, "coin", "4.800", {}, theme::kSmallButton)})
                          .FillWidth()})
        .FillWidth();
  }

  void Build() override {
    const View rules = kit::Panel({kit::Text(Key::RulesHowPlay, theme::kHeading), kit::Divider(),
                                   kit::ScrollArea(kVertical, kit::Text(Key::Rules, theme::kBody.Left()))});
    MountPage(kit::Page(
        {.title = Key::Shop, .onBack = HANDLER(Close), .corner = {kit::Wallet("coin", Handler{})}},
        {Row(theme::kGapLarge, {rules.Width(360).FillHeight(), kit::ScrollList(kVertical, 12, Repeat(8, OfferRow))})
             .Fill()}));
  }
};

}  // namespace

void BuildKit() {
  const View top =
      Row(10, {TypeGroup().Grow(), ButtonGroup().Width(350), PopupGroup().Width(380), InputGroup().Width(300)});
  const View bottom = Row(10, {DisplayGroup().Width(440), StandingGroup().Width(440), SkillGroup().Grow()});
  Stack({kit::Backdrop(), Column(10, {top.FillWidth().Grow(), bottom.FillWidth().Grow()}).Fill(12)})
      .Fill()
      .AttachTo(Canvas::Create().Owner());
}

void BuildPage() { CreateForm<SamplePage>(Canvas::Create().Owner()).Open(); }

void BuildPopup() {
  BuildPage();
  CreateForm<SamplePopup>(Canvas::Create().Owner()).Open();
}

}  // namespace brawlora::samples
