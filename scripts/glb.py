"""glTF 2.0 binary (.glb) writing for the content generators, Python standard library only.

A model goes in as the content's own description (bones with Euler poses, parts made of the unit
primitives, clips as keyframe curves) and comes out as a glTF a modelling tool reads too:

- the bones are nodes under the model's root node;
- the parts are merged into one skinned mesh ("Body": every vertex on its part's bone, weight 1,
  coloured per vertex; a lit and an unlit primitive); parts that start switched off or that a clip
  addresses keep their own rigid mesh node under their bone, so clips can switch them;
- a model without bones (a power-up, a board) is one rigid mesh on its root;
- clips are animations: rotations as quaternions; the content's Euler curves are sampled, at their
  keys and wherever else linear quaternion blending (glTF's) would stray more than BAKE_TOLERANCE
  from them; smooth positions and scales likewise; what glTF has no channel for (switching parts, method calls, the wrap
  mode) goes into the animation's extras in the engine's clip format;
- everything the game adds to a model (kind, roles, collider, attachments ...) is the scene's
  extras.

The primitives are the engine's (platform::MeshPrimitives): the same vertices in the same order.
"""
import json
import math
import struct

BAKE_TOLERANCE = 0.25  # degrees a baked rotation may stray from the curve between its samples

# --------------------------------------------------------------------------------- vector maths


def sub(a, b): return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def normalize(v):
    n = math.sqrt(sum(c * c for c in v))
    return [c / n for c in v] if n > 0 else [0.0, 1.0, 0.0]


def quat_mul(a, b):  # (x, y, z, w)
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]


def axis_angle(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return [axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h)]


def quat_from_euler(e):
    """The engine's order: z, then x, then y (q = qy * qx * qz)."""
    return quat_mul(quat_mul(axis_angle([0, 1, 0], e[1]), axis_angle([1, 0, 0], e[0])), axis_angle([0, 0, 1], e[2]))


def mat_from_trs(t, q, s):
    x, y, z, w = q
    r = [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
         [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
         [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]]
    m = [[r[i][j] * s[j] for j in range(3)] + [t[i]] for i in range(3)]
    return m + [[0.0, 0.0, 0.0, 1.0]]


def mat_mul(a, b): return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]
def mat_point(m, p): return [m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3] for i in range(3)]


def mat_normal(m, n):
    """The normal through the inverse transpose of m's linear part."""
    a = [[m[i][j] for j in range(3)] for i in range(3)]
    c = [[a[(i + 1) % 3][(j + 1) % 3] * a[(i + 2) % 3][(j + 2) % 3] - a[(i + 1) % 3][(j + 2) % 3] * a[(i + 2) % 3][(j + 1) % 3]
          for j in range(3)] for i in range(3)]  # cofactors: the inverse transpose up to the determinant's sign
    det = sum(a[0][j] * c[0][j] for j in range(3))
    v = [sum(c[i][j] * n[j] for j in range(3)) for i in range(3)]
    return normalize([x * (1 if det >= 0 else -1) for x in v])


def rigid_inverse(m):
    """Inverse of a rotation-and-translation matrix (bones are never scaled)."""
    r = [[m[j][i] for j in range(3)] for i in range(3)]
    t = [-sum(r[i][k] * m[k][3] for k in range(3)) for i in range(3)]
    return [r[i] + [t[i]] for i in range(3)] + [[0.0, 0.0, 0.0, 1.0]]


# --------------------------------------------------------------------------------- primitives

def _tri(out, a, b, c):
    n = normalize(cross(sub(b, a), sub(c, a)))
    out.extend([(a, n), (b, n), (c, n)])


def _quad(out, a, b, c, d):
    _tri(out, a, b, c)
    _tri(out, a, c, d)


