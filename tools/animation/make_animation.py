#!/usr/bin/env python3
"""Writes the rigs and clips of the fighter and the ape to resources/animation/."""
import json
from pathlib import Path

import clips
import rig

OUTPUT = Path(__file__).resolve().parents[2] / "resources" / "animation"
# These have no natural limit, so between two keys they take the shorter way round.
FREE_JOINTS = ("_arm", "_thigh", "_foot")


def tidy(number, digits=1):
    rounded = round(number, digits)
    return int(rounded) if rounded == int(rounded) else rounded


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def key_rows(clip, body):
    last_angles = {}
    for time, ease, pose in clip.keys:
        moves = {}
        for bone, (angle, x, y) in rig.solve(pose, body).items():
            if bone.endswith(FREE_JOINTS):
                angle -= 360 * round((angle - last_angles.get(bone, angle)) / 360)
                last_angles[bone] = angle
            angle, x, y = tidy(angle), tidy(x), tidy(y)
            if angle or x or y:
                moves[bone] = [angle, x, y] if x or y else angle
        switches = [f"{side}_open" for side in pose.open.split()]
        yield {"time": tidy(time, 3), "ease": ease, "on": switches, "bones": moves}


def bone_rows(body):
    for name, parent, rest in rig.bones(body):
        yield {"name": name, **({"parent": parent} if parent else {}), "rest": [tidy(part) for part in rest]}


def lines(rows):
    return ",\n".join(f"    {compact(row)}" for row in rows)


def write_rig(name, body, all_clips):
    clip_texts = ",\n".join(
        f'  "{clip_name}": {{"loopStart": {tidy(clip.loop_start, 3)}, "keys": [\n'
        f'{lines(key_rows(clip, body))}]}}'
        for clip_name, clip in all_clips.items()
    )
    (OUTPUT / f"{name}.json").write_text(
        f'{{"bones": [\n{lines(bone_rows(body))}],\n"switches": {compact(rig.SWITCHES)},\n'
        f'"clips": {{\n{clip_texts}\n}}}}\n'
    )


if __name__ == "__main__":
    write_rig("fighter", rig.FIGHTER, clips.fighter_clips())
    write_rig("ape", rig.APE, clips.ape_clips())
