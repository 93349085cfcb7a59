"""The two bodies, and how a pose that says where hands and feet are becomes the angles of bones.

Units are the rig's. The origin is on the ground between the feet, the figure faces +x, y points up and
angles are degrees, counter-clockwise. "Near" is the side toward the viewer: the rear of a fighting stance.
"""
import math
from dataclasses import dataclass, replace

ANKLE_HEIGHT = 10
SIDES = ("near", "far")
SWITCHES = [f"{side}_open" for side in SIDES]


@dataclass(frozen=True)
class Body:
    """Proportions. Head and shoulders are given from the chest."""

    chest: tuple
    head: tuple
    shoulders: tuple
    hip_half_width: float
    arm: tuple
    leg: tuple
    twist_range: float


FIGHTER = Body((0, 52), (4, 26), ((-13, -3), (13, -3)), 3, (30, 30), (42, 42), twist_range=1)
APE = Body((6, 56), (10, 14), ((-36, 2), (34, 0)), 7, (50, 44), (36, 25), twist_range=0.35)


@dataclass(frozen=True)
class Pose:
    """Hands are given from their own shoulders; feet as x, y and the angle of the sole, from the origin."""

    hip: tuple
    near_hand: tuple
    far_hand: tuple
    near_foot: tuple
    far_foot: tuple
    lean: float = 0  # of the trunk, forward
    nod: float = 0  # of the head, downward from looking level
    twist: float = 0  # 1 brings the near shoulder all the way to the front
    roll: float = 0  # turns the finished pose about the hip
    lift: float = 0  # how far cloth is blown upward
    open: str = ""  # the hands that are no fists: "near", "far" or "near far"
    elbows_over: str = ""  # the elbows that bend the other way

    def but(self, **changes):
        return replace(self, **changes)

    def nudged(self, **offsets):
        """The pose with amounts added to its numbers and points."""
        changes = {}
        for name, offset in offsets.items():
            value = getattr(self, name)
            if isinstance(value, tuple):
                changes[name] = tuple(part + extra for part, extra in zip(value, (*offset, 0)))
            else:
                changes[name] = value + offset
        return self.but(**changes)


def bones(body):
    """The rig's bones as (name, parent, rest), parents first."""
    chest_x, chest_y = body.chest
    rows = [
        ("hip", None, (0, 0)),
        ("spine", "hip", (0, 0)),
        ("waist", "spine", (0, 2)),
        ("ribs", "spine", (chest_x * 0.84, chest_y * 0.84)),
        ("chest", "spine", body.chest),
        ("head", "chest", body.head),
        ("halo", "chest", (0, 0)),
        ("cape", "chest", (0, 0)),
        ("cape_lift", "cape", (0, 0)),
    ]
    for side, shoulder, outward in zip(SIDES, body.shoulders, (-1, 1)):
        rows += [
            (f"{side}_shoulder", "chest", shoulder),
            (f"{side}_arm", f"{side}_shoulder", (0, 0)),
            (f"{side}_elbow", f"{side}_arm", (body.arm[0], 0)),
            (f"{side}_hand", f"{side}_elbow", (body.arm[1], 0)),
            (f"{side}_thigh", "hip", (outward * body.hip_half_width, 0)),
            (f"{side}_knee", f"{side}_thigh", (body.leg[0], 0)),
            (f"{side}_ankle", f"{side}_knee", (body.leg[1], 0)),
            (f"{side}_foot", f"{side}_ankle", (0, 0)),
        ]
    return rows


def reach(target, lengths, joint_side):
    """Two-bone IK: the first bone's angle, the second's from it, and how much each stretches to get there."""
    first, second = lengths
    distance = max(math.hypot(*target), abs(first - second) + 1)
    aim = math.degrees(math.atan2(target[1], target[0]))
    if distance >= first + second:
        return aim, 0, (distance - first - second) / 2
    at_root = math.degrees(math.acos((first**2 + distance**2 - second**2) / (2 * first * distance)))
    at_joint = math.degrees(math.acos((first**2 + second**2 - distance**2) / (2 * first * second)))
    return aim + joint_side * at_root, -joint_side * (180 - at_joint), 0


def solve(pose, body):
    """Each moved bone's (angle, x, y), from its rest."""
    moves = {
        "hip": (pose.roll, *pose.hip),
        "spine": (-pose.lean, 0, 0),
        "head": (pose.lean - pose.nod, 0, 0),
        "halo": (pose.lean * 0.7, 0, 0),
        "cape": (pose.lean * 0.8, 0, 0),
        "cape_lift": (-pose.lift, 0, 0),
    }
    for side, shoulder, outward in zip(SIDES, body.shoulders, (-1, 1)):
        moves[f"{side}_shoulder"] = (0, -2 * shoulder[0] * pose.twist * body.twist_range, 0)
        elbow_side = 1 if side in pose.elbows_over else -1
        arm, elbow, stretch = reach(getattr(pose, f"{side}_hand"), body.arm, elbow_side)
        moves[f"{side}_arm"] = (arm + pose.lean, 0, 0)
        moves[f"{side}_elbow"] = (elbow, stretch, 0)
        moves[f"{side}_hand"] = (0, stretch, 0)

        foot_x, foot_y, sole = getattr(pose, f"{side}_foot")
        from_hip = (foot_x - pose.hip[0] - outward * body.hip_half_width, foot_y - pose.hip[1])
        thigh, knee, stretch = reach(from_hip, body.leg, 1)
        moves[f"{side}_thigh"] = (thigh, 0, 0)
        moves[f"{side}_knee"] = (knee, stretch, 0)
        moves[f"{side}_ankle"] = (0, stretch, 0)
        moves[f"{side}_foot"] = (sole - thigh - knee, 0, 0)
    return moves


def airborne(pose):
    """The pose with nothing to stand on: a planted near leg trails, and a planted far leg is drawn up."""
    hip_x, hip_y = pose.hip[0], (pose.hip[1] + 92) / 2
    rise = hip_y - pose.hip[1]
    flying = pose.nudged(near_foot=(0, rise), far_foot=(0, rise), lift=6).but(hip=(hip_x, hip_y))
    if is_planted(pose.near_foot):
        back = max(-62, min(-14, pose.near_foot[0] - hip_x))
        flying = flying.but(near_foot=(hip_x + back, hip_y - math.sqrt(76**2 - back**2), -66 + back / 2))
    if is_planted(pose.far_foot):
        flying = flying.but(far_foot=(hip_x + 6, hip_y - 52, -62))
    return flying


def is_planted(foot):
    return foot[1] <= ANKLE_HEIGHT + 6


def for_ape(pose):
    """A fighter's pose on the ape's short legs and long arms."""
    legs, arms, least_hip_height = 0.68, 1.35, 30

    def low(point, spread=0):
        return (point[0] * legs + spread, ANKLE_HEIGHT + (point[1] - ANKLE_HEIGHT) * legs, *point[2:])

    hip_x, hip_y = low(pose.hip)
    bulk = max(0, least_hip_height - hip_y)
    feet = {"near_foot": low(pose.near_foot, -5), "far_foot": low(pose.far_foot, 5)}
    hands = {name: tuple(part * arms for part in getattr(pose, name)) for name in ("near_hand", "far_hand")}
    return pose.but(hip=(hip_x, hip_y + bulk), lean=pose.lean * 0.7, nod=pose.nod * 0.7, **feet, **hands)
