# The peer scenes in Godot 3 (Bullet backend), 20 simulated seconds at a 0.02 s step; prints the
# wall time of the steps. drop: N boxes dropped 3 units onto the board inside its walls. awake: N
# boxes standing in stacks on the board that may not sleep (can_sleep = false).
#   godot3-server --fixed-fps 50 --script drop_boxes.gd -- BOXES [SECONDS] [drop|awake]
# The board's measures and the cubes' body are the game's (bench/support/BenchBoard.cpp).
extends SceneTree

const HALF_WIDTH = 2.85
const NEAR_Z = 0.0
const FAR_Z = 11.0
const WALL_HEIGHT = 0.7
const WALL_THICKNESS = 0.35

var steps_left = 0
var steps = 0
var boxes = 0
var started = 0
var awake = false

var dropped = []

func material(friction, bounce):
	var m = PhysicsMaterial.new()
	m.friction = friction
	m.bounce = bounce
	return m

func add_static(center, size):
	var body = StaticBody.new()
	var shape = CollisionShape.new()
	shape.shape = BoxShape.new()
	shape.shape.extents = size * 0.5
	body.add_child(shape)
	body.translation = center
	body.physics_material_override = material(0.6, 0.0)
	root.add_child(body)

func add_box(center):
	var body = RigidBody.new()
	var shape = CollisionShape.new()
	shape.shape = BoxShape.new()
	shape.shape.extents = Vector3(0.5, 0.5, 0.5)
	body.add_child(shape)
	body.translation = center
	body.mass = 1.0
	body.physics_material_override = material(0.5, 0.1)
	body.linear_damp = 0.1
	body.angular_damp = 0.5
	body.can_sleep = not awake
	root.add_child(body)
	dropped.append(body)

func _initialize():
	var args = OS.get_cmdline_args()
	var rest = []
	var after_dashes = false
	for arg in args:
		if after_dashes:
			rest.append(arg)
		after_dashes = after_dashes or arg == "--"
	boxes = int(rest[0]) if rest.size() > 0 else 25
	var seconds = float(rest[1]) if rest.size() > 1 else 20.0
	awake = rest.size() > 2 and rest[2] == "awake"
	var lift = 0.0 if awake else 3.0
	var gap = 0.0 if awake else 0.5
	Engine.iterations_per_second = 50
	steps = int(round(seconds * 50.0))
	steps_left = steps

	var depth = FAR_Z - NEAR_Z
	var middle_z = (NEAR_Z + FAR_Z) * 0.5
	var outer = HALF_WIDTH + WALL_THICKNESS * 0.5
	var length = depth + 2.0 * WALL_THICKNESS
	var across = 2.0 * (HALF_WIDTH + WALL_THICKNESS)
	var wall_y = WALL_HEIGHT * 0.5
	add_static(Vector3(0, -0.5, middle_z), Vector3(across, 1.0, length))
	add_static(Vector3(-outer, wall_y, middle_z), Vector3(WALL_THICKNESS, WALL_HEIGHT, length))
	add_static(Vector3(outer, wall_y, middle_z), Vector3(WALL_THICKNESS, WALL_HEIGHT, length))
	add_static(Vector3(0, wall_y, NEAR_Z - WALL_THICKNESS * 0.5), Vector3(across, WALL_HEIGHT, WALL_THICKNESS))
	add_static(Vector3(0, wall_y, FAR_Z + WALL_THICKNESS * 0.5), Vector3(across, WALL_HEIGHT, WALL_THICKNESS))
	for i in range(boxes):
		var layer = i / 50
		var column = i % 5
		var row = (i / 5) % 10
		add_box(Vector3(-2.2 + 1.1 * column, 0.5 + lift + (1.0 + gap) * layer, NEAR_Z + 0.6 + 1.09 * row))
	started = OS.get_ticks_usec()

func _iteration(_delta):
	steps_left -= 1
	if steps_left == 0:
		var wall_ms = (OS.get_ticks_usec() - started) / 1000.0
		var highest = 0.0
		for body in dropped:
			highest = max(highest, body.translation.y)
		print("godot %s boxes %d steps %d wall_ms %.1f highest_y %.2f" % ["awake" if awake else "drop", boxes, steps, wall_ms, highest])
		quit()
	return false
