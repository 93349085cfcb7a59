// The profile popup: two tabs over two pages, and the question that a paid rename asks over both.
#include "engine/ui/canvas.h"
#include "foundation/ui/kit.h"
#include "menus/profile/popup_change_infor_user.h"
#include "menus/profile/profile_fields_layout.h"

namespace brawlora {
namespace {

constexpr float kPopupWidth = 760;
// Both pages take this size, so the popup does not change shape between tabs. It is 60 narrower
// than the popup, which leaves room at the sides.
constexpr Vec2 kPage{700, 320};
constexpr float kAvatarTile = 160;
// Centred in a tile of 160, this leaves a border of 10 on each side.
constexpr float kAvatarPortrait = 140;
constexpr float kFieldWidth = 420;
// As wide as the name field, so that the two line up in their column.
constexpr Vec2 kNationButton{420, 60};
// Two cells take 660 of the page's 700, leaving 40 for the gap between them. Three rows take 192
// of its 320, before their gaps.
constexpr Vec2 kRecordCell{330, 64};

// The label starts empty and is bound to the caller's own field, through which ShowRecord later
// writes the number. The title takes the spare width, and the value keeps 120 at the right edge.
View RecordCell(Key title, const char* icon, Ref<Label>& value) {
  return kit::Card(theme::kEdge,
                   {Row(theme::kGapSmall, {kit::Icon(icon, 36), kit::Text(title, theme::kNote.Left()).Grow(),
                                           kit::Text("", theme::kValue.Golden().Right()).Bind(value).Width(120)})
                        .Padding({theme::kGap, 0})
                        .Fill()})
      .Size(kRecordCell.x, kRecordCell.y);
}

}  // namespace

// The parts are references to this popup's fields, so building the page is what fills them; _Init
// relies on that when it sets the name, the portrait and the flag.
View PopupChangeInforUser::ProfilePage() {
  const View fields = ProfileFields({.avatarTile = kAvatarTile,
                                     .avatarPortrait = kAvatarPortrait,
                                     .fieldWidth = kFieldWidth,
                                     .nationButton = kNationButton,
                                     .nameTitle = Key::Name,
                                     .nationTitle = Key::Nationaly},
                                    {.avatar = imgAvt,
                                     .name = ipFieldName,
                                     .flag = imgNational,
                                     .nation = txtNational,
                                     .onOpenAvatar = HANDLER(_OnClickOpenAvatar),
                                     .onOpenNation = HANDLER(_OnClickOpenNational)},
                                    NameWarning().Bind(objWarningName));
  // The price is blank until ShowPrice writes it. A tap here only checks the name; coins are taken
  // by the confirmation alone.
  return Column(theme::kGap,
                {
                    fields,
                    kit::PriceButton(Tone::Purchase, Caption{"profile.rename"}, "pvp_coin", "",
                                     HANDLER(_OnCheckEditName), {380, 72})
                        .Bind(txtCoinPvpNeedChange),
                })
      .Size(kPage.x, kPage.y);
}

// Six cells in two columns make three rows. Each one binds a different label, and ShowRecord must
// fill them all, since they have no text of their own.
View PopupChangeInforUser::RecordPage() {
  return Grid(2, kRecordCell, {theme::kGap, theme::kGap},
              {
                  RecordCell(Key::PvpPoint, "trophy", txtPvpPoint),
                  RecordCell(Key::WinRate, "swords", txtWinRate),
                  RecordCell(Key::MatchWon, "medal_1", txtMatchWon),
                  RecordCell(Key::YourUnlocked, "hero", txtUnlocked),
                  RecordCell(Key::StrongestHero, "crown", txtStrongest),
                  RecordCell(Key::BattlePower, "power", txtBattlePower),
              })
      .Size(kPage.x, kPage.y);
}

// The veil covers the popup and blocks touches, which keeps the name field out of reach while the
// question is open. That matters because confirming reads the field again instead of keeping the
// name that was checked.
View PopupChangeInforUser::RenameConfirmation() {
  return kit::Veil({kit::Panel(
                        {
                            kit::Text(Key::TitleWantChangeName, theme::kHeading),
                            kit::PriceLabel("pvp_coin", "", 30).Bind(txtConfirmPrice),
                            Row(theme::kGap,
                                {
                                    kit::Button(Tone::Secondary, Key::Cancel, HANDLER(_OnCancelChangeName)),
                                    kit::Button(Tone::Purchase, Key::Apply, HANDLER(_OnConfirmChangeName)),
                                }),
                        },
                        theme::kGap)
                        .Padding({32, 24})
                        .Pin(Anchor::Center)})
      .Fill()
      .BlockTouches();
}

// The pages lie on top of each other with the record hidden, which matches the first tab. The
// numbers given to the tab handlers must agree with kProfileTab. The canvas group sits on the
// whole frame, so the warning can switch off the tabs, the fields and the buttons together.
void PopupChangeInforUser::Build() {
  MountPopup(
      kit::PopupFrame(
          {.title = Key::Profile, .onClose = HANDLER(Close), .width = kPopupWidth},
          {
              kit::Tabs({{Key::Profile, HANDLER(_OnSelectTabs, 0)}, {Key::PvpInformation, HANDLER(_OnSelectTabs, 1)}},
                        {220, 50})
                  .Bind(tabs_),
              Stack({ProfilePage().Bind(objInforUser), RecordPage().Bind(objInforStatistics).Hidden()})
                  .Size(kPage.x, kPage.y),
          })
          .Children({RenameConfirmation().Bind(objPopupChangeName).Hidden()})
          .With<CanvasGroup>()
          .Bind(canvasGroup),
      HANDLER(Close));
}

}  // namespace brawlora
