"""The clips: which pose is reached when, and by which ease.

Hit boxes open as a strike's state begins, so its wind-up lasts two or three frames and its weight comes
afterwards, from the overshoot and the hold.
"""
import math
from dataclasses import dataclass, replace

import poses as p
from rig import airborne, for_ape, is_planted


@dataclass(frozen=True)
class Clip:
    keys: list  # of (time, ease, pose)
    loop_start: float = 0

    def mapped(self, change):
        return replace(self, keys=[(time, ease, change(pose)) for time, ease, pose in self.keys])


def cycle(sway, seconds, start=0, steps=10):
    """The keys of one round of `sway`, a function of the phase in radians."""
    shares = [step / steps for step in range(steps + 1)]
    return [(start + seconds * share, "linear", sway(math.tau * share)) for share in shares]


def breathing(pose, depth=1):
    """The hip sinks and rises; trunk, head and hands each follow a little later."""

    def sway(phase):
        hip, trunk, hands = (depth * math.sin(phase - lag) for lag in (0, 0.7, 1.3))
        return pose.nudged(hip=(0.8 * trunk, -2.6 * hip), lean=1.8 * trunk, nod=2 * hands,
                           near_hand=(1.5 * hands, -1.2 * hands), far_hand=(1.2 * hands, -3 * hands))

    return sway


def floating(pose, depth=1):
    """The whole body bobs, and the limbs drift after it."""

    def sway(phase):
        body, limbs, toes = (depth * math.sin(phase - lag) for lag in (0, 1.0, 1.7))
        return pose.nudged(hip=(0, 4.5 * body), lean=-1.6 * limbs, nod=-2 * toes, lift=-5 * limbs,
                           near_hand=(-2.5 * toes, 2.5 * toes), far_hand=(1.5 * toes, 4 * toes),
                           near_foot=(-3 * toes, 4.5 * limbs, 6 * toes),
                           far_foot=(3 * limbs, 4.5 * body + 2 * toes, 6 * toes))

    return sway


def straining(pose, lead_in):
    """A lead-in, then the pose held trembling for as long as it is needed."""
    arrival = lead_in[-1][0]
    shaken = pose.nudged(hip=(-0.9, -1), lean=-1, near_hand=(-1, 1), far_hand=(-1, 1.2))
    tremor = [(arrival + 0.05, "linear", shaken), (arrival + 0.1, "linear", pose)]
    return Clip(lead_in + tremor, loop_start=arrival)


def charge(before, pose):
    return straining(pose, [(0, "linear", before), (0.12, "out", before.nudged(hip=(0, -3))),
                            (0.42, "overshoot", pose)])


def release(before, pose, passing=None):
    """The throw goes too far, and the recoil pushes it back."""
    swing = [(0.05, "in", passing)] if passing else []
    return straining(pose, [(0, "linear", before), *swing, (0.11, "snap", beyond(pose)),
                            (0.3, "smooth", pose)])


def beyond(pose):
    """A strike's pose, overshot."""
    feet = {name: (5, 0) for name in ("near_foot", "far_foot") if not is_planted(getattr(pose, name))}
    return pose.nudged(hip=(5, -1), lean=math.copysign(4, pose.lean), **feet)


def strike(ready, hit, back=None):
    """Wind-up, contact, hold, and back to the guard by way of `back`.

    The blow lands a tick after the state begins, and the struck fighter takes its blend of 0.04 s to recoil, so the
    contact comes at 0.055 s: a moment later the struck one would seem to flinch from nothing."""
    retreat = [(0.29, "smooth", back)] if back else []
    return Clip([(0, "linear", ready), (0.02, "out", coiled(ready)), (0.055, "snap", beyond(hit)),
                 (0.19, "smooth", hit), *retreat, (0.4, "smooth", p.GUARD)])


def coiled(pose):
    """A wind-up pose drawn in a little further, for the tick before the blow."""
    return pose.nudged(hip=(-3, -1), lean=-3, twist=0.05)


