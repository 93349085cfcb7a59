// The fight buttons: two arcs about the melee button, within reach of the right thumb.
#include "battle/controls/button_skill_canvas.h"
#include "battle/controls/input_button.h"
#include "battle/controls/see_through.h"
#include "battle/match/game_manager.h"
#include "foundation/ui/kit.h"

namespace brawlora {
namespace {

// One button's fixed data. The angle runs counter-clockwise from the right, so 90 is straight
// above the melee button and 180 is to its left.
struct Place {
  const char* name;
  const char* icon;
  KeyCode key;
  Color color;
  float size;
  /// From the middle of the melee button.
  float degrees, distance;
};

constexpr Color kSteel = Color::Hex(0x8C86D8);
constexpr Color kTeal = Color::Hex(0x2BD9BE);
constexpr Color kFlame = Color::Hex(0xFF9A1F);
/// The melee button's middle, from the bottom right corner.
constexpr Vec2 kHub{96, 94};

// clang-format off
constexpr Place kMelee   {"melee",    "melee",      KeyCode::J, theme::kRed,    136,   0,   0};
// The inner arc, about 126 from the hub. The melee disc's radius of 68 and the blast's of 42 leave
// 128 - 110 = 18 between them, so a larger size needs a larger distance too.
constexpr Place kBlast   {"skill1",   "skill1_0",   KeyCode::K, theme::kBlue,    84, 188, 128};
constexpr Place kTeleport{"teleport", "teleport_1", KeyCode::O, kSteel,          78, 139, 126};
constexpr Place kBlock   {"block",    "block_1",    KeyCode::H, kSteel,          78,  88, 126};
// The outer arc. Its tightest spot is between block and `kUltimate`, both at 88 degrees: their
// middles are 226 - 126 = 100 apart and their radii add up to 39 + 48 = 87, which leaves 13.
constexpr Place kCharge  {"charge",   "charge",     KeyCode::N, kTeal,           80, 178, 222};
constexpr Place kBeam    {"power1",   "power1_0",   KeyCode::L, theme::kKi,      86, 149, 222};
constexpr Place kSpecial {"special",  "special_0",  KeyCode::M, theme::kViolet,  82, 119, 222};
constexpr Place kUltimate{"power2",   "power2_0",   KeyCode::I, kFlame,          96,  88, 226};
// clang-format on

View Disc(const Place& place, float darkness) {
  // Slightly smaller than the button, so that its rim stays visible: on a size of 84 the disc
  // measures about 79.
  return ui::Image(Picture("hud/disc")).Size(place.size * 0.94f).Tint(theme::kInk.WithAlpha(darkness));
}

View Sweep(const View& image, Ref<Image>& field) {
  // `Bind` has to come first, because the next line already reaches the image through `field`.
  image.Bind(field).Hidden();
  field->fillKind = Image::FillKind::CounterClockwise;
  return image;
}

// Stays empty and hidden until something writes to the label; for the cooldowns that is
// `CountDown`.
View Seconds(Ref<Label>& field) { return kit::Text("", theme::kValue.Sized(20)).Bind(field).Hidden(); }

/// Dims a button and says why.
View Mark(const Place& place, const char* icon, Ref<GameObject>& field) {
  // The small sign sits off the middle by 0.32 of the size on both axes, about 27 for a size of
  // 84.
  const View reason = Stack({ui::Image(Picture("hud/small_button")).Size(32), kit::Icon(icon, 20)});
  return Stack({Disc(place, 0.55f), reason.Offset(Vec2(place.size * 0.32f))}).Bind(field).Hidden();
}

}  // namespace

View ButtonSkillCanvas::Build(GameManager& game) {
  const View view = Stack().Fill().With<ButtonSkillCanvas>().Bind(game.btnSkillCanvas);
  ButtonSkillCanvas& panel = *game.btnSkillCanvas;

  // Every button acts as it is pressed, not when the finger lifts.
  const auto add = [&](const Place& place, Ref<Image>& sign, std::function<void(InputButton&)> press,
                       const Views& overlays = {}) -> InputButton& {
    // Pinning counts x leftwards from the right edge, hence the negated x below; taking off half
    // the size turns the middle into the near corner. For the blast the offset is about (-127,
    // -18), its middle lies at (223, 76) and its corner at (181, 34).
    const Vec2 offset = Direction(place.degrees) * place.distance;
    const View face = kit::Medallion(place.icon, place.color, place.size).Bind(sign);
    face.Children(overlays).With<SeeThrough>(place.size / 2).OnClick({place.name, [] {}}).Shortcut(place.key);
    face.Pin(Anchor::BottomRight, kHub + Vec2(-offset.x, offset.y) - place.size / 2).AttachTo(view.Object());

    InputButton& input = face.Object().Add<InputButton>();
    Button& button = *face.Object().Get<Button>();
    button.roundHitArea = true;
    button.squash = 0.88f;
    // `press` is captured by copy, as the parameter is gone by the time a finger lands.
    button.pressed.Connect(input, [&input, press] { press(input); });
    button.held.Connect(input, [&input] { input.OnUpdateSelected(); });
    button.released.Connect(input, [&input] { input.OnPointUp(); });
    // `Init` goes through this list to give each button its hero. Until then `CanAct` is false and
    // presses do nothing.
    panel.arrInput.emplace_back(input);
    return input;
  };
  const auto cooldown = [](const Place& place, Ref<Image>& field) { return Sweep(Disc(place, 0.7f), field); };

  add(kMelee, panel.imgMeleeAtk, &InputButton::OnMeleeAtk);
  // The index of each mark is also the index of its cost in `kiCosts_`, so the two must change
  // together.
  add(kBlast, panel.imgSkill1, &InputButton::OnAtkSkill1,
      {Mark(kBlast, "bolt", panel.lstObjNotify[0]), cooldown(kBlast, panel.imgCdSkill1)});
  add(kBeam, panel.imgPower1, [](InputButton& input) { input.OnPowerSkill_1(0); },
      {Mark(kBeam, "bolt", panel.lstObjNotify[1]), cooldown(kBeam, panel.imgCdPower1), Seconds(game.txtCdPower1)});
  // The 1 selects the second power skill; the button above passes 0 for the first.
  add(kUltimate, panel.imgPower2, [](InputButton& input) { input.OnPowerSkill_1(1); },
      {Mark(kUltimate, "bolt", panel.lstObjNotify[2]), cooldown(kUltimate, panel.imgCdPower2),
       Seconds(game.txtCdPower2)});
  add(kTeleport, panel.imgTeleport, &InputButton::OnTeleport,
      {Mark(kTeleport, "bolt", panel.lstObjNotify[3]), cooldown(kTeleport, panel.imgCdTele),
       Seconds(game.txtCdTeleport)});
  // Block and charge are holds: they share one press handler, and the role flag decides what
  // `Hold` does with it. On the other buttons no role is set, so their held and released signals
  // have no effect.
  add(kBlock, panel.imgBlock, &InputButton::OnPointDown).IsInputBlock = true;
  add(kCharge, panel.imgRegen, &InputButton::OnPointDown).IsInputChagreKI = true;
  // The lock stays out of `lstObjNotify`, because it depends on the uses left and not on Ki. The
  // ring measures 82 + 14 = 96, so it stands 7 beyond the button on each side.
  add(kSpecial, panel.imgSkillSpecial, &InputButton::OnSpecialSkill,
      {Mark(kSpecial, "lock", panel.objLimistUseBreak), cooldown(kSpecial, panel.imgCdSpecialSkill),
       Sweep(ui::Image(Picture("hud/ring")).Size(kSpecial.size + 14).Tint(theme::kGold).Pin(Anchor::Center),
             panel.imgCdUsingBreak),
       Seconds(game.txtCdSpecial), Seconds(game.txtTimerSpecial)})
      .SetActive(false);
  return view;
}

}  // namespace brawlora
