"""The key poses. Each is Pose(hip, near hand, far hand, near foot, far foot, ...): see rig.Pose."""
from rig import Pose

# Standing and hovering
GUARD = Pose((-2, 80), (-20, -42), (40, 2), (-48, 13, -14), (36, 10, 0), lean=8, nod=5)
LOW_GUARD = Pose((-4, 76), (-12, -44), (48, -12), (-46, 12, -10), (40, 10, 0), lean=12, nod=6, open="far")
HOVER = Pose((0, 103), (-31, -43), (45, -8), (-27, 26, -66), (13, 46, -64), lean=3, nod=3, open="far")
COILED_HOVER = Pose((-2, 100), (-24, -36), (36, 6), (-42, 35, -84), (18, 50, -52), lean=11, nod=5)
PROUD_HOVER = Pose((0, 106), (-22, -50), (36, 8), (-16, 26, -70), (8, 38, -68), lean=-3, nod=-2)

# Flying
FLY_FORWARD = Pose((-12, 86), (-50, -14), (30, -10), (-78, 36, -125), (-38, 44, -105), lean=48, nod=8)
FLY_BACK = Pose((-6, 98), (12, -34), (42, 8), (14, 26, -50), (48, 50, -25), lean=-16, nod=8, open="far")
FLY_UP = Pose((0, 96), (-22, -54), (22, -52), (-12, 14, -82), (6, 42, -76), lean=-4, nod=-24)
FLY_DOWN = Pose((0, 90), (-46, 20), (50, 16), (-10, 10, -56), (24, 46, -40), lean=12, nod=24, lift=22,
                open="near far")

# Melee
JAB_READY = GUARD.but(hip=(-6, 78), far_hand=(20, -6), near_hand=(0, -30), lean=4, twist=0.25)
JAB = Pose((8, 74), (-12, -22), (63, 1), (-58, 15, -32), (46, 10, 0), lean=18, nod=8, twist=-0.1, lift=14)
CROSS_READY = GUARD.but(hip=(-8, 78), near_hand=(-22, -16), far_hand=(42, -4), lean=-2)
CROSS = Pose((10, 72), (63, -1), (-30, -22), (-58, 16, -48), (46, 10, 0), lean=24, nod=6, twist=0.85,
             lift=18)
ROUND_READY = Pose((2, 86), (14, -22), (30, 2), (10, 52, -60), (8, 10, 0), lean=-2, twist=0.3)
ROUND_KICK = Pose((12, 91), (-50, -22), (22, 4), (93, 123, -20), (0, 11, -8), lean=-30, nod=4, twist=0.2,
                  lift=16)
SIDE_READY = Pose((-6, 85), (6, -24), (26, -6), (-14, 10, 0), (22, 66, -10), lean=-6, nod=6)
SIDE_KICK = Pose((10, 88), (-34, -10), (24, -14), (-18, 10, 0), (98, 112, 84), lean=-42, nod=-6, lift=12)
PALMS_READY = Pose((-18, 64), (-30, -6), (-4, -22), (-52, 10, 0), (38, 10, 0), lean=-4, nod=10, twist=-0.15,
                   open="near far")
PALMS = Pose((18, 60), (58, -20), (58, 20), (-62, 16, -50), (60, 10, 0), lean=28, nod=4, twist=0.5, lift=36,
             open="near far")
HAMMER_READY = Pose((-4, 100), (-6, 52), (-22, 48), (-48, 52, -120), (-16, 50, -100), lean=-16, nod=-8,
                    twist=0.3)
HAMMER = Pose((16, 98), (58, -18), (50, -22), (-22, 42, -90), (38, 48, -40), lean=40, nod=22, twist=0.4,
              lift=30)
FLIP_READY = Pose((0, 62), (-38, -30), (20, -30), (-34, 12, -12), (30, 10, 0), lean=26, nod=4)
FLIP_KICK = Pose((16, 104), (-44, -30), (-30, -40), (92, 66, -50), (-6, 48, -80), lean=-12, roll=44, lift=10)
FLIP_TUCK = Pose((0, 116), (30, -34), (26, -30), (22, 84, -50), (30, 92, -40), lean=22, nod=24)
LANDING = Pose((-4, 62), (-42, -22), (42, -20), (-46, 12, -12), (34, 10, 0), lean=22, nod=6, lift=24,
               open="near far")
AMBUSH_READY = Pose((-14, 112), (-20, -6), (34, -4), (-14, 66, -70), (14, 80, -10), lean=8, nod=10, lift=20)
AMBUSH = Pose((8, 112), (-44, 10), (30, -16), (6, 84, -90), (97, 104, 62), lean=-26, nod=10, lift=26)

# Defence and Ki
BLOCK = Pose((-8, 72), (50, -10), (38, 22), (-56, 13, -18), (32, 10, 0), lean=14, nod=16, twist=0.3)
BLOCK_SHOVED = BLOCK.nudged(hip=(-9, -3), lean=-12, nod=8, near_hand=(-6, 3), far_hand=(-6, 2), lift=-12)
INHALE = Pose((0, 86), (-50, 4), (50, 6), (-38, 10, 0), (38, 10, 0), lean=-8, nod=-14, open="near far")
FOCUS = Pose((0, 72), (-8, -20), (10, -18), (-56, 12, -10), (44, 10, 0), lean=5, nod=14, lift=48,
             elbows_over="far")

# Blasts and power skills
THROW_FAR_READY = GUARD.but(far_hand=(8, 14), near_hand=(-8, -36), lean=0, twist=0.3, open="far")
THROW_FAR = Pose((4, 76), (-26, -34), (60, -1), (-54, 14, -24), (42, 10, 0), lean=12, nod=5, lift=14,
                 open="far")