def heavy_strike(ready, hit):
    """The hero's finisher opens its hit box 0.1 s in, so that is when it arrives."""
    return Clip([(0, "linear", ready), (0.06, "out", ready.nudged(hip=(-5, -3), lean=-5)),
                 (0.11, "snap", beyond(hit)), (0.28, "smooth", hit), (0.46, "linear", hit.nudged(lean=-3))])


def quick(clip, wind_up=0.06):
    """The same finisher for one whose hit box opens at once: the wind-up is cut, and the rest keeps its pace."""
    first, *others = clip.keys
    later = [(time - wind_up, ease, pose) for time, ease, pose in others if time > wind_up]
    return replace(clip, keys=[first, *later])


def knock_down(rest):
    """Thrown off the feet, onto the back, one bounce, still."""
    bounce = p.SLAMMED.nudged(hip=(2, 12), roll=-8, near_foot=(-18, 0), far_foot=(-20, 0))
    return Clip([(0, "linear", p.STRUCK), (0.12, "out", p.LAUNCHED), (0.28, "linear", p.TUMBLING),
                 (0.42, "in", p.SLAMMED), (0.52, "out", bounce), (0.66, "in", rest)])


def held(lead_in, sway, seconds):
    """A lead-in that eases into a cycle."""
    start = lead_in[-1][0] + 0.2
    (_, _, first), *others = cycle(sway, seconds, start)
    return Clip([*lead_in, (start, "overshoot", first), *others], loop_start=start)


def flip():
    return Clip([(0, "linear", p.FLIP_READY), (0.05, "out", p.FLIP_READY.nudged(hip=(0, -5))),
                 (0.12, "out", p.FLIP_KICK),
                 (0.2, "linear", p.FLIP_KICK.nudged(hip=(-6, 12), near_foot=(-6, 12), roll=66)),
                 (0.32, "linear", p.FLIP_TUCK.but(roll=255)),
                 (0.43, "out", p.LANDING.but(roll=360))])


def grounded_clips():
    """Clips that stand on the ground. Each also gets an airborne form."""
    volley = [(0, "linear", p.THROW_FAR), (0.11, "snap", p.THROW_NEAR), (0.22, "snap", p.THROW_FAR)]
    return {
        "punch_jab": strike(p.JAB_READY, p.JAB),
        "punch_cross": strike(p.CROSS_READY, p.CROSS),
        "kick_round": strike(p.ROUND_READY, p.ROUND_KICK, back=p.ROUND_READY),
        "kick_side": strike(p.SIDE_READY, p.SIDE_KICK, back=p.SIDE_READY),
        "finish_palms": heavy_strike(p.PALMS_READY, p.PALMS),
        "finish_palms_quick": quick(heavy_strike(p.PALMS_READY, p.PALMS)),
        "finish_flip": flip(),
        "finish_flip_quick": quick(flip()),
        "blast_far": strike(p.THROW_FAR_READY, p.THROW_FAR),
        "blast_near": strike(p.THROW_NEAR_READY, p.THROW_NEAR),
        "block": Clip(cycle(breathing(p.BLOCK, 0.35), 0.9, steps=6)),
        "block_hit": Clip([(0, "linear", p.BLOCK), (0.05, "snap", p.BLOCK_SHOVED),
                           (0.22, "smooth", p.BLOCK)]),
        "gong_ki": straining(p.FOCUS, [(0, "linear", p.INHALE), (0.14, "out", p.INHALE.nudged(hip=(0, 2))),
                                       (0.32, "overshoot", p.FOCUS)]),
        "charge_beam": charge(p.LOW_GUARD, p.BEAM_DRAWN),
        "release_beam": release(p.BEAM_DRAWN, p.BEAM),
        "charge_orb": charge(p.CROUCH, p.ORB_RAISED),
        "release_orb": release(p.ORB_RAISED, p.ORB_HURLED),
        "charge_ray": charge(p.LOW_GUARD, p.RAY_RAISED),
        "release_ray": release(p.RAY_RAISED, p.RAY),
        "charge_blade": charge(p.LOW_GUARD, p.BLADE_RAISED),
        "release_blade": release(p.BLADE_RAISED, p.BLADE_THROUGH, passing=p.BLADE_CUT),
        "charge_dash": charge(p.GUARD, p.DASH_SET),
        "release_dash": release(p.DASH_SET, p.DASH),
        "charge_volley": charge(p.CROUCH, p.WINGS_SPREAD),
        "release_volley": Clip(volley),
        "charge_summon": charge(p.CROUCH, p.SUMMON),
        "hit": Clip([(0, "linear", p.STRUCK), (0.07, "out", p.STRUCK.nudged(hip=(-4, 0), lean=-5, nod=-6)),
                     (0.24, "smooth", p.REELING), (0.55, "smooth", p.GUARD)]),
        "stand_up": Clip([(0, "linear", p.LYING), (0.14, "smooth", p.SITTING), (0.3, "smooth", p.KNEELING),
                          (0.52, "overshoot", p.GUARD)]),
        "victory": held([(0, "linear", p.GUARD), (0.16, "out", p.CROUCH), (0.4, "snap", p.LEAP),
                         (0.62, "in", p.SALUTE.nudged(hip=(0, -14), lean=10))],
                        breathing(p.SALUTE, 0.6), 1.6),
    }