def primitive(kind, sides=8, detail=1):
    """Flat triangles (position, normal) of a unit primitive, as platform::MeshPrimitives makes them."""
    out = []
    h = 0.5
    f32 = lambda v: struct.unpack("f", struct.pack("f", v))[0]  # the engine computes in floats
    if kind == "box":
        p = [[-h, -h, -h], [h, -h, -h], [h, h, -h], [-h, h, -h], [-h, -h, h], [h, -h, h], [h, h, h], [-h, h, h]]
        for a, b, c, d in ((0, 3, 2, 1), (4, 5, 6, 7), (0, 4, 7, 3), (1, 2, 6, 5), (3, 7, 6, 2), (0, 1, 5, 4)):
            _quad(out, p[a], p[b], p[c], p[d])
    elif kind == "wedge":
        b0, b1, b2, b3 = [-h, -h, -h], [h, -h, -h], [h, -h, h], [-h, -h, h]
        t2, t3 = [h, h, h], [-h, h, h]
        _quad(out, b0, b1, b2, b3)
        _quad(out, b3, b2, t2, t3)
        _quad(out, b0, t3, t2, b1)
        _tri(out, b0, b3, t3)
        _tri(out, b1, t2, b2)
    elif kind in ("cylinder", "cone"):
        sides = max(sides, 3)
        for i in range(sides):
            a0 = f32(2 * f32(math.pi) * i / sides)
            a1 = f32(2 * f32(math.pi) * (i + 1) / sides)
            if kind == "cylinder":
                r0, r1, up = [h * math.cos(a0), 0.0, h * math.sin(a0)], [h * math.cos(a1), 0.0, h * math.sin(a1)], [0.0, h, 0.0]
                add = lambda a, b: [a[0] + b[0], a[1] + b[1], a[2] + b[2]]
                _quad(out, sub(r0, up), add(r0, up), add(r1, up), sub(r1, up))
                _tri(out, up, add(r1, up), add(r0, up))
                _tri(out, [0.0, -h, 0.0], sub(r0, up), sub(r1, up))
            else:
                tip, centre = [0.0, h, 0.0], [0.0, -h, 0.0]
                r0, r1 = [h * math.cos(a0), -h, h * math.sin(a0)], [h * math.cos(a1), -h, h * math.sin(a1)]
                _tri(out, r0, tip, r1)
                _tri(out, centre, r0, r1)
    elif kind == "ball":
        t = (1 + math.sqrt(5)) / 2
        points = [normalize(p) for p in ([-1, t, 0], [1, t, 0], [-1, -t, 0], [1, -t, 0], [0, -1, t], [0, 1, t],
                                         [0, -1, -t], [0, 1, -t], [t, 0, -1], [t, 0, 1], [-t, 0, -1], [-t, 0, 1])]
        faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
                 (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5),
                 (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
        for _ in range(max(0, min(2, detail))):
            middles = {}

            def middle(a, b):
                key = (min(a, b), max(a, b))
                if key not in middles:
                    middles[key] = len(points)
                    points.append(normalize([points[a][i] + points[b][i] for i in range(3)]))
                return middles[key]
            finer = []
            for a, b, c in faces:
                ab, bc, ca = middle(a, b), middle(b, c), middle(c, a)
                finer += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
            faces = finer
        for a, b, c in faces:
            _tri(out, [x * 0.5 for x in points[a]], [x * 0.5 for x in points[b]], [x * 0.5 for x in points[c]])
    elif kind == "quad":
        _quad(out, [-h, 0, -h], [-h, 0, h], [h, 0, h], [h, 0, -h])
    else:
        raise ValueError("unknown primitive " + kind)
    return out


def colour_of(text):
    return [int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5)] + [1.0]


# --------------------------------------------------------------------------------- curves

def _auto_tangent(keys, k):
    if k == 0 or k + 1 >= len(keys):
        return [0.0] * len(keys[k]["v"])
    span = keys[k + 1]["t"] - keys[k - 1]["t"]
    return [(b - a) / span if span > 0 else 0.0 for a, b in zip(keys[k - 1]["v"], keys[k + 1]["v"])]


def evaluate(curve, time):
    """The value of a content curve at `time`, as the engine's AnimationCurve::Evaluate gives it."""
    keys = curve["keys"]
    value = lambda k: k["v"] if isinstance(k["v"], list) else [k["v"]]
    if time <= keys[0]["t"] or len(keys) == 1:
        return value(keys[0])
    if time >= keys[-1]["t"]:
        return value(keys[-1])
    k1 = next(i for i, k in enumerate(keys) if k["t"] > time)
    a, b = keys[k1 - 1], keys[k1]
    interpolation = curve.get("interpolation", "linear")
    if interpolation == "step":
        return value(a)
    span = b["t"] - a["t"]
    u = (time - a["t"]) / span
    if interpolation == "linear":
        return [x + (y - x) * u for x, y in zip(value(a), value(b))]
    u2, u3 = u * u, u * u * u
    h00, h10, h01, h11 = 2 * u3 - 3 * u2 + 1, u3 - 2 * u2 + u, -2 * u3 + 3 * u2, u3 - u2
    ta, tb = _auto_tangent(keys, k1 - 1), _auto_tangent(keys, k1)
    return [h00 * x + h10 * span * p + h01 * y + h11 * span * q for x, y, p, q in zip(value(a), value(b), ta, tb)]