THROW_NEAR_READY = CROSS_READY.but(near_hand=(-30, 6), open="near")
THROW_NEAR = CROSS.but(hip=(6, 74), lean=17, near_hand=(60, 0), far_hand=(-20, -38), open="near")
BEAM_DRAWN = Pose((-12, 72), (-42, -4), (56, 6), (-52, 10, 0), (44, 10, 0), lean=-8, nod=6, twist=-0.1,
                  lift=30, open="far")
BEAM = Pose((6, 70), (-46, -8), (61, -2), (-66, 15, -34), (46, 10, 0), lean=20, nod=6, lift=44,
            open="near far")
CROUCH = Pose((-2, 64), (-14, -44), (16, -44), (-44, 10, 0), (38, 10, 0), lean=20, nod=18, open="near far")
ORB_RAISED = Pose((-2, 86), (-44, -30), (22, 57), (-36, 12, -12), (32, 10, 0), lean=-8, nod=-24, lift=34,
                  open="near far")
ORB_HURLED = Pose((12, 68), (-50, 10), (52, -28), (-60, 17, -52), (50, 10, 0), lean=36, nod=6, lift=26,
                  open="near far")
RAY_RAISED = Pose((-4, 88), (-16, -40), (42, 18), (-26, 10, 0), (24, 10, 0), lean=-5, nod=10, lift=22,
                  open="far")
RAY = Pose((0, 85), (-14, -30), (61, 2), (-34, 11, -6), (32, 10, 0), lean=3, nod=6, twist=-0.15, lift=36,
           open="far")
BLADE_RAISED = Pose((-12, 72), (-38, 38), (50, -10), (-50, 10, 0), (44, 10, 0), lean=-10, nod=8, lift=24,
                    open="far")
BLADE_CUT = CROSS.but(near_hand=(58, 12), far_hand=(-34, -20), open="far")
BLADE_THROUGH = Pose((16, 60), (34, -47), (-52, 12), (-64, 16, -50), (58, 10, 0), lean=36, nod=4, twist=0.8,
                     lift=34, open="far")
DASH_SET = Pose((-22, 58), (-44, 18), (22, -52), (-72, 16, -50), (12, 10, 0), lean=54, nod=4, lift=22,
                open="near far")
DASH = Pose((-8, 92), (-54, -6), (60, 4), (-88, 72, -160), (-46, 62, -130), lean=66, nod=8, lift=20)
WINGS_SPREAD = Pose((-4, 82), (-52, 22), (52, 24), (-44, 10, 0), (40, 10, 0), lean=-10, nod=-6, lift=36,
                    open="near far")
SUMMON = Pose((0, 87), (20, -14), (48, 36), (-28, 10, 0), (26, 10, 0), lean=-6, nod=-20, lift=30,
              open="near far")

# Being hit
STRUCK = Pose((-8, 80), (10, -40), (44, -16), (-46, 10, 0), (34, 14, 24), lean=-30, nod=-38, lift=-22,
              open="near far")
REELING = Pose((-14, 72), (16, -32), (22, -34), (-50, 10, 0), (28, 10, 0), lean=22, nod=22, twist=0.2)
# Thrown high enough that the arc reads from across the arena.
LAUNCHED = Pose((-6, 132), (44, -22), (52, 8), (6, 56, -50), (42, 72, -20), lean=-20, nod=-30, roll=28,
                lift=-30, open="near far")
TUMBLING = Pose((-4, 106), (50, 14), (44, 32), (10, 32, -50), (38, 50, -20), lean=4, nod=12, roll=78, lift=-30,
                open="near far")
SLAMMED = Pose((6, 16), (24, 44), (46, 20), (48, -44, -30), (64, -28, -10), lean=4, nod=20, roll=86, lift=-60,
               open="near far")
LYING = Pose((10, 14), (4, -54), (-8, -50), (12, -67, -30), (6, -46, -70), lean=0, nod=-4, roll=82, lift=-50,
             open="near far", elbows_over="near far")
LIMP = LYING.but(near_hand=(-2, -58), far_hand=(-18, -56), far_foot=(12, -66, -40), nod=-24)
SITTING = Pose((0, 18), (-24, -50), (36, -16), (52, 10, 0), (40, 10, 0), lean=-18, nod=10, open="near")
KNEELING = Pose((-6, 48), (14, -52), (26, -30), (-52, 16, -70), (30, 10, 0), lean=36, nod=14)

# Winning
SALUTE = Pose((0, 89), (-10, -36), (34, 47), (-28, 10, 0), (28, 10, 0), lean=-6, nod=-12, lift=22)
LEAP = SALUTE.but(hip=(0, 116), near_foot=(-26, 44, -76), far_foot=(14, 66, -60), near_hand=(-36, -40))

# The ape's own, in its own proportions
APE_STAND = Pose((0, 57), (-22, -84), (24, -83), (-25, 10, 0), (27, 10, 0), lean=2, elbows_over="far")
APE_HOVER = Pose((0, 66), (-34, -74), (38, -68), (-24, 16, -30), (20, 26, -26), lean=3, elbows_over="far")
APE_ROAR = Pose((0, 58), (-46, 40), (48, 42), (-28, 10, 0), (30, 10, 0), lean=-8, nod=-18, elbows_over="near")
APE_DRUM_NEAR = APE_ROAR.but(near_hand=(22, -26), far_hand=(44, -4), elbows_over="", lean=-4)
APE_DRUM_FAR = APE_ROAR.but(near_hand=(-44, -6), far_hand=(-10, -30), elbows_over="near far", lean=-6)