def fighter_clips():
    grounded = grounded_clips()
    return {
        "idle": Clip(cycle(breathing(p.GUARD), 1.3)),
        "idle2": Clip(cycle(breathing(p.LOW_GUARD, 1.2), 1.1)),
        "idle_fly_L": Clip(cycle(floating(p.HOVER), 2)),
        "idle_fly_L2": Clip(cycle(floating(p.COILED_HOVER), 1.7)),
        "idle_fly_R": Clip(cycle(floating(p.PROUD_HOVER), 2.2)),
        "move_forward": Clip(cycle(floating(p.FLY_FORWARD, 0.5), 0.6, steps=6)),
        "move_back": Clip(cycle(floating(p.FLY_BACK, 0.5), 0.7, steps=6)),
        "move_up": Clip(cycle(floating(p.FLY_UP, 0.4), 0.6, steps=6)),
        "move_down": Clip(cycle(floating(p.FLY_DOWN, 0.4), 0.6, steps=6)),
        "special_melee": heavy_strike(p.HAMMER_READY, p.HAMMER),
        "special_melee_quick": quick(heavy_strike(p.HAMMER_READY, p.HAMMER)),
        "teleport_strike": Clip([(0, "linear", p.AMBUSH_READY), (0.08, "snap", beyond(p.AMBUSH)),
                                 (0.36, "smooth", p.AMBUSH)]),
        "fall": knock_down(p.LYING),
        "death": knock_down(p.LIMP),
        **grounded,
        **{f"{name}_air": clip.mapped(airborne) for name, clip in grounded.items() if name != "stand_up"},
    }


def ape_clips():
    """The fighter's clips on the ape's body, but for those in which it is itself."""
    stand = Clip(cycle(breathing(p.APE_STAND, 0.8), 1.8))
    hover = Clip(cycle(floating(p.APE_HOVER, 0.7), 2.2))
    drumming = [(0.2 + 0.13 * beat, "snap", (p.APE_DRUM_NEAR, p.APE_DRUM_FAR)[beat % 2]) for beat in range(4)]
    victory = held([(0, "linear", p.APE_STAND), *drumming], breathing(p.APE_ROAR, 0.7), 0.8)
    own = {"idle": stand, "idle2": stand, "idle_fly_L": hover, "idle_fly_L2": hover, "idle_fly_R": hover,
           "victory": victory, "victory_air": victory}
    return {name: own.get(name) or clip.mapped(for_ape) for name, clip in fighter_clips().items()}