def _slerp(a, b, u):
    d = sum(x * y for x, y in zip(a, b))
    if d < 0:
        b, d = [-c for c in b], -d
    if d > 0.9995:
        return normalize([x + (y - x) * u for x, y in zip(a, b)])
    theta = math.acos(min(1.0, d))
    sa, sb = math.sin((1 - u) * theta) / math.sin(theta), math.sin(u * theta) / math.sin(theta)
    return [sa * x + sb * y for x, y in zip(a, b)]


def _angle(a, b):
    return math.degrees(2 * math.acos(min(1.0, abs(sum(x * y for x, y in zip(a, b))))))


def _bake(value_at, times, blend, differ):
    """Times at which samples of value_at, blended linearly by `blend`, stay within tolerance."""
    times = sorted(set(times))
    for _ in range(10):
        added = []
        for t0, t1 in zip(times, times[1:]):
            if t1 - t0 < 1e-3:
                continue
            for u in (0.25, 0.5, 0.75):
                tm = t0 + (t1 - t0) * u
                if differ(blend(value_at(t0), value_at(t1), u), value_at(tm)):
                    added.append((t0 + t1) / 2)
                    break
        if not added:
            break
        times = sorted(set(times + added))
    return times


def _thin(value_at, times, blend, differ):
    """Drops samples that blending their neighbours gives back (still within tolerance everywhere
    between them): a bone a clip holds still keeps its first and last key only."""
    kept = [times[0]]
    i = 1
    while i < len(times) - 1:
        # Extend the span from the last kept sample as far as blending stays true to the curve.
        j = i
        while j + 1 < len(times):
            t0, t1 = kept[-1], times[j + 1]
            checks = [t for t in times if t0 < t < t1] + [t0 + (t1 - t0) * u for u in (0.25, 0.5, 0.75)]
            if any(differ(blend(value_at(t0), value_at(t1), (t - t0) / (t1 - t0)), value_at(t)) for t in checks):
                break
            j += 1
        kept.append(times[j])
        i = j + 1
    if times[-1] != kept[-1]:
        kept.append(times[-1])
    return kept


def _rotation_times(curve, value_at):
    differ = lambda a, b: _angle(a, b) > BAKE_TOLERANCE
    return _thin(value_at, _bake(value_at, [k["t"] for k in curve["keys"]], _slerp, differ), _slerp, differ)


def _vector_times(curve):
    lerp = lambda a, b, u: [x + (y - x) * u for x, y in zip(a, b)]
    far = lambda a, b: max(abs(x - y) for x, y in zip(a, b)) > 0.002
    value_at = lambda t: evaluate(curve, t)
    return _thin(value_at, _bake(value_at, [k["t"] for k in curve["keys"]], lerp, far), lerp, far)


# --------------------------------------------------------------------------------- the writer

