/*
 * Builds the page once and binds its parts to the fields that the form's logic fills later. Both
 * hero strips are built up front, one from the roster's heroes and one from its humans, and
 * opening the form shows one of them. Figures start as placeholders, because a selection writes
 * them. The tiles' order of creation matters, as the logic finds a tile by using the hero id as an
 * index.
 */
#include <fmt/core.h>

#include "foundation/fighters/fighter_figure.h"
#include "foundation/fighters/portrait.h"
#include "foundation/ui/kit.h"
#include "modes/select/form_select_hero_story.h"
#include "modes/select/item_hero_select_story.h"

namespace brawlora {
namespace {

constexpr Vec2 kTile{112, 140};
constexpr float kTilePortrait = 86;
/// Two lines, for the longer names.
constexpr float kTileName = 38;
constexpr float kPreview = 390;
constexpr float kStatsWidth = 360;
// The tile's 140 and 24 of room make 164, which the preview's position also depends on.
constexpr float kStripHeight = kTile.y + 24;
constexpr Vec2 kPlay{300, 92};

// The value is bound for the selection to fill. The caption is bound only where a label is passed,
// as for the KI row, whose wording Open changes with the presentation.
View StatRow(const kit::Art& icon, const kit::Words& caption, Ref<Label>& value, Ref<Label>* captionLabel = nullptr) {
  const View name = kit::Text(caption, theme::kValue.Sized(18).Left().Colored(theme::kMuted)).Grow();
  if (captionLabel) name.Bind(*captionLabel);
  return Row(theme::kGapSmall, {kit::Icon(icon, 34), name, kit::Text("0", theme::kValue.Right()).Bind(value)})
      .FillWidth();
}

}  // namespace

// The click passes the hero's id, not the tile, so the same handler serves both strips. The lock
// and the highlight start hidden and are bound to the tile's component, which has to be added
// before the children that bind into it.
View FormSelectHeroStory::HeroTile(HeroID id, bool review, std::vector<Ref<ItemHeroSelectStory>>& tiles) {
  const RosterEntry& entry = review ? Roster::Get().Human(id) : Roster::Get().Hero(id);
  const View tile = Stack().Size(kTile.x, kTile.y).OnClick(HANDLER(_OnClickSelectedHero, id));
  ItemHeroSelectStory& item = tile.Object().Add<ItemHeroSelectStory>();
  tile.Children({
      kit::Card(theme::kEdge, {}).Fill(),
      FighterPortrait(kTilePortrait, entry.look).Bind(item.imgAvt).Pin(Anchor::Top, {0, 6}),
      kit::Text(entry.name, theme::kValue.Sized(15).Wrapped()).Size(kTile.x - 8, kTileName).Pin(Anchor::Bottom, {0, 4}),
      kit::RankBadge(std::string(NameOf(entry.rank)), 34).Pin(Anchor::TopLeft, {2, 2}),
      kit::Icon("lock", 40).Bind(item.objLock).Pin(Anchor::Center, {0, 12}).Hidden(),
      kit::Highlight(theme::kGold).Bind(item.objSelected).Hidden(),
  });
  item.ID = id;
  // Build calls this for ids counted up from 0, so a tile's place in the list equals its id.
  // Adding tiles in another order would make a tap mark the wrong one.
  tiles.push_back(item);
  return tile;
}

void FormSelectHeroStory::Build() {
  const auto strip = [this](bool review, std::vector<Ref<ItemHeroSelectStory>>& tiles) {
    const int heroes = int(review ? Roster::Get().humans.size() : Roster::Get().heroes.size());
    return kit::ScrollList(kHorizontal, theme::kGapSmall,
                           Repeat(heroes, [&](int id) { return HeroTile(id, review, tiles); }))
        .Height(kStripHeight);
  };
  // The two strips lie on top of each other in the same space, and Open switches exactly one of
  // them on.
  const View heroes = Stack({strip(false, arrItems).Bind(scrollReal).Fill(),
                             strip(true, arrItemsHuman).Bind(scrollFake).Fill().Hidden()})
                          .Height(kStripHeight)
                          .FillWidth()
                          .Pin(Anchor::BottomLeft);

  Views tags;
  for (std::size_t i = 0; i < arrTxtTags.size(); ++i) {
    // One pill is bound twice: as the label that takes the tag's name, and as the object that is
    // hidden when the hero has fewer tags.
    tags.push_back(kit::Pill("", theme::kViolet, 30).Bind(arrTxtTags[i]).Bind(objTags[i]));
  }
  const View stats = kit::Panel({
                                    kit::Text("", theme::kTitle.Left()).Bind(txtName).FillWidth(),
                                    kit::Text("", theme::kValue.Left().Golden()).Bind(txtLevel).FillWidth(),
                                    kit::Divider(),
                                    StatRow("heart", Key::HP, txtHp),
                                    StatRow("bolt", "KI:", txtPower, &txtTitleKi),
                                    StatRow("fist", Key::Attack, txtAttack),
                                    StatRow("speed", Key::Speed, txtSpeed),
                                    Column(theme::kGapSmall, {kit::Text(Key::Tags, theme::kOverline),
                                                              Row(theme::kGapSmall, tags).MaxWidth(kStatsWidth)})
                                        .AlignItems(Align::Start)
                                        .Bind(objTagList),
                                })
                         .AlignItems(Align::Start)
                         .Width(kStatsWidth)
                         .Pin(Anchor::TopLeft);

  // The note under the field stays hidden until the tick is pressed, which stores the arena and
  // reveals it.
  const View arena =
      kit::Inset(
          {
              kit::Text(Key::SelectMap, theme::kOverline),
              Row(theme::kGapSmall, {kit::TextInput("arena", "0-5", {110, 50}).Bind(inputField),
                                     kit::IconButton(Tone::Secondary, "tick", HANDLER(_OnClickSelectMap), 50)}),
              kit::Text(Caption{"story.arenaSet"}, theme::kNote).Bind(txtMapSelected).Hidden(),
          },
          theme::kGapSmall)
          .Width(220)
          .Pin(Anchor::TopRight);

  // The podium, the glow and the fighter are stacked in that order, so the fighter is drawn in
  // front. The fighter is bound both as the figure whose look changes and as the object hidden
  // during the change. Half the strip's height and 10 more, 82 + 10 = 92, shift the stack from the
  // centre to allow for the strip below.
  const View preview = Stack({
                                 ui::Image(Picture("backgrounds/podium")).Size(520, 144).Offset({0, -kPreview * 0.45f}),
                                 kit::Glow(kPreview * 1.3f, theme::kKi.WithAlpha(0.45f)),
                                 FighterPreview(kPreview).Bind(arrHeroes).Bind(objHeroCurrent),
                             })
                           .Size(kPreview)
                           .Pin(Anchor::Center, {40, kStripHeight * 0.5f + 10});

  const View play = kit::Button(Tone::Primary, "play", Key::Play, HANDLER(_OnClickPlay), kPlay)
                        .With<kit::Pulse>(0.03f, 1.5f)
                        .Pin(Anchor::BottomRight);

  // The strip's right inset is the Play button's width of 300 and one gap, so the tiles never run
  // beneath the button.
  MountPage(kit::Page({.title = Key::CharacterSelect, .onBack = HANDLER(_OnClickClose)},
                      {preview, stats, arena, Stack({heroes}).Fill({0, 0, kPlay.x + theme::kGap, 0}), play}));
  // The page creates the back button itself, so it is looked up by name afterwards. The string has
  // to match the button's name, because Open uses objbtnClose each time to show or hide it.
  for (Button* button : Owner().GetAllInChildren<Button>()) {
    if (button->name == "_OnClickClose") objbtnClose = button->Owner();
  }
}

}  // namespace brawlora