class _Buffer:
    """The binary chunk: one buffer view per kind of data (vertex attributes, indices, key times,
    key values, matrices), accessors at offsets inside them, and an accessor of the same bytes and
    shape shared (the bones of a clip keyed at the same times share one time accessor)."""

    def __init__(self):
        self.parts = {}  # view name -> bytearray
        self.targets = {}
        self.pending = []  # (view name, offset, accessor dict)
        self.known = {}

    def add(self, values, kind, component="f", count=None, minmax=False, target=None, view=None):
        data = struct.pack("<%d%s" % (len(values), component), *values)
        width = {"SCALAR": 1, "VEC3": 3, "VEC4": 4, "MAT4": 16}[kind]
        view = view or ("%s-%s" % (kind, component))
        key = (view, kind, component, data)
        if key in self.known:
            return self.known[key]
        part = self.parts.setdefault(view, bytearray())
        while len(part) % 4:
            part.append(0)
        offset = len(part)
        part += data
        if target:
            self.targets[view] = target
        accessor = {"componentType": {"f": 5126, "H": 5123, "I": 5125}[component],
                    "count": count if count is not None else len(values) // width, "type": kind}
        if offset:
            accessor["byteOffset"] = offset
        if minmax:
            accessor["min"] = [min(values[i::width]) for i in range(width)]
            accessor["max"] = [max(values[i::width]) for i in range(width)]
        self.pending.append((view, accessor))
        self.known[key] = len(self.pending) - 1
        return len(self.pending) - 1

    def finish(self):
        """The buffer's bytes, its views and its accessors."""
        data, views, index = bytearray(), [], {}
        for name, part in self.parts.items():
            while len(data) % 4:
                data.append(0)
            view = {"buffer": 0, "byteOffset": len(data), "byteLength": len(part)}
            if name in self.targets:
                view["target"] = self.targets[name]
            index[name] = len(views)
            views.append(view)
            data += part
        accessors = [dict(accessor, bufferView=index[name]) for name, accessor in self.pending]
        return bytes(data), views, accessors


def _mesh_primitive(buf, corners, material, skinned):
    """corners: (position, normal, colour, joint) tuples, three per triangle. Corners that agree in
    everything (a flat face's shared edge) become one vertex."""
    vertices, indices, seen = [], [], {}
    for corner in corners:
        key = (tuple(round(c, 6) for c in corner[0]), tuple(round(c, 6) for c in corner[1]), tuple(corner[2]), corner[3])
        if key not in seen:
            seen[key] = len(vertices)
            vertices.append(corner)
        indices.append(seen[key])
    positions = [c for v in vertices for c in v[0]]
    attributes = {"POSITION": buf.add(positions, "VEC3", minmax=True, target=34962, view="vertices3"),
                  "NORMAL": buf.add([c for v in vertices for c in v[1]], "VEC3", target=34962, view="vertices3"),
                  "COLOR_0": buf.add([c for v in vertices for c in v[2]], "VEC4", target=34962, view="vertices4")}
    if skinned:
        attributes["JOINTS_0"] = buf.add([j for v in vertices for j in (v[3], 0, 0, 0)], "VEC4", "H", target=34962,
                                         view="joints")
        attributes["WEIGHTS_0"] = buf.add([w for _ in vertices for w in (1.0, 0.0, 0.0, 0.0)], "VEC4", target=34962,
                                          view="vertices4")
    component = "H" if len(vertices) < 65536 else "I"
    return {"attributes": attributes, "indices": buf.add(indices, "SCALAR", component, target=34963, view="indices"),
            "material": material, "mode": 4}


def _part_vertices(part, to_bind, joint):
    kind = part.get("primitive", "box")
    local = mat_from_trs(part.get("position", [0, 0, 0]), quat_from_euler(part.get("rotation", [0, 0, 0])),
                         part.get("scale", [1, 1, 1]))
    m = mat_mul(to_bind, local)
    colour = colour_of(part["colour"])
    return [(mat_point(m, p), mat_normal(m, n), colour, joint)
            for p, n in primitive(kind, part.get("sides", 8), part.get("detail", 1))]


def write_model(path, model, clips, comment=None):
    """Writes model (the content's model description) and its clips (content clip dicts) as .glb."""
    buf = _Buffer()
    code = model["code"]
    bones = model.get("nodes", [])
    parts = model.get("parts", [])
    nodes = [{"name": code, "children": []}]
    index = {"": 0}
    bind = {"": mat_from_trs([0, 0, 0], [0, 0, 0, 1], [1, 1, 1])}
    for bone in bones:
        q = quat_from_euler(bone.get("rotation", [0, 0, 0]))
        node = {"name": bone["name"]}
        if any(bone.get("position", [0, 0, 0])):
            node["translation"] = bone["position"]
        if any(bone.get("rotation", [0, 0, 0])):
            node["rotation"] = q
        index[bone["name"]] = len(nodes)
        parent = bone.get("parent", "")
        nodes[index[parent]].setdefault("children", []).append(len(nodes))
        nodes.append(node)
        bind[bone["name"]] = mat_mul(bind[parent], mat_from_trs(bone.get("position", [0, 0, 0]), q, [1, 1, 1]))
    paths = {"": ""}
    for bone in bones:
        parent = paths[bone.get("parent", "")]
        paths[bone["name"]] = parent + "/" + bone["name"] if parent else bone["name"]
    addressed = {c["path"] for clip in clips for c in clip.get("curves", [])}

    materials = [{"name": "Lit", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0}},
                 {"name": "Unlit", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0},
                  "extensions": {"KHR_materials_unlit": {}}}]
    meshes = []
    joints = [index[""]] + [index[b["name"]] for b in bones]  # the root first: parts without a bone
    joint_of = {name: joints.index(i) for name, i in index.items()}
    merged = ([], [])  # lit, unlit
    for i, part in enumerate(parts):
        name = part.get("name") or "part%d" % i
        bone = part.get("bone", "")
        own_path = (paths[bone] + "/" + name) if paths[bone] else name
        if part.get("active", True) and own_path not in addressed:
            merged[1 if part.get("unlit") else 0].extend(_part_vertices(part, bind[bone], joint_of[bone]))
            continue
        # A part a clip switches or moves: its own node with a rigid mesh.
        identity = mat_from_trs([0, 0, 0], [0, 0, 0, 1], [1, 1, 1])
        meshes.append({"name": name, "primitives": [_mesh_primitive(buf, _part_vertices(part, identity, 0),
                                                                    1 if part.get("unlit") else 0, False)]})
        node = {"name": name, "mesh": len(meshes) - 1}
        if not part.get("active", True):
            node["extras"] = {"active": False}
        nodes[index[bone]].setdefault("children", []).append(len(nodes))
        nodes.append(node)
    skins = []
    if merged[0] or merged[1]:
        primitives = [_mesh_primitive(buf, vs, m, bool(bones)) for m, vs in enumerate(merged) if vs]
        meshes.append({"name": code + "Body", "primitives": primitives})
        body = {"name": "Body", "mesh": len(meshes) - 1}
        if bones:
            inverse = []
            for j in joints:
                name = next(n for n, i in index.items() if i == j)
                m = rigid_inverse(bind[name])
                inverse += [m[r][c] for c in range(4) for r in range(4)]  # column-major
            skins.append({"name": code + "Skin", "joints": joints, "inverseBindMatrices": buf.add(inverse, "MAT4")})
            body["skin"] = 0
            nodes[0]["children"].append(len(nodes))
            nodes.append(body)
        else:
            nodes[0]["mesh"] = body["mesh"]
    if not nodes[0]["children"]:
        del nodes[0]["children"]

    animations = [_animation(buf, clip, index, paths) for clip in clips]
    extras = {k: v for k, v in model.items() if k not in ("nodes", "parts", "clipFolders")}
    document = {"asset": {"version": "2.0", "generator": "Trundelo scripts/glb.py"},
                "extensionsUsed": ["KHR_materials_unlit"],
                "scene": 0, "scenes": [{"name": code, "nodes": [0], "extras": extras}],
                "nodes": nodes, "materials": materials}
    if meshes:
        document["meshes"] = meshes
    if skins:
        document["skins"] = skins
    if animations:
        document["animations"] = animations
    data, views, accessors = buf.finish()
    document["buffers"] = [{"byteLength": len(data)}]
    document["bufferViews"] = views
    document["accessors"] = accessors
    _write_glb(path, document, data)


def _animation(buf, clip, index, paths):
    by_path = {p: n for n, p in paths.items()}
    samplers, channels, extra_curves = [], [], []
    length = clip.get("length")
    for curve in clip.get("curves", []):
        prop = curve["property"]
        bone = by_path.get(curve["path"])
        if bone is None or prop in ("active", "color", "alpha"):
            extra_curves.append(curve)
            continue
        keys = curve["keys"]
        smooth = curve.get("interpolation", "linear") == "smooth"
        if prop in ("localEulerAngles", "localRotation"):
            # Euler curves are sampled (between keys they are not a quaternion slerp); quaternion
            # curves keep their keys: the engine slerps them as glTF does.
            euler_at = lambda t, c=curve: quat_from_euler(evaluate(c, t))
            times = _rotation_times(curve, euler_at) if prop == "localEulerAngles" else [k["t"] for k in keys]
            values = []
            previous = None
            for t in times:
                v = evaluate(curve, t)
                q = quat_from_euler(v) if prop == "localEulerAngles" else normalize(v)
                if previous is not None and sum(a * b for a, b in zip(previous, q)) < 0:
                    q = [-c for c in q]  # the shorter way round, as the engine's slerp takes
                previous = q
                values += q
            path = "rotation"
            interpolation = "STEP" if curve.get("interpolation") == "step" else "LINEAR"
        else:
            times = _vector_times(curve) if smooth else [k["t"] for k in keys]
            values = [c for t in times for c in evaluate(curve, t)]
            path = "translation" if prop == "localPosition" else "scale"
            interpolation = "STEP" if curve.get("interpolation") == "step" else "LINEAR"
        samplers.append({"input": buf.add(times, "SCALAR", minmax=True, view="times"),
                         "output": buf.add(values, "VEC4" if path == "rotation" else "VEC3", view="values"),
                         "interpolation": interpolation})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": index[bone], "path": path}})
    extras = {"wrap": clip.get("wrap", "once")}
    if length is not None:
        extras["length"] = length
    if extra_curves:
        extras["curves"] = extra_curves
    if clip.get("events"):
        extras["events"] = clip["events"]
    animation = {"name": clip["name"], "channels": channels, "samplers": samplers, "extras": extras}
    return animation


def _write_glb(path, document, binary):
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary += b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + (8 + len(binary) if binary else 0)
    out = struct.pack("<4sII", b"glTF", 2, total) + struct.pack("<I4s", len(text), b"JSON") + text
    if binary:
        out += struct.pack("<I4s", len(binary), b"BIN\0") + binary
    with open(path, "wb") as f:
        f.write(out)
